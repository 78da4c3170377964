#pragma once

#include <functional>

// The teacher correction of a document older than format version 10, which
// keeps its teachers only as texts in its courses. The reader of the teacher
// section runs it after the blockings have been read, on the document being
// opened; the program installs the dialog that gives those texts their
// abbreviations. Without an installed correction nothing happens.
namespace Lehreranpassung
{
void Setzen(std::function<void()> anpassung);
void Ausfuehren();
} // namespace Lehreranpassung
