// The three exam rules of a plan (one exam per student and block, one per
// day, at most the weekly limit per week), their queries while a plan is
// edited, the plan check that enforces them on stored plans, and the
// questions for one student.
#include "core/MengenOperationen.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurplanung.h"

#include <algorithm>
#include <array>
#include <set>

namespace
{
// Counts exams per student through nested sets: stufen[j] holds the students
// seen in at least j + 1 of the blocks so far; a student seen once more than
// the deepest level goes into ergebnis. E is the next block's writers.
void Fortschreiben(std::vector<Menge>& stufen, Menge& ergebnis, const Menge& c, const Menge& e)
{
    if (stufen.empty()) {
        ergebnis.MengeEinfuegen(*MengenOperationen::Durchschnitt(c, e));
        return;
    }
    ergebnis.MengeEinfuegen(*MengenOperationen::Durchschnitt(stufen.back(), e));
    for (size_t j = stufen.size() - 1; j >= 1; --j)
        stufen[j].MengeEinfuegen(*MengenOperationen::Durchschnitt(stufen[j - 1], e));
    stufen[0].MengeEinfuegen(*MengenOperationen::Durchschnitt(c, e));
}

size_t Stufen(qint64 anzahl)
{
    return static_cast<size_t>(std::max<qint64>(anzahl, 0));
}
} // namespace

Menge Klausurplanung::ProblemschuelerGleicherTag(const Menge& schueler, const Klausurtermin& termin) const
{
    Menge ergebnis;
    if (!termin.Gesetzt)
        return ergebnis;
    for (qint64 i = 0; i <= MaxKlausurblock(); ++i) {
        const Klausurblock& block = *zKlausurblock[static_cast<size_t>(i)];
        if (i == Aktuell || !block.Termin->Gesetzt)
            continue;
        if (Klausurtermin::GleicherTag(block.Termin->Datum, termin.Datum))
            ergebnis.MengeEinfuegen(*MengenOperationen::Durchschnitt(schueler, block.KlausurschuelerMenge));
    }
    return ergebnis;
}

Menge Klausurplanung::ProblemschuelerVierKlausuren(const Menge& schueler, const Klausurtermin& termin) const
{
    Menge ergebnis;
    if (!termin.Gesetzt)
        return ergebnis;
    // A block at the date would be one too many for the students who already
    // write the limit's number of exams in its week.
    std::vector<Menge> stufen(Stufen(KlausurUmgebung::Aktuell().MaxKlausurenProWoche() - 1));
    for (qint64 i = 0; i <= MaxKlausurblock(); ++i) {
        const Klausurblock& block = *zKlausurblock[static_cast<size_t>(i)];
        if (i == Aktuell || !block.Termin->Gesetzt)
            continue;
        if (Klausurtermin::GleicheWoche(block.Termin->Datum, termin.Datum))
            Fortschreiben(stufen, ergebnis, schueler, block.KlausurschuelerMenge);
    }
    return ergebnis;
}

Menge Klausurplanung::ProblemschuelerDreiKlausuren(qint64 k) const
{
    Menge ergebnis;
    const Klausurblock& eigener = *zKlausurblock.at(static_cast<size_t>(k));
    if (!eigener.Termin->Gesetzt)
        return ergebnis;
    // The students of block k who write the limit's number of exams in its
    // week, block k included.
    const qint64 grenze = KlausurUmgebung::Aktuell().MaxKlausurenProWoche();
    if (grenze <= 1)
        return eigener.KlausurschuelerMenge;
    std::vector<Menge> stufen(Stufen(grenze - 2));
    for (qint64 i = 0; i <= MaxKlausurblock(); ++i) {
        const Klausurblock& block = *zKlausurblock[static_cast<size_t>(i)];
        if (i == k || !block.Termin->Gesetzt)
            continue;
        if (Klausurtermin::GleicheWoche(block.Termin->Datum, eigener.Termin->Datum))
            Fortschreiben(stufen, ergebnis, eigener.KlausurschuelerMenge, block.KlausurschuelerMenge);
    }
    return ergebnis;
}

void Klausurplanung::Pruefen()
{
    for (const auto& block : zKlausurblock)
        block->Pruefen();
    PruefenGleicherTag();
    PruefenVierKlausuren();
}

void Klausurplanung::PruefenGleicherTag()
{
    for (size_t i = 0; i < zKlausurblock.size(); ++i) {
        Klausurblock& a = *zKlausurblock[i];
        if (!a.Termin->Gesetzt)
            continue;
        for (size_t j = i + 1; j < zKlausurblock.size(); ++j) {
            const Klausurblock& b = *zKlausurblock[j];
            if (b.Termin->Gesetzt && Klausurtermin::GleicherTag(a.Termin->Datum, b.Termin->Datum) &&
                !MengenOperationen::Disjunkt(a.KlausurschuelerMenge, b.KlausurschuelerMenge))
                a.Termin->Gesetzt = false;
        }
    }
}

void Klausurplanung::PruefenVierKlausuren()
{
    const size_t stufenzahl = Stufen(KlausurUmgebung::Aktuell().MaxKlausurenProWoche() - 1);
    for (size_t i = 0; i < zKlausurblock.size(); ++i) {
        Klausurblock& a = *zKlausurblock[i];
        if (!a.Termin->Gesetzt)
            continue;
        std::vector<Menge> stufen(stufenzahl);
        Menge zuviel;
        for (size_t j = i + 1; j < zKlausurblock.size(); ++j) {
            const Klausurblock& b = *zKlausurblock[j];
            if (b.Termin->Gesetzt && Klausurtermin::GleicheWoche(a.Termin->Datum, b.Termin->Datum))
                Fortschreiben(stufen, zuviel, a.KlausurschuelerMenge, b.KlausurschuelerMenge);
        }
        if (!zuviel.Leer())
            a.Termin->Gesetzt = false;
    }
}

bool Klausurplanung::ProblemKlausurenGleicherBlock(qint64 schueler) const
{
    for (const auto& block : zKlausurblock) {
        if (!block->KlausurschuelerMenge.Enthalten(schueler))
            continue;
        qint64 anzahl = 0;
        for (const auto& kurs : block->zKurs)
            if (kurs->Klausurschueler.Enthalten(schueler))
                ++anzahl;
        if (anzahl > 1)
            return true;
    }
    return false;
}

bool Klausurplanung::ProblemKlausurenGleicherTag(qint64 schueler) const
{
    // The day of the year alone decides; the year is not compared.
    std::set<int> tage;
    for (const auto& block : zKlausurblock) {
        if (!block->Termin->Gesetzt || !block->KlausurschuelerMenge.Enthalten(schueler))
            continue;
        if (!tage.insert(block->Termin->Datum.date().dayOfYear()).second)
            return true;
    }
    return false;
}

qint64 Klausurplanung::ProblemKlausurenZahlproWoche(qint64 schueler) const
{
    // The week number alone decides; the year is not compared.
    std::array<qint64, 54> zaehler {};
    for (const auto& block : zKlausurblock) {
        if (!block->Termin->Gesetzt || !block->KlausurschuelerMenge.Enthalten(schueler))
            continue;
        ++zaehler[static_cast<size_t>(Klausurtermin::Woche(block->Termin->Datum.date()))];
    }
    return *std::max_element(zaehler.begin(), zaehler.end());
}
