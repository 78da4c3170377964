#include "ui/student/TexteSeite.h"

#include "ui/student/Seitenplatz.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace
{
constexpr QRect Platz {41, 60, 732, 483};
constexpr int Zeilenhoehe = 20;

// Rows of the fixed height with a grid line under each.
class ZeilenDelegat : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Zeilenhoehe};
    }
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(maler, option, index);
        maler->save();
        maler->setPen(QColor(0xC0C0C0));
        maler->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        maler->restore();
    }
};
} // namespace

TexteSeite::TexteSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Texte"), initLaeuft, parent)
{
    ListBoxBausteine = Seitenplatz::Setzen(new QTreeWidget(this), "ListBoxBausteine", Platz.x(), Platz.y(),
                                           Platz.width(), Platz.height());
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    ListBoxBausteine->setFont(arial);
    ListBoxBausteine->setColumnCount(3);
    ListBoxBausteine->setHeaderHidden(true);
    ListBoxBausteine->setRootIsDecorated(false);
    ListBoxBausteine->setItemsExpandable(false);
    ListBoxBausteine->setUniformRowHeights(true);
    ListBoxBausteine->setItemDelegate(new ZeilenDelegat(ListBoxBausteine));
    ListBoxBausteine->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxBausteine->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBoxBausteine->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxBausteine->setDragEnabled(false);
    QHeaderView* kopf = ListBoxBausteine->header();
    kopf->setStretchLastSection(true);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->resizeSection(0, 250);
    kopf->resizeSection(1, 25);
}

void TexteSeite::resizeEvent(QResizeEvent* ereignis)
{
    SchuelerSeite::resizeEvent(ereignis);
    // The list keeps its distances to all four edges of the page.
    if (!zGrundgroesse.isValid()) {
        zGrundgroesse = ereignis->size();
        return;
    }
    const QSize zuwachs = ereignis->size() - zGrundgroesse;
    ListBoxBausteine->resize(qMax(0, Platz.width() + zuwachs.width()), qMax(0, Platz.height() + zuwachs.height()));
}
