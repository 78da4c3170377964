#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class Schueler;
class Schuelerliste;

// How an import record finds its student: the one place that decides it for
// the CSV import and the SchILD import alike.
//
// A record's key is read as the run reads a key cell: without the blanks
// around it, in one Unicode normal form, letter case ignored, the birth date
// as the date it means; each stored student's key is read the same way
// (Schuelerliste::Schluesseltext). Then:
// - a record whose key cell is empty (the name, the first names where they
//   are part of the key, the identifier under "Kennung") finds nobody and
//   makes nobody;
// - a key that fits one stored student names her; one that fits more than
//   one enters nothing, and the reason names the students it fits, so that
//   the user can choose a key that tells them apart;
// - a part of the key the record gives where the stored student has none
//   (a birth date; for SchILD also the first names) finds her, and the
//   record then enters it; a part the record leaves empty where the student
//   of its name is stored with one finds nobody and makes nobody, since a
//   new student would be that one made twice;
// - a key that fits nobody makes a new student, but none without a name.
// After a run every record entered went into the one student its key names,
// and no two students share a key unless they did before: a record of the
// same file that repeats a key finds the student the first one made.
namespace Schluesselabgleich
{
enum class Art {
    Ohne,     // every record a new student
    Kennung,  // the identifier
    Name,     // surname and first names
    Komplett, // surname, first names and birth date
};

// A record's key cells as they stand in the record.
struct Schluessel
{
    QString Name;
    QString Vornamen;
    QString Geburtsdatum;
    QString Kennung;
    // Why the birth date of the key cannot be read (a text that is no date);
    // empty when it can. Such a record finds nobody under the full key.
    QString Datumsfehler;
    // The surname a new student of the record would get (what the target
    // shows where the name has no column).
    QString NeuerName;
};

struct Regeln
{
    // Empty first names are a part the record leaves open (SchILD, whose
    // first names come from the additional file), not an empty key cell.
    bool VornamenOffen = false;
    // Names the key in the reasons (" des Schlüssels").
    QString Bezug = QStringLiteral(" des Schlüssels");
    // Begins the reason of a key that fits several students, and what it
    // adds to it.
    QString Passt = QStringLiteral("der Schlüssel passt auf");
    QString Rat = QStringLiteral("; ein anderer Schlüssel kann sie unterscheiden");
};

struct Zuordnung
{
    enum class Ergebnis { Gefunden, Neu, Niemand };
    Ergebnis Ausgang = Ergebnis::Neu;
    // The student the key names (Gefunden).
    std::shared_ptr<::Schueler> Fund;
    // Why the record finds nobody and makes nobody (Niemand).
    QString Grund;
};

Zuordnung Zuordnen(const Schuelerliste& liste, Art art, const Schluessel& schluessel, const Regeln& regeln = {});

// The form in which a key cell is stored: without the blanks around it and
// composed (NFC), so that the next run finds what this one stored.
QString Gespeichert(const QString& zelle);
// A birth date as the key compares it: the date it means ("01.02.2009" for
// "1.2.09" or "2009-02-01"), otherwise the text without its blanks.
QString Datum(const QString& text);
// The text of a record's key under the kind of key, for counting records of
// one key once (letter case, blanks and normal form as the match has them).
QString Schluesseltext(Art art, const Schluessel& schluessel);

// The first stored student other than the one with the internal number
// whose identifier is the key of the text; nullptr for none.
std::shared_ptr<Schueler> Kennungsinhaber(const Schuelerliste& liste, const QString& kennung, qint64 ausser = -1);
} // namespace Schluesselabgleich
