/*
 * Checks the figures computed from the numbered formulas of a rule version: Abitur totals,
 * forecast, FHR statistics and the sums of a subject. Each test stores formulas with recognisable
 * constant results, runs the calculation for a student and sees from the numbers which formula was
 * used for which field. The rule version has to be in place before the calculation, since that is
 * where the student's formulas are looked up. Grades, registered examinations and the learning
 * achievement switch between groups of formulas. The last tests use the ordinary Schueler instead,
 * so that real expressions are evaluated.
 */
#include "student/AbiturStatistikDaten.h"
#include "student/AbiturprognoseDaten.h"
#include "student/FHRStatistik.h"
#include "student/FachSummen.h"

#include "AbiturFormelFixtur.h"

#include "rules/APOFehler.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace
{
// Per subject 1 to 4 distinct results, so a wrong formula shows at once.
const std::map<qint64, QString> Ergebnisformeln = {
    {14, "37.9"}, {15, "-0.5"}, {16, "40"}, {17, "41"}, {18, "42"}, {19, "43"}, {20, "50"}, {21, "51"},  {22, "52"},
    {23, "53"},   {24, "60"},   {25, "61"}, {26, "62"}, {27, "70"}, {28, "71"}, {29, "72"}, {30, "5.9"}, {31, "300"},
};
} // namespace

TEST(AbiturStatistik, OhneRegelversionGeltenDieStandardgrenzen)
{
    AbiturStatistikDaten a(nullptr);
    EXPECT_EQ(a.Abweichung, 20);
    EXPECT_EQ(a.Defizitgrenze, 25);
    EXPECT_EQ(a.Minimum, 100);
    EXPECT_EQ(a.Block2Summe, 0);
    EXPECT_EQ(a.EndSumme, 0);
    for (qint64 i = 1; i <= 4; ++i)
        EXPECT_EQ(a.AbiGesamt[i], 0) << i;
    EXPECT_EQ(a.EndNote, QString());
    EXPECT_EQ(a.Notenbereich, QString());
}

TEST(AbiturStatistik, DieGrenzenDerRegelversionWerdenAlsGanzzahlGelesen)
{
    Schuelerumgebung u;
    // Spaces around a number are ignored and reading stops at the first other character, so 110abc
    // gives 110. Formula 63 differs from 62 to show which of the two was read.
    auto v = Formelversion(u.apo, {{61, " 30 "}, {62, "27"}, {63, "11"}, {64, "110abc"}});
    AbiturStatistikDaten a(v);
    EXPECT_EQ(a.Abweichung, 30);
    EXPECT_EQ(a.Defizitgrenze, 27) << "without learning achievement formula 62";
    EXPECT_EQ(a.Minimum, 110);
    // A limit that is present but holds no number becomes 0. This differs from a version that
    // lacks the formula, where the default stays, as the next test shows.
    auto ohneZahl = Formelversion(u.apo, {{61, "x"}, {62, ""}});
    AbiturStatistikDaten b(ohneZahl);
    EXPECT_EQ(b.Abweichung, 0);
    EXPECT_EQ(b.Defizitgrenze, 0);
}

TEST(AbiturStatistik, EineVersionOhneDieGrenzformelnBehaeltDieStandardgrenzen)
{
    Schuelerumgebung u;
    // The third argument ends the version long before formulas 61 to 64, so the limits are not
    // there to be read.
    auto v = Formelversion(u.apo, {}, 10);
    AbiturStatistikDaten a(v);
    EXPECT_EQ(a.Abweichung, 20);
    EXPECT_EQ(a.Defizitgrenze, 25);
    EXPECT_EQ(a.Minimum, 100);
}

TEST(AbiturStatistik, SummenAusDenFormelnAbgeschnitten)
{
    Schuelerumgebung u;
    auto v = Formelversion(u.apo, Ergebnisformeln);
    // Grade, lower and upper bound. The total will be 471: the first range starts too high, while
    // the second and third both contain it, so the order in which they were added decides.
    v->NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,0"), 800, 900));
    v->NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,0"), 400, 799));
    v->NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,5"), 300, 799));
    Formelschueler s(9);
    s.BerechneAbiturStatistik();
    const AbiturStatistikDaten& a = *s.AbiturStatistik;
    // Formula 30 gives 5.9, which is cut to 5 and not rounded to 6. The same holds for 37.9 from
    // formula 14.
    EXPECT_EQ(a.AbiLL, 5);
    for (qint64 i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.AbiZwischen[i], 39 + i) << i;
        EXPECT_EQ(a.AbiGesamt[i], 39 + i) << "no further oral examination " << i;
    }
    EXPECT_EQ(a.AbiZwischenSumme, 5 + 40 + 41 + 42 + 43);
    EXPECT_EQ(a.Block2Summe, a.AbiZwischenSumme);
    EXPECT_EQ(a.LKPunktSumme, 37);
    EXPECT_EQ(a.GKPunktSumme, 0) << "-0.5 truncates to 0";
    EXPECT_EQ(a.Block1Summe, 300);
    // Block II is 5 + 40 + 41 + 42 + 43 = 171, so the total is 471.
    EXPECT_EQ(a.EndSumme, 300 + 171);
    EXPECT_EQ(a.EndNote, QStringLiteral("2,0")) << "the first range that qualifies wins";
    EXPECT_EQ(a.Notenbereich, QStringLiteral("400 - 799"));
    EXPECT_EQ(a.Abweichung, 20);
    EXPECT_EQ(a.Defizitgrenze, 25);
    EXPECT_EQ(a.Minimum, 100);
}

TEST(AbiturStatistik, WeiterePruefungNurInDenFaechernEinsBisDrei)
{
    Schuelerumgebung u;
    Formelversion(u.apo, Ergebnisformeln);
    Formelschueler s(9);
    // The flag moves subject 2 from formula 17 (41) to formula 25 (61). Subject 4 carries the same
    // flag and stays with formula 19. Block II thus rises from 171 to 191, while the interim sum
    // keeps the results before the further examination.
    s.Abitur->LiefereAbiturfach(2)->freiwillig = true;
    s.Abitur->LiefereAbiturfach(4)->freiwillig = true;
    s.BerechneAbiturStatistik();
    const AbiturStatistikDaten& a = *s.AbiturStatistik;
    EXPECT_EQ(a.AbiGesamt[1], 40);
    EXPECT_EQ(a.AbiGesamt[2], 61) << "formula 25";
    EXPECT_EQ(a.AbiGesamt[3], 42);
    EXPECT_EQ(a.AbiGesamt[4], 43) << "subject 4 never takes a further oral examination";
    EXPECT_EQ(a.Block2Summe, 5 + 40 + 61 + 42 + 43);
    EXPECT_EQ(a.AbiZwischenSumme, 5 + 40 + 41 + 42 + 43);
}

TEST(AbiturStatistik, MitLernleistungDieFormeln20Bis23Und27Bis29UndGrenze63)
{
    Schuelerumgebung u;
    // A copy, so that the added limit does not reach the tests that share the constant.
    auto formeln = Ergebnisformeln;
    formeln[63] = "18";
    Formelversion(u.apo, formeln);
    Formelschueler s(9);
    s.Abitur->mitLernleistung = true;
    s.Abitur->LiefereAbiturfach(1)->freiwillig = true;
    s.BerechneAbiturStatistik();
    const AbiturStatistikDaten& a = *s.AbiturStatistik;
    EXPECT_EQ(a.AbiZwischen[1], 50);
    EXPECT_EQ(a.AbiZwischen[4], 53);
    EXPECT_EQ(a.AbiGesamt[1], 70);
    // The flag was set after the student was created, so the calculation has to choose the limit
    // anew: formula 63 instead of 62.
    EXPECT_EQ(a.Defizitgrenze, 18);
    EXPECT_EQ(a.Abweichung, 20);
    EXPECT_EQ(a.Minimum, 100);
}

TEST(AbiturStatistik, UnterAllenBereichenLeereNoteUndKleinerAlsLetzteGrenze)
{
    Schuelerumgebung u;
    auto v = Formelversion(u.apo, Ergebnisformeln);
    v->NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,0"), 800, 900));
    v->NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("4,0"), 500, 799));
    Formelschueler s(9);
    s.BerechneAbiturStatistik();
    EXPECT_EQ(s.AbiturStatistik->EndNote, QString());
    // The total of 471 lies below every range. The text takes the lower bound of the range added
    // last, here 500, so the ranges have to be added from best to worst.
    EXPECT_EQ(s.AbiturStatistik->Notenbereich, QStringLiteral("< 500"));
}

TEST(AbiturStatistik, OhneRegelversionScheitertDieBerechnungOhneAenderung)
{
    Schuelerumgebung u;
    Formelschueler s(42);
    ASSERT_FALSE(s.AktuelleAPO());
    // A marker value: if it is still there after the exception, the calculation failed before it
    // wrote this total.
    s.AbiturStatistik->Block2Summe = 77;
    EXPECT_THROW(s.BerechneAbiturStatistik(), APOFehler);
    EXPECT_EQ(s.AbiturStatistik->Block2Summe, 77);
    EXPECT_THROW(s.BerechneAbiturPrognose(), APOFehler);
    // The braces matter. With parentheses the statement would declare a variable named s instead
    // of building the statistics from the student.
    EXPECT_THROW(FHRStatistik {s}, APOFehler);
}

TEST(AbiturStatistik, EineFehlendeFormelScheitertBeiIhremSchritt)
{
    Schuelerumgebung u;
    Formelversion(u.apo, Ergebnisformeln, 30);
    Formelschueler s(9);
    EXPECT_THROW(s.BerechneAbiturStatistik(), std::out_of_range);
}

TEST(AbiturPrognose, OhneMuendlicheNotenDieFormelnDesHoechstenErgebnisses)
{
    Schuelerumgebung u;
    Formelversion(u.apo,
                  {{30, "4"},
                   {34, "31"},
                   {35, "32"},
                   {36, "33"},
                   {52, "34.99"},
                   {40, "14.99"},
                   {41, "12"},
                   {42, "16"},
                   {46, "26"},
                   {47, "27"},
                   {48, "28"}});
    Formelschueler s(9);
    s.BerechneAbiturPrognose();
    const AbiturprognoseDaten& p = *s.AbiturPrognose;
    EXPECT_EQ(p.AbipruefungMaximal[1], 31);
    EXPECT_EQ(p.AbipruefungMaximal[4], 34);
    // The learning part from formula 30 counts as well: 4 + 31 + 32 + 33 + 34 = 134. Subjects 1 to
    // 3 use formulas 34 to 36, subject 4 uses 52, whose 34.99 is cut to 34 first.
    EXPECT_EQ(p.AbiMaximal, 4 + 31 + 32 + 33 + 34);
    EXPECT_EQ(p.PunkteOptimal[1], 14) << "14.99 gives 14";
    EXPECT_EQ(p.PunkteOptimal[2], 12);
    EXPECT_EQ(p.PunkteOptimal[3], 16);
    EXPECT_EQ(p.AbipruefungOptimal[1], 26);
    EXPECT_EQ(p.AbipruefungOptimal[3], 28);
}

TEST(AbiturPrognose, EingetrageneMuendlicheNotenGebenDasErgebnis)
{
    Schuelerumgebung u;
    Formelversion(u.apo,
                  {{24, "41"},
                   {25, "42"},
                   {26, "43"},
                   {19, "44"},
                   {27, "51"},
                   {28, "52"},
                   {29, "53"},
                   {23, "54"},
                   {40, "99"},
                   {46, "99"}});
    Formelschueler s(9);
    // The entry nicht is no grade of the system. It still counts as an entered grade, so subject 3
    // takes the formula for a held examination, but it is worth 0 points.
    const QStringList noten = {"1+", "3", "nicht", "2"};
    for (qint64 k = 1; k <= 4; ++k) {
        s.Abitur->LiefereAbiturfach(k)->freiwillig = true;
        s.Abitur->LiefereAbiturfach(k)->SetzeMuendlicheNote(noten[k - 1]);
    }
    s.BerechneAbiturPrognose();
    const AbiturprognoseDaten& p = *s.AbiturPrognose;
    EXPECT_EQ(p.AbipruefungMaximal[1], 41);
    EXPECT_EQ(p.AbipruefungMaximal[4], 44) << "subject 4 uses formula 19 as in the totals";
    EXPECT_EQ(p.PunkteOptimal[1], 15);
    EXPECT_EQ(p.PunkteOptimal[2], 8);
    EXPECT_EQ(p.PunkteOptimal[3], 0) << "an abbreviation the grade system lacks";
    // Once the grade is known nothing is left to forecast, so the optimal result is the actual
    // one.
    for (qint64 i = 1; i <= 3; ++i)
        EXPECT_EQ(p.AbipruefungOptimal[i], p.AbipruefungMaximal[i]) << i;
    // Ausgewertet collects the texts of the evaluated formulas. Formulas 40 and 46 hold the marker
    // 99, which would appear here if they had been used.
    EXPECT_EQ(s.Ausgewertet.count(QStringLiteral("99")), 0) << "formulas 40 to 51 are not evaluated";

    // The same grades with a learning achievement: subject 1 moves from formula 24 to 27 and
    // subject 4 from 19 to 23.
    s.Abitur->mitLernleistung = true;
    s.BerechneAbiturPrognose();
    EXPECT_EQ(s.AbiturPrognose->AbipruefungMaximal[1], 51);
    EXPECT_EQ(s.AbiturPrognose->AbipruefungMaximal[4], 54);
}

TEST(AbiturPrognose, EineAngesetztePruefungOhneNoteZaehltAlsOhneNote)
{
    Schuelerumgebung u;
    Formelversion(u.apo, {{24, "41"}, {34, "31"}, {37, "61"}, {43, "7"}, {49, "62"}});
    Formelschueler s(9);
    const AbiturFachPtr f = s.Abitur->LiefereAbiturfach(1);
    // Scheduled but without a grade, so formula 34 (31) applies and not formula 24 (41) for a held
    // examination.
    f->angesetzt = true;
    s.BerechneAbiturPrognose();
    EXPECT_EQ(s.AbiturPrognose->AbipruefungMaximal[1], 31);
    // A grade held without oral examination is not shown, so it counts as none.
    f->angesetzt = false;
    f->SetzeMuendlicheNote(QStringLiteral("1"));
    // Besides ignoring the grade, the second run switches to the group for a learning achievement:
    // formulas 37, 43 and 49.
    s.Abitur->mitLernleistung = true;
    s.BerechneAbiturPrognose();
    EXPECT_EQ(s.AbiturPrognose->AbipruefungMaximal[1], 61);
    EXPECT_EQ(s.AbiturPrognose->PunkteOptimal[1], 7);
    EXPECT_EQ(s.AbiturPrognose->AbipruefungOptimal[1], 62);
}

TEST(FHRStatistik, LKPunkteZaehlenDoppelt)
{
    Schuelerumgebung u;
    auto v = Formelversion(u.apo, {{55, "60"}, {56, "110"}, {57, "59.7"}, {58, "100"}, {59, "1"}, {60, "2"}});
    v->FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,1"), 225, 300));
    v->FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("3,0"), 200, 300));
    Formelschueler s(9);
    FHRStatistik f(s);
    EXPECT_EQ(f.FHRLKPunkte[1], 60);
    EXPECT_EQ(f.FHRGKPunkte[1], 110);
    // Twice 60 plus 110 is 230. This fits both ranges, from 225 and from 200, and the one added
    // first gives the grade.
    EXPECT_EQ(f.EndSumme[1], 230);
    EXPECT_EQ(f.EndNote[1], QStringLiteral("2,1")) << "the earlier qualifying range wins";
    EXPECT_EQ(f.FHRLKPunkte[2], 59) << "59.7 counts 59";
    // The cut comes before the doubling: 59.7 becomes 59 and then 118. Doubling first would give
    // 119. The sum of 218 misses 225 and falls into the second range.
    EXPECT_EQ(f.EndSumme[2], 118 + 100);
    EXPECT_EQ(f.EndNote[2], QStringLiteral("3,0"));
    EXPECT_EQ(f.EndSumme[3], 4);
    EXPECT_EQ(f.EndNote[3], QString()) << "below every range";
    // Within a variant the basic-course formula goes first.
    EXPECT_EQ(s.Ausgewertet, QStringList({"110", "60", "100", "59.7", "2", "1"}));
}

TEST(FHRStatistik, NeuerSatzIstLeer)
{
    FHRStatistik f;
    for (qint64 k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.EndSumme[k], 0);
        EXPECT_EQ(f.EndNote[k], QString());
        // The three variants use pairs of formulas, advanced course first: 55 and 56, 57 and 58,
        // 59 and 60.
        EXPECT_EQ(f.FHRLKFormel[k], 53 + 2 * k);
        EXPECT_EQ(f.FHRGKFormel[k], 54 + 2 * k);
    }
}

TEST(FachSummen, LKVorGKUeberDieKurseDesFachs)
{
    Schuelerumgebung u;
    auto v = Formelversion(u.apo, {{32, "5/2"}, {33, "7*3"}});
    FachSummen f;
    // The formulas are evaluated for the given subject and rule version without a student. Formula
    // 32 gives the sum for the advanced course, where 5/2 counts 2, and formula 33 the one for the
    // basic course.
    f.Berechne(v, *Fach(QStringLiteral("D"), {3, 4}));
    EXPECT_EQ(f.LK, 2);
    EXPECT_EQ(f.GK, 21);
}

TEST(FHRStatistik, MitDerPruefspracheDesSchuelers)
{
    // The student's own evaluator of the check language: 597\10 keeps the
    // fraction, 59.7, where "/" would round it.
    Schuelerumgebung u;
    // The doubled backslash is C++ escaping; the formula reads 597\10. Its 59.7 is cut to 59, so
    // the sum is 118 + 110 = 228, while (20+10)*2 gives 60 and 120 + 110 = 230.
    Formelversion(u.apo, {{55, "597\\10"}, {56, "110"}, {57, "(20+10)*2"}, {58, "110"}});
    Schueler s(9);
    FHRStatistik f(s);
    EXPECT_EQ(f.FHRLKPunkte[1], 59);
    EXPECT_EQ(f.EndSumme[1], 228);
    EXPECT_EQ(f.EndSumme[2], 230);
}

TEST(AbiturStatistik, DivisionDurchNullGibtEinenDefiniertenWert)
{
    Schuelerumgebung u;
    Formelversion(u.apo, {{14, "5/0"}, {15, "0/0"}});
    Schueler s(9);
    s.BerechneAbiturStatistik();
    // C++ leaves the conversion of an infinite or undefined floating-point value to an integer
    // undefined, so both cases need a fixed result: 5/0 gives the largest qint64.
    EXPECT_EQ(s.AbiturStatistik->LKPunktSumme, std::numeric_limits<qint64>::max());
    EXPECT_EQ(s.AbiturStatistik->GKPunktSumme, 0) << "not a number gives 0";
}
