#pragma once

// The commands of the forms area.
namespace Formularbefehle
{
// Binds "DruckenFormular" ("Ablage › Drucken › Formulare...").
void Binden();
// The form print window, open once at a time, shown modally until it is
// closed.
bool DruckenFormular();
} // namespace Formularbefehle
