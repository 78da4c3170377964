#pragma once

// The menu commands of the rule check: "Prüfen" (DatenPruefen) shows the
// check settings, building them when none are open.
namespace Pruefbefehle
{
void Binden();

bool DatenPruefen();
} // namespace Pruefbefehle
