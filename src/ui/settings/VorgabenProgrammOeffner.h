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
} // namespace VorgabenProgrammOeffner
