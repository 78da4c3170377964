/*
 * Has the Codierer build the counter literals from the collected seats.
 */
#include "blocking/MAPSortierteSchueler.h"

#include "blocking/Codierer.h"

void MAPSortierteSchueler::Zaehlen(Codierer& codierer, qint64 grenze)
{
    zSchuelerListe = codierer.Zaehler(zSitze, grenze);
}
