#include "ui/forms/FormularDruckauftrag.h"

#include "print/FormularDrucker.h"

FormularDruckauftrag::FormularDruckauftrag(FormularDrucker& drucker, QObject* eltern)
    : Auftrag(eltern)
    , zDrucker(drucker)
{
}

bool FormularDruckauftrag::Schritt()
{
    const bool weiter = zDrucker.NaechstesBlatt();
    SetzeStand(zDrucker.GedruckteBlaetter());
    return weiter;
}
