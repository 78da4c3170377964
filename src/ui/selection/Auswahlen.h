#pragma once

#include "core/Menge.h"

#include <memory>

class Auswahlliste;

// The entry points of the student selection: each builds a fresh selection
// dialog, runs it modally and hands the result to the caller, who owns it.
namespace Auswahlen
{
// Form printing: the print selection, one group per chosen course on the
// page "Kursauswahl", one group with the union of the blocks on the page
// "Schülerauswahl" (an empty group after its "Abbrechen"); no group when the
// dialog is closed otherwise.
std::shared_ptr<Auswahlliste> Auswahl();
// The general export: the chosen students; an empty set after a cancel,
// never none.
MengePtr SchuelerAuswahl();
} // namespace Auswahlen
