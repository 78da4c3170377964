/*
 * Draws list cells in layers and ties in-place editors to their cells, giving the window's hooks
 * the first say at each step. Painting goes from background to mark to text, and each hook that
 * returns true replaces the list's own drawing of that layer. createEditor stores the cell's row
 * and window column as properties on the editor, and eventFilter reads them back to tell the key
 * hook which cell is being edited. Without a ListenZeichner, or with an index of another kind of
 * model, the standard behaviour remains.
 */
#include "ui/core/ListenDelegate.h"

#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace
{
// The editor's cell, kept on the editor for the key and change reports.
constexpr const char* ZeileEigenschaft = "kuvraZeile";
constexpr const char* SpalteEigenschaft = "kuvraSpalte";
} // namespace

ListenDelegate::ListenDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

const ListenModell* ListenDelegate::Modell(const QModelIndex& index)
{
    return qobject_cast<const ListenModell*>(index.model());
}

QRect ListenDelegate::Klappmarke(const QModelIndex& index, const QRect& zelle) const
{
    if (!zAufklappbar || index.column() != 0)
        return {};
    const int tiefe = index.data(ListenModell::TiefeRolle).toInt();
    // At depth 2 in a cell starting at x = 10 the mark covers 42 to 57, and paint starts the text
    // at 58.
    return QRect(zelle.left() + tiefe * Einzug, zelle.top(), Einzug, zelle.height());
}

void ListenDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ListenModell* modell = Modell(index);
    if (!modell)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* stil = widget ? widget->style() : QApplication::style();
    const qint64 zeile = index.row();
    // The hooks count hidden columns too: if window column 0 is hidden, view column 0 is reported
    // as 1.
    const qint64 spalte = modell->Spalte(index.column());
    const QRect zelle = opt.rect;

    // Each hook runs between save and restore, so a pen, font or clipping it sets does not leak
    // into the next layer.
    painter->save();
    const bool hintergrund = zZeichner && zZeichner->PaintCellBackground(*painter, zeile, spalte, zelle, opt.state);
    painter->restore();
    if (!hintergrund) {
        QStyleOptionViewItem grund = opt;
        grund.text.clear();
        grund.icon = {};
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &grund, painter, widget);
    }

    QRect textfeld = zelle.adjusted(3, 0, -3, 0);
    const QRect marke = Klappmarke(index, zelle);
    if (marke.isValid()) {
        if (index.data(ListenModell::AufklappbarRolle).toBool()) {
            QStyleOption zweig;
            zweig.rect = marke;
            zweig.palette = opt.palette;
            zweig.state = QStyle::State_Children | QStyle::State_Enabled;
            if (index.data(ListenModell::AufgeklapptRolle).toBool())
                zweig.state |= QStyle::State_Open;
            stil->drawPrimitive(QStyle::PE_IndicatorBranch, &zweig, painter, widget);
        }
        // Rows that cannot open leave the mark's space free as well, so texts of equal depth line
        // up.
        textfeld.setLeft(marke.right() + 1);
    }

    painter->save();
    painter->setFont(opt.font);
    // A background drawn by the hook replaces the selection highlight, so the text then keeps the
    // normal colour instead of the one meant for the highlight.
    const bool markiert = (opt.state & QStyle::State_Selected) && !hintergrund;
    painter->setPen(opt.palette.color(markiert ? QPalette::HighlightedText : QPalette::Text));
    const bool text = zZeichner && zZeichner->PaintCellText(*painter, zeile, spalte, zelle, opt.state);
    if (!text && modell->SpalteBeschreibung(spalte).Typ == ListenSpalte::Art::Ankreuzfeld) {
        QStyleOptionViewItem kasten = opt;
        kasten.rect = QStyle::alignedRect(
            opt.direction, opt.displayAlignment,
            stil->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget).size(), textfeld);
        // The state is rebuilt from the model's CheckStateRole on each paint; the box itself
        // remembers nothing.
        kasten.state = (opt.state & ~QStyle::State_HasFocus) |
            (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        stil->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &kasten, painter, widget);
    } else if (!text) {
        const QString gezeigt = painter->fontMetrics().elidedText(opt.text, Qt::ElideRight, textfeld.width());
        painter->drawText(textfeld, int(opt.displayAlignment), gezeigt);
    }
    painter->restore();
}

QWidget* ListenDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    const ListenModell* modell = Modell(index);
    if (!editor || !modell)
        return editor;
    const qint64 zeile = index.row();
    const qint64 spalte = modell->Spalte(index.column());
    editor->setProperty(ZeileEigenschaft, zeile);
    editor->setProperty(SpalteEigenschaft, spalte);
    // Qt builds editors through a const operation; the report is a signal of
    // the delegate all the same.
    auto* selbst = const_cast<ListenDelegate*>(this);
    if (auto* feld = qobject_cast<QLineEdit*>(editor)) {
        // textEdited fires for the user's typing only, so loading the cell's text into the editor
        // by setText is not reported.
        connect(feld, &QLineEdit::textEdited, selbst,
                [selbst, zeile, spalte] { emit selbst->ZellTextGeaendert(zeile, spalte); });
        if (zZeichner)
            zZeichner->CellEditorOpened(zeile, spalte, *feld);
    }
    return editor;
}

bool ListenDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&)
{
    return false;
}

bool ListenDelegate::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && zZeichner) {
        const QVariant zeile = objekt->property(ZeileEigenschaft);
        const QVariant spalte = objekt->property(SpalteEigenschaft);
        // Returning true swallows the key before the base class can treat it as commit, cancel or
        // a move to the next cell. Objects without both properties go straight to the base class.
        if (zeile.isValid() && spalte.isValid() &&
            zZeichner->CellKeyDown(zeile.toLongLong(), spalte.toLongLong(), *static_cast<QKeyEvent*>(ereignis)))
            return true;
    }
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}
