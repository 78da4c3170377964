#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Prueftextfeld;
class Schueler;

// The stored check results of one student as the checking page, the coupled
// check window and the print show them, without widgets: the check lists of
// the student's regulation version recorded as run, in the version's order,
// each with the messages of its failed checks in recorded order. Messages
// keep their two-character marker; codes without a message (a list's own
// start code) and, without hints, the hints are left out.
namespace SchuelerPruefergebnis
{
struct Liste
{
    QString name;
    QStringList meldungen;
};

QList<Liste> Ermitteln(Schueler& schueler, bool hinweise);

// Writes the lists into the cleared field: each name as a heading, each
// message followed by a gap, and after each list `absaetze` further gaps.
void Anzeigen(Prueftextfeld& feld, const QList<Liste>& listen, int absaetze);
} // namespace SchuelerPruefergebnis
