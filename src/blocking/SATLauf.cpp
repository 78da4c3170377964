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
    return aufgabe;
}

SATAufgabe SATAufgabe::AusText(const QByteArray& text)
{
    SATAufgabe aufgabe;
    aufgabe.Text = text;
    aufgabe.AlsText = true;
    return aufgabe;
}

void SATErgebnis::Eintragen(Codierer& codierer) const
{
    if (Antwort != 10)
        return;
    codierer.LoesungGefunden();
    for (size_t i = 1; i < Modell.size(); ++i)
        codierer.ErgebnisEintragen(static_cast<qint64>(i), Modell[i] ? 1 : 0);
}

SATLauf::SATLauf(SATAufgabe aufgabe, QObject* parent)
    : QObject(parent)
    , zAufgabe(std::move(aufgabe))
{
}

SATLauf::~SATLauf()
{
    Abbrechen();
}

void SATLauf::Starten()
{
    if (zSolver)
        return;
    zSolver = std::make_unique<SATSolver>();
    zThread = QThread::create([this] {
        SATSolver& solver = *zSolver;
        SATErgebnis ergebnis;
        ergebnis.Meldung = zAufgabe.AlsText ? solver.ParseString(QByteArrayView(zAufgabe.Text))
                                            : solver.Klauseln(zAufgabe.Literale, zAufgabe.MaxVar);
        if (ergebnis.Meldung.isEmpty()) {
            ergebnis.Antwort = solver.Sat();
            if (ergebnis.Antwort == 10) {
                const int n = solver.MaxVar();
                ergebnis.Modell.assign(static_cast<size_t>(n) + 1, 0);
                for (int i = 1; i <= n; ++i)
                    ergebnis.Modell[static_cast<size_t>(i)] = solver.Deref(i) > 0 ? 1 : 0;
            }
        }
        zErgebnis = std::move(ergebnis);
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
    zAbgebrochen = true;
    zSolver->Stoppen();
    zThread->wait();
}

void SATLauf::Beendet()
{
    zThread->wait();
    if (zAbgebrochen || zGemeldet)
        return;
    zGemeldet = true;
    emit Fertig(zErgebnis);
}
