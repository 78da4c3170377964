#pragma once

// The commands of the student window's area.
namespace Schuelerfensterbefehle
{
// Binds "DatenEingeben" ("Schüler › Neu") and "DruckenKlausuren"
// ("Ablage › Drucken › Klausuren...").
void Binden();
// The menu command: a window for a new student.
bool DatenEingeben();
// The batch print dialogs, each open at most once; the shell refuses the
// timetables first when the current half-year has no current blocking.
bool DruckenStundenplan();
bool DruckenKlausuren();
} // namespace Schuelerfensterbefehle
