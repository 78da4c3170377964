#include "support/DialogRecorder.h"

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/FachSummen.h"
#include "student/Kurs.h"
#include "student/KursStatistikDaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Pruefling.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/LaufbahnTafel.h"

#include <array>
#include <tuple>

#include <gtest/gtest.h>

// The admission tab on the shipped rule file: what it shows of a typical
// student is what the record's formulas give.

namespace
{
struct Zeile
{
    const char* fach;
    std::array<int, 6> punkte; // -1: not taken
    std::array<const char*, 6> markierungen;
};

// English and mathematics as advanced courses, biology written and history
// oral as the third and fourth Abitur subjects.
SchuelerPtr TypischerSchueler()
{
    constexpr const char* G = "0";
    constexpr const char* S = "0,5";
    const Zeile zeilen[] = {
        {"D", {10, 10, 10, 10, 10, 10}, {S, S, S, S, S, G}},
        {"E", {11, 11, 11, 11, 11, 11}, {S, S, "2,5", "2,5", "2,5", "2,5"}},
        {"F", {9, 9, 9, 9, 9, 9}, {S, S, G, G, G, G}},
        {"KU", {10, 10, 10, 10, -1, -1}, {G, G, G, G, G, G}},
        {"GE", {10, 10, 10, 10, 10, 10}, {S, S, "0,4,5", "0,4,5", "0,4,5", "0,4"}},
        {"SW", {9, 9, 9, 9, 9, 9}, {G, G, G, G, G, G}},
        {"KR", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}},
        {"M", {11, 11, 11, 11, 11, 11}, {S, S, "1,5", "1,5", "1,5", "1,5"}},
        {"BI", {12, 12, 12, 12, 12, 12}, {S, S, "0,3,5", "0,3,5,7", "0,3,5", "0,3,5"}},
        {"CH", {7, 7, 7, 7, 7, 7}, {G, G, G, G, G, G}},
        {"SP", {13, 13, 13, 13, 13, 13}, {G, G, G, G, G, G}},
        {"VM", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}},
    };
    const APODatei& datei = *KUVRADaten::APODaten;
    auto s = std::make_shared<Schueler>(1);
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    for (const Zeile& z : zeilen) {
        auto fach = std::make_shared<FachDaten>(QString::fromLatin1(z.fach), std::make_shared<Menge>());
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = z.punkte[size_t(h - 1)] >= 0;
            if (kurs->vorhanden)
                kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(z.punkte[size_t(h - 1)]);
            kurs->Markierung->Setzen(QString::fromLatin1(z.markierungen[size_t(h - 1)]));
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const auto& [fach, von, bis] : {std::tuple("E", 5, 10), std::tuple("F", 7, 10)}) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
        kurs->SIVon = von;
        kurs->SIBis = bis;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    const auto abi = datei.NotensystemVonHalbjahr(7);
    const std::array<std::tuple<const char*, int, int>, 4> abitur {
        {{"M", 12, -1}, {"E", 10, -1}, {"BI", 11, -1}, {"GE", -1, 9}}};
    for (qint64 i = 1; i <= 4; ++i) {
        const auto& [kuerzel, schriftlich, muendlich] = abitur[size_t(i - 1)];
        const AbiturFachPtr fach = s->Abitur->LiefereAbiturfach(i);
        fach->Kuerzel = QString::fromLatin1(kuerzel);
        if (schriftlich >= 0)
            fach->NoteSchriftlich = abi->WertToKuerzel(schriftlich);
        if (muendlich >= 0) {
            fach->angesetzt = true;
            fach->SetzeMuendlicheNote(abi->WertToKuerzel(muendlich));
        }
    }
    return s;
}
} // namespace

TEST(Zulassungsstatistik, ZeigtDieFormelwerteDesRegelwerks)
{
    DialogRecorderGuard rec;
    Pruefungen::Init();
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
    BasisEinstellungen::AktuelleAPOKennung = 129;
    KUVRADaten::Init();
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    SchuelerPtr s = TypischerSchueler();
    ASSERT_NE(s->AktuelleAPO(), nullptr);
    // The admission check chooses the courses the formulas count.
    Pruefling pruefling(*s);
    pruefling.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                 Menge(QStringLiteral(",8,10,")), *s->AktuelleAPO()),
                      true);

    LaufbahnTafel tafel(LaufbahnTafel::Art::Zulassung, QPoint(21, 44));
    EXPECT_EQ(tafel.BlockItext(), QStringLiteral("256")) << "before the first computation";
    EXPECT_EQ(tafel.Kurszahltext(2), QStringLiteral("12"));
    tafel.Zeigen(*s);
    const KursStatistikDaten& k = *s->KursStatistik;
    const auto zahl = [](qint64 wert) { return QString::number(wert); };
    EXPECT_EQ(tafel.Statistiktext(0, 1), zahl(k.LKAnzahl));
    EXPECT_EQ(tafel.Statistiktext(0, 2), zahl(k.LKWertung));
    EXPECT_EQ(tafel.Statistiktext(0, 3), zahl(k.LKDefizite));
    EXPECT_EQ(tafel.Statistiktext(0, 4), zahl(k.LKPunktSumme));
    EXPECT_EQ(tafel.Statistiktext(1, 1), zahl(k.GKAnzahl));
    EXPECT_EQ(tafel.Statistiktext(1, 2), zahl(k.GKWertung));
    EXPECT_EQ(tafel.Statistiktext(1, 3), zahl(k.GKDefizite));
    EXPECT_EQ(tafel.Statistiktext(1, 4), zahl(k.GKPunktSumme));
    qint64 kurse = 0;
    for (qint64 i = 1; i <= 4; ++i) {
        EXPECT_EQ(tafel.Kurszahltext(i), zahl(k.Kurse[size_t(i)])) << i;
        kurse += tafel.Kurszahltext(i).toLongLong();
    }
    EXPECT_EQ(tafel.BlockItext(), zahl(k.Block1Summe));
    // The values of the formulas themselves, as the record computes them:
    // the 35 courses of the best Block I score.
    EXPECT_EQ(tafel.Statistiktext(0, 1), QStringLiteral("8"));
    EXPECT_EQ(tafel.Statistiktext(1, 2), QStringLiteral("27"));
    EXPECT_EQ(tafel.Statistiktext(0, 4), QStringLiteral("176"));
    EXPECT_EQ(tafel.Statistiktext(1, 4), QStringLiteral("281"));
    EXPECT_EQ(kurse, 35);
    EXPECT_EQ(tafel.BlockItext(), QStringLiteral("425"));

    // The grid: the subjects of the qualification phase (VM has none), the
    // LK and GK values of formulas 32 and 33, empty below 1.
    EXPECT_EQ(tafel.Liste()->model()->rowCount(), 12);
    LaufbahnRasterSteuerung& r = tafel.Steuerung();
    EXPECT_EQ(r.Zelle(7, 5).Text, QStringLiteral("88"));
    EXPECT_EQ(r.Zelle(7, 6).Text, QString());
    EXPECT_EQ(r.Zelle(0, 6).Text, QStringLiteral("40"));

    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
}
