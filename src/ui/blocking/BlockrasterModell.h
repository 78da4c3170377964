#pragma once

#include "ui/core/ListenModell.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

class Kursgruppe;
class Menge;
class Teilblockung;

// The block grid of the blocking page: one column per block of the
// part-blocking (column c is block c + 1), row 0 the block's name, row 1 the
// number of its students, from row 2 down the courses placed in the block,
// without gaps. A course cell carries the position of its group in the
// part-blocking's course-group list as its tag; with the course number (the
// third word of its text) it names the course for dragging.
//
// The grid holds nothing but its cells: the window rewrites them from the
// part-blocking (SpalteFuellen) after every change, and sets the row count
// to the fullest block's course count + 2 before (SetzeZeilenzahl).
class BlockrasterModell : public ListenModell
{
    Q_OBJECT
public:
    static constexpr int Spaltenbreite = 60;
    static constexpr int Zeilenhoehe = 20;
    static constexpr int Hoechsthoehe = 390;
    // What the grid leaves of the page panel's width, and its scroll bar.
    static constexpr int Randbreite = 185;
    static constexpr int Rollbalken = 18;

    // Without headings: the design's empty grid before a part-blocking is shown.
    BlockrasterModell(qint64 bloecke, QObject* parent = nullptr, bool ueberschriften = true);
    bool MitUeberschriften() const { return zUeberschriften; }

    qint64 Bloecke() const { return Spaltenzahl(); }
    // Appends blank rows or removes rows from the bottom.
    void SetzeZeilenzahl(qint64 zeilen);
    // Rewrites the column of block b (from 1): name, count, courses, blanks.
    void SpalteFuellen(qint64 b, const Teilblockung& teilblockung);

    // -1 for a blank cell or one outside the course rows.
    qint64 Tag(qint64 zeile, qint64 spalte) const;
    // The course of a course cell as (group position, course number); (-1, -1)
    // for any other cell.
    std::pair<qint64, qint64> Kurs(qint64 zeile, qint64 spalte) const;

    // The text of course k of the group: subject, course kind, number.
    static QString Kurstext(const Kursgruppe& gruppe, qint64 k);
    // The grid's width for n blocks in a page panel of that width, and its
    // height for a heading of that height and that many rows.
    static int Breite(qint64 bloecke, int panelbreite);
    static int Hoehe(int kopfhoehe, qint64 zeilen);

    // The drag state a cell's background shows.
    struct Ziehzustand
    {
        qint64 DropBlock = 0;
        bool Moeglich = false;
        bool Over = false;
        const Menge* Gesperrt = nullptr;
    };
    // The background of a cell of that row in the column of block b.
    static QColor Hintergrund(qint64 zeile, qint64 b, const Ziehzustand& zustand);

    qint64 Zeilenzahl() const override { return qint64(zZellen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override;
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override;

private:
    struct Zelle
    {
        QString Text;
        qint64 Tag = -1;
    };
    bool Gueltig(qint64 zeile, qint64 spalte) const;

    std::vector<std::vector<Zelle>> zZellen;
    bool zUeberschriften = true;
};
