#pragma once

// The year group both document benchmarks work on: 1000 students with six
// half-years and twelve subjects each, as a full year-group set of a large
// school holds them, and the upper stage's grade system they are graded in.

#include "core/Datenstrom.h"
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

#include <benchmark/benchmark.h>

namespace Jahrgangsdaten
{
inline const QStringList Faecher = {"D", "E", "F", "L", "M", "PH", "CH", "BI", "GE", "EK", "KR", "SP"};
constexpr qint64 Halbjahre = 6;
constexpr qint64 Anzahl = 1000;

// The grades 1+ to 6 of the upper stage, read from their stored form.
inline NotensystemPtr Punktesystem()
{
    static const char* kuerzel[] = {"1+", "1",  "1-", "2+", "2",  "2-", "3+", "3",
                                    "3-", "4+", "4",  "4-", "5+", "5",  "5-", "6"};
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

// Fresh document globals with a rule file of the year group's subjects and
// half-years, and three text modules.
inline void DokumentAnlegen()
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
        halbjahr->erlaubteFaecher =
            std::make_shared<Menge>(QStringLiteral(",") + Faecher.join(QLatin1Char(',')) + QStringLiteral(","));
        apo->zHalbjahre.push_back(halbjahr);
    }
    for (const QString& f : Faecher)
        apo->FachAnfuegen(std::make_shared<Fach>(f, f, 5, 3));
    auto version = std::make_shared<APOGost>();
    version->APOVersion = 1;
    apo->APO.push_back(version);
    KUVRADaten::APODaten = apo;
    for (qint64 id = 1; id <= 3; ++id)
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(id, QStringLiteral("Modul %1").arg(id), QStringLiteral("Standardtext")));
}

// Student i of the year group, with grades, absences, markings and texts.
inline SchuelerPtr Beispielschueler(qint64 i)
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

// A counter of the time per item (student, record) of each iteration,
// printed in seconds with their SI prefix (174.2us).
inline benchmark::Counter ZeitJe(qint64 anzahl)
{
    return benchmark::Counter(static_cast<double>(anzahl),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the registered benchmarks inside an application object (a widget
// application for window benchmarks), with the shared random generator seeded
// so that every run scrambles alike.
template <typename Anwendung = QCoreApplication>
int BenchmarksAusfuehren(int argc, char** argv)
{
    Anwendung app(argc, argv);
    MyRandom().Seed(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
} // namespace Jahrgangsdaten
