#pragma once

#include <functional>

// After a document has been read for which the user chose a new rule file,
// the students' regulation versions are to be checked: the document reader
// runs the display that the program installs (the defaults window on its
// version pane, shown modally), once the whole document is read. Without an
// installed display nothing happens.
namespace APOAuswahlAnzeige
{
void Setzen(std::function<void()> anzeige);
void Ausfuehren();
} // namespace APOAuswahlAnzeige
