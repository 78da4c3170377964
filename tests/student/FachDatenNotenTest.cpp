/*
 * Checks how a subject turns the grades of its half-year courses into numbers: the average, the
 * filtered point sum, the value of an arithmetic term, the last graded half-year and the deficit
 * decision. Each test first creates a Dokumentumgebung, then builds its subject from a list of
 * grades, the index in the list plus one being the half-year. Point sums and terms also need a
 * version of the rules, which names the subjects that count.
 */
#include "student/FachDaten.h"

#include "rules/APOGost.h"
#include "rules/Kursraster.h"

#include "Umgebung.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{
// A subject whose taken courses carry the grades given per half-year 1 to 6
// ("-" for a course not taken).
FachDatenPtr FachMitNoten(const QStringList& noten, const QString& kuerzel = QStringLiteral("D"))
{
    auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
    for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h) {
        auto kurs = std::make_shared<Kurs>();
        // A list shorter than the half-years is allowed: value() returns an empty string past its
        // end, so {"1+"} gives five further courses without a grade, not courses marked as not
        // taken.
        const QString note = noten.value(h - 1);
        if (note == QLatin1String("-"))
            kurs->vorhanden = false;
        else
            kurs->Note = note;
        fach->KursEintragen(h, kurs);
    }
    return fach;
}

// The expected texts are written with a point; the locale's own decimal sign replaces it, so the
// comparison also holds where averages are shown with a comma.
QString MitKomma(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

std::shared_ptr<APOGost> Version()
{
    auto apo = std::make_shared<APOGost>();
    apo->APOFaecher->Setzen(QStringLiteral("D,M"));
    return apo;
}
} // namespace

// Half-years 1 and 2 stay out of the average. A course not taken leaves the divisor, while a taken
// one without a grade counts as 0 points: 11 + 12 + 13 = 36 gives 36/3 = 12.00 with "-" at the
// end, but 36/4 = 9.00 with "". Values below 1 have no leading zero.
TEST(FachDatenNoten, DurchschnittDerQualifikationsphase)
{
    Dokumentumgebung umgebung;
    struct Fall
    {
        QStringList noten;
        const char* erwartet;
    };
    // 11, 12 and 13 points are 2, 2+ and 1-.
    const Fall faelle[] = {
        {{"1+", "1+", "2", "2+", "1-", "-"}, "12.00"}, {{"1+", "1+", "-", "-", "-", "-"}, ".00"},
        {{"1+", "1+", "2", "2+", "1-", ""}, "9.00"},   {{"", "", "6", "5-", "-", "-"}, ".50"},
        {{"", "", "2+", "1", "-", "-"}, "13.00"},      {{"", "", "2", "1-", "-", "-"}, "12.00"},
        {{"", "", "2", "2+", "-", "-"}, "11.50"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FachMitNoten(f.noten)->Durchschnitt(), MitKomma(f.erwartet)) << f.noten.join(' ').toStdString();
}

TEST(FachDatenNoten, PunktsummeUnterEinemKursraster)
{
    Dokumentumgebung umgebung;
    const auto apo = Version();
    const FachDatenPtr fach = FachMitNoten({"1+", "2", "-", "x", "3", "1"});
    fach->KursZeigen(6)->Markierung->Setzen(QStringLiteral("0,3"));
    Kursraster raster(apo);
    EXPECT_EQ(fach->Punktsumme(raster), 0) << "empty half-year set";
    raster.SetzeHalbjahre(1, 6);
    EXPECT_EQ(fach->Punktsumme(raster), 15 + 11 + 0 + 8 + 14) << "grade outside the system counts 0";
    raster.MinNote = 0;
    EXPECT_EQ(fach->Punktsumme(raster), 15 + 11 + 8 + 14) << "grade outside the system skipped";
    QString filter = QStringLiteral("{5-6,?,[3],?}");
    Kursraster markiert(apo);
    // Half-years and marking must both match: of half-years 5 and 6 only the latter carries
    // marking 3, so its 14 points remain and the 8 of half-year 5 drop out.
    markiert.Decodiere(filter);
    EXPECT_EQ(fach->Punktsumme(markiert), 14);
    EXPECT_EQ(FachMitNoten({"1+"}, QStringLiteral("PH"))->Punktsumme(raster), 0) << "subject outside the version";
}

TEST(FachDatenNoten, ErmittleZahlRechnetVonLinksNachRechts)
{
    Dokumentumgebung umgebung;
    const auto apo = Version();
    const FachDatenPtr fach = FachMitNoten({"1+", "2", "-", "x", "3", "1"});
    struct Fall
    {
        const char* term;
        float wert;
    };
    // Multiplication and division bind tighter than addition and subtraction; operators of equal
    // rank go from left to right, so 8-2-1 is 5. Evaluation ends at a blank ("2 + 3" gives 2), and
    // a missing closing bracket is tolerated. With the grades above, punkte over half-years 5 and
    // 6 is 8 + 14 = 22, hence 2*22-1 = 43.
    const Fall faelle[] = {
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"10/4", 2.5f},
        {"8-2-1", 5},
        {"-3", -3},
        {"", 0},
        {"2 + 3", 2},
        {"2*(3", 6},
        {"12/4/3", 1},
        {"2*3+4*5", 26},
        {"punkte({1-2,?,?,?})", 26},
        {"2*punkte({5-6,?,?,?})-1", 43},
        {"abipunkte(3)", 3},
    };
    for (const Fall& f : faelle)
        EXPECT_FLOAT_EQ(fach->ErmittleZahl(apo, QString::fromUtf8(f.term)), f.wert) << f.term;
    EXPECT_TRUE(std::isinf(fach->ErmittleZahl(apo, QStringLiteral("1/0"))));
}

TEST(FachDatenNoten, LetztesSemesterMitNote)
{
    Dokumentumgebung umgebung;
    EXPECT_EQ(FachMitNoten({"1", "2", "", "3", "", ""})->LetztesSemesterMitNote(), 4);
    EXPECT_EQ(FachMitNoten({"1", "2", "", "3", "-", ""})->LetztesSemesterMitNote(), 4);
    EXPECT_EQ(FachMitNoten({"", "", "", "", "", ""})->LetztesSemesterMitNote(), 0);
    const FachDatenPtr fach = FachMitNoten({"1", "", "", "", "", "2"});
    // The grade stays entered but the course no longer counts as taken, so the search falls back
    // to half-year 1.
    fach->KursAus(6);
    EXPECT_EQ(fach->LetztesSemesterMitNote(), 1) << "a grade of a course not taken does not count";
}

TEST(FachDatenNoten, DefizitFach)
{
    Dokumentumgebung umgebung;
    // Limits: 3 points in half-years 1 and 2, 4 points from 3 on.
    const Menge alle(QStringLiteral("1,2,3,4,5,6"));
    EXPECT_FALSE(FachMitNoten({"4-", "", "4", "", "", ""})->IstDefizitFach(alle)) << "4 points and 5 points";
    EXPECT_TRUE(FachMitNoten({"5+", "", "", "", "", ""})->IstDefizitFach(alle)) << "3 points at the limit";
    EXPECT_TRUE(FachMitNoten({"", "", "4-", "", "", ""})->IstDefizitFach(alle)) << "4 points at the limit";
    EXPECT_FALSE(FachMitNoten({"6", "", "", "", "", ""})->IstDefizitFach(Menge())) << "empty set";
    EXPECT_FALSE(FachMitNoten({"-", "", "", "", "", ""})->IstDefizitFach(alle));
    const FachDatenPtr nichtBelegt = FachMitNoten({"6", "", "", "", "", ""});
    nichtBelegt->KursAus(1);
    EXPECT_FALSE(nichtBelegt->IstDefizitFach(alle)) << "course not taken";
    // Unlike in the point sum, an unknown grade is not treated as 0 points here.
    EXPECT_FALSE(FachMitNoten({"x", "", "", "", "", ""})->IstDefizitFach(alle)) << "no grade of the system";
    EXPECT_TRUE(FachMitNoten({"", "", "", "", "", "6"})->IstDefizitFach(Menge(QStringLiteral("6"))));
    EXPECT_FALSE(FachMitNoten({"", "", "", "", "", "6"})->IstDefizitFach(Menge(QStringLiteral("5"))));
    // This limit belongs to the program settings, not to the subject, so it affects every later
    // check. With 0 as the limit, the 2 points of a 5 lie above it.
    KUVRADaten::EinstellungProgramm->KursDefizitGrenzeQ = 0;
    EXPECT_FALSE(FachMitNoten({"", "", "5", "", "", ""})->IstDefizitFach(alle)) << "limit changed to 0";
}
