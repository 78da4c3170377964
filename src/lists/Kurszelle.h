#pragma once

#include "lists/Listensortierung.h"
#include "lists/Listenzelle.h"

#include <QColor>
#include <QString>

class Kurs;
class Notensystem;
class Schueler;

// The cells of a course list: what a content code shows for one student of
// the course, whether the cell may be edited, and how grade texts compare.
// Pure functions over the student record and the student's course of the
// list's subject in the current half-year; no widgets. The list window and
// the printed lists build their cells from them.
//
// A content code is the column's content field without its enclosing "<" and
// ">", compared ignoring letter case. Prefix codes: "T:" (a text module), "G:"
// (a global text module), "Z:" (an additional grade of the course); any other
// prefix, and a code no rule knows, shows one blank " ".
namespace Kurszelle
{
// What a row needs besides the student and the course: the grade system of
// the list's half-year (fixed when the list was built), the grade system of
// the Abitur, the list's half-year, the document's current half-year and the
// row (from 0) for the running number.
struct Kurskontext
{
    const Notensystem* Noten = nullptr;
    const Notensystem* Abiturnoten = nullptr;
    qint64 Semester = 1;
    QString Fach;
    qint64 AktuellesHalbjahr = 1;
    qint64 Zeile = 0;
};

// The open document's context for a list of half-year semester.
Kurskontext Dokumentkontext(qint64 semester, const QString& fach, qint64 zeile = 0);

// The cell of that code for the student and the student's course (nullptr
// when the student has none of the subject in the current half-year: every
// course-bound and Abitur code then shows a blank and is no text field).
// Textfeld is set by the Abitur codes whose cells may or may not be edited.
Listenzelle::Zellwert ZellWert(Schueler& schueler, const Kurs* kurs, const QString& code, const Kurskontext& kontext);

// The style and fill colour of a marked column's cells: the combined display
// of the course's markings; plain and white without a course or markings.
struct Markierungsstil
{
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    QColor Farbe = QColor(255, 255, 255);
};
Markierungsstil Kursstil(const Kurs* kurs);

// Whether the cell of that code may be edited for the student: the column's
// catalogue flag, the written exam only for Abitur subjects 1 to 3, the oral
// exam for subject 4 always and for 1 to 3 while it is set or volunteered.
// Codes whose value has no write rule, and course-bound codes of a student
// without a course, are not editable.
bool ZelleIstEdierbar(const Schueler& schueler, const Kurs* kurs, const QString& code);

// The order of two grade names of the grade system: 0 for equal texts and
// for texts of equal value, 1 when the first has the smaller value, -1 when
// the second has.
int VergleichNoten(const Notensystem& noten, const QString& a, const QString& b);

// How the columns of a course list sort by their content code: grades by
// value (the highest first), numbers numerically, surnames in the order of
// the student list, first names in German order, dates by date; the running
// number does not sort, any other code by its text.
const Listensortierung::Regeltafel& Sortierregeln();

// The change message an accepted write asks its caller to send.
enum class Kursnachricht {
    Keine,
    SchuelerText, // Feld: the text module, Text: the text (the list stores it)
    Basisdaten,   // Feld: the code, Text: the stored value
    FachNote,     // Text: the course grade
    Zusatznote,   // Text: the additional grade
    KursFehl,     // the course's absences
    KursInfo,     // Text: the course's note
    Abiturdaten,  // Feld: the value's name, AbiturFach: the exam subject (1 to 4)
};

struct Kursschreibung
{
    // False: the text was refused (or, for an Abitur code of a course that is
    // no Abitur subject, nothing could take it); nothing was written and
    // Editortext holds the stored value. The caller beeps on a refusal and
    // keeps the editor on the cell.
    bool Angenommen = true;
    bool Abgelehnt = false;
    QString Editortext;
    // Why a typed grade was refused, with the range its grade system takes
    // (as the student window's grids say it); empty for other refusals.
    QString Grund;
    Kursnachricht Nachricht = Kursnachricht::Keine;
    QString Feld;
    QString Text;
    qint64 AbiturFach = 0;
    // The record was written: the caller marks the document changed (the
    // text-module and Abitur messages do that themselves).
    bool Geschrieben = false;
    // The row's values are to be computed again.
    bool ZeileNeu = false;
};

// The most UTF-8 bytes the document keeps of the text a course-list cell of
// that code writes as typed: the course's note, and the texts the year-group
// lists write (Listenzelle::Hoechstbytes); 0 for the others.
qint64 Hoechstbytes(const QString& code);

// Writes the typed text of a cell of that code into the student's record and
// the student's course, or refuses it. Codes that are not editable in a
// course list store nothing and are accepted.
Kursschreibung ZellSchreiben(Schueler& schueler, Kurs* kurs, const QString& code, const QString& text,
                             const Kurskontext& kontext);
} // namespace Kurszelle
