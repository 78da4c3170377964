#pragma once

#include "blocking/SATLauf.h"

#include <QDialog>
#include <QElapsedTimer>

class Codierer;
class QLabel;
class QPushButton;
class QTimer;

// The window "Blockung rechnen" in which a finished clause set is solved.
// Start hands a copy of the clause store's problem to a solver run in a
// worker thread; the window stays responsive, shows the time the run has
// taken and the best size difference reached so far, and "Abbrechen" (or
// Escape) stops the run at once. A run stopped after it had found a blocking
// that meets every limit but the difference offers to keep that blocking; a
// store with a start (the heuristic's blocking) offers it from the first
// moment, until the run found a better one.
// When the run ends, the window shows and speaks the outcome, names the
// limits that cannot be met, and for a solution writes the model into the
// clause store; only OK is left then.
//
// What the caller relies on: after the window has closed, the store's
// IstGeloest is true exactly when the run found a blocking that meets every
// limit, or the user kept the best blocking of a stopped run.
class BlockSolver : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Breite = 470;
    static constexpr int Hoehe = 170;

    explicit BlockSolver(Codierer& codierer, QWidget* parent = nullptr);
    // The same with a problem given otherwise (a DIMACS text); the model
    // still goes into the store.
    BlockSolver(Codierer& codierer, SATAufgabe aufgabe, QWidget* parent = nullptr);
    ~BlockSolver() override;

    // Shows the window modally on the store; true when a solution was found.
    static bool Rechnen(Codierer& codierer, QWidget* parent = nullptr);

    static QString Bereittext() { return QStringLiteral("KUVRA ist bereit"); }
    static QString Suchtext() { return QStringLiteral("KUVRA sucht eine Lösung"); }
    static QString Loesungstext() { return QStringLiteral("KUVRA hat eine Lösung gefunden!"); }
    static QString KeineLoesungText() { return QStringLiteral("KUVRA hat leider keine Lösung gefunden!"); }

    QLabel* LabelMeldung() const { return zMeldung; }
    // The line below the message: time taken and best difference while the
    // run works, the limits that cannot be met after a failure.
    QLabel* LabelStand() const { return zStand; }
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
    void Fortschritt(qint64 differenz);
    void StandZeigen();
    QString Laufzeit() const;
    QString Begruendung(const SATErgebnis& ergebnis) const;
    // What the question on keeping the best blocking of a stopped run says of it.
    QString Bestenbeschreibung(const SATErgebnis& stand) const;

    Codierer& zCodierer;
    SATAufgabe zAufgabe;
    bool zAufgabeGegeben = false;
    SATLauf* zLauf = nullptr;
    bool zBeendet = false;
    QLabel* zMeldung = nullptr;
    QLabel* zStand = nullptr;
    QTimer* zTakt = nullptr;
    QElapsedTimer zUhr;
    // The best difference reported, -1 before the first.
    qint64 zBesteDifferenz = -1;
    qint64 zZielDifferenz = -1;
    QPushButton* zOK = nullptr;
    QPushButton* zStart = nullptr;
    QPushButton* zAbbrechen = nullptr;
};
