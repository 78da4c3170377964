#pragma once

#include "core/Auftrag.h"
#include "core/Menge.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

class Pruefliste;
class QSemaphore;

// One check run over a set of students, without widgets: each slice checks
// one student of the document's student list against the run's derived check
// list and records the results in the student's own record.
//
// The members are taken once, when the run is built: their internal numbers in
// the order of the student list. A slice passes over a member that has left
// the set meanwhile (the window takes deleted students and students of
// another regulation version out of it) or is no longer in the list, so
// inserting or removing students during the run neither checks a student
// twice nor reaches past the end of the list, and the run ends when the
// members are done. The counter (the "UIProgress" value) counts the members
// done, checked or passed over; it reaches Anzahl() at the end.
//
// Around the check of one student the slice holds the check semaphore. It only
// tries to take it: while another run's slice holds it, the slice does nothing
// and the next one tries again. Several runs thus take turns, one student at a
// time, and the slot is given back before the progress goes out, also when
// the check fails.
//
// A student whose check cannot be completed (its marking search went beyond
// its work budget) does not end the run: the slice records the student with
// the reason (Unvollstaendig) and the run goes on with the next member. Any
// other failure of a check ends the run as failed.
class Pruefdurchlauf : public Auftrag
{
    Q_OBJECT

public:
    Pruefdurchlauf(MengePtr schueler, std::shared_ptr<const Pruefliste> liste, QSemaphore& semaphore,
                   QObject* eltern = nullptr);

    // The number of members when the run was built: the end of the bar.
    qint64 Anzahl() const { return zReihenfolge.size(); }
    // The members' internal numbers in the order the run visits them.
    const QList<qint64>& Reihenfolge() const { return zReihenfolge; }
    // The students actually checked so far.
    qint64 Geprueft() const { return zGeprueft; }
    // Some student's stored check results differ from those before the run.
    bool ErgebnisseGeaendert() const { return zErgebnisseGeaendert; }
    // The members whose check could not be completed, with the German reason,
    // in the order the run met them.
    const QList<std::pair<qint64, QString>>& Unvollstaendig() const { return zUnvollstaendig; }

signals:
    // A student was checked (after the slot was given back).
    void SchuelerGeprueft(qint64 internID);

protected:
    bool Schritt() override;

private:
    MengePtr zSchueler;
    std::shared_ptr<const Pruefliste> zListe;
    QSemaphore& zSemaphore;
    QList<qint64> zReihenfolge;
    qsizetype zPosition = 0;
    qint64 zGeprueft = 0;
    bool zErgebnisseGeaendert = false;
    QList<std::pair<qint64, QString>> zUnvollstaendig;
};
