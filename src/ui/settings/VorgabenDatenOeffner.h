#pragma once

// How the rest of the program opens the defaults window, which exists only
// while a document is open.
namespace VorgabenDatenOeffner
{
// Binds "DatenVorgaben" and installs the document reader's display of the
// version pane.
void Binden();
// "Schüler › Vorgaben": the open window comes to the front with its pane and
// its edits, or a new one opens.
bool Oeffnen();
// The window, open or new, shown on the version pane, not modal; nothing
// without an open document.
void APOauswahl();
// The version pane of the window, shown modally until it is closed.
void APOAuswahlZeigen();
} // namespace VorgabenDatenOeffner
