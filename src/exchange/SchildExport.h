#pragma once

#include "core/TextKodierung.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Blockung;

// The exchange files for SchILD ("Kurse", "SchuelerLeistungsdaten",
// "SchuelerAbitur": "|"-separated) and for ASDPC ("uvd.txt", "abi.txt":
// ";"-separated, texts in double quotation marks), built from the open
// document line by line, the heading line first. The formats know no quoting
// or escaping, so a character that would break a record is replaced: in the
// SchILD files "|" and line breaks by a blank, in the quoted ASDPC fields ";"
// and line breaks by a blank and `"` by "'"; every replacement is noted.
namespace SchildExport
{
struct Datei
{
    // The file's name as the warning names it ("Kurse.dat", "uvd.txt" ...).
    QString Name;
    QStringList Zeilen;
    // Where characters were replaced: per field the record (a student's or a
    // course's name) and the field's heading.
    QList<QStringList> Ersetzt;
    // Leistungsdaten: the students without any foreign language, as the
    // warning names them ("Name, Vornamen"), in the list's order.
    QStringList OhneSprachen;
};

// Called with each student's position and the number of students.
using Fortschritt = std::function<void(qint64 stand, qint64 anzahl)>;

// One line per course of the blocking, with its blocks in the designation
// when mitBlockung is set.
Datei Kurse(const Blockung& blockung, bool mitBlockung);
// One line per student and subject with a course in the current half-year in
// which the student sits in the blocking.
Datei Leistungsdaten(const Blockung& blockung, bool mitBlockung, const Fortschritt& fortschritt = {});
// One line per student: admission (the regulation's check list "Zulassung"
// is run on the student), passed and overall grade. The students' Abitur
// totals are recomputed and the check results stay stored with them.
// Damaged check-list data of the rule file throws APOFehler.
Datei Abitur(const Fortschritt& fortschritt = {});
// "uvd.txt": one line per course of the blocking; produktversion is the
// program's major.minor.
Datei UVD(const Blockung& blockung, const QString& produktversion);
// "abi.txt": one line per student; the students' Abitur totals, forecast and
// status are brought up to date.
Datei ABI(const QString& gliederung, const Fortschritt& fortschritt = {});

// The course's block list from the raw text of its block set: the text
// without its first and last character (",2,5," gives "2,5", "," nothing).
QString BlockString(const QString& bloecke);

// Writes the lines, each converted into the encoding and ended by CR LF, to
// a temporary file beside the target that replaces it when complete, so a
// failure keeps the file there before. False, with a German message naming
// the file, when it could not be written.
bool Schreiben(const QString& pfad, const QStringList& zeilen, TextEncoding kodierung, QString& meldung);

// The one warning after a run that lists the records and fields whose
// characters were replaced; nothing when there were none.
void ErsetzungenMelden(const QList<Datei>& dateien);
} // namespace SchildExport
