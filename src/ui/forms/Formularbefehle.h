#pragma once

// The commands of the forms area.
namespace Formularbefehle
{
// Binds "DruckenFormular" ("Ablage › Drucken › Formulare...") and
// "AblageFormular" ("Ablage › Formulare").
void Binden();
// The form print window, open once at a time, shown modally until it is
// closed.
bool DruckenFormular();
// A new form designer window with a new empty form.
bool AblageFormular();
} // namespace Formularbefehle
