#include "ui/controls/AuswahlListbox.h"

#include "ui/controls/Bearbeitensperre.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace
{
// Cells are yellow when chosen or inside the drag's rectangle, else white;
// the text is black and centred.
class AuswahlDelegate : public QStyledItemDelegate
{
public:
    AuswahlDelegate(const AuswahlRaster& raster, QObject* parent)
        : QStyledItemDelegate(parent)
        , zRaster(raster)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool gelb = zRaster.Hervorgehoben(index.row(), index.column());
        painter->fillRect(option.rect, gelb ? QColor::fromRgb(0xFFFF00) : QColor(Qt::white));
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignCenter, zRaster.Text(index.row(), index.column()));
    }

private:
    const AuswahlRaster& zRaster;
};
} // namespace

AuswahlListbox::AuswahlListbox(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new AuswahlDelegate(zRaster, this));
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
    zRaster.SetzeSpalten(spalten);
    setColumnCount(static_cast<int>(zRaster.Spalten()));
}

void AuswahlListbox::SetzeZeilenhoehe(qint64 hoehe)
{
    verticalHeader()->setDefaultSectionSize(static_cast<int>(hoehe));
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
    zRaster.Fuellen(eintraege);
    const qint64 zeilen = zRaster.Zeilen();
    setRowCount(static_cast<int>(zeilen));
    for (qint64 r = 0; r < zeilen; ++r) {
        for (qint64 c = 0; c < zRaster.Spalten(); ++c) {
            auto* zelle = new QTableWidgetItem(zRaster.Text(r, c));
            zelle->setTextAlignment(Qt::AlignCenter);
            zelle->setFlags(Qt::ItemIsEnabled);
            setItem(static_cast<int>(r), static_cast<int>(c), zelle);
        }
    }
    if (zeilen > 0)
        setFixedHeight(static_cast<int>(zeilen * Zeilenhoehe()));
    viewport()->update();
}

std::pair<qint64, qint64> AuswahlListbox::Zelle(const QPoint& punkt) const
{
    if (rowCount() == 0)
        return {-1, -1};
    qint64 reihe = rowAt(punkt.y());
    if (reihe < 0)
        reihe = punkt.y() < 0 ? 0 : rowCount() - 1;
    qint64 spalte = columnAt(punkt.x());
    if (spalte < 0)
        spalte = punkt.x() < 0 ? 0 : columnCount() - 1;
    return {reihe, spalte};
}

void AuswahlListbox::mousePressEvent(QMouseEvent* ereignis)
{
    // The grid claims every press, so no row is ever selected.
    ereignis->accept();
    setFocus(Qt::MouseFocusReason);
    if (ereignis->button() != Qt::LeftButton)
        return;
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
