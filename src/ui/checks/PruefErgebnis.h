#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Menge;

// What the listing and the print of a check run show, without widgets: the
// run's students in the order of the student list, each with the messages of
// the checks it failed for the run's list (codes of called lists included).
// Messages keep their two-character marker; codes without a message (the
// start codes of called lists) and, without hints, the hints are left out.
namespace PruefErgebnis
{
struct Eintrag
{
    qint64 internID = 0;
    QString name;
    QStringList meldungen;
};

QList<Eintrag> Ermitteln(const Menge& schueler, qint64 pruefungsID, bool hinweise);
} // namespace PruefErgebnis
