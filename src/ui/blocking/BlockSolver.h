#pragma once

#include "blocking/SATLauf.h"

#include <QDialog>

class Codierer;
class QLabel;
class QPushButton;

// The window "Blockung rechnen" in which a finished clause set is solved.
// Start hands a copy of the clause store's problem to a solver run in a
// worker thread; the window stays responsive, and "Abbrechen" (or Escape)
// stops the run at once. When the run ends, the window shows and speaks the
// outcome, and for a satisfiable problem writes the model into the clause
// store; only OK is left then.
//
// What the caller relies on: after the window has closed, the store's
// IstGeloest is true exactly when the solver answered satisfiable.
class BlockSolver : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Breite = 390;
    static constexpr int Hoehe = 116;

    explicit BlockSolver(Codierer& codierer, QWidget* parent = nullptr);
    // The same with a problem given otherwise (a DIMACS text); the model
    // still goes into the store.
    BlockSolver(Codierer& codierer, SATAufgabe aufgabe, QWidget* parent = nullptr);
    ~BlockSolver() override;

    // Shows the window modally on the store; true when a solution was found.
    static bool Rechnen(Codierer& codierer, QWidget* parent = nullptr);

    static QString Suchtext() { return QStringLiteral("KUVRA sucht eine Lösung"); }
    static QString Loesungstext() { return QStringLiteral("KUVRA hat eine Lösung gefunden!"); }
    static QString KeineLoesungText() { return QStringLiteral("KUVRA hat leider keine Lösung gefunden!"); }

    QLabel* LabelMeldung() const { return zMeldung; }
    QPushButton* PushButtonOK() const { return zOK; }
    QPushButton* PushButtonStart() const { return zStart; }
    QPushButton* PushButtonAbbrechen() const { return zAbbrechen; }
    // The run; nullptr until Start was pressed.
    const SATLauf* Lauf() const { return zLauf; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void PushButtonStart_Pressed();
    void PushButtonAbbrechen_Pressed();
    void Fertig(const SATErgebnis& ergebnis);

    Codierer& zCodierer;
    SATAufgabe zAufgabe;
    bool zAufgabeGegeben = false;
    SATLauf* zLauf = nullptr;
    bool zBeendet = false;
    QLabel* zMeldung = nullptr;
    QPushButton* zOK = nullptr;
    QPushButton* zStart = nullptr;
    QPushButton* zAbbrechen = nullptr;
};
