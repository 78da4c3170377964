#pragma once

#include <memory>

class APODatei;

// The loaded rule file: the one every student of the open document is checked
// against. It has one holder, here at the layer of the rules, so the records
// above read it downward; the data module installs it (under its own name
// APOHalter::APODaten, the same object), and it survives a change of
// document.
namespace APOHalter
{
extern std::shared_ptr<APODatei> APODaten;
} // namespace APOHalter
