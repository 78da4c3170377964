/*
 * Takes the SAT solver from loading a problem to reading its result. A problem comes in once, as
 * DIMACS text through ParseString or as a literal list through Klauseln, where 0 ends each clause;
 * both answer with an empty string on success and a German message otherwise. Sat() then gives 10
 * for satisfiable, 20 for unsatisfiable and 0 for a stopped search, and Deref() reads a variable
 * as positive, negative or 0 for no value. The later tests fix the order of calls: what must
 * precede loading, what holds for a single run, and what may be added between runs.
 */
#include "blocking/SATSolver.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <chrono>
#include <thread>
#include <vector>

namespace
{

struct Abgelehnt
{
    // Becomes the suffix of the test name, so gtest needs it unique and made only of letters,
    // digits and underscores.
    const char* name;
    const char* text;
    const char* meldung; // a part of the expected message
};

class SATSolverAbgelehnt : public ::testing::TestWithParam<Abgelehnt>
{ };

TEST_P(SATSolverAbgelehnt, RefusesTheTextWithAGermanMessageAndLoadsNothing)
{
    SATSolver solver;
    const QString meldung = solver.ParseString(QByteArrayView(GetParam().text));
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(GetParam().meldung))) << meldung.toStdString();
    // MaxVar() must stay 0 even where the header was valid and only a later clause was refused.
    EXPECT_EQ(solver.MaxVar(), 0);
}

// The cases go from the header to the clauses. 2147483648 is one above the largest 32-bit int, and
// the literal in "riesig" does not even fit 64 bits, yet it must be reported as out of range and
// not wrap to a small number. 900 declared clauses are refused by the length of the text, 3
// declared clauses with 2 present by counting.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SATSolverAbgelehnt,
    ::testing::Values(Abgelehnt {"leer", "", "beginnt nicht mit der Kopfzeile"},
                      Abgelehnt {"ohneKopf", "1 2 0\n", "beginnt nicht mit der Kopfzeile"},
                      Abgelehnt {"dnf", "p dnf 2 1\n1 0\n", "Kopfzeile „p dnf 2 1“ ist ungültig"},
                      Abgelehnt {"zahlFehlt", "p cnf 2\n1 0\n", "ist ungültig"},
                      Abgelehnt {"keineZahl", "p cnf x 1\n1 0\n", "ist ungültig"},
                      Abgelehnt {"negativ", "p cnf -2 1\n1 0\n", "ist ungültig"},
                      Abgelehnt {"zuVielImKopf", "p cnf 2 1 7\n1 0\n", "ist ungültig"},
                      Abgelehnt {"zuVieleVariablen", "p cnf 2147483648 1\n1 0\n", "höchstens 2147483647"},
                      Abgelehnt {"zuVieleKlauseln", "p cnf 2 900\n1 0\n", "zu kurz"},
                      Abgelehnt {"literalZuGross", "p cnf 2 1\n1 3 0\n",
                                 "Zeile 2: Das Literal 3 liegt außerhalb der 2 Variablen"},
                      Abgelehnt {"literalZuKlein", "p cnf 2 2\n1 0\n-3 0\n", "Zeile 3: Das Literal -3 liegt außerhalb"},
                      Abgelehnt {"riesig", "p cnf 2 1\n99999999999999999999999 0\n", "außerhalb der 2 Variablen"},
                      Abgelehnt {"keinLiteral", "p cnf 2 1\n1 x2 0\n", "„x2“ ist kein Literal"},
                      Abgelehnt {"nurMinus", "p cnf 2 1\n- 1 0\n", "„-“ ist kein Literal"},
                      Abgelehnt {"wenigerKlauseln", "p cnf 2 3\n1 0\n2 0\n", "nennt 3 Klauseln, der Text enthält 2"},
                      Abgelehnt {"mehrKlauseln", "p cnf 2 1\n1 0\n2 0\n", "mehr als die 1 Klauseln"},
                      Abgelehnt {"nichtAbgeschlossen", "p cnf 2 2\n1 0\n2", "nicht mit 0 abgeschlossen"},
                      Abgelehnt {"zweiterKopf", "p cnf 2 1\np cnf 2 1\n1 0\n", "„p“ ist kein Literal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SATSolver, SolvesATextWithCommentsAndReadsTheModel)
{
    SATSolver solver;
    // The clauses leave one model: 2 must be true, so "1 -2" needs 1 true, and 3 must be false.
    // The last 0 ends the text without a newline.
    ASSERT_EQ(solver.ParseString(QStringLiteral("c Beispiel\np cnf 3 3\n1 -2 0\nc zwischen\n2 0\n-3 0")), QString());
    EXPECT_EQ(solver.MaxVar(), 3);
    ASSERT_EQ(solver.Sat(), 10);
    EXPECT_GT(solver.Deref(1), 0);
    EXPECT_GT(solver.Deref(2), 0);
    EXPECT_LT(solver.Deref(3), 0);
    // Numbers outside 1 to 3 have no value and read as 0.
    EXPECT_EQ(solver.Deref(0), 0);
    EXPECT_EQ(solver.Deref(4), 0);
}

TEST(SATSolver, DeclaredVariablesThatNoClauseUsesCountAndReadFalseOrTrue)
{
    SATSolver solver;
    ASSERT_EQ(solver.ParseString(QByteArrayView("p cnf 5 1\n1 0\n")), QString());
    ASSERT_EQ(solver.Sat(), 10);
    // The count comes from the header; only variable 1 occurs in a clause.
    EXPECT_EQ(solver.MaxVar(), 5);
    EXPECT_NE(solver.Deref(5), 0);
}

TEST(SATSolver, AnEmptyClauseAndAContradictionAreUnsatisfiable)
{
    SATSolver leer;
    // The line "0" is a clause without literals, which nothing can satisfy.
    ASSERT_EQ(leer.ParseString(QByteArrayView("p cnf 1 1\n0\n")), QString());
    EXPECT_EQ(leer.Sat(), 20);
    // An unsatisfiable run leaves no model to read.
    EXPECT_EQ(leer.Deref(1), 0);

    SATSolver widerspruch;
    ASSERT_EQ(widerspruch.ParseString(QByteArrayView("p cnf 1 2\n1 0\n-1 0\n")), QString());
    EXPECT_EQ(widerspruch.Sat(), 20);
}

TEST(SATSolver, ClausesAsLiteralsAreCheckedAndSolvedLikeText)
{
    // Solved by propagation: -1 makes 1 false, so the first clause needs 2, and "-2 3" then needs
    // 3.
    const std::vector<int> literale {1, 2, 0, -1, 0, -2, 3, 0};
    SATSolver solver;
    ASSERT_EQ(solver.Klauseln(literale, 3), QString());
    ASSERT_EQ(solver.Sat(), 10);
    EXPECT_LT(solver.Deref(1), 0);
    EXPECT_GT(solver.Deref(2), 0);
    EXPECT_GT(solver.Deref(3), 0);
    EXPECT_FALSE(solver.Klauseln(literale, 3).isEmpty()) << "a second problem is refused";

    SATSolver ausserhalb;
    EXPECT_EQ(ausserhalb.Klauseln(literale, 2), QStringLiteral("Das Literal 3 liegt außerhalb der 2 Variablen."));
    SATSolver offen;
    EXPECT_EQ(offen.Klauseln(std::vector<int> {1, 2}, 2),
              QStringLiteral("Die letzte Klausel ist nicht mit 0 abgeschlossen."));
}

TEST(SATSolver, EliminationIsLeftOutOnlyBeforeAProblemIsLoaded)
{
    // The first two clauses force 2 whatever 1 is, and the third then forces 3. Variable 1 stays
    // free, so its value is not checked.
    const std::vector<int> literale {1, 2, 0, -1, 2, 0, -2, 3, 0};
    SATSolver solver;
    EXPECT_TRUE(solver.OhneElimination());
    ASSERT_EQ(solver.Klauseln(literale, 3), QString());
    EXPECT_FALSE(solver.OhneElimination()) << "the problem is loaded";
    ASSERT_EQ(solver.Sat(), 10);
    EXPECT_GT(solver.Deref(2), 0);
    EXPECT_GT(solver.Deref(3), 0);
    SATSolver frueh;
    frueh.NeueVariable();
    EXPECT_FALSE(frueh.OhneElimination()) << "a variable was added";
}

TEST(SATSolver, AssumptionsHoldForOneRunOnly)
{
    SATSolver solver;
    ASSERT_EQ(solver.Klauseln(std::vector<int> {1, 2, 0}, 2), QString());
    // Both assumptions together contradict the only clause, "1 2".
    ASSERT_TRUE(solver.Annahme(-1));
    ASSERT_TRUE(solver.Annahme(-2));
    EXPECT_EQ(solver.Sat(), 20);
    // Had -2 survived the last run, this one would give 20 again; with -1 alone, 2 must be true.
    ASSERT_TRUE(solver.Annahme(-1));
    EXPECT_EQ(solver.Sat(), 10);
    EXPECT_GT(solver.Deref(2), 0);
    // Only variables 1 and 2 exist, and 0 is the clause end and no literal.
    EXPECT_FALSE(solver.Annahme(3));
    EXPECT_FALSE(solver.Annahme(0));
}

// n + 1 pigeons in n holes: far too hard to decide before the flag is set.
std::vector<int> Schubfaecher(int n)
{
    std::vector<int> literale;
    // Numbers the pairs from 1 without gaps: for n = 14 from var(0, 0) = 1 to var(14, 13) = 210,
    // which is the 15 * 14 the caller declares.
    const auto var = [n](int taube, int loch) { return taube * n + loch + 1; };
    // One clause per pigeon: it sits in at least one hole.
    for (int t = 0; t <= n; ++t) {
        for (int l = 0; l < n; ++l)
            literale.push_back(var(t, l));
        literale.push_back(0);
    }
    // No hole holds two pigeons; b starts behind a, so each pair is excluded once.
    for (int l = 0; l < n; ++l)
        for (int a = 0; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                literale.insert(literale.end(), {-var(a, l), -var(b, l), 0});
    return literale;
}

TEST(SATSolver, TheStopFlagEndsARunningSearchWithZero)
{
    SATSolver solver;
    ASSERT_EQ(solver.Klauseln(Schubfaecher(14), 15 * 14), QString());
    // Sat() blocks the calling thread, so the flag has to come from another one.
    std::thread stopper([&solver] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        solver.Stoppen();
    });
    // An ASSERT here could return before the join, and destroying a joinable thread ends the
    // program.
    EXPECT_EQ(solver.Sat(), 0);
    stopper.join();
    EXPECT_TRUE(solver.Gestoppt());
    EXPECT_EQ(solver.Deref(1), 0);
}

TEST(SATSolver, AStoppedSolverDoesNotStartAgain)
{
    SATSolver solver;
    ASSERT_EQ(solver.Klauseln(std::vector<int> {1, 0}, 1), QString());
    solver.Stoppen();
    // The problem is trivially satisfiable, so 0 can come only from the flag, which Sat() does not
    // reset.
    EXPECT_EQ(solver.Sat(), 0);
}

// Between two runs clauses and variables may be added; a failed assumption
// names what the proof needed.
TEST(SATSolver, StepsAddClausesAndVariablesAndNameFailedAssumptions)
{
    SATSolver solver;
    // Three variables are declared but 3 occurs in no clause, so assuming it later cannot cause a
    // conflict.
    const int klauseln[] = {1, 2, 0};
    ASSERT_EQ(solver.Klauseln(klauseln, 3), QString());
    EXPECT_EQ(solver.Sat(), 10);
    const int schalter = solver.NeueVariable();
    EXPECT_EQ(schalter, 4);
    // Variable 4 acts as a switch: assumed true it forbids both 1 and 2, against the clause "1 2";
    // left open, the solver can set it false.
    const int mehr[] = {-4, -1, 0, -4, -2, 0};
    EXPECT_EQ(solver.Nachtragen(mehr), QString());
    // Variable 5 was never created, so the clause is refused; the next run still gives 10.
    const int ausserhalb[] = {5, 0};
    EXPECT_FALSE(solver.Nachtragen(ausserhalb).isEmpty());
    EXPECT_EQ(solver.Sat(), 10) << "the switch is not assumed";
    solver.Annahme(3);
    solver.Annahme(schalter);
    EXPECT_EQ(solver.Sat(), 20);
    // Only the assumption the contradiction rests on is named, not 3, which was assumed as well.
    EXPECT_TRUE(solver.Gescheitert(schalter));
    EXPECT_FALSE(solver.Gescheitert(3));
    EXPECT_EQ(solver.Sat(), 10);
    EXPECT_FALSE(solver.Gescheitert(schalter)) << "only after an unsatisfiable run";
}

} // namespace
