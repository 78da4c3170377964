#pragma once

#include <QString>

#include <optional>

class Notensystem;
class Schueler;

// The cells of a year-group list: what a content code shows for one student,
// whether the cell may be edited, and how a typed text is written back into
// the student record. Pure functions over the record, no widgets; the list
// window and its printout build their cells from them.
//
// A content code is the column's content field without its enclosing "<" and
// ">": a prefix form ("T:", "G:", "W:" and a module name, or a code beginning
// "FHR"), a whole-code name, a name with "-A" and an Abitur subject 1 to 4, or
// a name with "-" and one half-year character (0 and any non-digit stand for
// the document's current half-year). Codes are compared ignoring letter case.
namespace Listenzelle
{
// What the cell computation needs besides the student: the grade system of
// the Abitur (nullptr when the rule file has none), the document's current
// half-year and the row (from 0) for the running number.
struct Zellkontext
{
    const Notensystem* Abiturnoten = nullptr;
    qint64 AktuellesHalbjahr = 1;
    qint64 Zeile = 0;
};

// One computed cell. Kursiv is set only by the report-card codes (their
// value overrides the column's style); Textfeld only by the codes whose cells
// may or may not be edited per student (otherwise the column's kind holds).
struct Zellwert
{
    QString Text = QStringLiteral(" ");
    bool Defizit = false;
    std::optional<bool> Kursiv;
    std::optional<bool> Textfeld;
};

Zellwert ZellWert(Schueler& schueler, const QString& code, const Zellkontext& kontext);

// The personal-data codes, the running number and the identifier (row from
// 0); nothing for any other code. The course lists show these too.
std::optional<Zellwert> Personenwert(const Schueler& schueler, const QString& code, qint64 zeile);

// Whether the cell of that code may be edited for the student: the
// catalogue's flag, a rule of ZellSchreiben that writes the code (a code
// none writes would only show what was typed), then the special learning
// achievement and the Abitur subjects as the student's record allows.
bool ZelleIstEdierbar(const Schueler& schueler, const QString& code);

// The change message an accepted write asks its caller to send.
enum class Zellnachricht {
    Keine,
    SchuelerText,  // Feld: the text module, Text: the text (the list stores it)
    Basisdaten,    // Feld: the code, Text: the announced text
    Zeugnisdaten,  // the student's report-card data
    Lernleistung,  // Text: the new short form
    Abiturdaten,   // Feld: the changed value's name, AbiturFach: its subject
};

struct Zellschreibung
{
    // False: the text was refused, nothing was written, Editortext is the
    // stored value; the caller beeps and keeps the editor on the cell.
    bool Angenommen = true;
    // What the cell shows once the write is done: the value as the record
    // now holds it, in the form the cell computation gives it (ZellWert), so
    // that a converted or refused text never stays in the cell. Only a text
    // module's text is the typed one, which its message stores.
    QString Editortext;
    // Why the text was refused, for the editor that stays on the cell; empty
    // where the beep and the restored value say enough.
    QString Grund;
    Zellnachricht Nachricht = Zellnachricht::Keine;
    QString Feld;
    QString Text;
    qint64 AbiturFach = 0;
    // The record was written; the caller marks the document changed (the
    // text-module message does that itself).
    bool Geschrieben = false;
};

// Writes the typed text of a cell of that code into the student's record,
// or refuses it. A code no rule takes, and a cell that may not be edited,
// store nothing and are accepted. A head grade takes one of the four words
// of the rule model in either letter case or its number 1 to 4; the empty
// text clears it, anything else is refused with the reason.
Zellschreibung ZellSchreiben(Schueler& schueler, const QString& code, const QString& text,
                             const Zellkontext& kontext);

// The most UTF-8 bytes the document keeps of the text a cell of that code
// writes as typed (a personal text, the notes, a report-card entry, a
// student's text module); 0 for a cell whose value is checked otherwise
// (a date, a grade, a number, the gender) and for any other code. The cell
// editor refuses longer input, so nothing is cut at saving.
qint64 Hoechstbytes(const QString& code);

// Writes the typed text of a personal-data code into the student's record
// (free texts as typed, the postcode without blanks, dates in their normal
// form or refused, the gender letter or refused); nothing for any other
// code. The caller checks first that the cell may be edited, and marks the
// record changed. The course lists write these too.
std::optional<Zellschreibung> PersonendatenSchreiben(Schueler& schueler, const QString& code, const QString& text);
} // namespace Listenzelle

namespace Listenzelle
{
// The context of the open document: the grade system after the last
// half-year of its rule file and its current half-year.
Zellkontext Dokumentkontext(qint64 zeile = 0);
} // namespace Listenzelle
