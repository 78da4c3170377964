#pragma once

#include "ui/controls/AuswahlRaster.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

class ListenModell;
class QAction;

// The grid from which the user picks subjects or grades into a set: a click
// toggles one cell, a drag begun with Shift held adds a whole rectangle of
// cells, a click with Alt held (or "Auswahl leeren" of the context menu, for
// desktops that take Alt-clicks for themselves) empties the set. Chosen cells
// are yellow. After each range drag that ended on another cell the grid
// raises Uebernehmen.
//
// The grid is exactly as tall as its rows and never scrolls; the owner sets
// the number of columns and the row height before filling it.
class AuswahlListbox : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    explicit AuswahlListbox(QWidget* parent = nullptr);

    MengePtr AuswahlMenge() const { return zRaster.AuswahlMenge(); }
    // Lends the grid a set of the owner's; every later change goes into it.
    void SetzeAuswahlMenge(MengePtr menge);

    void SetzeSpaltenzahl(qint64 spalten);
    void SetzeZeilenhoehe(qint64 hoehe);
    qint64 Zeilenhoehe() const;

    // Fills the grid with the subjects of the loaded rule file that the
    // filter holds, or with the grades of its last course half-year.
    void FaecherEintragen(const Menge& filter);
    void NotenEintragen();
    // Fills the grid with the items, row by row; with no item the grid is
    // left empty and keeps its height.
    void Eintragen(const QStringList& eintraege);

    bool Dazwischen(qint64 reihe, qint64 spalte) const { return zRaster.Dazwischen(reihe, spalte); }
    const AuswahlRaster& Raster() const { return zRaster; }
    // The context menu's action that empties the set.
    QAction* LeerenAktion() const { return zLeeren; }

signals:
    void Uebernehmen();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

    // The cell under a point of the viewport, the nearest cell for a point
    // beside the rows or columns.
    std::pair<qint64, qint64> Zelle(const QPoint& punkt) const;

    AuswahlRaster zRaster;
    // The table over the grid's cells; a new one for each number of columns.
    ListenModell* zTabelle = nullptr;
    QAction* zLeeren = nullptr;
};
