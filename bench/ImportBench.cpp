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
// identifier.
namespace
{
using namespace Jahrgangsdaten;
using Z = SchuelerImportZustand;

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

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren(argc, argv);
}
