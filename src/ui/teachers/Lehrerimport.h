#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Lehrerliste;

// The teacher import without widgets: the run that adds or renames teachers
// from the records of a delimited text file (split by Datensatztrenner).
namespace Lehrerimport
{
struct Lauf
{
    QString Trenner = QStringLiteral(";");
    qint64 KuerzelFeld = -1;
    qint64 NameFeld = -1; // -1: no field on the name
    QString Vorgabename;  // the name of new teachers without a name field
    bool NeueNichtImportieren = false;
};

// Takes the records in order: a record whose abbreviation names a teacher
// (exactly) renames it when a name field is assigned, any other adds a teacher
// unless new ones are switched off; an empty abbreviation skips the record.
// True when the list changed.
bool Ausfuehren(Lehrerliste& liste, const QStringList& datensaetze, const Lauf& lauf);
} // namespace Lehrerimport
