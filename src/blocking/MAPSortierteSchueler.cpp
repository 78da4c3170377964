#include "blocking/MAPSortierteSchueler.h"

#include "blocking/Codierer.h"

void MAPSortierteSchueler::Sortiere(Codierer& codierer)
{
    codierer.BitonicSort(zSchuelerListe);
}
