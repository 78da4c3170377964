#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class Halbjahresmodell;

// The half-year grid of a table's row filter: two rows of nine cells. For
// each school year y (1 while y <= half-years / 2) column 2y - 1 holds the
// check box of one half-year and column 2y its abbreviation: the first
// half-years of the years in row 0, the second ones in row 1, so the box at
// row r, column c stands for half-year r + c. Row 0 ends with the box of the
// current half-year (column 7) and "akt". A press on a box toggles it and
// raises ZellAktion; every other press does nothing.
class Halbjahresraster : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    static constexpr qint64 Spalten = 9;
    static constexpr qint64 Zeilenhoehe = 18;

    explicit Halbjahresraster(QWidget* parent = nullptr);

    // Lays the grid out for that many half-years, each box cleared; kuerzel
    // gives the abbreviation of a half-year number.
    void Aufbauen(qint64 halbjahre, const std::function<QString(qint64)>& kuerzel);
    bool IstKasten(qint64 zeile, qint64 spalte) const;
    bool Angekreuzt(qint64 zeile, qint64 spalte) const;
    // Only a box cell takes a state.
    void SetzeAngekreuzt(qint64 zeile, qint64 spalte, bool an);
    QString Text(qint64 zeile, qint64 spalte) const;

signals:
    void ZellAktion(qint64 zeile, qint64 spalte);

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    Halbjahresmodell* zModell;
};
