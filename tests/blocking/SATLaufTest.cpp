/*
 * Runs SAT tasks in the background and checks how their results reach the caller. A task is made
 * from a clause store or from DIMACS text, handed to a run and started. Where a result is due, a
 * signal spy turns the event loop until it arrives, and the test reads it from the signal's first
 * argument. The last two tests instead cancel or destroy a run while it is busy with an
 * unsatisfiable problem.
 */
#include "blocking/SATLauf.h"

#include "blocking/Codierer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Twelve pigeons into eleven holes: unsatisfiable, and far too hard for the
// solver to decide while a test waits.
void Taubenschlag(Codierer& c, int tauben, int loecher)
{
    std::vector<std::vector<qint64>> in(static_cast<size_t>(tauben));
    // Row a, column l is true when pigeon a sits in hole l; 12 and 11 give 132 variables.
    for (auto& taube : in)
        for (int l = 0; l < loecher; ++l)
            taube.push_back(c.NeueVariable());
    for (const auto& taube : in)
        c.KlauselAtLeastOne(taube);
    // Starting b at a + 1 takes each pair once: 66 pairs in each of 11 holes, 726 clauses.
    for (int l = 0; l < loecher; ++l)
        for (int a = 0; a < tauben; ++a)
            for (int b = a + 1; b < tauben; ++b)
                c.KlauselNichtBeideWahr(in[size_t(a)][size_t(l)], in[size_t(b)][size_t(l)]);
}

TEST(SATLauf, ASatisfiableStoreComesBackWithItsModelThroughTheEventLoop)
{
    Codierer c([] { return true; });
    const qint64 a = c.NeueVariable();
    c.Klausel(-a);
    SATLauf lauf(SATAufgabe::AusCodierer(c));
    QSignalSpy fertig(&lauf, &SATLauf::Fertig);
    EXPECT_FALSE(lauf.Gestartet());
    lauf.Starten();
    ASSERT_TRUE(fertig.wait(10000));
    const auto ergebnis = fertig.at(0).at(0).value<SATErgebnis>();
    EXPECT_EQ(ergebnis.Antwort, 10);
    // Index 0 plus variables 1 (the constant true) and 2 (a).
    ASSERT_EQ(ergebnis.Modell.size(), 3u);
    ergebnis.Eintragen(c);
    EXPECT_TRUE(c.IstGeloest());
    EXPECT_TRUE(c.IsTrue(c.varTRUE()));
    EXPECT_TRUE(c.IsTrue(-a));
    EXPECT_FALSE(lauf.Laeuft());
}

TEST(SATLauf, TheRunSolvesTheCopyTakenAtItsCreationNotTheStoreAsItIsLater)
{
    auto c = std::make_unique<Codierer>();
    SATLauf lauf(SATAufgabe::AusCodierer(*c));
    // Made contradictory, then gone: the run holds its own clauses.
    c->Klausel(c->varFALSE());
    c.reset();
    QSignalSpy fertig(&lauf, &SATLauf::Fertig);
    lauf.Starten();
    ASSERT_TRUE(fertig.wait(10000));
    EXPECT_EQ(fertig.at(0).at(0).value<SATErgebnis>().Antwort, 10);
}

TEST(SATLauf, ARefusedTextGivesTheSolversMessageAndNoAnswer)
{
    // The header declares one variable, so literal 2 is out of range.
    SATLauf lauf(SATAufgabe::AusText("p cnf 1 1\n2 0\n"));
    QSignalSpy fertig(&lauf, &SATLauf::Fertig);
    lauf.Starten();
    ASSERT_TRUE(fertig.wait(10000));
    const auto ergebnis = fertig.at(0).at(0).value<SATErgebnis>();
    EXPECT_EQ(ergebnis.Antwort, 0);
    EXPECT_TRUE(ergebnis.Meldung.contains(QStringLiteral("außerhalb"))) << ergebnis.Meldung.toStdString();
    Codierer c;
    ergebnis.Eintragen(c);
    EXPECT_FALSE(c.IstGeloest());
}

TEST(SATLauf, StoppingAHardRunEndsItAtOnceAndNoResultArrivesAfterwards)
{
    Codierer c;
    Taubenschlag(c, 12, 11);
    SATLauf lauf(SATAufgabe::AusCodierer(c));
    QSignalSpy fertig(&lauf, &SATLauf::Fertig);
    lauf.Starten();
    QTest::qWait(100);
    // Had the run already ended, the cancel below would prove nothing.
    ASSERT_TRUE(lauf.Laeuft());
    lauf.Abbrechen();
    EXPECT_TRUE(lauf.Abgebrochen());
    EXPECT_FALSE(lauf.Laeuft());
    // Gives a late or queued signal the chance to arrive before the count.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(fertig.count(), 0);
}

TEST(SATLauf, DestroyingARunningRunStopsAndJoinsItsThread)
{
    Codierer c;
    Taubenschlag(c, 12, 11);
    auto lauf = std::make_unique<SATLauf>(SATAufgabe::AusCodierer(c));
    lauf->Starten();
    QTest::qWait(20);
    lauf.reset();
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
