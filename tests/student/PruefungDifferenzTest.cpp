#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "student/Pruefling.h"
#include "rules/Pruefungen.h"
#include "student/AbiturFach.h"
#include "student/AbiturStatistikDaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

// 400 students of varied course paths, seeded, checked against every list of
// the shipped rule file 2027: the failed checks, their messages, the course
// markings the marking search leaves and the Abitur totals give one digest,
// recorded from the check engine before its sets were read in one pass (with
// the rule files as they are now; a change of the shipped rules needs the
// digest recorded again from the engine before the change under test).

namespace
{
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);
namespace Jahrgangsdaten
{
const QStringList Faecher = {"D", "E", "F", "L", "M", "PH", "CH", "BI", "GE", "EK", "KR", "SP"};
constexpr qint64 Halbjahre = 6;
} // namespace Jahrgangsdaten

struct Abiturwahl
{
    std::array<const char*, 4> faecher; // advanced courses first, then the third and fourth Abitur subject
};
const Abiturwahl Wahlen[] = {
    {{"M", "E", "BI", "GE"}}, {{"D", "E", "M", "EK"}},  {{"E", "BI", "D", "GE"}},
    {{"M", "PH", "E", "GE"}}, {{"D", "BI", "M", "EK"}}, {{"E", "GE", "M", "BI"}},
};

SchuelerPtr Regelschueler(qint64 i)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    const Abiturwahl& wahl = Wahlen[i % std::size(Wahlen)];
    auto s = std::make_shared<Schueler>(1);
    s->Basis->Name = QStringLiteral("Nachname%1").arg(i);
    s->Basis->Vornamen = QStringLiteral("Vorname");
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    const QStringList faecher = Jahrgangsdaten::Faecher + QStringList {QStringLiteral("KU"), QStringLiteral("SW")};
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
        qint64 bis = Jahrgangsdaten::Halbjahre;
        if (kuerzel == QLatin1String("L") ||
            ((kuerzel == QLatin1String("PH") || kuerzel == QLatin1String("CH") || kuerzel == QLatin1String("EK")) &&
             kuerzel != QLatin1String(zusatz)))
            bis = 2;
        if (kuerzel == QLatin1String("KU"))
            bis = 4;
        const bool schriftlichEF = kuerzel == QLatin1String("D") || kuerzel == QLatin1String("M") ||
            kuerzel == QLatin1String("E") || kuerzel == QLatin1String("BI");
        for (qint64 h = 1; h <= Jahrgangsdaten::Halbjahre; ++h) {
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

QString Ergebnisse()
{
    const APODatei& datei = *KUVRADaten::APODaten;
    const Menge listen(QStringLiteral(",1,8,9,10,"));
    QString text;
    for (qint64 i = 1; i <= 400; ++i) {
        SchuelerPtr s = Regelschueler(i);
        std::mt19937 z(static_cast<unsigned>(i) * 7919u);
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            for (qint64 h = 1; h <= 6; ++h) {
                const KursPtr k = fach->KursZeigen(h);
                if (!k)
                    continue;
                if (z() % 5 == 0)
                    k->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(z() % 16);
                if (z() % 25 == 0)
                    k->vorhanden = !k->vorhanden;
                if (z() % 30 == 0)
                    k->Markierung->Einfuegen(qint64(z() % 6));
            }
        }
        Pruefling p(*s);
        p.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *s->zAktuelleAPO),
                  true);
        const MengePtr alle = p.AlleFehler();
        text += QStringLiteral("S%1 %2\n").arg(i).arg(alle->Ausgeben());
        for (qint64 k = 1; k <= alle->Anzahl(); ++k)
            text +=
                alle->Element(k) + QLatin1Char(' ') + p.FehlerText(alle->Element(k).toLongLong()) + QLatin1Char('\n');
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            text += fach->Fachkuerzel;
            for (qint64 h = 1; h <= 6; ++h) {
                if (const KursPtr k = fach->KursZeigen(h))
                    text += QLatin1Char(' ') + k->Markierung->Ausgeben();
            }
            text += QLatin1Char('\n');
        }
        s->BerechneAbiturStatistik();
        text += QStringLiteral("B1 %1 B2 %2 %3\n")
                    .arg(s->AbiturStatistik->Block1Summe)
                    .arg(s->AbiturStatistik->Block2Summe)
                    .arg(s->AbiturStatistik->EndNote);
    }
    return text;
}
} // namespace

TEST(PruefungDifferenz, VierhundertSchuelerWieVorher)
{
    DialogRecorderGuard rec;
    Pruefungen::Init();
    KUVRADaten::SetzeAPOOrdner(Ausgabe);
    BasisEinstellungen::AktuelleAPOKennung = 127;
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    const QString text = Ergebnisse();
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest.toStdString(), "61f84ace8c1ef8db4ed94ce69b98e7030c8371525bf9a2d53a4717119bcb738b")
        << text.left(2000).toStdString();
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
}
