#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Codierer;
class QThread;
class SATSolver;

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

    static SATAufgabe AusCodierer(const Codierer& codierer);
    static SATAufgabe AusText(const QByteArray& text);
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

    // For answer 10: marks the store solved and records the model in it;
    // every other answer leaves the store as it was.
    void Eintragen(Codierer& codierer) const;
};
Q_DECLARE_METATYPE(SATErgebnis)

// One solver run in a worker thread of its own, so the event loop keeps
// running while the solver works. The thread owns the copy of the problem
// and the solver; the result is complete before the thread ends and reaches
// the owner's thread as Fertig, through the event loop.
//
// Abbrechen sets the solver's stop flag and waits for the thread; after it
// no Fertig is sent, also not one that was already on its way. Destroying a
// running run does the same.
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

signals:
    void Fertig(const SATErgebnis& ergebnis);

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
