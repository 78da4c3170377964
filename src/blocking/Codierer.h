#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

class SATSolver;

// Raised when a clause set would outgrow the solver's literal range (variables
// and clauses are counted in int). The SAT model checks its sizes before it
// builds anything, so this only guards against callers that do not.
class KodierungZuGross : public std::runtime_error
{
public:
    explicit KodierungZuGross(const QString& meldung);
    QString Meldung() const { return QString::fromUtf8(what()); }
};

// The limits of a blocking problem that are switched on by an assumption
// rather than held as plain clauses, so that a run can solve without one of
// them first and tell which of them leave no solution. Verschachtelung is no
// limit of the user's but the rule that courses meeting in a block are
// nested, switched so that a run can start from a blocking that does not
// nest and name the rule when it leaves no solution.
enum class Vorgabe { Umwahlen, Hoechstzahl, Kurshoechstzahl, Differenz, Verschachtelung };

// A switched limit: its clauses all hold -literal, so they count only while
// the literal is assumed true. wert is the limit's value, for the messages.
struct Schalter
{
    Vorgabe art = Vorgabe::Umwahlen;
    qint64 literal = 0;
    qint64 wert = 0;
};

// The size range of the parallel courses of one course group: the counter
// of every course (entry t true exactly when the course holds more than t
// students, up to the counter's length) and two unary numbers, the upper
// bound oben and the lower bound unten (entry t: the bound is more than t),
// with every course's size at most oben and at least unten. A limit on the
// difference of the sizes is then a limit on oben - unten.
struct Spanne
{
    std::vector<std::vector<qint64>> kurse;
    std::vector<qint64> oben;
    std::vector<qint64> unten;

    // The clauses that keep oben - unten at most d, each ended by 0 and each
    // holding -schalter unless schalter is 0.
    std::vector<int> Klauseln(qint64 d, qint64 schalter) const;
};

// The parallel courses of one course group that count for the course
// difference (two or more, none with a maximum of its own), each as the
// seat literals of its students. Every such group has one, also where the
// size range of the group needs no clauses (see Spanne).
struct Parallelkurse
{
    std::vector<std::vector<qint64>> sitze;
};

// The course difference of a blocking: the largest difference between the
// largest and the smallest parallel course of any group, with a seat given
// as the truth of its literal. The solver's models and the start are
// measured by it alike, so that a run compares like with like.
qint64 Kursdifferenz(const std::vector<Parallelkurse>& gruppen, const std::function<bool(qint64)>& wahr);

// A blocking made elsewhere (the heuristic's) that a run starts from. Bloecke
// are the literals of its courses' blocks (every course-block variable, true
// or false), assumed in the run's first solve; Modell gives the problem's
// variables (index 1 to the store's count) the values of its blocks,
// students and course changes, and is the run's best result until the run
// finds a better one. Differenz is its size difference, Umwahlen the number
// of its students who must change, and Zulaessig tells whether it meets
// every limit but the difference. Wechsel are the change literals of the
// students (true: he must change), so that a run can count a model's
// changes against the start's.
struct Startbelegung
{
    std::vector<int> Bloecke;
    std::vector<int> Wechsel;
    std::vector<char> Modell;
    qint64 Differenz = 0;
    qint64 Umwahlen = 0;
    bool Zulaessig = false;

    bool Leer() const { return Modell.empty(); }
};

// The clause store of the SAT route of course blocking. It hands out the
// variables 1, 2, ..., keeps the clauses as literals and builds their DIMACS
// text only when asked. After a run it holds the model, read with IsTrue.
//
// The store also keeps the switched limits, the size ranges and the
// parallel courses of its problem (see Schalter, Spanne and Parallelkurse),
// which a run needs to solve in steps and to measure its models.
//
// Every variable is handed out positive, so the same problem gives the same
// clauses and the same solver run every time. Tests may inject a source of
// signs to check that the meaning does not depend on them: every caller
// keeps the literal it was handed.
class Codierer
{
public:
    // Answers true when the next variable is to be handed out negative.
    using Vorzeichenquelle = std::function<bool()>;

    Codierer();
    explicit Codierer(Vorzeichenquelle negativ);

    // The greatest number of variables and of clauses a store can hold: the
    // solver counts both in int.
    static constexpr qint64 Hoechstzahl = 2147483647;
    // Throws KodierungZuGross when that many further variables and clauses
    // would take the store past Hoechstzahl.
    void UmfangPruefen(qint64 variablen, qint64 klauseln) const;

    qint64 NeueVariable();
    void Klausel(qint64 a);
    void Klausel(qint64 a, qint64 b);
    void Klausel(qint64 a, qint64 b, qint64 c);
    // A clause of the given literals; entries 0 are left out.
    void Klausel(const std::vector<qint64>& literale);
    // Not both a and b.
    void KlauselNichtBeideWahr(qint64 a, qint64 b);
    // a equals b.
    void KlauselEqual(qint64 a, qint64 b);
    // A new literal that is true exactly when a or b (NeueVariableOR), or a and
    // b (NeueVariableAND), is true; both directions are encoded.
    qint64 NeueVariableOR(qint64 a, qint64 b);
    qint64 NeueVariableAND(qint64 a, qint64 b);

    // Limits on how many literals of a list are true (the list is not changed).
    void KlauselAtMostOne(const std::vector<qint64>& liste);
    void KlauselExactlyOne(const std::vector<qint64>& liste);
    void KlauselAtLeastOne(const std::vector<qint64>& liste);
    void KlauselAtMostGenerisch(const std::vector<qint64>& liste, qint64 k);
    void KlauselExactlyGenerisch(const std::vector<qint64>& liste, qint64 k);
    void KlauselAtLeastGenerisch(const std::vector<qint64>& liste, qint64 k);
    // At most k literals are true while schalter is (always, for 0).
    void KlauselAtMostBedingt(const std::vector<qint64>& liste, qint64 k, qint64 schalter);
    // Fills the list with varFALSE up to a power of two and replaces it by
    // its sorted list: entry j is true exactly when at least j + 1 of the
    // inputs are true.
    void BitonicSort(std::vector<qint64>& liste);
    // A counter of the list cut at grenze (a totalizer): min(n, grenze)
    // literals, entry j true exactly when at least j + 1 of the inputs are
    // true (one input is its own counter). Its size follows n and grenze:
    // about n log n variables and n grenze clauses, not a network over the
    // list filled up to a power of two.
    std::vector<qint64> Zaehler(const std::vector<qint64>& liste, qint64 grenze);
    // The counter of the sum of several counters (each exact up to its
    // length, as Zaehler gives them), cut at grenze: entry j true exactly
    // when the counted numbers add up to at least j + 1.
    std::vector<qint64> Summe(const std::vector<std::vector<qint64>>& zaehler, qint64 grenze);

    // A new variable that switches a limit on (see Schalter).
    qint64 NeuerSchalter(Vorgabe art, qint64 wert);
    const std::vector<Schalter>& AlleSchalter() const { return zSchalter; }
    // The size range over the given course counters, with the clauses that
    // tie the courses to its bounds; the store keeps it.
    const Spanne& NeueSpanne(const std::vector<std::vector<qint64>>& zaehler);
    const std::vector<Spanne>& Spannen() const { return zSpannen; }
    // Adds the clauses of Spanne::Klauseln.
    void KlauselSpanne(const Spanne& spanne, qint64 d, qint64 schalter);
    // The parallel courses of a group, for the course difference.
    void NeueParallelkurse(Parallelkurse kurse) { zParallelkurse.push_back(std::move(kurse)); }
    const std::vector<Parallelkurse>& AlleParallelkurse() const { return zParallelkurse; }

    // The blocking a run starts from (none until one is set).
    void StartSetzen(Startbelegung start) { zStart = std::move(start); }
    const Startbelegung& Start() const { return zStart; }

    // The clause at index i (from 0) as DIMACS line, without line end.
    QString ZeigeKlausel(qint64 i) const;
    qint64 MaxKlausel() const { return zKlauselzahl - 1; }
    qint64 AnzahlVariable() const { return zVars; }
    // All clause lines joined by line ends, none after the last.
    QString ZeigeAlleKlauseln() const;
    // The same lines as bytes (the text is plain ASCII).
    QByteArray KlauselText() const;
    // The whole problem: the header "p cnf V C", a line end and the clauses,
    // after them the unit clause of every switch, so that the text holds
    // every limit.
    QByteArray DIMACS() const;
    // The clauses as literals, each clause ended by 0.
    std::span<const int> Literale() const { return zLiterale; }

    void LoesungGefunden();
    void ErgebnisEintragen(qint64 i, qint64 wert);
    bool IsTrue(qint64 literal) const;
    bool IstGeloest() const { return zIstGeloest; }

    // Hands the clauses to the solver as literals, solves in the steps of a
    // run (SATAufgabe::Loesen) and, when it finds a model that meets every
    // limit, writes the model in. Returns the answer (10, 20, 0); a refusal
    // of the solver gives 0 and its message.
    int Loesen(SATSolver& solver, QString* meldung = nullptr);

    qint64 varTRUE() const { return zVarTRUE; }
    qint64 varFALSE() const { return -zVarTRUE; }

private:
    void Anhaengen(qint64 literal);
    void KlauselEnde();

    void KlauselAtLeastZaehler(const std::vector<qint64>& liste, qint64 k);
    void KlauselAtMostZaehler(const std::vector<qint64>& liste, qint64 k);
    void KlauselExactlyZaehler(const std::vector<qint64>& liste, qint64 k);
    void FillFalseUntilPowerTwo(std::vector<qint64>& liste);
    void BitonicSortPowerTwo(std::vector<qint64>& liste);
    void BitonicSortSpiral(std::vector<qint64>& liste, size_t block);
    void BitonicSortDifference(std::vector<qint64>& liste, size_t block);
    void BitonicComparator(std::vector<qint64>& liste, size_t i, size_t j);
    std::vector<qint64> Zusammenzaehlen(const std::vector<qint64>& a, const std::vector<qint64>& b, size_t grenze);

    Vorzeichenquelle zNegativ;
    qint64 zVars = 0;
    qint64 zKlauselzahl = 0;
    // The clauses one after another, each ended by 0.
    std::vector<int> zLiterale;
    // Where each clause starts in zLiterale; built on the first ZeigeKlausel.
    mutable std::vector<qint64> zAnfang;
    qint64 zVarTRUE = 0;
    bool zIstGeloest = false;
    // Index = variable number; index 0 stands for no variable.
    std::vector<char> zErgebnis;
    std::vector<Schalter> zSchalter;
    std::vector<Spanne> zSpannen;
    std::vector<Parallelkurse> zParallelkurse;
    Startbelegung zStart;
};
