// What the prepared copy already holds, pinned by unit clauses, and the
// model read back in the terms of the part-blocking.

#include "blocking/CNFTeilblockung.h"

#include "blocking/Codierer.h"
#include "blocking/Teilblockung.h"

#include <algorithm>

std::vector<qint64> CNFZahlen(const Menge& menge)
{
    std::vector<qint64> zahlen;
    for (const QString& element : menge.Ausgeben().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 zahl = element.trimmed().toLongLong(&ok);
        if (ok)
            zahlen.push_back(zahl);
    }
    return zahlen;
}

// A student who is not in the student list, or no subject student of the
// course's group, has no seat literal for the course: nothing can pin him.
void CNFTeilblockung::FixiereSchuelerinKursen()
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            for (const qint64 id : CNFZahlen(*gruppe->ZeigeKurs(j)->Schueler)) {
                const qint64 s = zSchuelerNummer.value(id, 0);
                if (s == 0)
                    continue;
                if (const qint64 sitz = zSchuelerInKurs->ZeigeVariable(s, g, j); sitz != 0)
                    zCodierer.Klausel(sitz);
            }
        }
    }
}

// Block numbers outside 1 to the block count have no literal and are skipped.
void CNFTeilblockung::FixiereKurseInBloecken()
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j)
            for (const qint64 k : CNFZahlen(*gruppe->ZeigeKurs(j)->Bloecke))
                if (k >= 1 && k <= zTeilblockung.Blockzahl)
                    zCodierer.Klausel(zKursInBlock->ZeigeVariable(GlobaleKursnummer(g, j), k));
    }
}

std::vector<char> CNFTeilblockung::KurseGegeben() const
{
    std::vector<char> gegeben(static_cast<size_t>(zGlobaleKurszahl) + 1, 0);
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            std::vector<qint64> bloecke;
            for (const qint64 k : CNFZahlen(*gruppe->ZeigeKurs(j)->Bloecke))
                if (k >= 1 && k <= zTeilblockung.Blockzahl &&
                    std::find(bloecke.begin(), bloecke.end(), k) == bloecke.end())
                    bloecke.push_back(k);
            gegeben[static_cast<size_t>(GlobaleKursnummer(g, j))] =
                gruppe->Blockzahl >= 1 && static_cast<qint64>(bloecke.size()) >= gruppe->Blockzahl ? 1 : 0;
        }
    }
    return gegeben;
}

void CNFTeilblockung::FixiereKurseInBloeckenGesperrt()
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j)
            for (const qint64 k : CNFZahlen(*gruppe->ZeigeKurs(j)->GesperrteBloecke))
                if (k >= 1 && k <= zTeilblockung.Blockzahl)
                    zCodierer.Klausel(-zKursInBlock->ZeigeVariable(GlobaleKursnummer(g, j), k));
    }
}

MengePtr CNFTeilblockung::ZeigeBloecke(qint64 g, qint64 j) const
{
    if (!zKursInBlock)
        return std::make_shared<Menge>();
    return zKursInBlock->ZeigeBloecke(GlobaleKursnummer(g, j));
}

MengePtr CNFTeilblockung::ZeigeSchueler(qint64 g, qint64 j) const
{
    auto schueler = std::make_shared<Menge>();
    if (!zSchuelerInKurs)
        return schueler;
    for (qint64 s = 1; s <= Schuelerzahl(); ++s) {
        const qint64 sitz = zSchuelerInKurs->ZeigeVariable(s, g, j);
        if (sitz != 0 && zCodierer.IsTrue(sitz))
            schueler->Einfuegen(zSchuelerIDs[static_cast<size_t>(s - 1)]);
    }
    return schueler;
}

// A student who takes no subject of the part-blocking is never named, whatever
// his change literal reads.
MengePtr CNFTeilblockung::ZeigeUmwahlen() const
{
    auto umwahlen = std::make_shared<Menge>();
    if (!zSchuelerInKurs)
        return umwahlen;
    for (qint64 s = 1; s <= Schuelerzahl(); ++s) {
        if (zSchuelerInKurs->ZeigeSchuelerKurse(s).Kurszahl() == 0)
            continue;
        const qint64 u = zUmwahlen->ZeigeVariable(s);
        if (u != 0 && zCodierer.IsTrue(u))
            umwahlen->Einfuegen(zSchuelerIDs[static_cast<size_t>(s - 1)]);
    }
    return umwahlen;
}
