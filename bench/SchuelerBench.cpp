/*
 * Times three operations on one sample year group: serialising the students, reading them back and
 * cloning them. Each benchmark sets up the document and its input ahead of the timed loop, so that
 * preparation stays out of the result. Reading takes its input from the same writing helper that
 * the write benchmark measures, so a change to the stored form reaches both.
 */
#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/Zufall.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/Schueler.h"

#include <QCoreApplication>
#include <QStringList>

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

#include <vector>

// Reading and writing the student section of a document: 1000 students with
// six half-years and twelve subjects each, as a full year-group set of a large
// school holds them.
namespace
{
using namespace Jahrgangsdaten;

std::vector<SchuelerPtr> Jahrgang()
{
    std::vector<SchuelerPtr> alle;
    alle.reserve(Anzahl);
    for (qint64 i = 1; i <= Anzahl; ++i)
        alle.push_back(Beispielschueler(i));
    return alle;
}

// Students lie back to back in list order with no count in front, so a reader has to know Anzahl
// to stop at the right place.
QByteArray Schreibe(const std::vector<SchuelerPtr>& alle)
{
    QByteArray daten;
    Datenstrom s(&daten);
    for (const SchuelerPtr& schueler : alle)
        schueler->Speichern(s, false);
    return daten;
}

void SchuelerSchreiben(benchmark::State& state)
{
    DokumentAnlegen();
    const std::vector<SchuelerPtr> alle = Jahrgang();
    // Set inside the loop and read after it; the size of the last pass stands for every pass.
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray daten = Schreibe(alle);
        bytes = daten.size();
        benchmark::DoNotOptimize(daten.data());
    }
    state.SetItemsProcessed(state.iterations() * Anzahl);
    state.SetBytesProcessed(state.iterations() * bytes);
    // Dividing as double keeps the fraction: 2500500 bytes for 1000 students give 2500.5.
    state.counters["Bytes je Schueler"] = static_cast<double>(bytes) / Anzahl;
}

void SchuelerLesen(benchmark::State& state)
{
    DokumentAnlegen();
    const QByteArray daten = Schreibe(Jahrgang());
    for (auto _ : state) {
        Datenstrom s(daten);
        // Created anew in each pass, so allocating the list and releasing the students read are
        // timed too.
        std::vector<SchuelerPtr> gelesen;
        gelesen.reserve(Anzahl);
        for (qint64 i = 0; i < Anzahl; ++i)
            gelesen.push_back(std::make_shared<Schueler>(s, Dokumentformat::Neueste));
        // Checked once per pass, after the last student, not after each one.
        if (s.Fehler())
            state.SkipWithError("Die Schülerdaten ließen sich nicht lesen.");
        benchmark::DoNotOptimize(gelesen.data());
    }
    state.SetItemsProcessed(state.iterations() * Anzahl);
    state.SetBytesProcessed(state.iterations() * daten.size());
    state.counters["Bytes je Schueler"] = static_cast<double>(daten.size()) / Anzahl;
}

// No stream is involved, so only students per second are reported, no byte rate.
void SchuelerKopieren(benchmark::State& state)
{
    DokumentAnlegen();
    const std::vector<SchuelerPtr> alle = Jahrgang();
    for (auto _ : state) {
        for (const SchuelerPtr& s : alle)
            benchmark::DoNotOptimize(s->Clone());
    }
    state.SetItemsProcessed(state.iterations() * Anzahl);
}
} // namespace

BENCHMARK(SchuelerSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(SchuelerLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(SchuelerKopieren)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Jahrgangsdaten::BenchmarksAusfuehren(argc, argv);
}
