#pragma once

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

// Students of a year group as the shipped rule files see them: the year
// group's subjects, with art and social science added as the regulation
// demands them; advanced courses, written and oral Abitur subjects vary from
// student to student, the points from course to course. The check benchmark
// and the check engine's differential test run on the same students.
namespace Regelschueler
{
inline const QStringList Faecher = {"D", "E", "F", "L", "M", "PH", "CH", "BI", "GE", "EK", "KR", "SP"};
constexpr qint64 Halbjahre = 6;

struct Abiturwahl
{
    std::array<const char*, 4> faecher; // advanced courses first, then the third and fourth Abitur subject
};
inline const Abiturwahl Wahlen[] = {
    {{"M", "E", "BI", "GE"}}, {{"D", "E", "M", "EK"}},  {{"E", "BI", "D", "GE"}},
    {{"M", "PH", "E", "GE"}}, {{"D", "BI", "M", "EK"}}, {{"E", "GE", "M", "BI"}},
};

inline SchuelerPtr Neu(qint64 i)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    const Abiturwahl& wahl = Wahlen[i % std::size(Wahlen)];
    auto s = std::make_shared<Schueler>(1);
    s->Basis->Name = QStringLiteral("Nachname%1").arg(i);
    s->Basis->Vornamen = QStringLiteral("Vorname");
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    const QStringList faecher = Faecher + QStringList {QStringLiteral("KU"), QStringLiteral("SW")};
    for (qsizetype f = 0; f < faecher.size(); ++f) {
        const QString kuerzel = faecher.at(f);
        const auto rolle = std::find(wahl.faecher.begin(), wahl.faecher.end(), kuerzel) - wahl.faecher.begin();
        auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
        // Ten subjects and art in Q1 go on into the qualification phase, as
        // with most students: one of physics, chemistry and geography (the
        // Abitur subject where there is one), Latin never.
        const auto inWahl = [&wahl](const char* k) {
            return std::find_if(wahl.faecher.begin(), wahl.faecher.end(),
                                [k](const char* w) { return std::strcmp(w, k) == 0; }) != wahl.faecher.end();
        };
        const char* zusatz = inWahl("PH") ? "PH" : inWahl("EK") ? "EK" : i % 2 ? "PH" : "CH";
        qint64 bis = Halbjahre;
        if (kuerzel == QLatin1String("L") ||
            ((kuerzel == QLatin1String("PH") || kuerzel == QLatin1String("CH") || kuerzel == QLatin1String("EK")) &&
             kuerzel != QLatin1String(zusatz)))
            bis = 2;
        if (kuerzel == QLatin1String("KU"))
            bis = 4;
        const bool schriftlichEF = kuerzel == QLatin1String("D") || kuerzel == QLatin1String("M") ||
            kuerzel == QLatin1String("E") || kuerzel == QLatin1String("BI");
        for (qint64 h = 1; h <= Halbjahre; ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = h <= bis;
            if (kurs->vorhanden)
                kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(6 + (i + 3 * f + h) % 9);
            QString markierung = QStringLiteral("0");
            if (h <= 2) {
                if (schriftlichEF)
                    markierung = QStringLiteral("0,5");
            } else if (rolle < 2) {
                markierung = QStringLiteral("%1,5").arg(rolle + 1);
            } else if (rolle == 2) {
                markierung = QStringLiteral("0,3,5");
            } else if (rolle == 3) {
                markierung = h < 6 ? QStringLiteral("0,4,5") : QStringLiteral("0,4");
            } else if (h <= 4 && kuerzel == QLatin1String("E")) {
                markierung = QStringLiteral("0,5");
            }
            kurs->Markierung->Setzen(markierung);
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const auto& [fach, von] : {std::pair {"E", 5}, std::pair {"F", 7}, std::pair {"L", 7}}) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
        kurs->SIVon = von;
        kurs->SIBis = 10;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    const auto abi = datei.NotensystemVonHalbjahr(7);
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr fach = s->Abitur->LiefereAbiturfach(k);
        fach->Kuerzel = QString::fromLatin1(wahl.faecher.at(static_cast<size_t>(k - 1)));
        fach->NoteSchriftlich = abi->WertToKuerzel(4 + (i + k) % 11);
    }
    return s;
}

// A course path of unusual width: the subjects of Breite, as many as asked
// (from the 25th on, or with repeated rows from the 17th on, the subjects of
// Faecher again in further rows), every one taken in all six half-years, with the Abitur
// subjects of Wahlen and the points of Neu. The marking search's hardest
// inputs: every course of the qualification phase is a candidate.
inline const QStringList Breite = {"D",  "E",  "F",  "L",  "M",  "PH", "CH", "BI", "GE", "EK", "KR", "SP",
                                   "KU", "SW", "IF", "MU", "PL", "PA", "ER", "S",  "I",  "PS", "LI", "R"};

inline SchuelerPtr Durchgehend(qint64 zeilen, qint64 i, bool wiederholt)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    const Abiturwahl& wahl = Wahlen[i % std::size(Wahlen)];
    auto s = std::make_shared<Schueler>(1);
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    for (qint64 f = 0; f < zeilen; ++f) {
        const bool erste = f < (wiederholt ? 16 : Breite.size());
        const QString kuerzel = erste ? Breite.at(f) : Faecher.at(f % Faecher.size());
        const auto rolle =
            erste ? std::find(wahl.faecher.begin(), wahl.faecher.end(), kuerzel) - wahl.faecher.begin() : qsizetype(4);
        auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
        for (qint64 h = 1; h <= Halbjahre; ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = true;
            kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(6 + (i + 3 * f + h) % 9);
            QString markierung = QStringLiteral("0");
            if (h <= 2) {
                if (rolle < 4)
                    markierung = QStringLiteral("0,5");
            } else if (rolle < 2) {
                markierung = QStringLiteral("%1,5").arg(rolle + 1);
            } else if (rolle == 2) {
                markierung = QStringLiteral("0,3,5");
            } else if (rolle == 3) {
                markierung = h < 6 ? QStringLiteral("0,4,5") : QStringLiteral("0,4");
            }
            kurs->Markierung->Setzen(markierung);
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const auto& [fach, von] : {std::pair {"E", 5}, std::pair {"F", 7}, std::pair {"L", 7}}) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
        kurs->SIVon = von;
        kurs->SIBis = 10;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    for (qint64 k = 1; k <= 4; ++k)
        s->Abitur->LiefereAbiturfach(k)->Kuerzel = QString::fromLatin1(wahl.faecher.at(static_cast<size_t>(k - 1)));
    return s;
}
} // namespace Regelschueler
