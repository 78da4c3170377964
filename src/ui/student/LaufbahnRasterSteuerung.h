#pragma once

#include "core/Menge.h"
#include "student/FachDaten.h"
#include "student/FachSummen.h"
#include "ui/controls/MenueEintrag.h"
#include "ui/student/LaufbahnZelle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class LaufbahnDaten;
class Notensystem;
class Schueler;

// The rules of the course-path grid ("Laufbahn") and of the admission grid
// ("Zulassung") without their widgets: which subject a row stands for, what a
// cell shows, what a press with one of the four grid tools changes in the
// working copy, what the in-grid entry accepts, and how subjects are added.
// It works on the copy it is given and on nothing else: it sends no message
// and never touches the student list, so every window with a working copy of
// its own (the student window, the forecast window) can host it. The host
// pops up the menus (Rueckfragen) and redraws what a press reports (Folgen).
class LaufbahnRasterSteuerung
{
public:
    enum class Art { Laufbahn, Zulassung };
    // The grid tools, as the student window numbers them.
    enum Werkzeug : qint64 { Text = 0, Noten = 1, Markieren = 2, Loeschen = 3 };

    // What a tool asks of the user.
    class Rueckfragen
    {
    public:
        virtual ~Rueckfragen() = default;
        // Pops up a menu of the entries at the pointer and waits; the caption
        // chosen, nothing when the menu was dismissed (also when it is empty).
        virtual std::optional<QString> MenueWaehlen(const QList<MenueEintrag>& eintraege) = 0;
    };

    // What the host renews after a press, in this order: rows, redraws,
    // separator lines, statistics, then the change report.
    struct Folgen
    {
        bool Zeilenzahl = false;       // the rows are rebuilt (a subject left)
        bool Zelle = false;            // the pressed cell is redrawn
        bool Zeile = false;            // the pressed row is redrawn
        bool Linien = false;           // the separator lines are placed again
        bool Stundenstatistik = false; // the copy's hours are shown again
        bool Kursstatistik = false;    // the course statistics are computed and shown
        bool Geaendert = false;        // the copy changed: save item, check window
        bool EingabeWechseln = false;  // text tool: end the entry, then maybe open it
        bool Kursinhalt = false;       // Control-press on a taken course: the course-content box
    };

    explicit LaufbahnRasterSteuerung(Art art);

    Art Raster() const { return zArt; }
    void SetzeSchueler(Schueler* schueler);
    Schueler* Schuelerdaten() const { return zSchueler; }

    // --- Rows and cells ---
    // Rebuilds the rows from the copy: every subject of the course path, or
    // on the admission grid those with a course taken in half-years 3 to 6;
    // then the trailing empty row. Operations that add or remove subjects
    // leave the rows as they were: the host rebuilds them (inside its item
    // model's reset), as Folgen.Zeilenzahl and the adding operations ask.
    void Neuaufbau();
    qint64 Zeilenzahl() const { return qint64(zPositionen.size()) + 1; }
    // 7 columns for the course path, 8 (the last hidden) for the admission grid.
    qint64 Spaltenzahl() const { return zArt == Art::Laufbahn ? 7 : 8; }
    // The half-year columns: 1 to 6, or 1 to 4 for half-years 3 to 6.
    qint64 Halbjahrspalten() const { return zArt == Art::Laufbahn ? 6 : 4; }
    // The course-path position of the row's subject; -1 for the trailing row.
    qint64 Position(qint64 zeile) const;
    // The row's subject; nullptr for the trailing row.
    FachDatenPtr Fach(qint64 zeile) const;
    // The half-year of a column; 0 for the subject, sum and hidden columns.
    qint64 Halbjahr(qint64 spalte) const;
    LaufbahnZelle Zelle(qint64 zeile, qint64 spalte) const;
    // How many rows lie above each of the three separator lines: the
    // subjects of the fields of study I, I-II and I-III.
    std::array<qint64, 3> Trennzeilen() const;

    // --- Tools ---
    // A press on a cell with a tool; option is the tool's alternative
    // (the Option key, or the cell's context menu), control the Control key.
    Folgen Druecken(qint64 zeile, qint64 spalte, qint64 werkzeug, bool option, bool control, Rueckfragen& fragen);
    // The row of the last press.
    qint64 activeRow = 0;

    // The exam-plan guard of marking changes (true: the change stays) and
    // the renewal of the future plans' exam takers after erasing or undoing.
    // Unset, every change stays and nothing is renewed.
    std::function<bool(Schueler&)> KlausurplanungPruefen;
    std::function<void(Schueler&)> KlausurteilnehmerErneuern;

    // --- In-grid entry ---
    // The cell takes an entry: the trailing row (a subject code, column 0)
    // or a half-year cell whose course is taken (a grade).
    bool Eingabezelle(qint64 zeile, qint64 spalte) const;
    // Where an entry opened on the cell goes: column 0 on the trailing row,
    // the cell itself on a taken course; nothing for other cells.
    std::optional<std::pair<qint64, qint64>> Eingabeort(qint64 zeile, qint64 spalte) const;
    // The cell's grade in the form the cell shows it, points or the grade
    // (the entry's text when it opens); empty for an ungraded course.
    QString AngezeigteNote(qint64 zeile, qint64 spalte) const;
    enum class Eingabe { Unveraendert, Gespeichert, Abgelehnt };
    // Ends a grade entry. The text is read in the form the cell shows: where
    // it shows points, a number is the points of a grade (and a grade's
    // abbreviation is taken too), else the abbreviation. Anything else beeps
    // and is refused, with the reason in Ablehnung(); the empty text removes
    // the grade.
    Eingabe NoteEintragen(qint64 zeile, qint64 spalte, const QString& text);
    // Ends a subject-code entry: a code outside the allowed subjects gives a
    // message, one the course path holds beeps; both are refused.
    Eingabe FachEintragen(const QString& code);
    // Why the last entry was refused; empty after one that was taken.
    const QString& Ablehnung() const { return zAblehnung; }
    // The next cell of a Tab (or Shift-Tab) from the entry that just ended.
    std::pair<qint64, qint64> Weiter(qint64 zeile, qint64 spalte, bool rueckwaerts) const;

    // --- Subjects ---
    // The subjects the student's regulation version offers here: the upper
    // stage's, or the qualification phase's on the admission grid.
    MengePtr ErlaubteFaecher() const;
    // The subject menu: code, " - " and name, in the rule file's order.
    QStringList FachMenue() const;
    static QString KuerzelAusMenue(const QString& eintrag);
    // Adds the subject, taken in every half-year the rule file allows it,
    // ungraded; false when the course path holds it already. Changes no
    // flag: the callers mark the change.
    bool NeuesFachEintragen(const QString& code);
    // Adds every code not yet in the course path and marks each change;
    // true when at least one was added.
    bool NeueFaecherEintragen(const Menge& codes);

    // Why a typed grade was refused, with the range the grade system takes:
    // "„12“ ist keine Note des Abiturs (1+ bis 6)." (wessen: "des Abiturs").
    static QString Ablehnungsgrund(const Notensystem& system, bool punkte, const QString& text,
                                   const QString& wessen);

    // --- Statistics as shown ---
    // One decimal with the locale's separator and a digit before it ("0,0").
    static QString Stundentext(double stunden);

private:
    LaufbahnDaten* Laufbahndaten() const;
    void Undo(FachDaten& fach, const FachDaten& kopie);
    void MarkierWerkzeug(qint64 zeile, qint64 spalte, bool option, Rueckfragen& fragen, Folgen& folgen);
    // Asks before a subject with grades or markings goes with them; true
    // when it may go (also when it holds neither).
    static bool FachLoeschenBestaetigt(const FachDaten& fach);
    void LoeschWerkzeug(qint64 zeile, qint64 spalte, bool option, Folgen& folgen);
    void NotenWerkzeug(qint64 zeile, qint64 spalte, bool option, Rueckfragen& fragen, Folgen& folgen);
    // The rule file's own spelling of a code typed in another letter case.
    static QString RegelKuerzel(const QString& code);

    Art zArt;
    Schueler* zSchueler = nullptr;
    QString zAblehnung;
    // The course-path position of each row but the trailing one.
    std::vector<qint64> zPositionen;
    mutable FachSummen zFachSummen;
};
