/*
 * Orders course groups by rating and steps a cursor through those still to be placed; inserting
 * and moving leave the cursor alone, so a change at an earlier position can shift which group
 * comes next.
 */
#include "blocking/BlockgruppenListe.h"

#include <algorithm>

void BlockgruppenListe::Leeren()
{
    Kursgruppenliste::Leeren();
    zAktPos = -1;
}

void BlockgruppenListe::EinfuegenNachBewertung(const KursgruppePtr& gruppe)
{
    if (!gruppe)
        return;
    gruppe->Bewerte();
    auto stelle = zKursgruppenListe.begin();
    // With ratings 9, 5, 2 a new 5 stops at position 1, before the old 5.
    while (stelle != zKursgruppenListe.end() && gruppe->Bewertung < (*stelle)->Bewertung)
        ++stelle;
    zKursgruppenListe.insert(stelle, gruppe);
}

qint64 BlockgruppenListe::LiefereNaechsteKursgruppe()
{
    const qint64 letzte = MaxKursgruppe();
    // Past the end the cursor stays one behind the last group.
    if (zAktPos <= letzte)
        ++zAktPos;
    while (zAktPos <= letzte) {
        if (!zKursgruppenListe[static_cast<size_t>(zAktPos)]->IstGeblockt())
            return zAktPos;
        ++zAktPos;
    }
    return -1;
}

void BlockgruppenListe::Verschieben(qint64 von, qint64 nach)
{
    if (von < 0 || von > MaxKursgruppe() || nach < 0)
        return;
    // The copied pointer keeps the group alive through the erase; von 0 and nach 2 turn A B C D
    // into B C A D.
    const KursgruppePtr gruppe = zKursgruppenListe[size_t(von)];
    zKursgruppenListe.erase(zKursgruppenListe.begin() + von);
    nach = std::min<qint64>(nach, qint64(zKursgruppenListe.size()));
    zKursgruppenListe.insert(zKursgruppenListe.begin() + nach, gruppe);
}
