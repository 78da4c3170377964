#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Blockungen;
class KursDaten;
class Lehrer;
class Lehrerliste;

// The operations of the teacher list page without widgets: adding, changing
// and deleting teachers of the document, with the refusals the page shows.
// Abbreviations are compared exactly (letter case and spaces count), for
// their uniqueness and for the courses that follow a changed or deleted one.
namespace Lehrerverwaltung
{
// The refusal of an abbreviation for a new teacher; empty when it is accepted.
// An abbreviation longer than the document keeps is refused: cut, it could
// name another teacher.
QString PruefeNeu(const Lehrerliste& liste, const QString& kurz);
// The refusal of an abbreviation for teacher nummer (from 1), who is not
// compared with himself; empty when it is accepted.
QString PruefeAenderung(const Lehrerliste& liste, qint64 nummer, const QString& kurz);
// The refusal of a name longer than the document keeps; empty when it fits.
QString PruefeName(const QString& name);

// Adds a teacher to the document; a refusal (of the abbreviation first, then
// of the name) is shown and gives false.
bool Einfuegen(const QString& kurz, const QString& name);
// Changes teacher nummer of the document, announces the change and marks the
// document changed; a refusal is shown and gives false.
bool Aendern(qint64 nummer, const QString& kurz, const QString& name);
// Deletes the teachers with these numbers (from 1), each announced with an
// empty new abbreviation; marks the document changed once.
void Loeschen(QList<qint64> nummern);

// Gives the course the teacher; false (and nothing changes) when the course
// already carries that abbreviation, in any letter case.
bool KurslehrerSetzen(KursDaten& kurs, const Lehrer& lehrer);
} // namespace Lehrerverwaltung
