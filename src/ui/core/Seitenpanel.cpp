/*
 * Keeps a tab row and a list of page frames in step: tab i belongs to zSeiten[i], and a tab change
 * shows that page, hides the others and then emits PanelChanged. Geometry is set by hand in
 * SeitenAnordnen, without a Qt layout.
 */
#include "ui/core/Seitenpanel.h"

#include <QFrame>
#include <QTabBar>

Seitenpanel::Seitenpanel(const QStringList& reiter, QWidget* parent)
    : QWidget(parent)
    , zReiter(new QTabBar(this))
{
    zReiter->setDrawBase(false);
    zReiter->setExpanding(false);
    zReiter->setFixedHeight(Reiterhoehe);
    for (const QString& text : reiter) {
        zReiter->addTab(text);
        auto* seite = new QFrame(this);
        seite->setFrameShape(QFrame::StyledPanel);
        // The list is still empty only for the first page, so that one starts visible, matching
        // the tab that QTabBar selects first.
        seite->setVisible(zSeiten.isEmpty());
        zSeiten.append(seite);
    }
    // Connected after the tabs are added, so the initial selection emits no PanelChanged.
    connect(zReiter, &QTabBar::currentChanged, this, [this](int index) {
        for (qsizetype i = 0; i < zSeiten.size(); ++i)
            zSeiten[i]->setVisible(i == index);
        emit PanelChanged(index);
    });
    SeitenAnordnen();
}

QWidget* Seitenpanel::Seite(qint64 i) const
{
    return i >= 0 && i < zSeiten.size() ? zSeiten[i] : nullptr;
}

qint64 Seitenpanel::SelectedPanelIndex() const
{
    return zReiter->currentIndex();
}

void Seitenpanel::SetzeSelectedPanelIndex(qint64 i)
{
    // An index outside the pages is ignored and the selection stays as it is.
    if (i >= 0 && i < zSeiten.size())
        zReiter->setCurrentIndex(int(i));
}

QString Seitenpanel::Reitertext(qint64 i) const
{
    return zReiter->tabText(int(i));
}

void Seitenpanel::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    SeitenAnordnen();
}

void Seitenpanel::SeitenAnordnen()
{
    zReiter->setGeometry(0, 0, width(), Reiterhoehe);
    for (QWidget* seite : zSeiten)
        seite->setGeometry(0, Reiterhoehe, width(), height() - Reiterhoehe);
}
