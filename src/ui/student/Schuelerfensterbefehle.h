#pragma once

// The commands of the student window's area.
namespace Schuelerfensterbefehle
{
// Binds "DatenEingeben" ("Schüler › Neu").
void Binden();
// The menu command: a window for a new student.
bool DatenEingeben();
} // namespace Schuelerfensterbefehle
