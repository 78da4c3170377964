#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Menge;
class Prueftextaufbau;
class Prueftextfeld;
class Schueler;
class Pruefliste;

// What the listing and the print of a check run show, found without widgets
// and written into the result field by Auflisten: the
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

// The lists whose entries the run's derived list holds, the run list first.
QList<qint64> Listen(const Pruefliste& lauf, qint64 pruefungsID);
// The run's codes among the student's recorded ones, in recorded order.
QList<qint64> Codes(const Menge& alle, qint64 pruefungsID, const QList<qint64>& listen);
// One student's entry, as Ermitteln finds it.
Eintrag EintragVon(Schueler& s, qint64 pruefungsID, const QList<qint64>& listen, bool hinweise);
QList<Eintrag> Ermitteln(const Menge& schueler, qint64 pruefungsID, const QList<qint64>& listen, bool hinweise);
// Writes the entries into the field, after what it holds: per student the name
// line (carrying the identifier), each message, then a gap; in one edit block.
void Auflisten(Prueftextfeld& feld, const QList<Eintrag>& eintraege);
// One student's lines: the name line (with the hidden internal number) and
// one line per message, then the gap to the next student.
void EintragAnzeigen(Prueftextfeld& feld, const Eintrag& e);
void EintragAnzeigen(Prueftextaufbau& aufbau, const Eintrag& e);
} // namespace PruefErgebnis
