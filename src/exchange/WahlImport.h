#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class Schueler;

// The choice files (".kvw") that the light edition writes, one per student,
// and the teacher gathers in the folder "KUVRAlite Import" beside the
// program: their layout, the matching of a file to a student of the open
// document (by GUID, or without one by name after a question), the reading
// of the chosen files into the students' languages and course paths, and the
// rewrite of a read file with its read mark and the student's GUID. Without
// a window: the import window shows the rows and hands back the selection.
namespace WahlDatei
{
constexpr qint64 Formatversion = 12;
// Files larger than this are refused unread.
constexpr qint64 MaxBytes = 4 * 1024 * 1024;

// Fields 1 to 8 of a choice file, the names unscrambled.
struct Kopf
{
    qint64 Version = 0;
    bool Gelesen = false; // the read mark
    bool OK = false;      // set by the light edition, carried over unchanged
    bool Neu = false;     // a student the light edition entered as new
    QString GUID;
    qint64 APOVersion = 0;
    QString Name;
    QString Vornamen;
};

// NichtLesbar: the file could not be read, or is too large to be a choice
// file; OhneSchueler: a readable file that belongs to no student of the
// document (its GUID is nobody's, or a new student's GUID is held by a
// student of another name); the listing names both with the reason.
enum class Befund { Lesbar, AndereVersion, Beschaedigt, NichtLesbar, OhneSchueler };

// Reads the fields 1 to 8 and checks that the languages and the course path
// follow whole and end the file. AndereVersion for a format version other
// than 12 (whatever follows); Beschaedigt, with the cause, for any other
// fault. Changes nothing in the document.
Befund Pruefen(const QByteArray& bytes, Kopf& kopf, QString& ursache);

// The bytes of a rewritten file: version 12, the read mark set, the OK mark
// as given, the new-student mark clear, then the student's record.
bool Bytes(bool ok, const Schueler& schueler, QByteArray& bytes, QString& fehler);

// The sentence after a reading run of n students.
QString Ergebnistext(qint64 n);
} // namespace WahlDatei

class WahlImport
{
public:
    // The columns of a list row, counted from 0, as the window shows them.
    enum Spalte { SpalteGUID = 0, SpalteGelesen, SpalteNeu, SpalteName, SpalteDatei, SpalteOK, Spaltenzahl };

    struct Zeile
    {
        // The file's GUID; for a file matched by name the student's.
        QString GUID;
        bool Gelesen = false;
        bool Neu = false;
        // A new student's name from the file, else the student's Name().
        QString Name;
        // The file's name in the folder, with its extension.
        QString Datei;
        bool OK = false;
    };

    // Matches one file and gives its row, or none. Asks the name question
    // and reports a name no student has. A new student's file whose GUID
    // and name a student of the document has is that student's row, not a
    // new one; a new student's file without a GUID is matched so by the GUID
    // its bytes give, which the student it made got when it was read. befund
    // tells a file of another version, a damaged one, one not read or one of
    // no student (grund, when given, then says why), which are not listed and
    // not reported here.
    static std::optional<Zeile> SchuelerDatenEintragen(const QFileInfo& datei, WahlDatei::Befund& befund,
                                                       QString* grund = nullptr);

    // The rows of the folder's choice files in name order. Reports a missing
    // folder, and once after the listing the files of another version, the
    // damaged ones, those not read and those of no student (with the reason).
    static QList<Zeile> Auflisten();

    // Reads the files of the selected rows (positions in zeilen) in folder
    // order and rewrites them where due; marks the handled rows, shows the
    // result sentence and returns n, the number of students read; -1 when
    // the folder is missing (nothing read, no result sentence).
    static qint64 Einlesen(QList<Zeile>& zeilen, const QList<qint64>& ausgewaehlt);

    // The folder "KUVRAlite Import" beside the program, or the one set (tests).
    static QString Ordner();
    // Sets the folder; an empty text goes back to the one beside the program.
    static void SetzeOrdner(const QString& ordner);

private:
    // Reads the file into the row's student; true when a student was read.
    static bool ZeileEinlesen(Zeile& zeile, const QFileInfo& datei);
};
