#include "blocking/VerteilungsAuftrag.h"

#include "blocking/BlockungsUmgebung.h"
#include "blocking/SchuelerVerteilung.h"
#include "core/Dialoge.h"

#include <algorithm>

VerteilungsAuftrag::VerteilungsAuftrag(const BlockungPtr& blockung, qint64 position, QObject* eltern)
    : Auftrag(eltern)
    , zBlockung(blockung)
    , zPosition(position)
    , zOriginal(blockung ? blockung->TeilBlockungZeigen(position) : nullptr)
    , zGesamt(1 + 2 * std::max<qint64>(BlockungsUmgebung::Aktuell().AnzahlSchueler(), 0))
{
}

bool VerteilungsAuftrag::Schritt()
{
    if (!zOriginal)
        return false;
    if (!zKopie) {
        zKopie = zOriginal->Arbeitskopie();
        zKopie->VerteilungAnlegen();
        zGesamt = 1 + 2 * zKopie->Verteilung()->Anzahl();
        SetzeStand(1);
        return zGesamt > 1;
    }
    const std::shared_ptr<SchuelerVerteilung> lauf = zKopie->Verteilung();
    const qint64 n = lauf->Anzahl();
    // Every student is prepared before the first one is searched.
    ++zSchueler;
    if (zSchueler <= n)
        lauf->SchuelerVorbereiten(zSchueler);
    else
        lauf->SchuelerVerteilen(zSchueler - n);
    SetzeStand(1 + zSchueler);
    return zSchueler < 2 * n;
}

void VerteilungsAuftrag::Abschliessen(Ende ende)
{
    if (ende != Ende::Fertig || !zKopie) {
        zKopie.reset();
        return;
    }
    if (zBlockung && zBlockung->TeilBlockungZeigen(zPosition) == zOriginal)
        zBlockung->TeilblockungSetzen(zPosition, zKopie);
    const QString meldung = zKopie->Verteilung()->AbbruchMeldung();
    if (!meldung.isEmpty())
        Dialoge::Meldung(meldung);
}
