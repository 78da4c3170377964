#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

class QTabBar;

// A page panel: a row of tabs over a framed area that shows one of its pages
// at a time. Pages count from 0 ("Blockungen" is 0). The tab row has a fixed
// height, so that controls placed by design coordinates stand where the
// design puts them under every style. The panel reports each change of the
// selected page with PanelChanged.
class Seitenpanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Reiterhoehe = 24;

    explicit Seitenpanel(const QStringList& reiter, QWidget* parent = nullptr);

    qint64 Seitenzahl() const { return zSeiten.size(); }
    // The page widget i (from 0); the controls of a page are its children.
    QWidget* Seite(qint64 i) const;
    qint64 SelectedPanelIndex() const;
    void SetzeSelectedPanelIndex(qint64 i);
    QString Reitertext(qint64 i) const;
    QTabBar* Reiterleiste() const { return zReiter; }
    // Lays the tab row and the pages out over the panel's present size; the
    // panel does it on every resize event, and its owner once after giving
    // it its place, since a panel not yet shown gets no resize event.
    void SeitenAnordnen();

signals:
    void PanelChanged(qint64 seite);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QTabBar* zReiter;
    QList<QWidget*> zSeiten;
};
