#pragma once

#include "core/Menge.h"
#include "exchange/NotenSchuelerliste.h"
#include "exchange/SchuelerKursliste.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class KursEintraege;
class NotenErgebnis;
class Schueler;

// The import of the teachers' grade-result files from the folder
// "KUVRANoten Import" beside the program, without a window: the rows of the
// list of files for a half-year or the Abitur, the matching of a file's
// students to the document's, and the reading of one file into the
// document's own students with the rewrite of the file as version 11, its
// imported flag set.
class NotenImport
{
public:
    // The columns of a list row, counted from 0.
    enum Spalte {
        SpalteKuerzel = 0,
        SpalteFach,
        SpalteKurs,
        SpalteLehrer,
        SpalteHalbjahr,
        SpalteImportiert,
        SpalteDateiname,
        SpalteAenderung,
        SpalteAenderungSekunden,
        SpalteDoppelt,
        Spaltenzahl
    };

    // The list row of one file (Spaltenzahl cells), or none when the file is
    // no result file of version 1 to 11 of the half-year or the Abitur shown.
    // A file of version 1 is renamed to end in ".kve" on the way; a name
    // already taken is left as it is.
    std::optional<QStringList> NotenDatenEintragen(const QFileInfo& datei);
    // The rows of every ".kve" file of the import folder, in name order.
    QList<QStringList> DateienAuflisten();

    // Reads the named file of the import folder into the document's students
    // and rewrites it. True when the grades of at least one student were
    // entered. A damaged file is reported by its name and changes nothing.
    bool NotenEinlesen(const QString& dateiname);
    // NotenEinlesen for each name, then one warning with the entries that
    // were not taken over; true when any file entered grades.
    bool Einlesen(const QStringList& dateinamen);

    // The document's student that the file's student with that internal
    // number stands for, or nullptr; a match without GUID stores the
    // student's GUID in the file's student list.
    std::shared_ptr<Schueler> KorrekterSchueler(qint64 id, qint64 version);

    // Enters a file read whole into the document's own students and keeps
    // its lists as alleNotenSchueler and alleSchuelerKurse; the matching may
    // set identifiers in them. True when at least one student's grades were
    // entered. The file is not rewritten here.
    bool Eintragen(const NotenErgebnis& datei);

    // Shows the entries not taken over since the last call (a grade the
    // grade system does not know, absences that are no whole number) in one
    // warning, and forgets them. Nothing when there are none.
    void NichtUebernommeneMelden();
    // Student, course and entry of each entry not taken over.
    QList<QStringList> NichtUebernommen;
    // The entries written into the students (a grade, hours, a remark, an
    // additional grade, a written Abitur grade), counted over every file
    // read until the caller sets it back.
    qint64 UebernommeneEintraege = 0;
    // The internal numbers of the students the files read changed (a value
    // written, the warning marking set or taken away), over every file read
    // until the caller sets it back. A run that leaves it empty changed
    // nothing: it neither marks the document changed nor tells the windows.
    Menge GeaenderteSchueler;
    // What a run that took over files says at its end: "Aus einer
    // Notenliste wurden 12 Einträge übernommen.", "Aus 2 Notenlisten wurde
    // kein Eintrag übernommen.".
    static QString Uebernahmetext(qint64 listen, qint64 eintraege);

    // What the list shows: a half-year, or the Abitur (half-year 6).
    bool zAbitur = false;
    qint64 zHalbjahr = 1;
    // The lists of the file read last.
    NotenSchuelerlistePtr alleNotenSchueler;
    SchuelerKurslistePtr alleSchuelerKurse;

    // The folder "KUVRANoten Import" beside the program, or the one set (tests).
    static QString Ordner();
    // Sets the folder; an empty text goes back to the one beside the program.
    static void SetzeOrdner(const QString& ordner);

    // Result files larger than this are refused unread.
    static constexpr qint64 MaxBytes = 32 * 1024 * 1024;

private:
    void NichtUebernommenMerken(const Schueler& schueler, const NotenErgebnis& datei, const QString& eintrag);
    // Every entry of a list's student that holds a value, named as not
    // taken with the reason, in one row: a student the document does not
    // have, or one who has nothing the entries could go into.
    void NichtUebernommenMerken(const QString& name, const NotenErgebnis& datei, const KursEintraege& eintraege,
                                const QString& grund);
};
