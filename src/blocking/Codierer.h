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

// The clause store of the SAT route of course blocking. It hands out the
// variables 1, 2, ... each with a random sign, keeps the clauses as literals
// and builds their DIMACS text only when asked. After a run it holds the
// model, read with IsTrue.
//
// The signs change only the text and with it the solver's course, never the
// meaning: every caller keeps the literal it was handed. Tests inject a
// source of signs to get reproducible texts.
class Codierer
{
public:
    // Answers true when the next variable is to be handed out negative.
    using Vorzeichenquelle = std::function<bool()>;

    // Signs from the program's shared random generator.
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
    // Fills the list with varFALSE up to a power of two and replaces it by
    // its sorted list: entry j is true exactly when at least j + 1 of the
    // inputs are true.
    void BitonicSort(std::vector<qint64>& liste);

    // The clause at index i (from 0) as DIMACS line, without line end.
    QString ZeigeKlausel(qint64 i) const;
    qint64 MaxKlausel() const { return zKlauselzahl - 1; }
    qint64 AnzahlVariable() const { return zVars; }
    // All clause lines joined by line ends, none after the last.
    QString ZeigeAlleKlauseln() const;
    // The same lines as bytes (the text is plain ASCII).
    QByteArray KlauselText() const;
    // The whole problem: the header "p cnf V C", a line end and the clauses.
    QByteArray DIMACS() const;
    // The clauses as literals, each clause ended by 0.
    std::span<const int> Literale() const { return zLiterale; }

    void LoesungGefunden();
    void ErgebnisEintragen(qint64 i, qint64 wert);
    bool IsTrue(qint64 literal) const;
    bool IstGeloest() const { return zIstGeloest; }

    // Hands the clauses to the solver as literals, runs it and, when it finds
    // a model, writes the model in. Returns the solver's answer (10, 20, 0);
    // a refusal of the solver gives 0 and its message.
    int Loesen(SATSolver& solver, QString* meldung = nullptr);

    qint64 varTRUE() const { return zVarTRUE; }
    qint64 varFALSE() const { return -zVarTRUE; }

private:
    void Anhaengen(qint64 literal);
    void KlauselEnde();

    void KlauselAtLeastNetwork(const std::vector<qint64>& liste, qint64 k);
    void KlauselAtMostNetwork(const std::vector<qint64>& liste, qint64 k);
    void KlauselExactlyNetwork(const std::vector<qint64>& liste, qint64 k);
    void FillFalseUntilPowerTwo(std::vector<qint64>& liste);
    void BitonicSortPowerTwo(std::vector<qint64>& liste);
    void BitonicSortSpiral(std::vector<qint64>& liste, size_t block);
    void BitonicSortDifference(std::vector<qint64>& liste, size_t block);
    void BitonicComparator(std::vector<qint64>& liste, size_t i, size_t j);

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
};
