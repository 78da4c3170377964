#pragma once

#include <QString>

class Menge;

// The marking conditions of courses, subjects and course groups: a sequence of
// bracketed groups of comma-separated marking numbers, such as [1,2][3]. The
// groups are alternatives, the numbers of one group must all be carried.
namespace Markierungsbedingung
{
// True when the set fulfils the condition. An empty text holds, an empty group
// [] holds, a text that does not begin with "[" does not hold, and the numbers
// of a group are taken up to its first empty field. With mitAusschluss an
// element "*n" holds when the set does not carry n; without, "*n" is an
// ordinary element that no set carries.
bool Erfuellt(const QString& bedingung, const Menge& markierung, bool mitAusschluss);
} // namespace Markierungsbedingung
