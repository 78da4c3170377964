#pragma once

#include <QStyledItemDelegate>

class ListenModell;
class ListenZeichner;

// Paints the cells of a list box through the window's hooks: first the
// background (PaintCellBackground; the list's own, selection highlight
// included, unless the hook drew it), then, in the first visible column of a
// list with expandable rows, the row's indentation and its open or closed
// mark, then the text (PaintCellText; the list's own in the painter's pen
// unless the hook drew it; in a check-box column the check box). The hooks get
// the row, the window's column and the cell's rectangle.
//
// In-place editing: a key typed into a cell's editor goes to the window's
// CellKeyDown first, and a change of the editor's text is reported
// (ZellTextGeaendert).
class ListenDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ListenDelegate(QObject* parent = nullptr);

    void SetzeZeichner(ListenZeichner* zeichner) { zZeichner = zeichner; }
    void SetzeAufklappbar(bool aufklappbar) { zAufklappbar = aufklappbar; }
    bool Aufklappbar() const { return zAufklappbar; }

    // Width of one level of indentation and of the open/closed mark.
    static constexpr int Einzug = 16;
    // The rectangle of the open/closed mark in a cell of the first visible
    // column of a list with expandable rows (empty for other cells).
    QRect Klappmarke(const QModelIndex& index, const QRect& zelle) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Clicks and keys on a cell are the list's (Listenfeld): the delegate
    // ticks no check box of its own accord.
    bool editorEvent(QEvent* ereignis, QAbstractItemModel* modell, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void ZellTextGeaendert(qint64 zeile, qint64 spalte);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    static const ListenModell* Modell(const QModelIndex& index);

    ListenZeichner* zZeichner = nullptr;
    bool zAufklappbar = false;
};
