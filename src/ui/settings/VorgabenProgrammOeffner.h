#pragma once

// How the rest of the program opens the settings window, which exists only
// while a document is open.
namespace VorgabenProgrammOeffner
{
// "Einstellungen": the open window comes to the front with its pane, or a new
// one opens on the general pane.
bool Oeffnen();
// A new document starts with its subject offer: the window on the subjects
// pane, shown.
void NeuesDokument();
// The window, open or new, shown on the subjects pane or on the weekly-hours
// pane; nothing without an open document.
void Faecherauswahl();
void Stundenzahl();
// The window, open or new, shown on the learning-periods pane.
void Lernabschnitte();
} // namespace VorgabenProgrammOeffner
