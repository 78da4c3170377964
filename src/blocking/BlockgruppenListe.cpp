#include "blocking/BlockgruppenListe.h"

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
