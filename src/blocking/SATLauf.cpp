/*
 * Copies a problem out of the clause store, solves it in a worker thread and writes a model back
 * on request. The worker uses the task, solver and result held by the SATLauf object, so the
 * thread must have ended before the result is read or the object goes. The handlers queued into
 * the object's thread test zAbgebrochen and zGemeldet, so that a run ends either reported or
 * stopped, not both.
 */
#include "blocking/SATLauf.h"

#include "blocking/Codierer.h"
#include "blocking/SATSolver.h"

#include <QThread>

SATAufgabe SATAufgabe::AusCodierer(const Codierer& codierer)
{
    SATAufgabe aufgabe;
    const std::span<const int> literale = codierer.Literale();
    aufgabe.Literale.assign(literale.begin(), literale.end());
    aufgabe.MaxVar = static_cast<int>(codierer.AnzahlVariable());
    aufgabe.Vorgaben = codierer.AlleSchalter();
    aufgabe.Spannen = codierer.Spannen();
    aufgabe.Gruppen = codierer.AlleParallelkurse();
    aufgabe.Start = codierer.Start();
    return aufgabe;
}

SATAufgabe SATAufgabe::AusText(const QByteArray& text)
{
    SATAufgabe aufgabe;
    aufgabe.Text = text;
    aufgabe.AlsText = true;
    return aufgabe;
}

namespace
{

void ModellEintragen(const std::vector<char>& modell, Codierer& codierer)
{
    codierer.LoesungGefunden();
    // Entry 0 stands for no variable and is skipped: {0, 1, 0} records variable 1 as true and 2 as
    // false.
    for (size_t i = 1; i < modell.size(); ++i)
        codierer.ErgebnisEintragen(static_cast<qint64>(i), modell[i] ? 1 : 0);
}

} // namespace

void SATErgebnis::Eintragen(Codierer& codierer) const
{
    if (Antwort == 10)
        ModellEintragen(Modell, codierer);
}

void SATErgebnis::BestesEintragen(Codierer& codierer) const
{
    // Goes by the model alone, not by Antwort, because a stopped run answers 0 and may still have
    // found one.
    if (!Bestes.empty())
        ModellEintragen(Bestes, codierer);
}

qint64 SATErgebnis::Zieldifferenz(const std::vector<Schalter>& vorgaben)
{
    for (const Schalter& schalter : vorgaben)
        if (schalter.art == Vorgabe::Differenz)
            return schalter.wert;
    return -1;
}

SATLauf::SATLauf(SATAufgabe aufgabe, QObject* parent)
    : QObject(parent)
    , zAufgabe(std::move(aufgabe))
{
}

SATLauf::~SATLauf()
{
    // The worker reaches this object's members through the captured this, so it has to end before
    // they are destroyed.
    Abbrechen();
}

void SATLauf::Starten()
{
    if (zSolver)
        return;
    zSolver = std::make_unique<SATSolver>();
    zThread = QThread::create([this] {
        // Each better difference goes to this object's thread; it is dropped
        // there once the run was stopped or has reported.
        zErgebnis = zAufgabe.Loesen(*zSolver, [this](qint64 differenz) {
            QMetaObject::invokeMethod(
                this,
                [this, differenz] {
                    if (!zAbgebrochen && !zGemeldet)
                        emit Fortschritt(differenz);
                },
                Qt::QueuedConnection);
        });
    });
    zThread->setParent(this);
    // finished is sent from the worker; the connection queues it into this
    // object's thread.
    connect(zThread, &QThread::finished, this, &SATLauf::Beendet, Qt::QueuedConnection);
    zThread->start();
}

bool SATLauf::Laeuft() const
{
    return zThread && !zGemeldet && !zAbgebrochen;
}

void SATLauf::Abbrechen()
{
    if (!zThread || zGemeldet || zAbgebrochen)
        return;
    // Set before the wait, so that progress calls and the finished signal already queued find the
    // flag when the event loop delivers them. The worker only posts to this thread and does not
    // wait for it, so blocking here cannot lock both up.
    zAbgebrochen = true;
    zSolver->Stoppen();
    zThread->wait();
}

void SATLauf::Beendet()
{
    // finished is emitted shortly before the thread has really ended; after the wait zErgebnis can
    // be read.
    zThread->wait();
    if (zAbgebrochen || zGemeldet)
        return;
    zGemeldet = true;
    emit Fertig(zErgebnis);
}
