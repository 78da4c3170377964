#include "core/Dateiersatz.h"
#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "core/Zufall.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"
#include "settings/ZusatzNoten.h"
#include "student/Schueler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Opening and saving a whole document of 1,000, 5,000 and 20,000 students with
// six half-years and twelve subjects each, 150 teachers, text and if-then
// modules, beside what the same bytes cost as plain file input and output:
// reading the file into memory, and writing it atomically (QSaveFile, synced
// to the disk on commit). Opening reports the memory the open document holds
// per student; both report the process's peak resident memory.
namespace
{
using namespace Jahrgangsdaten;

// The process's peak resident memory in MiB (VmHWM), 0 where unknown.
double SpitzenspeicherMiB()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char zeile[256];
    double kib = 0;
    while (std::fgets(zeile, sizeof zeile, status) != nullptr) {
        if (std::strncmp(zeile, "VmHWM:", 6) == 0)
            kib = std::atof(zeile + 6);
    }
    std::fclose(status);
    return kib / 1024.0;
}

// The bytes the allocator has handed out and not taken back.
double BelegteBytes()
{
    return static_cast<double>(mallinfo2().uordblks);
}

// The document as a file in a temporary folder with its rule file in "APO".
struct Dokument
{
    QTemporaryDir ordner;
    QString pfad;
    qint64 bytes = 0;

    explicit Dokument(qint64 anzahl)
    {
        DokumentAnlegen();
        BasisEinstellungen::Init();
        QDir(ordner.path()).mkpath(QStringLiteral("APO"));
        KUVRADaten::SetzeAPOOrdner(ordner.filePath(QStringLiteral("APO")));
        {
            QByteArray regeln;
            Datenstrom s(&regeln);
            KUVRADaten::APODaten->Speichern(s);
            QFile datei(ordner.filePath(QStringLiteral("APO/bench.apo")));
            if (datei.open(QIODevice::WriteOnly))
                datei.write(regeln);
        }
        for (qint64 i = 1; i <= anzahl; ++i)
            KUVRADaten::alleSchueler->Ersetzen(0, Beispielschueler(i));
        for (int i = 0; i < 150; ++i)
            KUVRADaten::alleLehrer->Einfuegen(
                std::make_shared<Lehrer>(QStringLiteral("L%1").arg(i), QStringLiteral("Lehrkraft %1").arg(i)));
        for (int i = 0; i < 50; ++i) {
            auto baustein = std::make_shared<WennDannBaustein>();
            baustein->Bezeichnung = QStringLiteral("Baustein %1").arg(i);
            KUVRADaten::WDBausteine->Anfuegen(baustein);
        }
        KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Mitarbeit")));
        QString fehler;
        const QByteArray daten = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
        bytes = daten.size();
        pfad = ordner.filePath(QStringLiteral("Abitur.kvd"));
        QFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(daten);
    }
};

QByteArray DateiInhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void DokumentOeffnen(benchmark::State& state)
{
    const qint64 anzahl = state.range(0);
    Dokument dokument(anzahl);
    for (auto _ : state) {
        KUVRADaten::Init();
        KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
        if (!KUVRADaten::aktuelleDatei->Geoeffnet() || KUVRADaten::alleSchueler->AnzahlSchueler() != anzahl) {
            state.SkipWithError("Das Dokument ließ sich nicht öffnen.");
            break;
        }
    }
    // The memory of one open document: what opening adds to empty globals.
    KUVRADaten::Init();
    const double vorher = BelegteBytes();
    KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
    const double nachher = BelegteBytes();
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
    state.counters["Dateigroesse KiB"] = static_cast<double>(dokument.bytes) / 1024.0;
    state.counters["KiB je Schueler"] = (nachher - vorher) / 1024.0 / static_cast<double>(anzahl);
    state.counters["Spitzenspeicher MiB"] = SpitzenspeicherMiB();
}

// Reading the same bytes into memory, the least opening can cost.
void DateiLesenRoh(benchmark::State& state)
{
    Dokument dokument(state.range(0));
    for (auto _ : state) {
        const QByteArray daten = DateiInhalt(dokument.pfad);
        if (daten.size() != dokument.bytes) {
            state.SkipWithError("Die Datei ließ sich nicht lesen.");
            break;
        }
        benchmark::DoNotOptimize(daten.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
}

// Opens the document as the program does; a failure ends the case.
bool Geoeffnet(benchmark::State& state, const Dokument& dokument)
{
    KUVRADaten::Init();
    KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
    if (KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    state.SkipWithError("Das Dokument ließ sich nicht öffnen.");
    return false;
}

void DokumentSpeichern(benchmark::State& state)
{
    const qint64 anzahl = state.range(0);
    Dokument dokument(anzahl);
    if (!Geoeffnet(state, dokument))
        return;
    for (auto _ : state) {
        if (!KUVRADaten::aktuelleDatei->Speichern()) {
            state.SkipWithError("Das Dokument ließ sich nicht speichern.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
    state.counters["Spitzenspeicher MiB"] = SpitzenspeicherMiB();
}

// The two halves of saving: putting the bytes together in memory, and
// writing them through the document's atomic replacement (Dateiersatz: a
// temporary file synced to the disk, renamed over the document, the folder
// synced after the rename).
void DokumentZusammensetzen(benchmark::State& state)
{
    const qint64 anzahl = state.range(0);
    Dokument dokument(anzahl);
    if (!Geoeffnet(state, dokument))
        return;
    for (auto _ : state) {
        QString fehler;
        const QByteArray bytes = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
        if (bytes.size() != dokument.bytes) {
            state.SkipWithError("Das Dokument ließ sich nicht zusammensetzen.");
            break;
        }
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
}

void DateiErsetzen(benchmark::State& state)
{
    Dokument dokument(state.range(0));
    const QByteArray daten = DateiInhalt(dokument.pfad);
    for (auto _ : state) {
        QString ursache;
        if (!Dateiersatz::Schreiben(dokument.pfad, daten, ursache)) {
            state.SkipWithError("Die Datei ließ sich nicht ersetzen.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
}

// Writing the same bytes atomically, as saving does: a temporary file synced
// on commit and renamed over the document, the least saving can cost.
void DateiSchreibenRoh(benchmark::State& state)
{
    Dokument dokument(state.range(0));
    const QByteArray daten = DateiInhalt(dokument.pfad);
    for (auto _ : state) {
        QSaveFile datei(dokument.pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
            state.SkipWithError("Die Datei ließ sich nicht schreiben.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
}
} // namespace

BENCHMARK(DokumentOeffnen)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(DateiLesenRoh)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(DokumentSpeichern)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(DokumentZusammensetzen)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(DateiErsetzen)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(DateiSchreibenRoh)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);

int main(int argc, char** argv)
{
    return Jahrgangsdaten::BenchmarksAusfuehren(argc, argv);
}
