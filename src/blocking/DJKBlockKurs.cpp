/*
 * Starts a search course on cloned sets, so pruning leaves the course data unchanged.
 */
#include "blocking/DJKBlockKurs.h"

DJKBlockKurs::DJKBlockKurs(const KursDatenPtr& kurs, const Menge& fachSchueler)
    : Kannschueler(fachSchueler.Clone())
    , KursBloecke(kurs->Bloecke->Clone())
    , KursSchueler(kurs->Schueler->Clone())
    , zKursdaten(kurs)
{
}
