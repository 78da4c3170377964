#pragma once

#include "rules/Darstellung.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class MarkDarstellung;
class Menge;

// How the displays of a marking set combine into the one Darstellung of a
// cell, shared by the rule file and by the forms, which keep displays of
// their own. The markings are visited by ascending identifier: colour and
// symbol of a higher marking replace those of a lower one, the styles add
// up; a display counts only where it shows on courses (KurseDarstellen) or on
// the subject (FachDarstellen).
namespace DarstellungKombinieren
{
// The display of a marking identifier; nullptr for none.
using Suche = std::function<std::shared_ptr<MarkDarstellung>(qint64)>;

// The smallest identifier 0, 1, 2, ... the set holds (plain decimal texts
// only); -1 for none.
qint64 ErsteMarkNummer(const Menge& markierungen);
Darstellung Kurs(const Menge& markierungen, const Suche& suche);
Darstellung Fach(const Menge& markierungen, const Suche& suche);
} // namespace DarstellungKombinieren
