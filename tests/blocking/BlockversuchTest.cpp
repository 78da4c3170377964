/*
 * Tests the search for block placements from the bottom up: the block order in Blockdaten, ratings
 * and locks, then the trials a Kursgruppe walks through. ErsterBlockVersuch places the courses,
 * and NaechsterBlockVersuch moves on until it returns false. All courses share one Blockdaten,
 * whose estimates rise with each placement and fall when it is taken back, so less loaded blocks
 * come first in the order. MerkeBlockversuch remembers a trial and BlockungSetzen applies the
 * remembered one. The expected values follow from this order, so a changed rule for ties shifts
 * many of them.
 */
#include "blocking/Blockdaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/SichereZahl.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// The block order at positions 1 to n, as "3,2,1".
std::string Folge(const Blockdaten& d)
{
    std::string text;
    for (qint64 p = 1; p <= d.Blockzahl(); ++p)
        text += (p > 1 ? "," : "") + std::to_string(d.BlockAnPosition(p));
    return text;
}

// Listed by block number, unlike Folge, which lists by position. "10,10,0" beside the order
// "3,2,1" means that block 3 is the empty one and therefore first.
std::string Schaetzungen(const Blockdaten& d)
{
    std::string text;
    for (qint64 b = 1; b <= d.Blockzahl(); ++b)
        text += (b > 1 ? "," : "") + std::to_string(d.Schaetzzahl(b));
    return text;
}

// A group of `fachSchueler` subject students (1 to n) with courses of the
// given student counts, each needing `bloecke` blocks, over maxBlock blocks.
KursgruppePtr Gruppe(qint64 fachSchueler, std::initializer_list<qint64> kursSchueler, qint64 bloecke, qint64 maxBlock)
{
    auto schueler = std::make_shared<Menge>();
    for (qint64 i = 1; i <= fachSchueler; ++i)
        schueler->Einfuegen(i);
    auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QString(), QString(),
                                          std::make_shared<Menge>(QStringLiteral("3")), 1, schueler, maxBlock);
    g->SetzeBlockAnzahl(bloecke);
    g->AendereKurszahl(static_cast<qint64>(kursSchueler.size()));
    qint64 k = 1;
    // Runs on across the courses, so they share no student: counts of 20 and 20 give students 1 to
    // 20 and 21 to 40.
    qint64 naechster = 1;
    for (qint64 anzahl : kursSchueler) {
        for (qint64 i = 0; i < anzahl; ++i)
            g->ZeigeKurs(k)->Schueler->Einfuegen(naechster++);
        ++k;
    }
    return g;
}
} // namespace

TEST(Blockdaten, RaisedAndLoweredBlocksPassOnlyStrictlySmallerOrLargerEstimates)
{
    Blockdaten d(4);
    EXPECT_EQ(Folge(d), "1,2,3,4");
    // Block 2 rises to 5 and passes 3 and 4, which stand at 0. Lowered to 0 again it equals them
    // and stays last, so the order depends on the history and not on the estimates alone.
    d.SchaetzzahlErhoehen(2, 5);
    EXPECT_EQ(Folge(d), "1,3,4,2");
    d.SchaetzZahlSenken(2, 5);
    EXPECT_EQ(Folge(d), "1,3,4,2") << "2 does not pass blocks of equal estimate";

    Blockdaten neu(4);
    for (auto [block, wert] : {std::pair {1, 3}, {3, 3}, {4, 1}})
        neu.SchaetzZahlen[static_cast<size_t>(block)] = wert;
    // The estimates were written directly, past the methods that keep the order, so it has to be
    // rebuilt. Block 2 has 0, block 4 has 1, and blocks 1 and 3 tie at 3 and stand in number
    // order.
    neu.BlockfolgeBestimmen();
    EXPECT_EQ(Folge(neu), "2,4,1,3");

    // Numbers outside the blocks are passed over, and sums saturate.
    d.SchaetzzahlErhoehen(0, 7);
    d.SchaetzzahlErhoehen(5, 7);
    d.SchaetzzahlErhoehen(1, std::numeric_limits<qint64>::max());
    d.SchaetzzahlErhoehen(1, 1);
    EXPECT_EQ(d.Schaetzzahl(1), std::numeric_limits<qint64>::max());
    EXPECT_EQ(Folge(d), "3,4,2,1");
}

TEST(Blockversuch, RatingsOfCoursesAndGroups)
{
    UmgebungGuard u;
    // Two courses of 20, one block each, 40 subject students, six blocks.
    const KursgruppePtr zwei = Gruppe(40, {20, 20}, 1, 6);
    EXPECT_EQ(zwei->ZeigeKurs(1)->Bewertung(), 20);
    zwei->Bewerte();
    EXPECT_EQ(zwei->Bewertung, -60120);
    // One course of 10 needing two blocks.
    const KursgruppePtr doppel = Gruppe(10, {10}, 2, 6);
    // Ten students in two blocks rate far above the twenty in one block: the second block
    // outweighs the head count.
    EXPECT_EQ(doppel->ZeigeKurs(1)->Bewertung(), 10020);
    doppel->Bewerte();
    EXPECT_EQ(doppel->Bewertung, -50070);
    // Twelve blocks, courses of three blocks with 20 and 18, the second locked twice.
    const KursgruppePtr gesperrt = Gruppe(40, {20, 18}, 3, 12);
    gesperrt->ZeigeKurs(2)->SperreBlock(5);
    gesperrt->ZeigeKurs(2)->SperreBlock(6);
    gesperrt->Bewerte();
    EXPECT_EQ(gesperrt->Bewertung, -60046);

    const KursgruppePtr leer = Gruppe(7, {}, 1, 6);
    leer->Bewerte();
    EXPECT_EQ(leer->Bewertung, -10000 * 6 + 7);
    // Without courses the number per course is 0 and nothing is divided. Otherwise the subject
    // students are divided and rounded down, 25 / 2 = 12 and 1 / 3 = 0, even while the courses are
    // empty.
    EXPECT_EQ(leer->SchuelerzahlProKurs, 0);
    EXPECT_EQ(Gruppe(25, {0, 0}, 1, 6)->SchuelerzahlProKurs, 12);
    EXPECT_EQ(Gruppe(1, {0, 0, 0}, 1, 6)->SchuelerzahlProKurs, 0);
}

TEST(Blockversuch, LocksOfCoursesAndGroups)
{
    UmgebungGuard u;
    const KursgruppePtr g = Gruppe(4, {2, 2}, 1, 6);
    g->ZeigeKurs(2)->Bloecke->Einfuegen(4);
    // Course 2 already lies in block 4, so the group refuses the lock as a whole.
    EXPECT_FALSE(g->SperreBlock(4));
    EXPECT_FALSE(g->ZeigeKurs(1)->IstBlockGesperrt(4)) << "a refused lock changes no course";
    EXPECT_TRUE(g->SperreBlock(3));
    EXPECT_TRUE(g->IstBlockGesperrt(3));
    g->ZeigeKurs(1)->EntsperreBlock(3);
    // A group counts as locked when all its courses are. Course 1 has been released, so the answer
    // is false although course 2 still holds the lock.
    EXPECT_FALSE(g->IstBlockGesperrt(3));
    g->EntsperreBlock(6);
    EXPECT_EQ(g->ZeigeKurs(2)->GesperrteBloecke->Ausgeben(), ",3,");

    const KursgruppePtr leer = Gruppe(0, {}, 1, 6);
    Blockdaten d(6);
    EXPECT_TRUE(leer->SperreBlock(1));
    // A group without courses accepts a lock but has nowhere to keep it. In the same way it has
    // one trivial trial and counts as blocked.
    EXPECT_FALSE(leer->IstBlockGesperrt(1));
    EXPECT_TRUE(leer->ErsterBlockVersuch(d));
    EXPECT_FALSE(leer->NaechsterBlockVersuch(d));
    EXPECT_TRUE(leer->IstGeblockt());
}

TEST(Blockversuch, TwoCoursesWalkTheirWindowsLikeAnOdometer)
{
    UmgebungGuard u;
    const KursgruppePtr g = Gruppe(20, {0, 0}, 1, 3);
    ASSERT_EQ(g->SchuelerzahlProKurs, 10);
    Blockdaten d(3);
    const KursDatenPtr k1 = g->ZeigeKurs(1);
    const KursDatenPtr k2 = g->ZeigeKurs(2);

    ASSERT_TRUE(g->ErsterBlockVersuch(d));
    // Course 1 takes block 1, which rises by 10 and moves to the end, leaving 2,3,1. Course 2
    // takes block 2 from the front; it passes 3 but not the equal 1, which gives 3,2,1.
    EXPECT_EQ(Text(k1->Bloecke), ",1,");
    EXPECT_EQ(Text(k2->Bloecke), ",2,");
    EXPECT_EQ(Folge(d), "3,2,1");
    EXPECT_EQ(Schaetzungen(d), "10,10,0");

    ASSERT_TRUE(g->NaechsterBlockVersuch(d));
    EXPECT_EQ(Text(k2->Bloecke), ",2,") << "block 2, lowered to 0, stays behind 3 and is taken again";
    EXPECT_EQ(k2->StartBlock, 2);
    EXPECT_EQ(Schaetzungen(d), "10,10,0");

    ASSERT_TRUE(g->NaechsterBlockVersuch(d));
    EXPECT_EQ(Text(k2->Bloecke), ",1,") << "both courses share block 1";
    EXPECT_EQ(Schaetzungen(d), "20,0,0");

    // Course 2 is exhausted; course 1 advances and course 2 starts at its window.
    ASSERT_TRUE(g->NaechsterBlockVersuch(d));
    // Course 2 restarts at the window of course 1 and not at 1. The pairs are (1,1), (1,2), (1,3),
    // (2,2), (2,3), (3,3): 6 trials instead of 9, as swapped pairs are left out.
    EXPECT_EQ(k1->StartBlock, 2);
    EXPECT_EQ(k2->StartBlock, 2);
    EXPECT_TRUE(k1->IstGeblockt());
    EXPECT_TRUE(k2->IstGeblockt());

    qint64 weitere = 0;
    while (g->NaechsterBlockVersuch(d))
        ++weitere;
    EXPECT_EQ(weitere, 2) << "the windows (2,3), (3,3) follow; then the trials are exhausted";
    // The estimates carry exactly the last trial's blocks.
    qint64 summe = 0;
    for (qint64 b = 1; b <= 3; ++b)
        summe += d.Schaetzzahl(b);
    // Two courses with 10 each. A larger sum would mean that an earlier trial had not been taken
    // back before the next was placed.
    EXPECT_EQ(summe, 20);

    // Committing the remembered last trial keeps its blocks in place.
    g->MerkeBlockversuch();
    // Kept as text before BlockungSetzen, so the comparison does not depend on what that call
    // leaves in BloeckeVersuch.
    const std::string bester1 = Text(k1->BloeckeVersuch);
    g->BlockungSetzen(d);
    EXPECT_EQ(Text(k1->Bloecke), "," + bester1.substr(1));
}

TEST(Blockversuch, CoursesWithTheirBlocksPlacedTakeNoTrial)
{
    UmgebungGuard u;
    const KursgruppePtr g = Gruppe(4, {2, 2}, 1, 4);
    g->ZeigeKurs(2)->Bloecke->Einfuegen(4);
    Blockdaten d(4);
    ASSERT_TRUE(g->ErsterBlockVersuch(d));
    // A course already placed starts at the last window, 4 of 4, so it has no further trial of its
    // own and the advance passes to course 1.
    EXPECT_EQ(g->ZeigeKurs(2)->StartBlock, 4);
    EXPECT_EQ(Text(g->ZeigeKurs(2)->Bloecke), ",4,");
    EXPECT_FALSE(g->ZeigeKurs(2)->NaechsterBlockversuch(d, 4, 2));
    // After a reset by course 1 it answers True and stays as it is.
    ASSERT_TRUE(g->NaechsterBlockVersuch(d));
    EXPECT_EQ(g->ZeigeKurs(2)->StartBlock, 4);
    EXPECT_EQ(Text(g->ZeigeKurs(2)->Bloecke), ",4,");

    // A course with more placed blocks than it needs is not blocked, and
    // every advance after a reset fails.
    const KursgruppePtr zuviel = Gruppe(4, {2, 2}, 1, 4);
    zuviel->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral(",1,2,"));
    Blockdaten d2(4);
    ASSERT_TRUE(zuviel->ErsterBlockVersuch(d2));
    EXPECT_FALSE(zuviel->ZeigeKurs(2)->IstGeblockt());
    // Course 1 still has windows left, but each reset of course 2 fails, so the group as a whole
    // has no next trial.
    EXPECT_FALSE(zuviel->NaechsterBlockVersuch(d2));
}

TEST(Blockversuch, ACourseNeedingEveryBlockHasOneTrial)
{
    UmgebungGuard u;
    const KursgruppePtr g = Gruppe(5, {5}, 4, 4);
    Blockdaten d(4);
    ASSERT_TRUE(g->ErsterBlockVersuch(d));
    EXPECT_EQ(g->ZeigeKurs(1)->Bloecke->Anzahl(), 4);
    EXPECT_FALSE(g->NaechsterBlockVersuch(d));

    // A lock leaves too few blocks: no first trial, nothing placed.
    const KursgruppePtr gesperrt = Gruppe(5, {5}, 4, 4);
    gesperrt->SperreBlock(2);
    Blockdaten d2(4);
    EXPECT_FALSE(gesperrt->ErsterBlockVersuch(d2));
    EXPECT_TRUE(gesperrt->ZeigeKurs(1)->Bloecke->Leer());
    // The three free blocks found before the attempt failed stay in BloeckeVersuch, while Bloecke
    // remains empty.
    EXPECT_EQ(Text(gesperrt->ZeigeKurs(1)->BloeckeVersuch), ",1,3,4,");
}

TEST(Blockversuch, ALockBarsOnlyItsOwnCourse)
{
    UmgebungGuard u;
    const KursgruppePtr g = Gruppe(4, {2, 2}, 1, 3);
    g->ZeigeKurs(1)->SperreBlock(1);
    Blockdaten d(3);
    ASSERT_TRUE(g->ErsterBlockVersuch(d));
    EXPECT_EQ(Text(g->ZeigeKurs(1)->Bloecke), ",2,");
    // Course 2 has no lock and takes block 1 from the front of the order. Student 3 belongs to it
    // and is found there; student 1 is in course 1 and so in block 2.
    EXPECT_EQ(Text(g->ZeigeKurs(2)->Bloecke), ",1,");
    EXPECT_TRUE(g->SchuelerInBlock(3, 1));
    EXPECT_FALSE(g->SchuelerInBlock(1, 1));
}

TEST(Blockversuch, TrialBoundsSaturateInsteadOfOverflowing)
{
    UmgebungGuard u;
    // Four courses of two blocks over twelve: 66 choices each.
    EXPECT_EQ(Gruppe(0, {0, 0, 0, 0}, 2, 12)->Blockversuchsgrenze(), 18974736);
    EXPECT_EQ(SichereZahl::Binomial(12, 2), 66);
    EXPECT_EQ(SichereZahl::Binomial(200, 100), std::numeric_limits<qint64>::max());
    const KursgruppePtr gross = Gruppe(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 30);
    // Twelve courses with 593775 choices each go far beyond 64 bits, so the bound stays at the
    // largest number instead of wrapping to a small or negative one.
    EXPECT_EQ(gross->Blockversuchsgrenze(), std::numeric_limits<qint64>::max());
    // Saturation works at the lower end too: a result below the smallest number stays at the
    // smallest.
    EXPECT_EQ(SichereZahl::Produkt(std::numeric_limits<qint64>::min(), 2), std::numeric_limits<qint64>::min());
    EXPECT_EQ(SichereZahl::Differenz(std::numeric_limits<qint64>::min(), 1), std::numeric_limits<qint64>::min());
}
