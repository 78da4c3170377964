#pragma once

#include "blocking/Blockung.h"
#include "core/Menge.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

// One drawn line of a grid cell: its text, whether it is bold (the block line
// of the course view) and its indent from the cell's text start in points.
struct Rasterzeile
{
    QString Text;
    bool Fett = false;
    int Einzug = 0;
    bool operator==(const Rasterzeile&) const = default;
};

// The outcome of placing a block or a course into a cell.
struct Setzergebnis
{
    // False when the cell or the payload names nothing of the grid or the
    // working copy: then nothing at all was changed, not even the highlight.
    bool Ausgefuehrt = false;
    // The courses that received the lesson (a lesson already present counts).
    qint64 Kurse = 0;
    // The warning when a teacher holds more than one course of the block
    // placed; empty for none. The lesson is placed all the same.
    QString Lehrerwarnung;
};

// The data of the timetable grid without its widgets: the working copy of the
// blocking, the plan version and lesson range shown, one set of cell marks per
// cell, the highlighted cells and the course view's row height. The window
// shows it; placing, erasing and emptying run here, so they are tested
// headless.
//
// Grid row r shows lesson zErsteStunde + r; column 0 holds the lesson numbers,
// columns 1 to 6 the days Monday to Saturday, and the column is the day
// throughout. A cell mark names one course with a lesson of the shown version
// in the cell: block number "*" part-blocking position "*" course-group
// position "*" course number ("3*0*2*1"). The marks are derived data, rebuilt
// from the courses' timetables by PlandatenEintragen and never stored.
class Stundenplanraster
{
public:
    static constexpr qint64 Spalten = 7;
    static constexpr qint64 MinZeilenhoehe = 28;

    BlockungPtr zBlockung;
    qint64 zPlanVersion = 1;
    qint64 zErsteStunde = 0;
    qint64 zLetzteStunde = 12;
    qint64 zZeilenHoehe = MinZeilenhoehe;
    // The keys "(" day "," lesson ")" of the highlighted cells.
    Menge zAuswahlMenge;

    qint64 Zeilenzahl() const;
    // The marks of a cell; an empty set outside the grid and in column 0.
    Menge Zellmarken(qint64 zeile, qint64 spalte) const;
    void SetzeZellmarken(qint64 zeile, qint64 spalte, const Menge& marken);
    bool Hervorgehoben(qint64 zeile, qint64 spalte) const;

    // Rebuilds the rows and every cell's marks from the working copy's
    // entries of the shown version; entries outside the grid have no cell and
    // are left out. Row height and highlight stay.
    void PlandatenEintragen();
    // Empties every cell's marks (no rows without a working copy).
    void ZellenLeeren();

    // Places a block (payload "p*b") or one course ("p*b*g*c") into the cell
    // of the day and lesson: every course of the part-blocking whose blocks
    // hold b, or the one course when its blocks hold b, gets the entry of the
    // shown version with empty room and course information, and its mark
    // joins the cell. Then the row height is raised for the cell and every
    // lesson of the block or course is highlighted. Only adds, never removes.
    Setzergebnis StundeSetzen(qint64 tag, qint64 stunde, bool block, const QString& nutzlast);
    // Removes the shown version's lesson of every course marked in the cell;
    // the highlight goes, or shows the cell when a lesson was removed. The
    // cell's marks are emptied whatever was found; the row height is raised
    // for the cell, never lowered. True when a lesson was removed.
    bool StundenLoeschen(qint64 tag, qint64 stunde);
    // Removes every entry of the shown version from every course and every
    // mark from the grid; the row height returns to 28.
    void PlanLeeren();

    // The lines a cell needs: 1 + 2 x courses per block with lessons there.
    qint64 Zeilenbedarf(qint64 tag, qint64 stunde) const;
    void ErmittleZeilenhoehe();
    void ErmittleZeilenhoehe(qint64 tag, qint64 stunde);
    qint64 ZeilenHoehe(bool komplett) const { return komplett ? zZeilenHoehe : MinZeilenhoehe; }

    // What a day cell shows, line by line, in the block view or the course view.
    QList<Rasterzeile> Zellzeilen(qint64 zeile, qint64 spalte, bool komplett) const;

    // Highlighting: the one cell, the lessons of a block, of a course.
    void StundeZeigen(qint64 tag, qint64 stunde);
    void StundenZeigen(qint64 teil, qint64 block);
    void StundenZeigen(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs);

    static QString Schluessel(qint64 tag, qint64 stunde);
    static QString Zellmarke(qint64 block, qint64 teil, qint64 gruppe, qint64 kurs);
    static QString Blocknutzlast(qint64 teil, qint64 block);
    static QString Kursnutzlast(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs);
    // Field i (from 1) of a text of numbers joined by "*"; a missing field, or
    // one not beginning with digits, reads as 0.
    static qint64 Feld(const QString& text, qint64 i);

private:
    bool ImRaster(qint64 zeile, qint64 spalte) const;
    Menge* Zelle(qint64 zeile, qint64 spalte);
    void MarkeEinfuegen(qint64 tag, qint64 stunde, const QString& marke);

    std::vector<Menge> zZellen;
};
