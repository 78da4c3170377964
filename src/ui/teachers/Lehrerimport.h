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
    // The line of the file that holds the first record, for the report.
    qint64 ErsteZeile = 1;
};

// What a run did, and what it could not take whole, each record named by its
// line ("Zeile 4: ...").
struct Bericht
{
    // True when the list changed.
    bool Geaendert = false;
    // Records skipped because their abbreviation is longer than the document
    // keeps: cut, it could name another teacher or merge two.
    QStringList Abgewiesen;
    // Records that say something but whose abbreviation cell is empty or
    // blank: a teacher without an abbreviation is none.
    QStringList OhneKuerzel;
    // Records whose name was cut to what the document keeps.
    QStringList Gekuerzt;
};

// Takes the records in order, the abbreviation and the name read without the
// blanks around them: a record whose abbreviation names a teacher (exactly,
// both read so) renames it when a name field is assigned and its name is not
// empty, any other adds a teacher unless new ones are switched off; a blank
// abbreviation skips the record, named unless the whole line is blank. A name
// longer than the document keeps is cut at a whole character.
Bericht Ausfuehren(Lehrerliste& liste, const QStringList& datensaetze, const Lauf& lauf);

// The warnings above the lines of a report's two lists (anzahl lines).
QString Abweisungswarnung(qsizetype anzahl);
QString Kuerzungswarnung(qsizetype anzahl);
QString OhneKuerzelWarnung(qsizetype anzahl);
} // namespace Lehrerimport
