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
#include <QStringList>
#include <QTemporaryDir>

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Opening and saving a whole document: 1000 students with six half-years and
// twelve subjects each, 150 teachers, text and if-then modules. Reports the
// time per open or save and the process's peak resident memory.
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

// The document as a file in a temporary folder with its rule file in "APO".
struct Dokument
{
    QTemporaryDir ordner;
    QString pfad;
    qint64 bytes = 0;

    Dokument()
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
        for (qint64 i = 1; i <= Anzahl; ++i)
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

void DokumentOeffnen(benchmark::State& state)
{
    Dokument dokument;
    for (auto _ : state) {
        KUVRADaten::Init();
        KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
        if (!KUVRADaten::aktuelleDatei->Geoeffnet() || KUVRADaten::alleSchueler->AnzahlSchueler() != Anzahl) {
            state.SkipWithError("Das Dokument ließ sich nicht öffnen.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * Anzahl);
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
    state.counters["Dateigroesse KiB"] = static_cast<double>(dokument.bytes) / 1024.0;
    state.counters["Spitzenspeicher MiB"] = SpitzenspeicherMiB();
}

void DokumentSpeichern(benchmark::State& state)
{
    Dokument dokument;
    KUVRADaten::Init();
    KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
    if (!KUVRADaten::aktuelleDatei->Geoeffnet()) {
        state.SkipWithError("Das Dokument ließ sich nicht öffnen.");
        return;
    }
    for (auto _ : state) {
        if (!KUVRADaten::aktuelleDatei->Speichern()) {
            state.SkipWithError("Das Dokument ließ sich nicht speichern.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * Anzahl);
    state.SetBytesProcessed(state.iterations() * dokument.bytes);
    state.counters["Spitzenspeicher MiB"] = SpitzenspeicherMiB();
}
} // namespace

BENCHMARK(DokumentOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumentSpeichern)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Jahrgangsdaten::BenchmarksAusfuehren(argc, argv);
}
