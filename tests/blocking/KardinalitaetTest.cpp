/*
 * Checks the cardinality encodings of Codierer against plain counting. The usual path draws input
 * variables, lets a Codierer method add clauses, loads the literals into a SATSolver, fixes the
 * inputs to a bit pattern by assumptions, solves, and compares the result or the output values
 * with std::popcount. A result of 10 means satisfiable, 20 unsatisfiable. One loaded solver serves
 * many patterns, since assumptions last for a single Sat call. Other tests read or count the
 * clauses themselves, so they pin numbering and size as well as meaning.
 */
#include "blocking/Codierer.h"
#include "blocking/SATSolver.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <bit>
#include <random>
#include <utility>
#include <vector>

namespace
{

// A new kind of limit needs a case in Name, in Erlaubt and in the switch of the first test.
enum class Grenze { Hoechstens, Mindestens, Genau };

const char* Name(Grenze grenze)
{
    switch (grenze) {
    case Grenze::Hoechstens: return "hoechstens";
    case Grenze::Mindestens: return "mindestens";
    case Grenze::Genau: return "genau";
    }
    return "";
}

// The reference for the encodings: it judges a limit by the bare number of true inputs. With k = 2
// and three true inputs, at most is false, at least is true and exactly is false.
bool Erlaubt(Grenze grenze, int wahr, int k)
{
    switch (grenze) {
    case Grenze::Hoechstens: return wahr <= k;
    case Grenze::Mindestens: return wahr >= k;
    case Grenze::Genau: return wahr == k;
    }
    return false;
}

// The store's literals with every input fixed by an assumption.
int Loesen(SATSolver& solver, const std::vector<qint64>& eingaben, unsigned belegung)
{
    // Bit i of the pattern gives the sign of input i: pattern 5 (binary 101) over three inputs
    // assumes the first and third true and the second false.
    for (size_t i = 0; i < eingaben.size(); ++i)
        solver.Annahme(static_cast<int>((belegung >> i) & 1 ? eingaben[i] : -eingaben[i]));
    // Solving uses up the assumptions, so the next call can fix another pattern on the same
    // clauses.
    return solver.Sat();
}

bool Wert(const SATSolver& solver, qint64 literal)
{
    // The solver is asked for the variable and the literal's sign is applied afterwards: -7 is
    // true when variable 7 is false. An undetermined value of 0 gives false for either sign.
    const int wert = solver.Deref(static_cast<int>(literal > 0 ? literal : -literal));
    return literal > 0 ? wert > 0 : wert < 0;
}

// Every limit of at most, at least and exactly k over n <= 8 literals admits
// exactly the assignments of the inputs it should, whatever the signs drawn.
TEST(Kardinalitaet, EveryLimitAdmitsExactlyTheAssignmentsItShouldForUpToEightLiterals)
{
    // The fixed seed repeats the same signs in each run. The generator is captured by reference,
    // so successive encoders continue its sequence instead of restarting it.
    std::mt19937_64 zufall(40);
    for (int n = 0; n <= 8; ++n) {
        // k runs one past n: with n = 3 and k = 4, at most admits each pattern, while at least and
        // exactly admit none.
        for (int k = 0; k <= n + 1; ++k) {
            for (const Grenze grenze : {Grenze::Hoechstens, Grenze::Mindestens, Grenze::Genau}) {
                Codierer c([&zufall] { return (zufall() & 1) != 0; });
                std::vector<qint64> eingaben;
                for (int i = 0; i < n; ++i)
                    eingaben.push_back(c.NeueVariable());
                // The assumptions are built from this list later, so a method that changed it
                // would make the test fix the wrong literals.
                const std::vector<qint64> kopie = eingaben;
                switch (grenze) {
                case Grenze::Hoechstens: c.KlauselAtMostGenerisch(eingaben, k); break;
                case Grenze::Mindestens: c.KlauselAtLeastGenerisch(eingaben, k); break;
                case Grenze::Genau: c.KlauselExactlyGenerisch(eingaben, k); break;
                }
                ASSERT_EQ(eingaben, kopie) << "the caller's list stays unchanged";
                SATSolver solver;
                ASSERT_EQ(solver.Klauseln(c.Literale(), static_cast<int>(c.AnzahlVariable())), QString());
                // This gives 256 patterns for n = 8 and one for n = 0, so the empty list is
                // checked too.
                for (unsigned belegung = 0; belegung < (1u << n); ++belegung) {
                    const bool erlaubt = Erlaubt(grenze, std::popcount(belegung), k);
                    // Expecting 20 as well as 10 catches an encoding that is too weak as well as
                    // one that is too strong.
                    ASSERT_EQ(Loesen(solver, eingaben, belegung), erlaubt ? 10 : 20)
                        << Name(grenze) << " " << k << " of " << n << ", assignment " << belegung;
                }
            }
        }
    }
}

TEST(Kardinalitaet, TheSortedListHoldsAtPositionJWhetherMoreThanJInputsAreTrue)
{
    std::mt19937_64 zufall(7);
    for (int n = 0; n <= 8; ++n) {
        Codierer c([&zufall] { return (zufall() & 1) != 0; });
        std::vector<qint64> eingaben;
        for (int i = 0; i < n; ++i)
            eingaben.push_back(c.NeueVariable());
        // The sort works in place, so a copy is sorted and the inputs stay available for the
        // assumptions.
        std::vector<qint64> sortiert = eingaben;
        c.BitonicSort(sortiert);
        // The list is filled up to a power of two: 5 entries become 8, and none become 1. The
        // added positions must read false, since no count reaches them.
        ASSERT_EQ(sortiert.size(), std::bit_ceil(static_cast<size_t>(std::max(n, 1))));
        SATSolver solver;
        ASSERT_EQ(solver.Klauseln(c.Literale(), static_cast<int>(c.AnzahlVariable())), QString());
        for (unsigned belegung = 0; belegung < (1u << n); ++belegung) {
            // Sorting defines outputs and restricts no input, so each pattern stays satisfiable.
            // This solve also supplies the model that Wert reads below.
            ASSERT_EQ(Loesen(solver, eingaben, belegung), 10);
            // For pattern 5 the count is 2, so entries 0 and 1 are true and the later ones false.
            for (size_t j = 0; j < sortiert.size(); ++j)
                ASSERT_EQ(Wert(solver, sortiert[j]), std::popcount(belegung) >= static_cast<int>(j) + 1)
                    << "n " << n << ", assignment " << belegung << ", entry " << j;
        }
    }
}

// Every counter over n <= 8 literals cut at any limit: entry j is true
// exactly when more than j inputs are, whatever the signs drawn.
TEST(Kardinalitaet, ACounterHoldsAtPositionJWhetherMoreThanJInputsAreTrue)
{
    std::mt19937_64 zufall(11);
    for (int n = 0; n <= 8; ++n) {
        for (int grenze = 0; grenze <= n + 1; ++grenze) {
            Codierer c([&zufall] { return (zufall() & 1) != 0; });
            std::vector<qint64> eingaben;
            for (int i = 0; i < n; ++i)
                eingaben.push_back(c.NeueVariable());
            const std::vector<qint64> zaehler = c.Zaehler(eingaben, grenze);
            // Eight inputs cut at 3 give 3 outputs, cut at 9 they give 8; a counter is not filled
            // up as the sorted list is.
            ASSERT_EQ(static_cast<int>(zaehler.size()), std::min(n, grenze));
            SATSolver solver;
            ASSERT_EQ(solver.Klauseln(c.Literale(), static_cast<int>(c.AnzahlVariable())), QString());
            for (unsigned belegung = 0; belegung < (1u << n); ++belegung) {
                ASSERT_EQ(Loesen(solver, eingaben, belegung), 10);
                for (size_t j = 0; j < zaehler.size(); ++j)
                    ASSERT_EQ(Wert(solver, zaehler[j]), std::popcount(belegung) >= static_cast<int>(j) + 1)
                        << "n " << n << ", limit " << grenze << ", assignment " << belegung << ", entry " << j;
            }
            // Entry j can be forced either way only by its inputs.
            for (size_t j = 0; j < zaehler.size(); ++j)
                for (const bool wahr : {false, true}) {
                    // Only one output is fixed now and the solver chooses the inputs, which
                    // exposes clauses that tie the two in one direction only. Entry 1 forced true
                    // must come with at least two true inputs, forced false with at most one.
                    solver.Annahme(static_cast<int>(wahr ? zaehler[j] : -zaehler[j]));
                    ASSERT_EQ(solver.Sat(), 10) << "n " << n << ", entry " << j;
                    int anzahl = 0;
                    for (const qint64 e : eingaben)
                        anzahl += Wert(solver, e) ? 1 : 0;
                    ASSERT_EQ(anzahl >= static_cast<int>(j) + 1, wahr);
                }
        }
    }
}

// The sum of two or three counters (full or cut, as the courses' counters
// are) holds at position j whether their counted numbers add up to more than
// j, both ways, for every cut of the sum.
TEST(Kardinalitaet, TheSumOfCountersHoldsAtPositionJWhetherTheyAddUpToMoreThanJ)
{
    // Each pair is a number of seats and the length its counter is cut to: {4, 2} counts four
    // seats but shows no more than 2.
    const std::vector<std::vector<std::pair<int, int>>> faelle = {
        {{1, 1}, {1, 1}}, {{3, 3}, {2, 2}}, {{4, 2}, {3, 3}}, {{2, 2}, {3, 1}, {2, 2}}, {{1, 1}, {2, 2}, {3, 3}}};
    for (const auto& teile : faelle) {
        // The largest total the cut counters can show, 2 + 3 = 5 for {4, 2}, {3, 3}; the sum has
        // no more outputs than that.
        int gesamt = 0;
        for (const auto& [n, schnitt] : teile)
            gesamt += std::min(n, schnitt);
        for (int grenze = 1; grenze <= gesamt + 1; ++grenze) {
            Codierer c;
            std::vector<qint64> eingaben;
            std::vector<std::vector<qint64>> zaehler;
            for (const auto& [n, schnitt] : teile) {
                std::vector<qint64> sitze;
                for (int i = 0; i < n; ++i)
                    sitze.push_back(c.NeueVariable());
                // Each part gets a contiguous run of pattern bits, the first part the lowest;
                // splitting the pattern below relies on this order.
                eingaben.insert(eingaben.end(), sitze.begin(), sitze.end());
                zaehler.push_back(c.Zaehler(sitze, schnitt));
            }
            const std::vector<qint64> summe = c.Summe(zaehler, grenze);
            ASSERT_EQ(static_cast<int>(summe.size()), std::min(gesamt, grenze));
            SATSolver solver;
            ASSERT_EQ(solver.Klauseln(c.Literale(), static_cast<int>(c.AnzahlVariable())), QString());
            for (unsigned belegung = 0; belegung < (1u << eingaben.size()); ++belegung) {
                int gezaehlt = 0;
                unsigned rest = belegung;
                for (const auto& [n, schnitt] : teile) {
                    // The mask takes the part's bits and the shift drops them. For {4, 2}, {3, 3}
                    // and pattern 55 (binary 0110111) the parts have 3 and 2 true seats; the first
                    // is cut to 2, so the total is 4.
                    gezaehlt += std::min(std::popcount(rest & ((1u << n) - 1)), schnitt);
                    rest >>= n;
                }
                ASSERT_EQ(Loesen(solver, eingaben, belegung), 10);
                for (size_t j = 0; j < summe.size(); ++j)
                    ASSERT_EQ(Wert(solver, summe[j]), gezaehlt >= static_cast<int>(j) + 1)
                        << "limit " << grenze << ", assignment " << belegung << ", entry " << j;
            }
        }
    }
}

// An at-most limit under a switch holds exactly while the switch is assumed.
TEST(Kardinalitaet, ASwitchedAtMostLimitHoldsOnlyUnderItsSwitch)
{
    for (int n = 0; n <= 7; ++n) {
        // No pattern meets k = -1, so the assumed switch must then give 20 even with every input
        // false.
        for (int k = -1; k <= n; ++k) {
            Codierer c;
            std::vector<qint64> eingaben;
            for (int i = 0; i < n; ++i)
                eingaben.push_back(c.NeueVariable());
            const qint64 schalter = c.NeuerSchalter(Vorgabe::Umwahlen, k);
            c.KlauselAtMostBedingt(eingaben, k, schalter);
            SATSolver solver;
            ASSERT_EQ(solver.Klauseln(c.Literale(), static_cast<int>(c.AnzahlVariable())), QString());
            for (unsigned belegung = 0; belegung < (1u << n); ++belegung) {
                // The switch is left open here, so the solver is free to turn it off.
                ASSERT_EQ(Loesen(solver, eingaben, belegung), 10) << "switched off";
                // This assumption joins those Loesen adds and applies to the same Sat call. It
                // does not outlast that call, so it is repeated for each pattern.
                solver.Annahme(static_cast<int>(schalter));
                ASSERT_EQ(Loesen(solver, eingaben, belegung), std::popcount(belegung) <= k ? 10 : 20)
                    << "at most " << k << " of " << n << ", assignment " << belegung;
            }
        }
    }
}

// The size range of two or three courses over at most eight seats in all:
// under its limit d exactly the seatings whose largest and smallest course
// differ by at most d are allowed, for counters of full length and for
// counters cut below a course size (as under a general maximum, with the
// seatings beyond it forbidden).
TEST(Kardinalitaet, TheSizeRangeAllowsExactlyTheSeatingsWithinTheDifference)
{
    const std::vector<std::vector<int>> aufteilungen = {{1, 1}, {2, 3}, {4, 4}, {3, 3, 2}, {1, 2, 3}, {2, 2, 2}};
    for (const auto& plaetze : aufteilungen) {
        for (int schnitt = 0; schnitt <= 1; ++schnitt) {
            for (int d = 0; d <= 4; ++d) {
                Codierer c;
                std::vector<qint64> eingaben;
                std::vector<std::vector<qint64>> zaehler;
                std::vector<int> laengen;
                for (const int n : plaetze) {
                    std::vector<qint64> sitze;
                    for (int i = 0; i < n; ++i)
                        sitze.push_back(c.NeueVariable());
                    eingaben.insert(eingaben.end(), sitze.begin(), sitze.end());
                    // A cut of 1 drops the last output: three seats give a counter of length 2,
                    // one seat an empty one.
                    const int grenze = std::max(n - schnitt, 0);
                    laengen.push_back(grenze);
                    zaehler.push_back(c.Zaehler(sitze, grenze));
                }
                const qint64 schalter = c.NeuerSchalter(Vorgabe::Differenz, d);
                c.KlauselSpanne(c.NeueSpanne(zaehler), d, schalter);
                SATSolver solver;
                ASSERT_EQ(solver.Klauseln(c.Literale(), static_cast<int>(c.AnzahlVariable())), QString());
                for (unsigned belegung = 0; belegung < (1u << eingaben.size()); ++belegung) {
                    // No course here has more than 4 seats, so the first one replaces this start
                    // value.
                    int kleinste = 99;
                    int groesste = 0;
                    bool abgeschnitten = false;
                    unsigned rest = belegung;
                    for (size_t k = 0; k < plaetze.size(); ++k) {
                        const int groesse = std::popcount(rest & ((1u << plaetze[k]) - 1));
                        rest >>= plaetze[k];
                        // A full cut counter cannot tell its length from a larger size: with three
                        // seats cut to 2, sizes 2 and 3 look alike and both are left out. The test
                        // for more than 0 keeps the empty one-seat course, whose counter has
                        // length 0.
                        abgeschnitten = abgeschnitten || (schnitt > 0 && groesse >= laengen[k] && groesse > 0);
                        kleinste = std::min(kleinste, groesse);
                        groesste = std::max(groesste, groesse);
                    }
                    // A cut counter stands for a maximum below its length.
                    if (abgeschnitten)
                        continue;
                    // Holds for the next solve only. Sizes 0 and 2 under d = 1 give 20 here and 10
                    // in the second solve without the switch.
                    solver.Annahme(static_cast<int>(schalter));
                    ASSERT_EQ(Loesen(solver, eingaben, belegung), groesste - kleinste <= d ? 10 : 20)
                        << "difference " << d << ", cut " << schnitt << ", assignment " << belegung;
                    ASSERT_EQ(Loesen(solver, eingaben, belegung), 10) << "switched off";
                }
            }
        }
    }
}

TEST(Kardinalitaet, NetworksHaveTheirComparatorCountsWithTwoVariablesAndSixClausesEach)
{
    // A list filled up to m = 2^p entries takes p(p+1)/2 stages of m/2 comparators: 6 * 4 = 24 for
    // m = 8. Five entries cost the same as eight.
    const std::pair<int, int> groessen[] = {{0, 0},  {1, 0},  {2, 1},   {3, 6},   {4, 6},
                                            {5, 24}, {8, 24}, {16, 80}, {32, 240}};
    for (const auto& [n, vergleicher] : groessen) {
        Codierer c([] { return false; });
        std::vector<qint64> liste;
        for (int i = 0; i < n; ++i)
            liste.push_back(c.NeueVariable());
        // Taken after the inputs are drawn, so the differences cover the network alone. Their
        // exact match also shows that filling up adds no variable or clause.
        const qint64 variablen = c.AnzahlVariable();
        const qint64 klauseln = c.MaxKlausel();
        c.BitonicSort(liste);
        EXPECT_EQ(c.AnzahlVariable() - variablen, 2 * vergleicher) << n;
        EXPECT_EQ(c.MaxKlausel() - klauseln, 6 * vergleicher) << n;
    }
}

// Follows the network through its clauses: the third clause of a comparator
// is (x, y, -or), so its first two literals name the entries compared.
TEST(Kardinalitaet, TheComparatorsOfEightEntriesRunInTheirStageOrder)
{
    Codierer c([] { return false; });
    std::vector<qint64> liste;
    for (int i = 0; i < 8; ++i)
        liste.push_back(c.NeueVariable());
    // Holds the literal now at each position and is updated after each comparator, so that the
    // next one's literals can be found in it.
    std::vector<qint64> stand = liste;
    const qint64 anfang = c.MaxKlausel() + 1;
    c.BitonicSort(liste);
    std::vector<std::pair<int, int>> paare;
    // Offsets 2 and 5 are the third and sixth of a comparator's six clauses, the ones that name
    // both inputs and one output.
    for (qint64 v = 0; v < 24; ++v) {
        const QStringList oder = c.ZeigeKlausel(anfang + 6 * v + 2).split(' ');
        const QStringList und = c.ZeigeKlausel(anfang + 6 * v + 5).split(' ');
        const auto stelle = [&stand](qint64 literal) {
            return static_cast<int>(std::find(stand.begin(), stand.end(), literal) - stand.begin());
        };
        const int i = stelle(oder[0].toLongLong());
        const int j = stelle(oder[1].toLongLong());
        paare.emplace_back(i, j);
        // The third literal is the negated or, hence the sign change. The or goes to the first
        // position and the and to the second, which moves true values to the front.
        stand[static_cast<size_t>(i)] = -oder[2].toLongLong();
        stand[static_cast<size_t>(j)] = und[2].toLongLong();
    }
    // Six stages of four pairs, each with the smaller position first.
    const std::vector<std::pair<int, int>> erwartet {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 3}, {1, 2}, {4, 7}, {5, 6},
                                                     {0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 7}, {1, 6}, {2, 5}, {3, 4},
                                                     {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
    EXPECT_EQ(paare, erwartet);
    EXPECT_EQ(stand, liste);
}

TEST(Kardinalitaet, SmallListsTakeTheirShortEncodings)
{
    Codierer c([] { return false; });
    const qint64 a = c.NeueVariable();
    const qint64 b = c.NeueVariable();
    // Runs one step and returns the text of just the clauses it added, found by the clause numbers
    // before and after. Each text ends in 0.
    const auto neu = [&c](auto schritt) {
        const qint64 vorher = c.MaxKlausel();
        schritt();
        QStringList zeilen;
        for (qint64 i = vorher + 1; i <= c.MaxKlausel(); ++i)
            zeilen << c.ZeigeKlausel(i);
        return zeilen;
    };
    // The steps share one encoder, so their order matters: a and b are variables 2 and 3, the
    // at-most-one takes 4 and the at-least-one 5. A step inserted between them can shift these
    // numbers.
    EXPECT_EQ(neu([&] { c.KlauselAtMostOne({}); }), QStringList());
    EXPECT_EQ(neu([&] { c.KlauselAtMostOne({a}); }), QStringList());
    // The first clause forbids the pair; the other three make variable 4 the or of both.
    EXPECT_EQ(neu([&] { c.KlauselAtMostOne({a, b}); }), (QStringList {"-2 -3 0", "-2 4 0", "-3 4 0", "2 3 -4 0"}));
    EXPECT_EQ(neu([&] { c.KlauselExactlyOne({a}); }), QStringList {"2 0"});
    EXPECT_EQ(neu([&] { c.KlauselAtLeastOne({a, b}); }), (QStringList {"-2 5 0", "-3 5 0", "2 3 -5 0", "5 0"}));
    EXPECT_EQ(neu([&] { c.KlauselAtMostGenerisch({a, b}, 2); }), QStringList());
    EXPECT_EQ(neu([&] { c.KlauselAtMostGenerisch({a, b}, 0); }), (QStringList {"-2 0", "-3 0"}));
    EXPECT_EQ(neu([&] { c.KlauselAtLeastGenerisch({a, b}, 2); }), (QStringList {"2 0", "3 0"}));
    EXPECT_EQ(neu([&] { c.KlauselExactlyGenerisch({}, 0); }), QStringList());
    // The unit clause -1 makes the clause set unsatisfiable, as the first test confirms for n = 0
    // and k = 1.
    EXPECT_EQ(neu([&] { c.KlauselExactlyGenerisch({}, 1); }), QStringList {"-1 0"});
}

TEST(Kardinalitaet, AnEmptyExactlyOneIsUnsatisfiable)
{
    Codierer c;
    // Unlike an empty at-most-one, which adds nothing, this demand cannot be met and must not be
    // dropped silently.
    c.KlauselExactlyOne({});
    SATSolver solver;
    EXPECT_EQ(c.Loesen(solver), 20);
    EXPECT_FALSE(c.IstGeloest());
}

// The k-limits count only up to k + 1: five literals under at most two take
// a counter of three outputs (10 variables, 36 clauses) and forbid its last
// output; a bitonic network would fill up to eight and take 48 and 144.
TEST(Kardinalitaet, LimitsOfTwoAndMoreCountOnlyUpToTheLimit)
{
    Codierer c;
    std::vector<qint64> liste;
    for (int i = 0; i < 5; ++i)
        liste.push_back(c.NeueVariable());
    const qint64 klauseln = c.MaxKlausel();
    c.KlauselAtMostGenerisch(liste, 2);
    // Six variables exist before the limit: the five inputs and variable 1, which precedes them.
    EXPECT_EQ(c.AnzahlVariable(), 6 + 10);
    EXPECT_EQ(c.MaxKlausel() - klauseln, 36 + 1);

    Codierer drei;
    std::vector<qint64> kurz {drei.NeueVariable(), drei.NeueVariable(), drei.NeueVariable()};
    const qint64 vorher = drei.MaxKlausel();
    drei.KlauselExactlyGenerisch(kurz, 3);
    EXPECT_EQ(drei.MaxKlausel() - vorher, 16 + 3) << "a counter of three, all three outputs true";

    // A course of 150 subject students counted to 30 needs a fraction of the
    // 9,216 variables and 27,648 clauses of the network over 256 entries.
    Codierer gross;
    std::vector<qint64> sitze;
    for (int i = 0; i < 150; ++i)
        sitze.push_back(gross.NeueVariable());
    const qint64 variablen = gross.AnzahlVariable();
    const qint64 anfang = gross.MaxKlausel();
    EXPECT_EQ(gross.Zaehler(sitze, 30).size(), 30u);
    // Upper bounds instead of exact counts, so the encoding may change as long as it stays far
    // below the network.
    EXPECT_LT(gross.AnzahlVariable() - variablen, 1200);
    EXPECT_LT(gross.MaxKlausel() - anfang, 20000);
}

} // namespace
