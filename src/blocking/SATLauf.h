#pragma once

#include "blocking/Codierer.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QThread;
class SATSolver;
struct SATErgebnis;

// The problem a solver run works on, copied out of the clause store (or
// given as DIMACS text) before the run starts: the run never touches the
// store, so the store may change or go while the solver works.
struct SATAufgabe
{
    // The clauses as literals, each clause ended by 0, over 1 to MaxVar.
    std::vector<int> Literale;
    int MaxVar = 0;
    // Used instead of the literals when AlsText is set.
    QByteArray Text;
    bool AlsText = false;
    // The switched limits, the size ranges and the parallel courses of the
    // store (none for a text); the parallel courses measure the difference.
    std::vector<Schalter> Vorgaben;
    std::vector<Spanne> Spannen;
    std::vector<Parallelkurse> Gruppen;
    // The blocking the run starts from; empty for none.
    Startbelegung Start;

    static SATAufgabe AusCodierer(const Codierer& codierer);
    static SATAufgabe AusText(const QByteArray& text);

    // Called after every step that found a better blocking, with the size
    // difference it reached; from the thread that solves.
    using Fortschritt = std::function<void(qint64 differenz)>;

    // The conflicts the first try at the difference limit may take before a
    // step halfway there is tried.
    qint64 Anfangskonflikte = 20000;
    // With a start: the solver set for problems expected to have a model
    // (SATSolver::Modellsuche). Off: on the benchmark's year groups the
    // default settings solve the first step several times faster.
    bool StartModellsuche = false;

    // Solves in steps on a fresh solver. With a start, its model is the best
    // result from the beginning (reported at once), and a first step comes
    // before the others:
    // 0. the start's course blocks assumed, with every limit switched on
    //    but the nesting of courses that meet (a start made elsewhere need
    //    not nest): a model is the result (the start instead, where it
    //    meets every limit with a smaller difference; its model then reads
    //    back as the start's blocking but need not meet the clauses, see
    //    BestesIstStart); a refusal drops the assumptions
    //    and the run goes on on the same solver, keeping what it learnt.
    // Then, as without a start:
    // 1. every limit but the difference switched on: no model means the
    //    limits that took part in the proof are named (Verletzt);
    // 2. the difference limit itself, with a budget of conflicts; while
    //    that stalls, a step halfway between the best difference so far and
    //    the limit is added under a switch of its own, each model kept as
    //    the best so far, and the budget doubles;
    // 3. a proof that the limit (or a step above it) has no model ends the
    //    run naming the limits of the proof, after halving down to the best
    //    difference that can be reached.
    // The answer is 10 only for a model (or a start) that meets every
    // limit, and the start beats a model of no smaller difference. A model of
    // steps 1 to 3 replaces a start that meets every limit but the
    // difference only with a smaller difference, so that the best result is
    // never worse than the start.
    SATErgebnis Loesen(SATSolver& solver, const Fortschritt& fortschritt = {}) const;
};

// What a finished run hands back: the solver's answer (10 satisfiable,
// 20 unsatisfiable, 0 undecided or stopped), its refusal message (then the
// answer is 0 and the solver was never started) and, for 10, the model:
// Modell[i] is 1 when variable i (1 to MaxVar) is true, 0 otherwise.
struct SATErgebnis
{
    int Antwort = 0;
    QString Meldung;
    std::vector<char> Modell;
    // For 20: the switched limits that took part in the proof, in the
    // order of the store's switches. Empty when the problem has no model
    // whatever its limits (pinned courses and blocks, blocks per course).
    std::vector<Schalter> Verletzt;
    // The best model that meets every limit but the difference (or the
    // start's, see BestesIstStart), and its size difference (-1: none
    // found); for 10 the final one.
    std::vector<char> Bestes;
    qint64 Differenz = -1;
    // True while Bestes is the start's model (SATAufgabe::Start).
    bool BestesIstStart = false;

    // The difference limit of the problem, -1 for none.
    static qint64 Zieldifferenz(const std::vector<Schalter>& vorgaben);

    // For answer 10: marks the store solved and records the model in it;
    // every other answer leaves the store as it was.
    void Eintragen(Codierer& codierer) const;
    // The best model (Bestes) into the store, for a run the user ended.
    void BestesEintragen(Codierer& codierer) const;
};
Q_DECLARE_METATYPE(SATErgebnis)

// One solver run in a worker thread of its own, so the event loop keeps
// running while the solver works. The thread owns the copy of the problem
// and the solver; the result is complete before the thread ends and reaches
// the owner's thread as Fertig, through the event loop.
//
// While it runs, Fortschritt reports every better size difference reached.
// Abbrechen sets the solver's stop flag and waits for the thread; after it
// no Fertig and no Fortschritt is sent, also not one that was already on its
// way, and Ergebnis holds what the stopped run reached (answer 0, and the
// best model so far if there is one). Destroying a running run does the
// same.
class SATLauf : public QObject
{
    Q_OBJECT
public:
    explicit SATLauf(SATAufgabe aufgabe, QObject* parent = nullptr);
    ~SATLauf() override;

    // Starts the run once; further calls do nothing. The solver is created
    // here, not before.
    void Starten();
    void Abbrechen();
    bool Gestartet() const { return zSolver != nullptr; }
    bool Laeuft() const;
    bool Abgebrochen() const { return zAbgebrochen; }
    // After Fertig or Abbrechen: what the run reached.
    const SATErgebnis& Ergebnis() const { return zErgebnis; }

signals:
    void Fertig(const SATErgebnis& ergebnis);
    void Fortschritt(qint64 differenz);

private:
    void Beendet();

    SATAufgabe zAufgabe;
    std::unique_ptr<SATSolver> zSolver;
    QThread* zThread = nullptr;
    // Written by the worker only; read after the thread has ended.
    SATErgebnis zErgebnis;
    bool zAbgebrochen = false;
    bool zGemeldet = false;
};
