/*
 * Shows the controller's course tree in a Qt view without keeping rows of its own: a model index
 * carries a pointer to a Kursknoten, and its row is that node's position in the vector it lies in.
 * Replacing such a vector leaves old indexes dangling, so the rows may change only between Abbau
 * and Neuaufbau or inside KinderNeu. Opening a row by hand leads through Aufgeklappt to KinderNeu,
 * which has the controller build the children anew. Presses on course rows, menu choices and drops
 * are passed on to the controller.
 */
#include "ui/exams/Kursbaum.h"

#include "ui/exams/Klausursteuerung.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace
{
const std::vector<Kursknoten>& Geschwister(const Kursbaummodell&, const Kursknoten* eltern,
                                           const Klausursteuerung& steuerung)
{
    // Rows without a parent node live in the controller's own list, so the root needs no node.
    return eltern ? eltern->Kinder : steuerung.Kursbaum();
}
} // namespace

Kursbaummodell::Kursbaummodell(Klausursteuerung& steuerung, QObject* parent)
    : QAbstractItemModel(parent)
    , zSteuerung(steuerung)
{
}

const Kursknoten* Kursbaummodell::Knoten(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<const Kursknoten*>(index.internalPointer()) : nullptr;
}

// Has to run before the controller replaces its rows, because the reset makes views let go of node
// pointers that the rebuild invalidates. Neuaufbau must follow, as Qt expects the two calls in
// pairs.
void Kursbaummodell::Abbau()
{
    beginResetModel();
}

void Kursbaummodell::Neuaufbau()
{
    endResetModel();
}

// Works in two announced steps, first removing the old children and then inserting the new ones,
// so the view learns of each change in the row count. The root has no node and is left alone.
void Kursbaummodell::KinderNeu(const QModelIndex& index)
{
    auto* knoten = const_cast<Kursknoten*>(Knoten(index));
    if (!knoten)
        return;
    if (!knoten->Kinder.empty()) {
        beginRemoveRows(index, 0, int(knoten->Kinder.size()) - 1);
        knoten->Kinder.clear();
        endRemoveRows();
    }
    // The controller builds into a copy: beginInsertRows needs the number of new rows while the
    // live node still has none.
    Kursknoten neu = *knoten;
    zSteuerung.KinderBauen(neu);
    // Taken over separately, also when no children came back, because KinderBauen worked on the
    // copy.
    knoten->Kursgruppe = neu.Kursgruppe;
    if (!neu.Kinder.empty()) {
        beginInsertRows(index, 0, int(neu.Kinder.size()) - 1);
        knoten->Kinder = std::move(neu.Kinder);
        // The children were built under the local copy, so their parent links are set to the live
        // node before endInsertRows lets the view ask for them.
        Klausursteuerung::Elternsetzen(*knoten);
        endInsertRows();
    }
}

void Kursbaummodell::ZustaendeGeaendert()
{
    Geaendert({});
}

// dataChanged may only span siblings under one parent, so each level is reported by itself and the
// recursion goes down through every row.
void Kursbaummodell::Geaendert(const QModelIndex& eltern)
{
    const int n = rowCount(eltern);
    if (n == 0)
        return;
    emit dataChanged(index(0, 0, eltern), index(n - 1, 0, eltern));
    for (int i = 0; i < n; ++i)
        Geaendert(index(i, 0, eltern));
}

QModelIndex Kursbaummodell::index(int row, int column, const QModelIndex& parent) const
{
    const auto& zeilen = Geschwister(*this, Knoten(parent), zSteuerung);
    // Anything outside the vector gets an invalid index instead of a pointer past its end.
    if (column != 0 || row < 0 || size_t(row) >= zeilen.size())
        return {};
    return createIndex(row, column, const_cast<Kursknoten*>(&zeilen[size_t(row)]));
}

QModelIndex Kursbaummodell::parent(const QModelIndex& child) const
{
    const Kursknoten* k = Knoten(child);
    if (!k || !k->Eltern)
        return {};
    const Kursknoten* e = k->Eltern;
    const auto& zeilen = Geschwister(*this, e->Eltern, zSteuerung);
    // The row is the node's distance from the start of its sibling vector, so the third element
    // gives 2. This works only because indexes point at the elements themselves and not at copies.
    return createIndex(int(e - zeilen.data()), 0, const_cast<Kursknoten*>(e));
}

int Kursbaummodell::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(Geschwister(*this, Knoten(parent), zSteuerung).size());
}

int Kursbaummodell::columnCount(const QModelIndex&) const
{
    return 1;
}

QColor Kursbaummodell::Hintergrund(const Kursknoten& knoten)
{
    if (knoten.Typ != Kursknoten::Kurszeile)
        return QColor(0xFF, 0xFF, 0xFF);
    // Ratings 1 and 2 share red, 3 and 4 share yellow; a rating outside 0 to 4 stays white.
    switch (knoten.Zustand) {
    case 0: return QColor(0xAA, 0xFF, 0xAA);
    case 1:
    case 2: return QColor(0xFF, 0xAA, 0xAA);
    case 3:
    case 4: return QColor(0xFF, 0xFF, 0x00);
    default: return QColor(0xFF, 0xFF, 0xFF);
    }
}

QVariant Kursbaummodell::data(const QModelIndex& index, int role) const
{
    const Kursknoten* k = Knoten(index);
    if (!k)
        return {};
    switch (role) {
    case Qt::DisplayRole: return k->Text;
    case Qt::BackgroundRole: return Hintergrund(*k);
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::FontRole: {
        // Only the bold flag matters: KursbaumDelegat reads it from here and takes the rest of the
        // font from the view.
        QFont f;
        f.setBold(k->Typ == Kursknoten::Teilblockungszeile);
        return f;
    }
    case ArtRolle: return qint64(k->Typ);
    case TeilblockungRolle: return k->Teilblockung;
    case BlockRolle: return k->Block;
    case KursgruppeRolle: return k->Kursgruppe;
    case KursRolle: return k->Kurs;
    case SchuelerRolle: return k->Schueler;
    case OrdnerRolle: return k->Ordner;
    case ZustandRolle: return k->Zustand;
    default: return {};
    }
}

Qt::ItemFlags Kursbaummodell::flags(const QModelIndex& index) const
{
    const Kursknoten* k = Knoten(index);
    // The free area beside the rows has no node but still takes drops.
    if (!k)
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    if (!k->Ordner)
        f |= Qt::ItemIsSelectable;
    // An empty type from Ziehen means that the row cannot be dragged; mimeData applies the same
    // test.
    if (!zSteuerung.Ziehen(*k).first.isEmpty())
        f |= Qt::ItemIsDragEnabled;
    return f;
}

// These are the types that leave the tree. What may be dropped on it is a different type, checked
// in the view's drag handlers.
QStringList Kursbaummodell::mimeTypes() const
{
    return {Klausursteuerung::TypKurs, Klausursteuerung::TypKursblock};
}

QMimeData* Kursbaummodell::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // The view allows only a single selected row, so the first index is the whole drag.
    const Kursknoten* k = Knoten(indexes.first());
    if (!k)
        return nullptr;
    const auto [typ, nutzlast] = zSteuerung.Ziehen(*k);
    if (typ.isEmpty())
        return nullptr;
    auto* daten = new QMimeData();
    daten->setData(typ, nutzlast.toUtf8());
    // The block the drag was started for; a drop on another one is refused.
    daten->setProperty("Zielstand", zSteuerung.Zielstand());
    return daten;
}

void KursbaumDelegat::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // A tree locked during a name edit fades.
    if (!(option.state & QStyle::State_Enabled))
        painter->setOpacity(0.5);
    // The row's colour covers the whole cell; the selection is not drawn.
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    QFont f = option.font;
    f.setBold(index.data(Qt::FontRole).value<QFont>().bold());
    painter->setFont(f);
    painter->setPen(Qt::black);
    painter->drawText(option.rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

Kursbaumansicht::Kursbaumansicht(Klausursteuerung& steuerung, QWidget* parent)
    : QTreeView(parent)
    , zSteuerung(steuerung)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    // Folder rows are toggled by the mouse handlers below, so Qt's own expansion on a double click
    // is switched off.
    setExpandsOnDoubleClick(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformRowHeights(false);
    connect(this, &QTreeView::expanded, this, &Kursbaumansicht::Aufgeklappt);
}

void Kursbaumansicht::AllesAufklappen()
{
    // With zSelbst set, Aufgeklappt returns at once and the freshly built children are kept.
    zSelbst = true;
    expandAll();
    zSelbst = false;
}

// Rebuilding removes the child rows and with them their open state, so they are opened again
// afterwards. zSelbst has to be set for that, or each expand would come back here and rebuild the
// child as well.
void Kursbaumansicht::Aufgeklappt(const QModelIndex& index)
{
    auto* modell = qobject_cast<Kursbaummodell*>(model());
    if (zSelbst || !modell)
        return;
    modell->KinderNeu(index);
    // A part-blocking opens with all its blocks open.
    zSelbst = true;
    for (int i = 0; i < modell->rowCount(index); ++i)
        expand(modell->index(i, 0, index));
    zSelbst = false;
}

bool Kursbaumansicht::ZeileDruecken(const QModelIndex& index)
{
    const auto* modell = qobject_cast<const Kursbaummodell*>(model());
    const Kursknoten* k = modell ? modell->Knoten(index) : nullptr;
    if (!k)
        return false;
    if (k->Ordner) {
        setExpanded(index, !isExpanded(index));
        return true;
    }
    // For a course row the controller decides whether the press is used up; false leaves it to the
    // normal selection and dragging.
    return zSteuerung.KursGedrueckt(*k);
}

void Kursbaumansicht::mousePressEvent(QMouseEvent* ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    // A press that ZeileDruecken has handled does not reach QTreeView, so it neither selects the
    // row nor starts a drag.
    if (ereignis->button() == Qt::LeftButton && ZeileDruecken(index)) {
        ereignis->accept();
        return;
    }
    QTreeView::mousePressEvent(ereignis);
}

void Kursbaumansicht::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    const auto* modell = qobject_cast<const Kursbaummodell*>(model());
    const Kursknoten* k = modell ? modell->Knoten(index) : nullptr;
    // The first press has already toggled the folder, so this brings it back to the state it had
    // before.
    if (k && k->Ordner) {
        // The second press of a double press on a folder row.
        setExpanded(index, !isExpanded(index));
    } else {
        const QModelIndexList auswahl = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
        if (!auswahl.isEmpty() && model()->hasChildren(auswahl.first()))
            setExpanded(auswahl.first(), !isExpanded(auswahl.first()));
    }
    ereignis->accept();
}

void Kursbaumansicht::Kontextmenue(const QPoint& punkt)
{
    const auto* modell = qobject_cast<const Kursbaummodell*>(model());
    const Kursknoten* k = modell ? modell->Knoten(indexAt(punkt)) : nullptr;
    if (!k || k->Ordner || !MenueWahl)
        return;
    const QString wahl = MenueWahl(zSteuerung.KontextBloecke(*k), viewport()->mapToGlobal(punkt));
    // A null string means that nothing was chosen; an empty but non-null one is passed on.
    if (!wahl.isNull())
        zSteuerung.KontextBlockWaehlen(wahl);
}

void Kursbaumansicht::contextMenuEvent(QContextMenuEvent* ereignis)
{
    Kontextmenue(viewport()->mapFrom(this, ereignis->pos()));
    ereignis->accept();
}

void Kursbaumansicht::dragEnterEvent(QDragEnterEvent* ereignis)
{
    // Rows dragged from the tree itself carry other types and are refused here.
    if (ereignis->mimeData()->hasFormat(Klausursteuerung::TypKursAusBlock))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Kursbaumansicht::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (ereignis->mimeData()->hasFormat(Klausursteuerung::TypKursAusBlock))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Kursbaumansicht::dropEvent(QDropEvent* ereignis)
{
    const QMimeData* daten = ereignis->mimeData();
    if (!daten->hasFormat(Klausursteuerung::TypKursAusBlock)) {
        ereignis->ignore();
        return;
    }
    // A drag without the property is passed on as -1, so that the controller can tell it from one
    // that names its block.
    const QVariant stand = daten->property("Zielstand");
    zSteuerung.KursEntfernen(QString::fromUtf8(daten->data(Klausursteuerung::TypKursAusBlock)),
                             stand.isValid() ? stand.toLongLong() : -1);
    // The view must not remove anything itself.
    ereignis->setDropAction(Qt::CopyAction);
    ereignis->accept();
}
