#include "ui/student/LaufbahnListe.h"

#include "ui/core/ListenModell.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

LaufbahnListe::LaufbahnListe(QWidget* parent)
    : Listenfeld(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void LaufbahnListe::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::RightButton) {
        // The context menu (contextMenuEvent) acts instead.
        ereignis->accept();
        return;
    }
    zTasten = ereignis->modifiers();
    Listenfeld::mousePressEvent(ereignis);
    zTasten = {};
}

void LaufbahnListe::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (MausBewegt)
        MausBewegt(ereignis->position().toPoint());
    // No drag selection: the grid selects nothing.
    ereignis->accept();
}

void LaufbahnListe::leaveEvent(QEvent* ereignis)
{
    if (MausVerlassen)
        MausVerlassen();
    Listenfeld::leaveEvent(ereignis);
}

void LaufbahnListe::contextMenuEvent(QContextMenuEvent* ereignis)
{
    // The scroll area hands on the viewport's event: positions are the viewport's.
    const QModelIndex index = indexAt(ereignis->pos());
    if (index.isValid() && Modell() && Kontextmenue)
        Kontextmenue(index.row(), Modell()->Spalte(index.column()), ereignis->globalPos());
    ereignis->accept();
}

void LaufbahnListe::paintEvent(QPaintEvent* ereignis)
{
    Listenfeld::paintEvent(ereignis);
    // The vertical grid lines run on below the last row, down to the grid's
    // bottom edge.
    if (!model() || model()->rowCount() == 0)
        return;
    const int letzte = model()->rowCount() - 1;
    const int unten = rowViewportPosition(letzte) + rowHeight(letzte);
    if (unten >= viewport()->height())
        return;
    QPainter g(viewport());
    g.setPen(QColor(0xc0, 0xc0, 0xc0));
    for (int spalte = 0; spalte < model()->columnCount() - 1; ++spalte) {
        const int x = columnViewportPosition(spalte) + columnWidth(spalte) - 1;
        g.drawLine(x, unten, x, viewport()->height());
    }
}
