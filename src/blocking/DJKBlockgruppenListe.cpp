/*
 * Keeps the search groups sorted by course count through linear insertion.
 */
#include "blocking/DJKBlockgruppenListe.h"

void DJKBlockgruppenListe::EinfuegenNachKursZahl(const DJKBlockGruppePtr& gruppe)
{
    if (zBlockgruppenliste.empty()) {
        zBlockgruppenliste.push_back(gruppe);
        return;
    }
    const qint64 schluessel = gruppe->Kurszahl();
    qint64 i = 0;
    while (i < MaxGruppenNr() && LiefereBlockgruppe(i)->Kurszahl() < schluessel)
        ++i;
    // The scan stops at the last group, which still needs comparing: into 2, 3 a 4 is appended.
    if (i == MaxGruppenNr() && LiefereBlockgruppe(i)->Kurszahl() < schluessel)
        zBlockgruppenliste.push_back(gruppe);
    else
        zBlockgruppenliste.insert(zBlockgruppenliste.begin() + i, gruppe);
}
