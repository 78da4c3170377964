/*
 * Checks how a clause store turns variables, gates and constraints into CNF and reads a model
 * back. The signs of new literals come from an injected source, so a fixed sequence makes the
 * clause text predictable, while a seeded generator shows that the signs do not change the answer.
 * Clauses are read back by index or as DIMACS text, and the store is also solved directly through
 * a SATSolver.
 */
#include "blocking/Codierer.h"
#include "blocking/SATSolver.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>
#include <random>
#include <memory>

namespace
{

// Signs in a given order (true: negative), then positive.
Codierer::Vorzeichenquelle Vorzeichen(std::deque<bool> folge)
{
    // The lambda's call operator is const, so the queue it consumes sits behind a shared pointer;
    // copies of the lambda then draw on one common sequence.
    auto rest = std::make_shared<std::deque<bool>>(std::move(folge));
    return [rest] {
        if (rest->empty())
            return false;
        const bool negativ = rest->front();
        rest->pop_front();
        return negativ;
    };
}

// Index 0 holds the constant's unit clause, so callers pass 1 to see only what they added;
// MaxKlausel is the last index, hence the inclusive bound.
QStringList Zeilen(const Codierer& c, qint64 ab)
{
    QStringList zeilen;
    for (qint64 i = ab; i <= c.MaxKlausel(); ++i)
        zeilen << c.ZeigeKlausel(i);
    return zeilen;
}

TEST(Codierer, ANewStoreHoldsItsConstantAsOneUnitLineWithoutLineEnd)
{
    for (const bool negativ : {false, true}) {
        Codierer c(Vorzeichen({negativ}));
        EXPECT_EQ(c.AnzahlVariable(), 1);
        EXPECT_EQ(c.MaxKlausel(), 0);
        EXPECT_EQ(c.varTRUE(), negativ ? -1 : 1);
        EXPECT_EQ(c.varFALSE(), -c.varTRUE());
        EXPECT_EQ(c.ZeigeAlleKlauseln(), negativ ? QStringLiteral("-1 0") : QStringLiteral("1 0"));
        EXPECT_EQ(c.DIMACS(), negativ ? QByteArray("p cnf 1 1\n-1 0") : QByteArray("p cnf 1 1\n1 0"));

        SATSolver solver;
        ASSERT_EQ(c.Loesen(solver), 10);
        EXPECT_EQ(solver.MaxVar(), 1);
        EXPECT_TRUE(c.IstGeloest());
        // With the sign negative the clause is -1, which forces variable 1 to false and so makes
        // the literal -1 true.
        EXPECT_TRUE(c.IsTrue(c.varTRUE()));
        EXPECT_FALSE(c.IsTrue(c.varFALSE()));
    }
}

TEST(Codierer, ClauseLinesKeepTheLiteralsInTheirOrderAndSigns)
{
    Codierer c(Vorzeichen({}));
    c.Klausel(-5);
    c.Klausel(3, -12);
    c.Klausel(2, -3, 4);
    // Not both of -3 and 4 becomes the clause 3 or -4. Equality of 6 and -7 needs two clauses, -6
    // or -7 and 6 or 7.
    c.KlauselNichtBeideWahr(-3, 4);
    c.KlauselEqual(6, -7);
    EXPECT_EQ(Zeilen(c, 1), (QStringList {"-5 0", "3 -12 0", "2 -3 4 0", "3 -4 0", "-6 -7 0", "6 7 0"}));
    EXPECT_EQ(c.ZeigeAlleKlauseln(), QStringLiteral("1 0\n-5 0\n3 -12 0\n2 -3 4 0\n3 -4 0\n-6 -7 0\n6 7 0"));
    EXPECT_EQ(c.ZeigeKlausel(7), QString());
    EXPECT_EQ(c.AnzahlVariable(), 1) << "clauses allocate no variables";
}

TEST(Codierer, OrAndAndVariablesEncodeBothDirectionsWithTheDrawnSign)
{
    struct Fall
    {
        bool negativ;
        qint64 ergebnis;
        QStringList oder;
        QStringList und;
    };
    const Fall faelle[] = {
        {false, 4, {"-2 4 0", "3 4 0", "2 -3 -4 0"}, {"2 -4 0", "-3 -4 0", "-2 3 4 0"}},
        {true, -4, {"-2 -4 0", "3 -4 0", "2 -3 4 0"}, {"2 4 0", "-3 4 0", "-2 3 -4 0"}},
    };
    for (const Fall& fall : faelle) {
        // The constant and variables 2 and 3 use up three signs, so the fourth decides whether the
        // gate's literal is 4 or -4.
        Codierer oder(Vorzeichen({false, false, false, fall.negativ}));
        oder.NeueVariable();
        oder.NeueVariable();
        EXPECT_EQ(oder.NeueVariableOR(2, -3), fall.ergebnis);
        EXPECT_EQ(Zeilen(oder, 1), fall.oder);

        Codierer und(Vorzeichen({false, false, false, fall.negativ}));
        und.NeueVariable();
        und.NeueVariable();
        EXPECT_EQ(und.NeueVariableAND(2, -3), fall.ergebnis);
        EXPECT_EQ(Zeilen(und, 1), fall.und);
    }
}

TEST(Codierer, TheModelIsWrittenInOnceAndReadThroughLiterals)
{
    Codierer c(Vorzeichen({false}));
    const qint64 a = c.NeueVariable();
    const qint64 b = c.NeueVariable();
    EXPECT_TRUE(c.IsTrue(-a)) << "before a model every variable reads false";
    c.LoesungGefunden();
    c.ErgebnisEintragen(a, 0);
    c.ErgebnisEintragen(b, -1);
    EXPECT_FALSE(c.IsTrue(a));
    EXPECT_FALSE(c.IsTrue(b));
    c.ErgebnisEintragen(b, 1);
    // Variable 99 was not allocated; writing it must leave the other values alone.
    c.ErgebnisEintragen(99, 1);
    c.LoesungGefunden();
    EXPECT_TRUE(c.IsTrue(b)) << "a second LoesungGefunden keeps the values";
    EXPECT_FALSE(c.IsTrue(-b));
    EXPECT_TRUE(c.IstGeloest());
}

TEST(Codierer, TheSameInputIsSatisfiableWhateverTheSigns)
{
    for (quint64 saat = 1; saat <= 20; ++saat) {
        std::mt19937_64 zufall(saat);
        Codierer c([&zufall] { return (zufall() & 1) != 0; });
        const qint64 a = c.NeueVariable();
        const qint64 b = c.NeueVariable();
        const qint64 oder = c.NeueVariableOR(a, b);
        const qint64 und = c.NeueVariableAND(a, -b);
        // Equality leaves both true or both false, and the OR rules out both false, so a and b
        // must be true whatever the signs.
        c.Klausel(oder);
        c.Klausel(-und);
        c.KlauselEqual(a, b);
        SATSolver solver;
        ASSERT_EQ(c.Loesen(solver), 10);
        EXPECT_TRUE(c.IsTrue(a));
        EXPECT_TRUE(c.IsTrue(b));

        // The exported text gives the same answer.
        SATSolver text;
        ASSERT_EQ(text.ParseString(QByteArrayView(c.DIMACS())), QString());
        EXPECT_EQ(text.Sat(), 10);
    }
}

TEST(Codierer, ASizeBeyondTheSolversRangeIsRefusedWithAMessage)
{
    Codierer c(Vorzeichen({}));
    EXPECT_NO_THROW(c.UmfangPruefen(1000, 1000));
    try {
        c.UmfangPruefen(Codierer::Hoechstzahl, 1);
        FAIL() << "no refusal";
    } catch (const KodierungZuGross& fehler) {
        EXPECT_TRUE(fehler.Meldung().startsWith(QStringLiteral("Die Klauselmenge wäre zu groß"))) << fehler.what();
    }
    EXPECT_THROW(c.UmfangPruefen(1, Codierer::Hoechstzahl), KodierungZuGross);
    // The refusals leave the store as it was, with just the constant's variable.
    EXPECT_EQ(c.AnzahlVariable(), 1);
}

} // namespace
