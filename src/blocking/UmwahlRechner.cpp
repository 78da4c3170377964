#include "blocking/UmwahlRechner.h"

#include "blocking/BlockungsUmgebung.h"
#include "blocking/Umwahlgrundlage.h"

#include <algorithm>

UmwahlRechner::UmwahlRechner(const Teilblockung& teilblockung)
{
    const Umwahlgrundlage grundlage(teilblockung);
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    const qint64 anzahl = umgebung.AnzahlSchueler();
    zSchuelerListe.reserve(static_cast<size_t>(std::max<qint64>(anzahl, 0)));
    for (qint64 i = 1; i <= anzahl; ++i)
        zSchuelerListe.emplace_back(umgebung.SchuelerID(i), grundlage);
}

MengePtr UmwahlRechner::ZeigeUmwahlen() const
{
    auto umwahlen = std::make_shared<Menge>();
    for (const SchuelerUmwahlDaten& daten : zSchuelerListe) {
        if (daten.MussUmwaehlen)
            umwahlen->Einfuegen(daten.SchuelerID);
    }
    return umwahlen;
}
