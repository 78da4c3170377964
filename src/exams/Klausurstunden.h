#pragma once

#include <QString>

class Klausurtermin;

// The lessons of an exam date as the date lines show them.
namespace Klausurstunden
{
// Ending in a blank: "3. Stunde " or "3.–4. Stunde ".
QString Angabe(const Klausurtermin& termin);
} // namespace Klausurstunden
