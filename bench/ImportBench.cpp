#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ImportDatei.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

// A CSV student import run over a file with one record per student of a year
// group of 200 and 1,000 students, each record found by its key and entered
// (basic data, one performance row). A record looks its student up by a walk
// over the student list, so the time per record grows with the list; the
// lookup by name, first names and birth date is set beside the one by
// identifier. ImportNeu enters 1,000 and 10,000 records as new students into
// an empty list, without and with an identifier column: the place in the
// name order, the new internal number, the lookups by it and the check of
// each new identifier against the list's go through the list's indexes, and
// the run keeps its set of imported students in a hash: the time per record
// (Mikrosekunden_pro_Datensatz) stays about the same from 1,000 to 10,000.
namespace
{
using namespace Jahrgangsdaten;
using Z = SchuelerImportZustand;

// Names in an order of their own, so that insertion lands all over the list.
QByteArray NeueDatensaetze(qint64 anzahl)
{
    QByteArray inhalt;
    for (qint64 i = 1; i <= anzahl; ++i) {
        const qint64 n = (i * 7919) % anzahl;
        inhalt += QStringLiteral("Nachname%1;Vorname%2;03.04.2007;3;D;2+;%3;S-%4\n")
                      .arg(n)
                      .arg(i % 50)
                      .arg(i % 9)
                      .arg(i)
                      .toUtf8();
    }
    return inhalt;
}

void ImportNeu(benchmark::State& state)
{
    const qint64 anzahl = state.range(0);
    DokumentAnlegen();
    Z zustand;
    zustand.DateiUebernehmen(ImportDatei(NeueDatensaetze(anzahl)));
    for (const auto& [ziel, spalte] : {std::pair {Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}})
        zustand.zZuordnung[ziel] = spalte;
    // With the identifier too, each new student is checked against the
    // identifiers of the list.
    if (state.range(1) != 0)
        zustand.zZuordnung[Z::kZielKennung] = 7;
    for (const auto& [s, quelle] : {std::pair {0, 3}, {1, 4}, {3, 5}, {5, 6}})
        zustand.LeistungAblegen(0, s, QStringLiteral("<%1>").arg(quelle));
    for (auto _ : state) {
        state.PauseTiming();
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        state.ResumeTiming();
        SchuelerImportLauf lauf(zustand, {Z::SchluesselOhne});
        benchmark::DoNotOptimize(lauf.BisZumEnde());
        if (KUVRADaten::alleSchueler->AnzahlSchueler() != anzahl)
            state.SkipWithError("not every record became a student");
    }
    state.counters["Mikrosekunden_pro_Datensatz"] = benchmark::Counter(
        double(anzahl) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    KUVRADaten::Zuruecksetzen();
}

void ImportLauf(benchmark::State& state)
{
    const qint64 anzahl = state.range(0);
    const qint64 schluessel = state.range(1);
    DokumentAnlegen();
    for (qint64 i = 1; i <= anzahl; ++i)
        KUVRADaten::alleSchueler->Ersetzen(0, Beispielschueler(i));
    QByteArray inhalt;
    for (qint64 i = 1; i <= anzahl; ++i)
        inhalt += QStringLiteral("Nachname%1;Vorname Zweitname;03.04.2007;S-%1;3;D;2+;%2\n").arg(i).arg(i % 9).toUtf8();
    Z zustand;
    zustand.DateiUebernehmen(ImportDatei(inhalt));
    for (const auto& [ziel, spalte] :
         {std::pair {Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}, {Z::kZielKennung, 3}})
        zustand.zZuordnung[ziel] = spalte;
    for (const auto& [s, quelle] : {std::pair {0, 4}, {1, 5}, {3, 6}, {5, 7}})
        zustand.LeistungAblegen(0, s, QStringLiteral("<%1>").arg(quelle));
    for (auto _ : state) {
        SchuelerImportLauf lauf(zustand, {schluessel});
        benchmark::DoNotOptimize(lauf.BisZumEnde());
        if (lauf.ImportMenge().Anzahl() != anzahl)
            state.SkipWithError("not every record found its student");
    }
    state.counters["Datensaetze_pro_s"] =
        benchmark::Counter(double(anzahl), benchmark::Counter::kIsIterationInvariantRate);
    KUVRADaten::Zuruecksetzen();
}
} // namespace

BENCHMARK(ImportLauf)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"Schueler", "Schluessel"})
    ->Args({200, Z::SchluesselKomplett})
    ->Args({1000, Z::SchluesselKomplett})
    ->Args({1000, Z::SchluesselKennung});
BENCHMARK(ImportNeu)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"Datensaetze", "Kennung"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1});

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren(argc, argv);
}
