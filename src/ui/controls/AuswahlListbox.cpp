/*
 * Shows an AuswahlRaster as a table and turns mouse input into calls on it. The raster holds the
 * items, the chosen set and the drag; AuswahlTabelle only reads from it, and the paint methods ask
 * it which cells to highlight. The raster does not notify the view, so the methods here that
 * change what is highlighted call viewport()->update() themselves. A press starts a drag or
 * toggles a cell, moves shift the drag's target, and the release ends it and may raise
 * Uebernehmen.
 */
#include "ui/controls/AuswahlListbox.h"

#include "ui/controls/Bearbeitensperre.h"
#include "ui/core/ListenModell.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{
// The table over the grid's cells, all columns centred.
class AuswahlTabelle : public ListenModell
{
public:
    AuswahlTabelle(const AuswahlRaster& raster, QObject* parent)
        : ListenModell(Spalten(raster.Spalten()), parent)
        , zRaster(raster)
    {
    }

    qint64 Zeilenzahl() const override { return zRaster.Zeilen(); }
    QString Text(qint64 zeile, qint64 spalte) const override { return zRaster.Text(zeile, spalte); }

private:
    static QList<ListenSpalte> Spalten(qint64 anzahl)
    {
        QList<ListenSpalte> spalten;
        for (qint64 i = 0; i < anzahl; ++i)
            spalten.append({QString(), false, Qt::AlignCenter});
        return spalten;
    }

    // A reference, not a copy: the table shows the raster's current items, and the raster must
    // exist for as long as the table is read.
    const AuswahlRaster& zRaster;
};
} // namespace

AuswahlListbox::AuswahlListbox(QWidget* parent)
    : Listenfeld(parent)
{
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    SetzeGitter(true, true);
    SetzeAuswahl(Auswahl::Keine);
    SetzeSpaltenbreiten(QStringLiteral("*"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Creates the first table, so zTabelle is set before Eintragen uses it.
    SetzeSpaltenzahl(1);

    zLeeren = new QAction(QStringLiteral("Auswahl leeren"), this);
    connect(zLeeren, &QAction::triggered, this, [this] {
        zRaster.Leeren();
        viewport()->update();
    });
    addAction(zLeeren);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    Bearbeitensperre::Einrichten(this);
}

void AuswahlListbox::SetzeAuswahlMenge(MengePtr menge)
{
    zRaster.SetzeAuswahlMenge(std::move(menge));
    viewport()->update();
}

void AuswahlListbox::SetzeSpaltenzahl(qint64 spalten)
{
    // The column list is fixed when a table is built, so a new column count needs a new table. The
    // old one is deleted only after SetzeModell has switched to its successor; on the first call
    // it is null and the delete does nothing. The widget's height is left alone here and follows
    // at the next Eintragen.
    ListenModell* alt = zTabelle;
    zRaster.SetzeSpalten(spalten);
    zTabelle = new AuswahlTabelle(zRaster, this);
    SetzeModell(zTabelle);
    delete alt;
}

void AuswahlListbox::SetzeZeilenhoehe(qint64 hoehe)
{
    Listenfeld::SetzeZeilenhoehe(static_cast<int>(hoehe));
}

qint64 AuswahlListbox::Zeilenhoehe() const
{
    return verticalHeader()->defaultSectionSize();
}

void AuswahlListbox::FaecherEintragen(const Menge& filter)
{
    Eintragen(AuswahlRaster::Faecher(filter));
}

void AuswahlListbox::NotenEintragen()
{
    Eintragen(AuswahlRaster::Noten());
}

void AuswahlListbox::Eintragen(const QStringList& eintraege)
{
    // The items are swapped inside the callback given to Neuaufbau because the table's row count
    // changes with them.
    zTabelle->Neuaufbau([&] { zRaster.Fuellen(eintraege); });
    const qint64 zeilen = zRaster.Zeilen();
    // For example, 10 items in 4 columns give 3 rows, which at a row height of 20 make the grid 60
    // pixels tall.
    if (zeilen > 0)
        setFixedHeight(static_cast<int>(zeilen * Zeilenhoehe()));
    viewport()->update();
}

std::pair<qint64, qint64> AuswahlListbox::Zelle(const QPoint& punkt) const
{
    if (zRaster.Zeilen() == 0)
        return {-1, -1};
    qint64 reihe = rowAt(punkt.y());
    // rowAt gives -1 on both sides of the rows, so the sign of the coordinate decides between the
    // first and the last row; the columns below work alike. A drag that leaves the grid thus keeps
    // a target at its edge.
    if (reihe < 0)
        reihe = punkt.y() < 0 ? 0 : zRaster.Zeilen() - 1;
    qint64 spalte = columnAt(punkt.x());
    if (spalte < 0)
        spalte = punkt.x() < 0 ? 0 : zRaster.Spalten() - 1;
    return {reihe, spalte};
}

bool AuswahlListbox::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    // Chosen cells and the rectangle of a drag under way are yellow.
    if (zeile < zRaster.Zeilen())
        g.fillRect(rechteck, zRaster.Hervorgehoben(zeile, spalte) ? QColor::fromRgb(0xFFFF00) : QColor(Qt::white));
    return true;
}

bool AuswahlListbox::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

void AuswahlListbox::mousePressEvent(QMouseEvent* ereignis)
{
    // The grid claims every press, so no row is ever selected.
    ereignis->accept();
    setFocus(Qt::MouseFocusReason);
    if (ereignis->button() != Qt::LeftButton)
        return;
    // The index is invalid beside the cells, with row and column -1. Shift is tested first, so
    // Shift with Alt starts a drag and does not empty the set. Alt alone passes even an invalid
    // index on, since Klick then ignores the position.
    const QModelIndex zelle = indexAt(ereignis->position().toPoint());
    if (ereignis->modifiers() & Qt::ShiftModifier) {
        if (zelle.isValid())
            zRaster.ZiehenBeginnen(zelle.row(), zelle.column());
    } else if (zelle.isValid() || (ereignis->modifiers() & Qt::AltModifier)) {
        zRaster.Klick(zelle.row(), zelle.column(), (ereignis->modifiers() & Qt::AltModifier) != 0);
    }
    viewport()->update();
}

void AuswahlListbox::mouseMoveEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (!zRaster.Zieht())
        return;
    const auto [reihe, spalte] = Zelle(ereignis->position().toPoint());
    zRaster.ZiehenNach(reihe, spalte);
    viewport()->update();
}

void AuswahlListbox::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (!zRaster.Zieht())
        return;
    // Ending the drag also resets it, so the repaint must come afterwards to drop the rectangle.
    // The signal goes out last, when the set already holds the new texts.
    const bool uebernehmen = zRaster.ZiehenBeenden();
    viewport()->update();
    if (uebernehmen)
        emit Uebernehmen();
}

void AuswahlListbox::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The second press of a double click toggles again, as a press does.
    mousePressEvent(ereignis);
}

void AuswahlListbox::wheelEvent(QWheelEvent* ereignis)
{
    // The grid never scrolls; the wheel goes on to the window around it.
    ereignis->ignore();
}
