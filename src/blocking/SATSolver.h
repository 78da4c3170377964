#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <span>

namespace CaDiCaL
{
class Solver;
}

// Our wrapper over the CaDiCaL solver: one instance loads one problem and
// solves it once or in steps, with assumptions and added clauses between
// the steps.
// The problem arrives either as DIMACS CNF text (ParseString, for exports and
// tests) or as a flat list of literals (Klauseln, the way the blocking run
// hands its clause store over without building the text). Both check the
// whole input before the solver sees any of it, so a refused input leaves the
// solver empty.
//
// Stoppen may be called from another thread while Sat runs; the solver polls
// the flag and Sat then returns 0.
class SATSolver
{
public:
    // The least number of conflicts between two restarts of the search.
    static constexpr int Neustartabstand = 50;

    SATSolver();
    ~SATSolver();
    SATSolver(const SATSolver&) = delete;
    SATSolver& operator=(const SATSolver&) = delete;

    // Loads a DIMACS CNF text: comment lines ("c ..."), the header
    // "p cnf V C", then C clauses of literals ended by 0. The header's counts,
    // every literal against V and the clause count are checked. Returns the
    // empty text when the problem was loaded, otherwise a German message.
    QString ParseString(QByteArrayView text);
    QString ParseString(const QString& text);

    // Before a problem is loaded: the solver leaves out its bounded variable
    // elimination (it keeps every variable it is given). False, and nothing
    // changed, once a problem is loaded or a variable was added.
    bool OhneElimination();
    // Before a problem is loaded: the solver's settings for problems that are
    // expected to have a model (a more stable search), with the restart
    // interval kept. False, and nothing changed, once a problem is loaded.
    bool Modellsuche();

    // Loads clauses given as literals, each clause ended by 0, over the
    // variables 1 to maxVar. Returns the empty text or a German message.
    QString Klauseln(std::span<const int> literale, int maxVar);

    // Adds clauses to the loaded problem, over 1 to MaxVar as it is now;
    // checked like Klauseln. Returns the empty text or a German message.
    QString Nachtragen(std::span<const int> literale);
    // A variable beyond those of the loaded problem (MaxVar grows by one).
    int NeueVariable();

    // Assumes the literal for the next Sat only (a variable from 1 to MaxVar);
    // false for a literal outside that range.
    bool Annahme(int literal);
    // 10 satisfiable, 20 unsatisfiable, 0 when stopped or undecided. May be
    // called again, with other assumptions, on the same clauses. With a
    // positive konflikte the search gives up undecided (0) after that many
    // conflicts; what it learnt stays for the next call.
    int Sat(qint64 konflikte = 0);
    // The highest variable of the loaded problem.
    int MaxVar() const { return zMaxVar; }
    // After Sat gave 10: positive when variable i is true in the model,
    // negative when false; 0 outside 1 to MaxVar or without a model.
    int Deref(int i) const;
    // After Sat gave 20 under assumptions: true when the assumption of the
    // literal took part in the proof (the problem with only the assumptions
    // so marked is still unsatisfiable).
    bool Gescheitert(int literal) const;

    void Stoppen() { zStopp.store(true, std::memory_order_relaxed); }
    bool Gestoppt() const { return zStopp.load(std::memory_order_relaxed); }

private:
    class Abbruch;
    QString Laden(std::span<const int> literale, int maxVar);
    static QString Pruefen(std::span<const int> literale, int maxVar);

    std::unique_ptr<CaDiCaL::Solver> zSolver;
    std::unique_ptr<Abbruch> zAbbruch;
    std::atomic<bool> zStopp {false};
    int zMaxVar = 0;
    int zErgebnis = 0;
    bool zGeladen = false;
};
