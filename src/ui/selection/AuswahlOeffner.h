#pragma once

#include "ui/selection/Auswahlen.h"

// How the other areas open the student selection.
namespace AuswahlOeffner
{
// The students chosen in the selection dialog; an empty set when the dialog
// was cancelled.
inline MengePtr SchuelerAuswahl()
{
    return Auswahlen::SchuelerAuswahl();
}
} // namespace AuswahlOeffner
