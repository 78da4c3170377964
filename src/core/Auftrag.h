#pragma once

#include <QObject>
#include <QTimer>
#include <QtGlobal>

// A long run over many records as a cooperative job on the main thread: a
// zero-interval timer calls Schritt() once per slice, so the event loop stays
// free between two records and the window can paint its progress and take a
// cancel. Nothing runs beside the main thread, so the model needs no locks.
//
// A derived job does one record (one student, one block trial, one search
// node) per call of Schritt() and says whether more is to do. After each slice
// the job sends Fortschritt with the counter it reports (the "UIProgress"
// value of the run); when the last slice is done, when a slice fails or when
// the run is cancelled it sends Beendet exactly once.
class Auftrag : public QObject
{
    Q_OBJECT

public:
    enum class Ende { Fertig, Abgebrochen, Fehler };
    Q_ENUM(Ende)

    explicit Auftrag(QObject* eltern = nullptr);
    ~Auftrag() override;

    // Starts the run: the first slice comes from the event loop. A job runs
    // once; a second start is passed over.
    void Starten();
    // Ends the run before its next slice. Abschliessen(Ende::Abgebrochen) is
    // called, so the job can drop its working copy; a finished job stays as it is.
    void Abbrechen();
    // Runs every remaining slice at once, without the event loop (for runs
    // whose caller waits, and for tests). Returns how the run ended.
    Ende BisZumEnde();
    // Runs one slice now, without the event loop (tests and benchmarks drive
    // a run slice by slice). False once the run has ended.
    bool NaechsteScheibe();

    bool Laeuft() const { return zLaeuft; }
    bool Beendet() const { return zBeendet; }
    Ende Ergebnis() const { return zErgebnis; }
    // The German text of a failed slice; empty otherwise.
    QString Fehlertext() const { return zFehlertext; }
    // The counter of the last slice (the "UIProgress" value).
    qint64 Stand() const { return zStand; }

signals:
    void Fortschritt(qint64 stand);
    void Fertig(Auftrag::Ende ende);

protected:
    // One slice of the run: true while records remain. The job sets the
    // counter it reports with SetzeStand. An exception of a slice ends the
    // run as failed with its text (what() for std::exception).
    virtual bool Schritt() = 0;
    // Called once when the run ends, before Fertig is sent: a finished job puts
    // its result in place, a cancelled or failed one drops it.
    virtual void Abschliessen(Ende ende);

    void SetzeStand(qint64 stand) { zStand = stand; }

private:
    void Scheibe();
    bool EineScheibe();
    void Beenden(Ende ende);

    QTimer zTakt;
    bool zLaeuft = false;
    bool zBeendet = false;
    Ende zErgebnis = Ende::Fertig;
    QString zFehlertext;
    qint64 zStand = 0;
};
