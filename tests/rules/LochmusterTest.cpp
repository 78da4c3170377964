/*
 * Checks a grid of holes, with subjects as rows from 0 and half-years as columns from 1, through
 * its counts, text form, set operations and counting predicates. Muster turns rows of text into a
 * pattern and Zeilen turns a pattern back, so results can be compared as pictures. Counts per row
 * and in total go with the cells, and several tests read both to show that they stay in step. The
 * predicates that compare a pattern with a second one run over two tables, one about rows and one
 * about the common holes of the whole grid.
 */
#include "rules/Lochmuster.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Builds a pattern of width h from rows of '1' (hole) and '.' (none), one
// character per half-year column 1 to h: Muster(6, {"1.....", ".11..."}).
Lochmuster Muster(qint64 h, const std::vector<const char*>& zeilen)
{
    // The constructor takes the highest row index, not the number of rows, so an empty list gives
    // -1 and a pattern without rows. The cast comes before the subtraction because size() is
    // unsigned and 0 - 1 would wrap around.
    Lochmuster m(qint64(zeilen.size()) - 1, h);
    // Columns count from 1 while the characters count from 0, hence j - 1. A text shorter than h
    // ends at its null character and leaves the remaining columns without holes.
    for (size_t i = 0; i < zeilen.size(); ++i)
        for (qint64 j = 1; j <= h && zeilen[i][j - 1] != '\0'; ++j)
            if (zeilen[i][j - 1] == '1')
                m.NeuesLoch(qint64(i), j);
    return m;
}

// The rows of a pattern in the notation of Muster.
std::vector<std::string> Zeilen(const Lochmuster& m)
{
    std::vector<std::string> zeilen;
    // FaecherMax is the last valid row and therefore included; without rows it is -1 and the
    // result stays empty.
    for (qint64 i = 0; i <= m.FaecherMax(); ++i) {
        std::string z;
        for (qint64 j = 1; j <= m.HalbjahrMax(); ++j)
            z += m.hatLoch(i, j) ? '1' : '.';
        zeilen.push_back(z);
    }
    return zeilen;
}

} // namespace

TEST(Lochmuster, NeuesMusterHatKeineLoecher)
{
    const Lochmuster m(2, 6);
    EXPECT_EQ(m.FaecherMax(), 2);
    EXPECT_EQ(m.HalbjahrMax(), 6);
    EXPECT_EQ(m.KursAnzahl(), 0);
    // Rows 0 to 2 and columns 1 to 6 make 3 * 6 = 18 cells.
    EXPECT_EQ(m.MusterAusgeben(), QString("0 ").repeated(18));
}

TEST(Lochmuster, LochZweimalSetzenZaehltEinmalSchliessenOhneLochZaehltNichts)
{
    Lochmuster m(1, 6);
    m.NeuesLoch(0, 3);
    m.NeuesLoch(0, 3);
    EXPECT_EQ(m.Kurszahl(0), 1);
    EXPECT_EQ(m.KursAnzahl(), 1);
    EXPECT_TRUE(m.hatLoch(0, 3));
    // Row 1 has no hole in column 3, so closing it must leave both counts alone; counting down
    // here would give -1 for the row.
    m.LochSchliessen(1, 3);
    EXPECT_EQ(m.Kurszahl(1), 0);
    EXPECT_EQ(m.KursAnzahl(), 1);
    m.LochSchliessen(0, 3);
    // The first call took the total from 1 to 0. This one finds no hole and must not take it below
    // 0.
    m.LochSchliessen(0, 3);
    EXPECT_EQ(m.KursAnzahl(), 0);
    EXPECT_FALSE(m.hatLoch(0, 3));
}

TEST(Lochmuster, ZellenAusserhalbDesMustersHabenKeinLochUndBleibenUnveraendert)
{
    // With rows 0 to 1 and columns 1 to 3, the pairs step over the lower and the upper edge in
    // both directions. Column 0 is outside because half-years start at 1.
    Lochmuster m(1, 3);
    for (const auto& [zeile, spalte] :
         std::vector<std::pair<qint64, qint64>> {{-1, 1}, {2, 1}, {0, 0}, {0, 4}, {0, -1}, {100, 100}}) {
        m.NeuesLoch(zeile, spalte);
        EXPECT_FALSE(m.hatLoch(zeile, spalte)) << zeile << "," << spalte;
    }
    // Shows that no write landed in a neighbouring cell, as column 4 of row 0 would if it were
    // taken for the first cell of row 1.
    EXPECT_EQ(m.KursAnzahl(), 0);
    EXPECT_EQ(m.MusterAusgeben(), QString("0 ").repeated(6));
}

TEST(Lochmuster, MusterAusgebenReihtZeilenUndHalbjahreAneinander)
{
    const Lochmuster m = Muster(6, {"1.....", ".11..."});
    // Row 0 gives 1 0 0 0 0 0 and row 1 gives 0 1 1 0 0 0. They are joined without a line
    // separator, and a space follows the last cell too.
    EXPECT_EQ(m.MusterAusgeben(), QStringLiteral("1 0 0 0 0 0 0 1 1 0 0 0 "));
    EXPECT_EQ(Lochmuster(-1, 6).MusterAusgeben(), QString());
    EXPECT_EQ(Lochmuster().MusterAusgeben(), QString());
    EXPECT_EQ(Lochmuster(1, 0).MusterAusgeben(), QString());
}

TEST(Lochmuster, DieBreiteKommtAusDemMusterSelbst)
{
    // Built for a rule file with four course half-years: column 5 does not exist.
    Lochmuster m = Muster(4, {"1111", "1..1"});
    // The call is ignored, so the count stays 4 + 2 = 6 and the text has 2 * 4 = 8 cells.
    m.NeuesLoch(0, 5);
    EXPECT_EQ(m.KursAnzahl(), 6);
    EXPECT_EQ(m.MusterAusgeben(), QStringLiteral("1 1 1 1 1 0 0 1 "));
}

// PruefeFachzahl(F, K) empties the rows with fewer than K holes and also reports whether enough
// rows for F are left. The pattern is changed even when the answer is false, so the four parts
// start from a new pattern each time.
TEST(Lochmuster, PruefeFachzahlLeertZeilenMitZuWenigLoechern)
{
    Lochmuster a = Muster(6, {"111...", "1.....", "1111.."});
    EXPECT_TRUE(a.PruefeFachzahl(2, 3));
    EXPECT_EQ(Zeilen(a), (std::vector<std::string> {"111...", "......", "1111.."}));
    // The single hole of row 1 must leave the total as well: 3 + 0 + 4 = 7.
    EXPECT_EQ(a.KursAnzahl(), 7);
    EXPECT_EQ(a.Kurszahl(0), 3);
    EXPECT_EQ(a.Kurszahl(1), 0);
    EXPECT_EQ(a.Kurszahl(2), 4);

    Lochmuster b = Muster(6, {"111...", "1.....", "1111.."});
    EXPECT_FALSE(b.PruefeFachzahl(3, 3)) << "two rows keep three holes, three are asked";
    EXPECT_EQ(Zeilen(b), (std::vector<std::string> {"111...", "......", "1111.."}));

    Lochmuster c = Muster(6, {"111...", "1.....", "1111.."});
    // The rows have 3, 1 and 4 holes, all below 5, so the whole pattern is emptied.
    EXPECT_FALSE(c.PruefeFachzahl(1, 5));
    EXPECT_EQ(c.KursAnzahl(), 0);

    Lochmuster d = Muster(6, {"1.....", "......"});
    EXPECT_TRUE(d.PruefeFachzahl(2, 0)) << "every row has at least 0 holes";
    EXPECT_EQ(d.KursAnzahl(), 1);
}

TEST(Lochmuster, PruefeKurszahlVergleichtDieGesamtzahl)
{
    const Lochmuster m = Muster(6, {"11....", "...1.."});
    // K is a lower limit for the total of 2 + 1 = 3 holes, so 3 and 0 pass and 4 does not.
    EXPECT_TRUE(m.PruefeKurszahl(3));
    EXPECT_FALSE(m.PruefeKurszahl(4));
    EXPECT_TRUE(m.PruefeKurszahl(0));
}

TEST(Lochmuster, MischeIstDerDurchschnittMitDenZeilenDesEmpfaengers)
{
    const Lochmuster p = Muster(6, {"111...", "......", ".1.1.1"});
    const Lochmuster q = Muster(6, {".11..1", "111111", "...1.."});
    // Row 0 keeps columns 2 and 3, row 1 is empty in the receiver and stays so against a full row,
    // and row 2 keeps column 4. The result carries its own count of 2 + 0 + 1 = 3.
    const auto r = p.Mische(q);
    EXPECT_EQ(Zeilen(*r), (std::vector<std::string> {".11...", "......", "...1.."}));
    EXPECT_EQ(r->KursAnzahl(), 3);
    EXPECT_EQ(Zeilen(p), (std::vector<std::string> {"111...", "......", ".1.1.1"}));

    // An other pattern with fewer rows has no holes in the rows it lacks.
    const Lochmuster kurz = Muster(6, {"111111"});
    EXPECT_EQ(Zeilen(*p.Mische(kurz)), (std::vector<std::string> {"111...", "......", "......"}));
}

// One row of the subject-count table: receiver, other, F, K and the four results.
struct FachzahlFall
{
    const char* name;
    std::vector<const char*> empfaenger;
    std::vector<const char*> anderes;
    // Number of rows that must qualify. More are accepted: for f = 1 and k = 2, two rows with g >=
    // 2 still make FachzahlGroesserErledigt true.
    qint64 f;
    qint64 k;
    // Marking more holes can only raise g, so once this is true it stays true.
    bool groesserErledigt;
    // Stricter than gleichErfuellt: a row with c = 3 and g = 2 does not count for k = 2, because a
    // third common hole is still possible there.
    bool gleichErledigt;
    bool gleichErfuellt;
    // Rows with c < k count here as well, since the 0 taken for them is at most k.
    bool kleinerErfuellt;
};

// GoogleTest finds this overload through the namespace of the parameter type, so it has to stay in
// the same namespace as FachzahlFall. Without it a failure would show the bytes of the struct.
void PrintTo(const FachzahlFall& f, std::ostream* os)
{
    *os << f.name;
}

class FachzahlPraedikate : public ::testing::TestWithParam<FachzahlFall>
{ };

TEST_P(FachzahlPraedikate, ZaehlenDieZeilenNachIhrenGemeinsamenLoechern)
{
    const FachzahlFall& fall = GetParam();
    // An empty list of rows gives a pattern without rows, which the last two table entries use.
    const Lochmuster p = Muster(6, fall.empfaenger);
    const Lochmuster m = Muster(6, fall.anderes);
    EXPECT_EQ(p.FachzahlGroesserErledigt(m, fall.f, fall.k), fall.groesserErledigt);
    EXPECT_EQ(p.FachzahlGleichErledigt(m, fall.f, fall.k), fall.gleichErledigt);
    EXPECT_EQ(p.FachzahlGleichErfuellt(m, fall.f, fall.k), fall.gleichErfuellt);
    EXPECT_EQ(p.FachzahlKleinerErfuellt(m, fall.f, fall.k), fall.kleinerErfuellt);
    // Compared with a freshly built pattern, because a predicate must count the common holes
    // without storing them in either operand.
    EXPECT_EQ(p.MusterAusgeben(), Muster(6, fall.empfaenger).MusterAusgeben()) << "receiver unchanged";
    EXPECT_EQ(m.MusterAusgeben(), Muster(6, fall.anderes).MusterAusgeben()) << "other unchanged";
}

// Worked by hand. For every row: c, the receiver's hole count, and g, the
// common count with the other pattern (taken as 0 where c fails the row
// condition: c >= K, for FachzahlGleichErledigt c = K).
INSTANTIATE_TEST_SUITE_P(Lochmuster, FachzahlPraedikate,
                         ::testing::Values(
                             // c = 2, 3, 1; g = 2, 2, 1
                             FachzahlFall {"ZweiGewaehlteVonDreienMitKZwei",
                                           {"11....", "111...", "1....."},
                                           {"11....", "11....", "1....."},
                                           2,
                                           2,
                                           true,  // g >= 2 in rows 0, 1
                                           false, // only row 0 has c = 2 and g = 2
                                           true,  // rows 0, 1: c >= 2, g = 2
                                           true}, // rows 0, 1 (g = 2) and row 2 (c < 2, taken 0)
                             FachzahlFall {"EinFachReichtFuerFEins",
                                           {"11....", "111...", "1....."},
                                           {"11....", "11....", "1....."},
                                           1,
                                           2,
                                           true,
                                           true,
                                           true,
                                           true},
                             // c = 3, 3; g = 3, 1
                             FachzahlFall {"MehrAlsKGemeinsam",
                                           {"111...", "...111"},
                                           {"111...", "...1.."},
                                           2,
                                           2,
                                           false,  // only row 0 has g >= 2
                                           false,  // no row has c = 2: both taken 0
                                           false,  // g = 3 and 1, neither is 2
                                           false}, // only row 1 has g <= 2
                             // c = 0, 1, 3; the other pattern is full: g = -, -, 3
                             FachzahlFall {"WenigerAlsKLoecherZaehltBeiHoechstens",
                                           {"......", "1.....", "111..."},
                                           {"111111", "111111", "111111"},
                                           2,
                                           2,
                                           false, // only row 2
                                           false, // no row has c = 2
                                           false, // row 2 has g = 3
                                           true}, // rows 0 and 1 taken 0 <= 2; row 2 not
                             // c = 2, 0, 1; g = 0, 0, 1; with K = 0 every row meets c >= 0
                             FachzahlFall {"KNull",
                                           {"11....", "......", "1....."},
                                           {"......", "111111", "1....."},
                                           3,
                                           0,
                                           true,   // every g >= 0
                                           true,   // row 1 has c = 0, g = 0; rows 0 and 2 are taken 0 = 0
                                           false,  // g = 0 only in rows 0, 1
                                           false}, // g <= 0 only in rows 0, 1
                             FachzahlFall {"KeineZeilen", {}, {}, 0, 1, true, true, true, true},
                             FachzahlFall {
                                 "KeineZeilenAberEinFachVerlangt", {}, {}, 1, 1, false, false, false, false}));

// A case for the predicates without a subject count. They compare the total T of common holes with
// k, however the holes are spread over the rows.
struct KurszahlFall
{
    const char* name;
    std::vector<const char*> empfaenger;
    std::vector<const char*> anderes;
    qint64 k;
    // True for T >= k: 4 common holes satisfy k = 2, 1 does not.
    bool groesserErledigt;
    // Needs T = k and no further hole in the receiver. For k = 2 and T = 2 it is false with 3
    // holes, since the third could still be marked, and true with 2 holes.
    bool gleichErledigt;
    bool gleichErfuellt;
    // True for T <= k, so for k = 2 totals of 1 and 2 pass and 4 does not.
    bool kleinerErfuellt;
};

void PrintTo(const KurszahlFall& f, std::ostream* os)
{
    *os << f.name;
}

class KurszahlPraedikate : public ::testing::TestWithParam<KurszahlFall>
{ };

TEST_P(KurszahlPraedikate, VergleichenDieGemeinsamenLoecherInsgesamt)
{
    const KurszahlFall& fall = GetParam();
    const Lochmuster p = Muster(6, fall.empfaenger);
    const Lochmuster m = Muster(6, fall.anderes);
    EXPECT_EQ(p.KurszahlGroesserErledigt(m, fall.k), fall.groesserErledigt);
    EXPECT_EQ(p.KurszahlGleichErledigt(m, fall.k), fall.gleichErledigt);
    EXPECT_EQ(p.KurszahlGleichErfuellt(m, fall.k), fall.gleichErfuellt);
    EXPECT_EQ(p.KurszahlKleinerErfuellt(m, fall.k), fall.kleinerErfuellt);
}

// T: the total common count; KursAnzahl of the receiver in the comments.
INSTANTIATE_TEST_SUITE_P(
    Lochmuster, KurszahlPraedikate,
    ::testing::Values(
        // 3 holes, T = 2
        KurszahlFall {
            "DreiLoecherZweiGewaehlt", {"11....", "...1.."}, {"11....", "......"}, 2, true, false, true, true},
        // 2 holes, T = 2
        KurszahlFall {"AlleLoecherGewaehlt", {"11....", "......"}, {"111...", "111..."}, 2, true, true, true, true},
        // 3 holes, T = 1
        KurszahlFall {"ZuWenigGewaehlt", {"11....", "...1.."}, {"1.....", "1....."}, 2, false, false, false, true},
        // 4 holes, T = 4
        KurszahlFall {"MehrAlsKGewaehlt", {"1111..", "......"}, {"111111", "......"}, 2, true, false, false, false},
        KurszahlFall {"LeeresMusterKNull", {"......"}, {"111111"}, 0, true, true, true, true}));

TEST(Lochmuster, FachzahlDirektMoeglichVerlangtGenauFZeilenMitKUndKeineMitMehr)
{
    // The empty middle row does no harm: rows below K are passed over, only a row above K or a
    // wrong number of rows at K gives false.
    EXPECT_TRUE(Muster(6, {"11....", "......", "..11.."}).FachzahlDirektMoeglich(2, 2));
    EXPECT_FALSE(Muster(6, {"11....", "111...", "..11.."}).FachzahlDirektMoeglich(2, 2))
        << "a row with three holes ends the visit";
    EXPECT_FALSE(Muster(6, {"11....", "1.....", "......"}).FachzahlDirektMoeglich(2, 2))
        << "only one row has two holes";
    EXPECT_FALSE(Muster(6, {"11....", "11....", "11...."}).FachzahlDirektMoeglich(2, 2))
        << "exactly F rows, not at least";
    // For K = 0 an empty row has exactly K holes, so two empty rows meet F = 2.
    EXPECT_TRUE(Muster(6, {"......", "......"}).FachzahlDirektMoeglich(2, 0));
    EXPECT_TRUE(Lochmuster(-1, 6).FachzahlDirektMoeglich(0, 2));
}

TEST(Lochmuster, MarkiereDirektSetztDieLoecherDesEmpfaengersImAnderen)
{
    const Lochmuster p = Muster(6, {"11....", "......", "...1.1"});
    Lochmuster m = Muster(6, {".1..1.", "1.....", "......"});
    // The argument is written, not the receiver. Holes are added to those m already has and none
    // is closed: 3 old and 4 new holes with one in common make 6.
    p.MarkiereDirekt(m);
    EXPECT_EQ(Zeilen(m), (std::vector<std::string> {"11..1.", "1.....", "...1.1"}));
    EXPECT_EQ(m.KursAnzahl(), 6) << "the existing hole at row 0, column 2 counts once";
    EXPECT_EQ(m.Kurszahl(0), 3);
    EXPECT_EQ(Zeilen(p), (std::vector<std::string> {"11....", "......", "...1.1"}));
}

TEST(Lochmuster, UebernehmenMachtDenEmpfaengerZurKopie)
{
    Lochmuster p = Muster(6, {"111111", "1.1.1."});
    // The old holes must vanish, not merge: 6 + 3 holes are replaced by 1 + 2, and the counts come
    // along with the cells.
    p.Uebernehmen(Muster(6, {".1....", "....11"}));
    EXPECT_EQ(Zeilen(p), (std::vector<std::string> {".1....", "....11"}));
    EXPECT_EQ(p.KursAnzahl(), 3);
    EXPECT_EQ(p.Kurszahl(1), 2);

    p.Uebernehmen(Lochmuster(1, 6));
    EXPECT_EQ(p.KursAnzahl(), 0);
    EXPECT_EQ(p.Kurszahl(0), 0);
    EXPECT_EQ(p.Kurszahl(1), 0);
    EXPECT_EQ(p.MusterAusgeben(), QString("0 ").repeated(12));
    // The counts are zero as well: a new hole counts as the only one.
    p.NeuesLoch(1, 1);
    EXPECT_EQ(p.KursAnzahl(), 1);
    // Needs row 1 at exactly one hole and row 0 at none; a row count left over from the earlier
    // patterns would make this false.
    EXPECT_TRUE(p.FachzahlDirektMoeglich(1, 1));
}
