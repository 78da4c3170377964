#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ImportDatei.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

#include <initializer_list>

// A CSV student import run over a file with one record per student, at
// 1,000, 5,000 and 20,000 students, so that the growth shows in one run
// (the time per record, je Datensatz, stays about the same when the run is linear).
// ImportLauf updates the students of a full list, each record found by its
// key: by identifier, by name and first names, or by name, first names and
// birth date. ImportNeu enters every record as a new student into an empty
// list: without a key (the identifier column mapped, so each new identifier
// is checked against the list's), and under each key, which finds nobody.
// Look-ups by key, the place in the name order, the new internal number and
// the run's set of imported students all go through indexes.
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
    // The identifier is mapped in every variant: without a key each new
    // student's identifier is checked against the list's.
    const qint64 schluessel = state.range(1);
    zustand.zZuordnung[Z::kZielKennung] = 7;
    for (const auto& [s, quelle] : {std::pair {0, 3}, {1, 4}, {3, 5}, {5, 6}})
        zustand.LeistungAblegen(0, s, QStringLiteral("<%1>").arg(quelle));
    for (auto _ : state) {
        state.PauseTiming();
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        state.ResumeTiming();
        SchuelerImportLauf lauf(zustand, {schluessel});
        benchmark::DoNotOptimize(lauf.BisZumEnde());
        if (KUVRADaten::alleSchueler->AnzahlSchueler() != anzahl)
            state.SkipWithError("not every record became a student");
    }
    state.counters["je Datensatz"] = Jahrgangsdaten::ZeitJe(anzahl);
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
    state.counters["je Datensatz"] = Jahrgangsdaten::ZeitJe(anzahl);
    KUVRADaten::Zuruecksetzen();
}

// Every size under every key; the sizes of one key stand together.
void Groessen(benchmark::internal::Benchmark* b, std::initializer_list<qint64> schluessel)
{
    for (const qint64 k : schluessel)
        for (const qint64 n : {1000, 5000, 20000})
            b->Args({n, k});
}
} // namespace

BENCHMARK(ImportLauf)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"Schueler", "Schluessel"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        Groessen(b, {Z::SchluesselKennung, Z::SchluesselName, Z::SchluesselKomplett});
    });
BENCHMARK(ImportNeu)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"Datensaetze", "Schluessel"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        Groessen(b, {Z::SchluesselOhne, Z::SchluesselKennung, Z::SchluesselName, Z::SchluesselKomplett});
    });

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren(argc, argv);
}
