/*
 * Supplies the timetable grid, which shows lesson numbers and takes drops, and the course list
 * from which rows are dragged onto it. The model keeps no cell data: each query is answered from
 * the raster it refers to, so the raster must outlive the model. A drag starts with the press
 * stored by the list, gets its payload from a callback and ends in the grid's drop handler, which
 * passes data and position to another callback. Both widgets leave the meaning of the data to
 * these callbacks.
 */
#include "ui/timetable/Stundenplansteuerelemente.h"

#include "ui/timetable/Stundenplanraster.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace
{
QList<ListenSpalte> RasterSpalten()
{
    QList<ListenSpalte> spalten;
    for (const char* titel : {"Std", " Montag", " Dienstag", " Mittwoch", " Donnerstag", " Freitag", " Samstag"})
        spalten.append({QString::fromUtf8(titel), false, Qt::AlignCenter, ListenSpalte::Art::Text});
    return spalten;
}

bool Annehmbar(const QMimeData* daten)
{
    return daten && (daten->hasFormat(Plantypen::Block) || daten->hasFormat(Plantypen::Kurs));
}
} // namespace

Rastermodell::Rastermodell(const Stundenplanraster& raster, QObject* parent)
    : ListenModell(RasterSpalten(), parent)
    , zRaster(raster)
{
}

qint64 Rastermodell::Zeilenzahl() const
{
    return zRaster.Zeilenzahl();
}

QString Rastermodell::Text(qint64 zeile, qint64 spalte) const
{
    // The row index counts from 0, so with zErsteStunde 7 row 2 reads "9".
    return spalte == 0 ? QString::number(zeile + zRaster.zErsteStunde) : QString();
}

QVariant Rastermodell::data(const QModelIndex& index, int role) const
{
    if (role == MarkenRolle && index.isValid() && index.column() > 0)
        return zRaster.Zellmarken(index.row(), index.column()).Ausgeben();
    return ListenModell::data(index, role);
}

Stundenplangitter::Stundenplangitter(QWidget* parent)
    : Listenfeld(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
}

void Stundenplangitter::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (Annehmbar(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

// Overridden as well as the enter event, so that acceptance depends on the format alone and not on
// the item view's own check of the cell under the pointer.
void Stundenplangitter::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (Annehmbar(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Stundenplangitter::dropEvent(QDropEvent* ereignis)
{
    if (!Annehmbar(ereignis->mimeData())) {
        ereignis->ignore();
        return;
    }
    ereignis->acceptProposedAction();
    if (BeimAblegen)
        BeimAblegen(ereignis->mimeData(), ereignis->position().toPoint());
}

Blockliste::Blockliste(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Kurse der Blockung")});
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    setExpandsOnDoubleClick(false);
}

void Blockliste::mousePressEvent(QMouseEvent* ereignis)
{
    QTreeWidgetItem* zeile = itemAt(ereignis->position().toPoint());
    if (ereignis->modifiers().testFlag(Qt::ControlModifier) && ereignis->button() == Qt::LeftButton) {
        // A consumed press skips the base class, so it neither selects the row nor starts a drag;
        // a refused one goes on as an ordinary press.
        if (zeile && SteuerungKlick && SteuerungKlick(zeile)) {
            ereignis->accept();
            return;
        }
    }
    zGriff = ereignis->position().toPoint();
    QTreeWidget::mousePressEvent(ereignis);
}

void Blockliste::startDrag(Qt::DropActions)
{
    // The drag begins only after the pointer has moved, so the row is looked up at the stored
    // press position.
    QTreeWidgetItem* zeile = itemAt(zGriff);
    if (!zeile)
        zeile = currentItem();
    QMimeData* daten = zeile && Nutzlast ? Nutzlast(zeile) : nullptr;
    if (!daten)
        return;
    // The dragged rectangle is 110 points wide and as high as the row; it
    // keeps the place where the row was gripped under the pointer, and the
    // grid takes the cell under its centre.
    const QRect reihe = visualItemRect(zeile);
    // A press 180 to the right of the row's left edge is clamped to 109. The inner max keeps the
    // upper bound from falling below 0, which std::clamp requires.
    const QPoint griff(std::clamp(zGriff.x() - reihe.left(), 0, AblageBreite - 1),
                       std::clamp(zGriff.y() - reihe.top(), 0, std::max(0, reihe.height() - 1)));
    QPixmap bild(AblageBreite, std::max(1, reihe.height()));
    bild.fill(QColor(0xE0, 0xE8, 0xF8));
    {
        QPainter p(&bild);
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawRect(bild.rect().adjusted(0, 0, -1, -1));
        p.drawText(bild.rect().adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, zeile->text(0));
    }
    // Gripped at (10, 4) in a row 18 high, this gives (55, 9) - (10, 4) = (45, 5).
    zVersatz = QPoint(AblageBreite / 2, bild.height() / 2) - griff;
    auto* ziehen = new QDrag(this);
    ziehen->setMimeData(daten);
    ziehen->setPixmap(bild);
    ziehen->setHotSpot(griff);
    QGuiApplication::setOverrideCursor(Qt::OpenHandCursor);
    // Blocks until the drag ends, so the drop runs inside this call; zVersatz must be set before
    // it and cleared only after.
    ziehen->exec(Qt::CopyAction, Qt::CopyAction);
    QGuiApplication::restoreOverrideCursor();
    zVersatz = {};
}
