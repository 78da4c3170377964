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

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Opening and saving a whole document: 1000 students with six half-years and
// twelve subjects each, 150 teachers, text and if-then modules. Reports the
// time per open or save and the process's peak resident memory.
namespace
{
const QStringList Faecher = {"D", "E", "F", "L", "M", "PH", "CH", "BI", "GE", "EK", "KR", "SP"};
constexpr qint64 Halbjahre = 6;
constexpr qint64 Anzahl = 1000;

// The grades 1+ to 6 of the upper stage, read from their stored form.
NotensystemPtr Punktesystem()
{
    static const char* kuerzel[] = {"1+", "1", "1-", "2+", "2", "2-", "3+", "3", "3-",
                                    "4+", "4", "4-", "5+", "5", "5-", "6"};
    QByteArray daten;
    {
        Datenstrom s(&daten);
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("Punkte"));
        s.SchreibeInt16(15);
        for (qint64 punkte = 15; punkte >= 0; --punkte) {
            const QString k = QString::fromUtf8(kuerzel[15 - punkte]);
            s.SchreibePString(k);
            s.SchreibePString(k);
            s.SchreibePString(QStringLiteral("%1").arg(punkte, 2, 10, QLatin1Char('0')));
            s.SchreibeInt16(punkte);
        }
    }
    Datenstrom s(daten);
    return std::make_shared<Notensystem>(s);
}

void DokumentAnlegen()
{
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::Init();
    auto apo = std::make_shared<APODatei>();
    apo->APOKennung = 126;
    apo->APODateiRelease = 1;
    apo->zNotensystem.push_back(Punktesystem());
    const NotensystemPtr system = apo->zNotensystem.front();
    for (qint64 h = 0; h <= Halbjahre + 1; ++h) {
        auto halbjahr = std::make_shared<Halbjahr>();
        halbjahr->ID = h;
        halbjahr->Kuerzel = QStringLiteral("H%1").arg(h);
        halbjahr->NotensystemID = system->ID;
        halbjahr->dasNotensystem = system;
        halbjahr->erlaubteFaecher = std::make_shared<Menge>(QStringLiteral(",") + Faecher.join(QLatin1Char(',')) + QStringLiteral(","));
        apo->zHalbjahre.push_back(halbjahr);
    }
    for (const QString& f : Faecher)
        apo->FachAnfuegen(std::make_shared<Fach>(f, f, 5, 3));
    auto version = std::make_shared<APOGost>();
    version->APOVersion = 1;
    apo->APO.push_back(version);
    KUVRADaten::APODaten = apo;
    for (qint64 id = 1; id <= 3; ++id)
        KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(id, QStringLiteral("Modul %1").arg(id),
                                                                        QStringLiteral("Standardtext")));
}

SchuelerPtr Beispielschueler(qint64 i)
{
    static const char* noten[] = {"1+", "1", "2+", "2", "2-", "3+", "3", "3-", "4+", "4"};
    auto s = std::make_shared<Schueler>();
    s->internID = i;
    s->SchildKennung = QStringLiteral("S-%1").arg(i);
    s->BID = QStringLiteral("B-%1").arg(i);
    s->Basis->Name = QStringLiteral("Nachname%1").arg(i);
    s->Basis->Vornamen = QStringLiteral("Vorname Zweitname");
    s->Basis->Rufname = QStringLiteral("Vorname");
    s->Basis->Ort = QStringLiteral("Köln");
    s->Basis->Strasse = QStringLiteral("Hauptstraße %1").arg(i % 90);
    s->Basis->PLZ = QStringLiteral("50667");
    s->Basis->Geburtstag = QStringLiteral("03.04.2007");
    s->Basis->Fehlermenge->Setzen(QStringLiteral("101,205,310"));
    s->Basis->GeprueftMenge->Setzen(QStringLiteral("1,2,3"));
    for (qsizetype f = 0; f < Faecher.size(); ++f) {
        auto fach = std::make_shared<FachDaten>(Halbjahre);
        fach->Fachkuerzel = Faecher.at(f);
        if (f < 4)
            fach->Fachmarkierung->Einfuegen(f + 1);
        for (qint64 h = 1; h <= Halbjahre; ++h) {
            const KursPtr k = fach->KursZeigen(h);
            k->Note = QString::fromUtf8(noten[(i + f + h) % 10]);
            k->Fehl = (i + h) % 7;
            k->UnentFehl = (i + f) % 2;
            if (f < 2 && h >= 3)
                k->Markierung->Setzen(QStringLiteral("1"));
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    s->AktualisiereAbiturDaten();
    s->Zeugnis->BemerkungenSpeichern(QStringLiteral("Nimmt regelmäßig an der AG teil."), 1);
    s->TextBausteine->ZeigeBaustein(0)->Vorhanden = true;
    s->TextBausteine->ZeigeBaustein(0)->derText = QStringLiteral("Eigener Text zur Laufbahn");
    return s;
}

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
            KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("L%1").arg(i), QStringLiteral("Lehrkraft %1").arg(i)));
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
    QCoreApplication app(argc, argv);
    MyRandom().Seed(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
