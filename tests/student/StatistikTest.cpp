/*
 * Checks the two statistics of a student: weekly hours per half-year with their yearly means, and
 * the course figures computed from numbered formulas of the regulation. Hours are counted from the
 * courses and their markings, then StundenstatistikDaten::Addiere turns them into means. For
 * course figures, MitFormeln fills regulation version 3 with formulas whose values reveal their
 * number, and ZahlSchueler replaces the formula evaluation by reading a decimal number. The
 * formulas must be in place before BerechneKursStatistik runs, because a figure without a formula
 * keeps its old value.
 */
#include "student/Schueler.h"

#include "SchuelerFixtur.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{
struct MittelFall
{
    // Indexed by half-year, so index 0 stands for no half-year.
    std::array<qint64, 7> stunden;
    double eph, q1, q2, alle;
};

class StundenMittelTest : public ::testing::TestWithParam<MittelFall>
{ };

// A student whose number terms are plain decimal numbers, so that the
// formulas of a test regulation version give the values a test wants.
class ZahlSchueler : public Schueler
{
public:
    using Schueler::Schueler;
    // Reads the whole term as one number and leaves it empty, so the caller's text is used up by
    // the call. The tests rely on this to see whether the stored formula survives a computation.
    float ErmittleZahl(QString& term) override
    {
        const float wert = term.toFloat();
        term.clear();
        ++aufrufe;
        return wert;
    }
    // Lets a test tell a figure that was computed as 0 from one that was never computed.
    qint64 aufrufe = 0;
};

class StatistikTest : public ::testing::Test
{
protected:
    // Regulation version 3 gets 54 formulas; formula n gives the value n + 0.7
    // unless the test sets its own.
    std::shared_ptr<APOGost> MitFormeln(const QMap<qint64, QString>& eigene = {})
    {
        // The regulation is changed in place inside umgebung, so tests may ignore the returned
        // pointer. The fraction .7 makes truncation visible: 8.7 must give 8, where rounding would
        // give 9.
        const std::shared_ptr<APOGost> apo = umgebung.apo->LiefereAktuelleAPO(3);
        for (qint64 n = 1; n <= 54; ++n)
            apo->BerechnungAnfuegen(std::make_shared<Berechnung>(n, QStringLiteral("F%1").arg(n),
                                                                 eigene.value(n, QStringLiteral("%1.7").arg(n))));
        return apo;
    }

    Schuelerumgebung umgebung;
};
} // namespace

// A yearly mean is the sum of its two half-years divided by 2, even if one of them is 0, and
// StundenAlle adds the three means.
TEST_P(StundenMittelTest, MittelDerSchuljahre)
{
    StundenstatistikDaten d;
    d.Stundenzahl = GetParam().stunden;
    d.Addiere();
    EXPECT_DOUBLE_EQ(d.StundenEPH, GetParam().eph);
    EXPECT_DOUBLE_EQ(d.StundenQ1, GetParam().q1);
    EXPECT_DOUBLE_EQ(d.StundenQ2, GetParam().q2);
    EXPECT_DOUBLE_EQ(d.StundenAlle, GetParam().alle);
}

// The last case shows both rules: the 99 at index 0 is ignored, and 35 hours in half-year 4 alone
// give (0 + 35) / 2 = 17.5.
INSTANTIATE_TEST_SUITE_P(Faelle, StundenMittelTest,
                         ::testing::Values(MittelFall {{0, 34, 34, 34, 34, 33, 33}, 34.0, 34.0, 33.0, 101.0},
                                           MittelFall {{0, 33, 34, 0, 0, 0, 0}, 33.5, 0.0, 0.0, 33.5},
                                           MittelFall {{0, 0, 0, 0, 0, 0, 0}, 0.0, 0.0, 0.0, 0.0},
                                           MittelFall {{99, 0, 0, 0, 35, 0, 0}, 0.0, 17.5, 0.0, 17.5}));

TEST(StatistikRecords, NeueSaetzeHaltenNullUndDieFormelnummern)
{
    const StundenstatistikDaten h;
    for (qint64 i = 0; i <= 6; ++i)
        EXPECT_EQ(h.Stundenzahl[i], 0);
    EXPECT_EQ(h.StundenAlle, 0.0);

    const KursStatistikDaten k;
    EXPECT_EQ(k.LKAnzahl + k.LKWertung + k.LKDefizite + k.GKAnzahl + k.GKWertung + k.GKDefizite + k.LKPunktSumme +
                  k.GKPunktSumme + k.Block1Summe + k.Ausgleich,
              0);
    EXPECT_EQ(k.Kurse, (std::array<qint64, 5> {0, 0, 0, 0, 0}));
    EXPECT_EQ(k.LKAnzahlFormel, 8);
    EXPECT_EQ(k.LKWertungFormel, 9);
    EXPECT_EQ(k.LKDefiziteFormel, 10);
    EXPECT_EQ(k.GKAnzahlFormel, 11);
    EXPECT_EQ(k.GKWertungFormel, 12);
    EXPECT_EQ(k.GKDefiziteFormel, 13);
    // Index 0 has no formula, marked by 0, so Kurse[0] stays 0 when the figures are computed.
    EXPECT_EQ(k.KurseFormel, (std::array<qint64, 5> {0, 4, 5, 6, 7}));
    EXPECT_EQ(k.LKPunktSummeFormel, 14);
    EXPECT_EQ(k.GKPunktSummeFormel, 15);
    EXPECT_EQ(k.Block1SummeFormel, 31);
    EXPECT_EQ(k.AusgleichFormel, 54);
}

// Checks which marking counts how many hours: 1 counts as an advanced course, 0 or 2 as a basic
// course, and other markings count nothing.
TEST_F(StatistikTest, StundenzahlZaehltNurBelegteKurse)
{
    // In the test rule file every subject has 3 basic-course and 5
    // advanced-course hours.
    Schueler s;
    s.Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2, 3}));
    const FachDatenPtr lk = Fach(QStringLiteral("D"), {3});
    lk->KursZeigen(3)->Markierung->Setzen(QStringLiteral("1"));
    lk->KursZeigen(4)->Markierung->Setzen(QStringLiteral("1")); // not taken in 4
    s.Laufbahn->FachdatenAnfuegen(lk);
    const FachDatenPtr beide = Fach(QStringLiteral("PH"), {1});
    beide->KursZeigen(1)->Markierung->Setzen(QStringLiteral("0,2"));
    s.Laufbahn->FachdatenAnfuegen(beide);
    const FachDatenPtr ohne = Fach(QStringLiteral("BI"), {2});
    ohne->KursZeigen(2)->Markierung->Setzen(QStringLiteral("3"));
    s.Laufbahn->FachdatenAnfuegen(ohne);
    s.Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("XY"), {1})); // not in the rule file

    EXPECT_EQ(s.BerechneStundenzahl(1), 3 + 3) << "M, and PH with 0 and 2 counts basic hours";
    EXPECT_EQ(s.BerechneStundenzahl(2), 3) << "BI without 0, 1, 2 adds nothing";
    EXPECT_EQ(s.BerechneStundenzahl(3), 3 + 5) << "M and the advanced course D";
    EXPECT_EQ(s.BerechneStundenzahl(4), 0);

    s.BerechneStundenStatistik();
    EXPECT_EQ(s.StundenStatistik->Stundenzahl[1], 6);
    // Half-years 1 and 2 have 6 and 3 hours, giving 4.5; half-years 3 and 4 have 8 and 0, giving
    // 4.0.
    EXPECT_DOUBLE_EQ(s.StundenStatistik->StundenEPH, 4.5);
    EXPECT_DOUBLE_EQ(s.StundenStatistik->StundenQ1, 4.0);
    EXPECT_DOUBLE_EQ(s.StundenStatistik->StundenAlle, 8.5);
}

TEST_F(StatistikTest, EinzelnesHalbjahrLaesstDieAnderenStehen)
{
    Schueler s;
    s.Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2, 3, 4, 5, 6}));
    // Only half-year 4 is counted, although the subject is taken in all six. The means are still
    // renewed from the stored hours, so Q1 is (0 + 3) / 2 = 1.5.
    s.BerechneStundenStatistik(4);
    EXPECT_EQ(s.StundenStatistik->Stundenzahl[4], 3);
    EXPECT_EQ(s.StundenStatistik->Stundenzahl[3], 0);
    EXPECT_DOUBLE_EQ(s.StundenStatistik->StundenQ1, 1.5);
    EXPECT_DOUBLE_EQ(s.StundenStatistik->StundenEPH, 0.0);
    s.BerechneStundenStatistik(7); // outside the six half-years: nothing
    EXPECT_DOUBLE_EQ(s.StundenStatistik->StundenAlle, 1.5);

    const SchuelerPtr kopie = s.Clone();
    EXPECT_DOUBLE_EQ(kopie->StundenStatistik->StundenAlle, 0.0) << "a copy shows 0 until recomputed";
}

// A changed number of hours makes earlier check results stale, so they are emptied. The 30 entered
// by hand shows that the hours themselves are not recounted.
TEST_F(StatistikTest, GeaenderteStundenzahlLoeschtNurDiePruefergebnisse)
{
    Schueler s;
    s.StundenStatistik->Stundenzahl[1] = 30;
    s.Basis->Fehlermenge->Setzen(QStringLiteral("101"));
    s.MStundenzahlGeaendert();
    EXPECT_TRUE(s.Basis->Fehlermenge->Leer());
    EXPECT_EQ(s.StundenStatistik->Stundenzahl[1], 30);
}

TEST_F(StatistikTest, KursstatistikNimmtJedeFormelNachIhrerNummerUndSchneidetAb)
{
    // The negative values tell truncation from rounding down: -3.2 must give -3, not -4.
    MitFormeln({{14, QStringLiteral("12.7")}, {15, QStringLiteral("-3.2")}, {31, QStringLiteral("-0.5")}});
    ZahlSchueler s;
    s.BerechneKursStatistik();
    // The reference is used again after the second computation, so the figures must be updated in
    // the same record and not in a new one.
    const KursStatistikDaten& k = *s.KursStatistik;
    EXPECT_EQ(k.LKAnzahl, 8);
    EXPECT_EQ(k.LKWertung, 9);
    EXPECT_EQ(k.LKDefizite, 10);
    EXPECT_EQ(k.GKAnzahl, 11);
    EXPECT_EQ(k.GKWertung, 12);
    EXPECT_EQ(k.GKDefizite, 13);
    EXPECT_EQ(k.Kurse, (std::array<qint64, 5> {0, 4, 5, 6, 7}));
    EXPECT_EQ(k.LKPunktSumme, 12);
    EXPECT_EQ(k.GKPunktSumme, -3);
    EXPECT_EQ(k.Block1Summe, 0) << "-0.5 truncates towards zero";
    EXPECT_EQ(k.Ausgleich, 54);
    // One call per formula: three each for LK and GK, four for Kurse, two point sums, Block1Summe
    // and Ausgleich make 14.
    EXPECT_EQ(s.aufrufe, 14);

    // ErmittleZahl empties its term, so the computation has to pass a copy of the formula text;
    // otherwise the second run would find nothing to read.
    s.BerechneKursStatistik();
    EXPECT_EQ(k.LKPunktSumme, 12) << "the same values a second time";
}

TEST_F(StatistikTest, FormelnummernWerdenBeiJederBerechnungGelesen)
{
    MitFormeln();
    ZahlSchueler s;
    // Formula 20 has the value 20.7, so the result 20 proves that the number in the record was
    // used and not the default 8.
    s.KursStatistik->LKAnzahlFormel = 20;
    s.BerechneKursStatistik();
    EXPECT_EQ(s.KursStatistik->LKAnzahl, 20);
}

TEST_F(StatistikTest, OhneRegelversionOderFormelBleibtDerWert)
{
    // Version 3 without formulas: no value can be computed.
    ZahlSchueler s;
    // A value that no formula would give here, so that overwriting it with 0 would be noticed.
    s.KursStatistik->LKAnzahl = 4;
    s.BerechneKursStatistik();
    EXPECT_EQ(s.KursStatistik->LKAnzahl, 4);
    EXPECT_EQ(s.aufrufe, 0);

    ZahlSchueler ohne(qint64 {99});
    ohne.BerechneKursStatistik();
    EXPECT_EQ(ohne.aufrufe, 0);
}

TEST_F(StatistikTest, KopieHaeltNullBisZurNeuberechnung)
{
    MitFormeln();
    ZahlSchueler s;
    s.BerechneKursStatistik();
    // The original holds 8 at this point; the copy starts with a fresh record.
    EXPECT_EQ(s.Clone()->KursStatistik->LKAnzahl, 0);
}
