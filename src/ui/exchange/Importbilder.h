#pragma once

// The toolbar pictures of the import windows (open a file, import, filter,
// save the filter, arrows back and on), drawn by the program.
namespace Importbilder
{
// Registers their painters once; later calls do nothing.
void Registrieren();
} // namespace Importbilder
