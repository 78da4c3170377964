// The heuristic's blocking as the start of a run: its course blocks for the
// run's first solve, its blocks, students and course changes as the best
// result until the run finds a better one.

#include "blocking/CNFTeilblockung.h"

#include "blocking/Codierer.h"
#include "blocking/SchuelerVerteilung.h"
#include "blocking/Teilblockung.h"

#include <algorithm>
#include <set>

namespace
{

std::set<qint64> Zahlen(const Menge& menge)
{
    const std::vector<qint64> zahlen = CNFZahlen(menge);
    return {zahlen.begin(), zahlen.end()};
}

bool Teilmenge(const std::set<qint64>& a, const std::set<qint64>& b)
{
    return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

} // namespace

bool CNFTeilblockung::HeuristikAlsStart()
{
    if (!zKursInBlock)
        return false;
    // The heuristic's own steps, as its job takes them, without messages:
    // every group not yet completely placed, then the students.
    const TeilblockungPtr kopie = zTeilblockung.Clone();
    kopie->BlockungVorbereiten();
    kopie->BlockungStarten();
    for (qint64 position = kopie->BlockListe->LiefereNaechsteKursgruppe(); position >= 0;
         position = kopie->BlockListe->LiefereNaechsteKursgruppe()) {
        Teilblockung::Fachsuche suche;
        QString fehlfach;
        if (!kopie->FachsucheBeginnen(position, suche, &fehlfach))
            return false;
        while (kopie->FachsucheWeiter(suche)) {
        }
        kopie->FachsucheAbschliessen(suche);
    }
    kopie->ErmittleUmwahlenNeu();
    kopie->VerteilungVorbereiten();
    kopie->Verteilung()->Verteilen();
    return StartSetzen(*kopie);
}

bool CNFTeilblockung::StartSetzen(const Teilblockung& blockung)
{
    if (!zKursInBlock || blockung.KursgruppenMax() != zTeilblockung.KursgruppenMax())
        return false;
    const qint64 b = std::max<qint64>(zTeilblockung.Blockzahl, 0);
    Startbelegung start;
    start.Modell.assign(static_cast<size_t>(zCodierer.AnzahlVariable()) + 1, 0);
    const auto setzen = [&start](qint64 literal, bool wahr) {
        const auto stelle = static_cast<size_t>(literal > 0 ? literal : -literal);
        start.Modell[stelle] = (literal > 0) == wahr ? 1 : 0;
    };
    setzen(zCodierer.varTRUE(), true);
    start.Zulaessig = true;
    const qint64 schuelerzahl = Schuelerzahl();
    // Per position: a subject student left without a course of his group.
    std::vector<char> ohneKurs(static_cast<size_t>(schuelerzahl) + 1, 0);
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        const KursgruppePtr andere = blockung.KursgruppeZeigen(g);
        if (!andere || andere->Kurszahl() != gruppe->Kurszahl())
            return false;
        std::vector<char> sitzt(static_cast<size_t>(schuelerzahl) + 1, 0);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(j);
            const KursDatenPtr neu = andere->ZeigeKurs(j);
            std::set<qint64> bloecke;
            for (const qint64 k : Zahlen(*neu->Bloecke))
                if (k >= 1 && k <= b)
                    bloecke.insert(k);
            const std::set<qint64> gesperrt = Zahlen(*kurs->GesperrteBloecke);
            if (static_cast<qint64>(bloecke.size()) != gruppe->Blockzahl ||
                !Teilmenge(Zahlen(*kurs->Bloecke), bloecke) ||
                std::any_of(bloecke.begin(), bloecke.end(), [&](qint64 k) { return gesperrt.count(k) != 0; }))
                return false;
            const qint64 c = GlobaleKursnummer(g, j);
            for (qint64 k = 1; k <= b; ++k) {
                const qint64 x = zKursInBlock->ZeigeVariable(c, k);
                const bool drin = bloecke.count(k) != 0;
                setzen(x, drin);
                start.Bloecke.push_back(static_cast<int>(drin ? x : -x));
            }
            const std::set<qint64> schueler = Zahlen(*neu->Schueler);
            for (const qint64 id : Zahlen(*kurs->Schueler))
                if (zSchuelerNummer.contains(id) && schueler.count(id) == 0)
                    return false;
            qint64 groesse = 0;
            for (qint64 s = 1; s <= schuelerzahl; ++s) {
                const qint64 sitz = zSchuelerInKurs->ZeigeVariable(s, g, j);
                if (sitz == 0)
                    continue;
                const bool drin = schueler.count(zSchuelerIDs[static_cast<size_t>(s - 1)]) != 0;
                setzen(sitz, drin);
                if (drin) {
                    sitzt[static_cast<size_t>(s)] = 1;
                    ++groesse;
                }
            }
            const qint64 grenze = kurs->MaxSchueler >= 0 ? kurs->MaxSchueler : zMaxKurs;
            if (grenze >= 0 && groesse > grenze)
                start.Zulaessig = false;
        }
        for (qint64 s = 1; s <= schuelerzahl; ++s)
            if (zSchuelerInKurs->IstFachschueler(s, g) && !sitzt[static_cast<size_t>(s)])
                ohneKurs[static_cast<size_t>(s)] = 1;
    }
    // A student who must change, or is left without a course, reads back
    // as one who changes.
    std::set<qint64> umwahlen;
    for (qint64 s = 1; s <= schuelerzahl; ++s) {
        const qint64 u = zUmwahlen->ZeigeVariable(s);
        const qint64 id = zSchuelerIDs[static_cast<size_t>(s - 1)];
        const bool wechselt = ohneKurs[static_cast<size_t>(s)] != 0 || blockung.Umwahlen->Enthalten(id);
        if (u != 0)
            setzen(u, wechselt);
        if (zSchuelerInKurs->ZeigeSchuelerKurse(s).Kurszahl() == 0)
            continue;
        if (u != 0)
            start.Wechsel.push_back(static_cast<int>(u));
        if (wechselt)
            umwahlen.insert(id);
    }
    start.Umwahlen = static_cast<qint64>(umwahlen.size());
    // The difference as a run measures its models.
    start.Differenz = Kursdifferenz(zCodierer.AlleParallelkurse(), [&start](qint64 literal) {
        const char wert = start.Modell[static_cast<size_t>(literal > 0 ? literal : -literal)];
        return literal > 0 ? wert != 0 : wert == 0;
    });
    if (zUmwahlMax >= 0 && start.Umwahlen > zUmwahlMax)
        start.Zulaessig = false;
    zCodierer.StartSetzen(std::move(start));
    return true;
}
