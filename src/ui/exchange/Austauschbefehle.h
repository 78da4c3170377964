#pragma once

// The menu commands of the exchange area (imports and exports), bound once at
// start-up.
namespace Austauschbefehle
{
void Binden();

// "Ablage › Importieren › CSV-Daten": a new import window each time; without
// an open document there is nothing to import into.
bool ImportCSV();
} // namespace Austauschbefehle
