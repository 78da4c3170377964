/*
 * Passes the position on and drops the returned pointer, even a nullptr.
 */
#include "ui/forecast/PrognosefensterOeffner.h"

#include "ui/forecast/Prognosefenster.h"

void PrognosefensterOeffner::Oeffnen(qint64 position)
{
    Prognosefenster::Oeffnen(position);
}
