// The run in steps: first every limit but the size difference, then the
// difference limit itself, with steps halfway there only where that stalls,
// on one solver that keeps what it learnt between the steps.

#include "blocking/SATLauf.h"
#include "blocking/SATSolver.h"

#include <algorithm>
#include <limits>

namespace
{

std::vector<char> Modell(const SATSolver& solver, int bis)
{
    std::vector<char> modell(static_cast<size_t>(bis) + 1, 0);
    for (int i = 1; i <= bis; ++i)
        modell[static_cast<size_t>(i)] = solver.Deref(i) > 0 ? 1 : 0;
    return modell;
}

bool Wahr(const SATSolver& solver, qint64 literal)
{
    const int wert = solver.Deref(static_cast<int>(literal > 0 ? literal : -literal));
    return literal > 0 ? wert > 0 : wert < 0;
}

// The course difference of the model, over every group.
qint64 Differenz(const std::vector<Parallelkurse>& gruppen, const SATSolver& solver)
{
    return Kursdifferenz(gruppen, [&solver](qint64 literal) { return Wahr(solver, literal); });
}

// How many of the literals the model makes true.
qint64 Wechsel(const std::vector<int>& literale, const SATSolver& solver)
{
    return std::count_if(literale.begin(), literale.end(), [&solver](int literal) { return Wahr(solver, literal); });
}

} // namespace

SATErgebnis SATAufgabe::Loesen(SATSolver& solver, const Fortschritt& fortschritt) const
{
    SATErgebnis ergebnis;
    const bool mitStart = !AlsText && !Start.Leer() && Start.Modell.size() == static_cast<size_t>(MaxVar) + 1;
    if (mitStart) {
        // Until the solver finds better, the start is the best there is.
        ergebnis.Bestes = Start.Modell;
        ergebnis.Differenz = Start.Differenz;
        ergebnis.BestesIstStart = true;
        if (fortschritt)
            fortschritt(ergebnis.Differenz);
        if (StartModellsuche)
            solver.Modellsuche();
    }
    // Without a difference limit the run is one search for any model; with
    // course changes allowed that search is up to a third faster without
    // the solver's variable elimination, so it is left out there. Under a
    // difference limit the elimination makes no difference and stays.
    if (!AlsText && SATErgebnis::Zieldifferenz(Vorgaben) < 0)
        solver.OhneElimination();
    ergebnis.Meldung = AlsText ? solver.ParseString(QByteArrayView(Text)) : solver.Klauseln(Literale, MaxVar);
    if (!ergebnis.Meldung.isEmpty())
        return ergebnis;
    // The model covers the problem's variables, not the switches of the
    // steps added here.
    const int variablen = solver.MaxVar();

    qint64 ziel = -1;
    qint64 zielschalter = 0;
    qint64 verschachtelung = 0;
    std::vector<qint64> schalter;
    for (const Schalter& vorgabe : Vorgaben) {
        if (vorgabe.art == Vorgabe::Differenz) {
            ziel = vorgabe.wert;
            zielschalter = vorgabe.literal;
        } else if (vorgabe.art == Vorgabe::Verschachtelung) {
            verschachtelung = vorgabe.literal;
        } else {
            schalter.push_back(vorgabe.literal);
        }
    }
    const auto rechnen = [&](qint64 zusatz, qint64 konflikte) {
        for (const qint64 literal : schalter)
            solver.Annahme(static_cast<int>(literal));
        if (verschachtelung != 0)
            solver.Annahme(static_cast<int>(verschachtelung));
        if (zusatz != 0)
            solver.Annahme(static_cast<int>(zusatz));
        return solver.Sat(konflikte);
    };
    // The limits a proof that a difference cannot be reached needed.
    const auto verletzt = [&] {
        ergebnis.Verletzt.clear();
        for (const Schalter& vorgabe : Vorgaben)
            if (vorgabe.art == Vorgabe::Differenz || solver.Gescheitert(static_cast<int>(vorgabe.literal)))
                ergebnis.Verletzt.push_back(vorgabe);
    };
    // The solver's own best model, its difference and its course changes
    // steer the steps; the best result is the start's while the start meets
    // every limit but the difference and the solver has only larger
    // differences (or as large ones with more changes).
    std::vector<char> eigenes;
    qint64 eigene = -1;
    qint64 wechsel = 0;
    const auto uebernehmen = [&] {
        eigenes = Modell(solver, variablen);
        eigene = Differenz(Gruppen, solver);
        wechsel = Wechsel(Start.Wechsel, solver);
        if (ergebnis.BestesIstStart && Start.Zulaessig &&
            (eigene > ergebnis.Differenz || (eigene == ergebnis.Differenz && wechsel > Start.Umwahlen)))
            return;
        ergebnis.Bestes = eigenes;
        ergebnis.Differenz = eigene;
        ergebnis.BestesIstStart = false;
        if (fortschritt)
            fortschritt(ergebnis.Differenz);
    };
    // The clauses of "difference at most stufe" under a switch of their own.
    const auto stufenschalter = [&](qint64 stufe) {
        const int literal = solver.NeueVariable();
        std::vector<int> klauseln;
        for (const Spanne& spanne : Spannen) {
            const std::vector<int> teil = spanne.Klauseln(stufe, literal);
            klauseln.insert(klauseln.end(), teil.begin(), teil.end());
        }
        solver.Nachtragen(klauseln);
        return literal;
    };
    const auto festhalten = [&](qint64 literal) {
        const int einheit[] = {static_cast<int>(literal), 0};
        solver.Nachtragen(einheit);
    };

    // A model that meets every limit is the result; a start that meets every
    // limit too stays the result where it has fewer course changes, or as
    // many and a smaller difference (without a difference limit also as
    // small a one: the start, balanced by the heuristic, stays where the
    // solver, which is not asked to balance, is not more even).
    const bool startLoest = mitStart && Start.Zulaessig && (ziel < 0 || Start.Differenz <= ziel);
    const auto loesung = [&] {
        ergebnis.Antwort = 10;
        if (startLoest && (Start.Umwahlen < wechsel ||
             (Start.Umwahlen == wechsel && (Start.Differenz < eigene || (ziel < 0 && Start.Differenz == eigene))))) {
            ergebnis.Bestes = Start.Modell;
            ergebnis.Differenz = Start.Differenz;
            ergebnis.BestesIstStart = true;
        } else {
            const bool neu = ergebnis.BestesIstStart || ergebnis.Differenz != eigene;
            ergebnis.Bestes = eigenes;
            ergebnis.Differenz = eigene;
            ergebnis.BestesIstStart = false;
            if (fortschritt && neu)
                fortschritt(ergebnis.Differenz);
        }
        ergebnis.Modell = ergebnis.Bestes;
        return ergebnis;
    };

    // A start that meets every limit is a solution, also where the solver
    // proves that no blocking it may choose (whose courses nest, whose
    // changers sit in no course) meets them.
    const auto startAlsLoesung = [&] {
        ergebnis.Antwort = 10;
        ergebnis.Verletzt.clear();
        ergebnis.Bestes = Start.Modell;
        ergebnis.Differenz = Start.Differenz;
        ergebnis.BestesIstStart = true;
        ergebnis.Modell = ergebnis.Bestes;
        return ergebnis;
    };

    int antwort = 0;
    if (mitStart) {
        // The start's blocks with every limit, in one call. The nesting stays
        // off, so that a start that does not nest can keep its blocks while
        // its courses are balanced.
        for (const int literal : Start.Bloecke)
            solver.Annahme(literal);
        for (const qint64 literal : schalter)
            solver.Annahme(static_cast<int>(literal));
        if (zielschalter != 0)
            solver.Annahme(static_cast<int>(zielschalter));
        antwort = solver.Sat(0);
        if (antwort == 10) {
            eigenes = Modell(solver, variablen);
            eigene = Differenz(Gruppen, solver);
            wechsel = Wechsel(Start.Wechsel, solver);
            return loesung();
        }
        if (solver.Gestoppt())
            return ergebnis;
        // Refused: the steps below choose the blocks themselves.
    }

    antwort = rechnen(0, 0);
    if (antwort == 20) {
        for (const Schalter& vorgabe : Vorgaben)
            if (vorgabe.art != Vorgabe::Differenz && solver.Gescheitert(static_cast<int>(vorgabe.literal)))
                ergebnis.Verletzt.push_back(vorgabe);
    }
    if (antwort == 20 && startLoest)
        return startAlsLoesung();
    if (antwort != 10) {
        ergebnis.Antwort = antwort;
        return ergebnis;
    }
    uebernehmen();

    // Straight to the limit, which mostly takes no longer than a step. When
    // that stalls, a step halfway there gives a better blocking to show and
    // to start from, and the limit is tried again with twice the conflicts.
    // unten: the smallest difference not ruled out.
    qint64 unten = ziel;
    qint64 konflikte = Anfangskonflikte;
    while (ziel >= 0 && eigene > ziel && unten == ziel) {
        antwort = rechnen(zielschalter, konflikte);
        if (antwort == 10) {
            uebernehmen();
            break;
        }
        if (antwort == 20) {
            verletzt();
            unten = ziel + 1;
            break;
        }
        if (solver.Gestoppt())
            return ergebnis;
        const qint64 mitte = (ergebnis.Differenz + ziel) / 2;
        if (mitte > ziel) {
            const qint64 literal = stufenschalter(mitte);
            antwort = rechnen(literal, konflikte);
            if (antwort == 10) {
                uebernehmen();
                festhalten(literal);
            } else if (antwort == 20) {
                verletzt();
                festhalten(-literal);
                unten = mitte + 1;
            } else if (solver.Gestoppt()) {
                return ergebnis;
            }
        }
        konflikte = std::min<qint64>(konflikte * 2, std::numeric_limits<int>::max());
    }
    if (unten > ziel) {
        // The limit cannot be met: the best difference that can, found by
        // halving between what is ruled out and the best so far, for the
        // message and for a user who keeps the best blocking.
        while (unten < ergebnis.Differenz) {
            const qint64 mitte = (unten + ergebnis.Differenz - 1) / 2;
            const qint64 literal = stufenschalter(mitte);
            antwort = rechnen(literal, 0);
            if (antwort == 10) {
                uebernehmen();
                festhalten(literal);
            } else if (antwort == 20) {
                festhalten(-literal);
                unten = mitte + 1;
            } else {
                ergebnis.Verletzt.clear();
                return ergebnis;
            }
        }
        if (startLoest)
            return startAlsLoesung();
        ergebnis.Antwort = 20;
        return ergebnis;
    }
    return loesung();
}
