#include "blocking/BlockungsAuftrag.h"

#include "blocking/SichereZahl.h"
#include "core/Dialoge.h"

#include <vector>

BlockungsAuftrag::BlockungsAuftrag(const BlockungPtr& blockung, qint64 position, Art art, QObject* eltern)
    : Auftrag(eltern)
    , zBlockung(blockung)
    , zPosition(position)
    , zArt(art)
    , zOriginal(blockung ? blockung->TeilBlockungZeigen(position) : nullptr)
{
}

bool BlockungsAuftrag::Schritt()
{
    if (!zOriginal)
        return false;
    if (!zVorbereitet) {
        // The copy has no work list; preparing it refills the list by rating
        // and rebuilds the occupancy, as the blocking page does for the original.
        zKopie = zOriginal->Arbeitskopie();
        zKopie->BlockungVorbereiten();
        WorklisteUebernehmen();
        zKopie->BlockungStarten();
        for (qint64 j = 0; j <= zKopie->BlockListe->MaxKursgruppe(); ++j) {
            if (!zKopie->BlockListe->LiefereKursgruppe(j)->IstGeblockt())
                ++zOffen;
        }
        zVorbereitet = true;
        return true;
    }
    if (!zSuche.Gruppe) {
        const qint64 position = zKopie->BlockListe->LiefereNaechsteKursgruppe();
        if (position < 0)
            return false;
        if (!zKopie->FachsucheBeginnen(position, zSuche, &zFehlfach))
            return false;
        zGrenze = zSuche.Gruppe->Blockversuchsgrenze();
        SetzeStand(SichereZahl::Summe(Stand(), 1));
        return true;
    }
    if (zKopie->FachsucheWeiter(zSuche)) {
        SetzeStand(SichereZahl::Summe(Stand(), 1));
        return true;
    }
    zKopie->FachsucheAbschliessen(zSuche);
    zGrenze = 0;
    ++zGeblockt;
    if (zArt == Art::EinSchritt) {
        zKopie->ErmittleUmwahlenNeu();
        return false;
    }
    return true;
}

void BlockungsAuftrag::WorklisteUebernehmen()
{
    // The blocking page lets the user put the groups of the work list in an
    // order of his own; a run blocks them in that order, as one on the
    // original would. An original without a complete work list leaves the
    // copy's order by rating.
    const BlockgruppenListe& liste = *zOriginal->BlockListe;
    if (liste.MaxKursgruppe() < 0 || liste.MaxKursgruppe() != zOriginal->KursgruppenMax())
        return;
    std::vector<KursgruppePtr> ordnung;
    for (qint64 j = 0; j <= liste.MaxKursgruppe(); ++j) {
        const KursgruppePtr gruppe = liste.LiefereKursgruppe(j);
        qint64 i = 0;
        while (i <= zOriginal->KursgruppenMax() && zOriginal->KursgruppeZeigen(i) != gruppe)
            ++i;
        if (i > zOriginal->KursgruppenMax())
            return;
        ordnung.push_back(zKopie->KursgruppeZeigen(i));
    }
    zKopie->BlockListe->Leeren();
    for (const KursgruppePtr& gruppe : ordnung)
        zKopie->BlockListe->Anfuegen(gruppe);
}

void BlockungsAuftrag::Abschliessen(Ende ende)
{
    if (ende != Ende::Fertig || !zKopie) {
        zKopie.reset();
        return;
    }
    // The copy replaces the original only where the original still stands.
    if (zBlockung && zBlockung->TeilBlockungZeigen(zPosition) == zOriginal)
        zBlockung->TeilblockungSetzen(zPosition, zKopie);
    // The timer has stopped: a modal message cannot start another slice.
    if (!zFehlfach.isEmpty())
        Dialoge::Meldung(Teilblockung::KeineBlockverteilung(zFehlfach));
}
