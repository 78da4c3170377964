#pragma once

// The menu commands of the year-group lists, bound once at start-up.
namespace Jahrgangsbefehle
{
void Binden();

// "Schüler › Jahrgangslisten...": the template choice to show a list.
bool DatenJahrgangslisten();
// "Ablage › Drucken › Jahrgangslisten...": the template choice to print one.
bool DruckenJahrgangsliste();
} // namespace Jahrgangsbefehle
