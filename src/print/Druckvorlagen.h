#pragma once

#include "print/DruckListenVorlage.h"

class EinfacheTabelle;

// The printable list's view of the list templates.
namespace Druckvorlagen
{
// What the list takes of a list template: the widths (pixels of the list
// controls, printed as points; at least 1, as a width of 0 would hide the
// column), alignments and headings of its columns and which of them show a
// name, its heading, font, row height and lines.
DruckListenVorlage AusTabelle(const EinfacheTabelle& tabelle);
} // namespace Druckvorlagen
