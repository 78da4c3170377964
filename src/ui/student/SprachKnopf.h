#pragma once

#include <QPushButton>
#include <QtGlobal>

#include <functional>

class QMenu;
class QMimeData;

// A bevel button of the languages tab: a caption left-aligned 5 points in
// (or centred), an optional picture and an optional menu. It takes no
// keyboard focus unless told. A press goes to the tab's handler first
// (Gedrueckt, with the keyboard modifiers of the press); when that leaves
// the press unhandled and the menu style is 1, the button opens its menu
// below itself and reports the chosen item (Gewaehlt). With menu style 1 a
// small arrow at the right edge shows that a menu is offered.
class SprachKnopf : public QPushButton
{
    Q_OBJECT
public:
    SprachKnopf(qint64 index, QWidget* parent = nullptr);

    qint64 Index() const { return zIndex; }
    qint64 MenueStil() const { return zMenueStil; }
    void SetzeMenueStil(qint64 stil);
    void SetzeZentriert(bool zentriert);

    // The button's menu; a new one replaces the old. Items with the text "-"
    // are separator lines.
    QMenu* Menue() const { return zMenue; }
    void NeuesMenue(const QStringList& eintraege);
    // Whether the menu is open (opened by the last press).
    bool MenueOffen() const;

    // The handlers of the tab.
    std::function<bool(SprachKnopf&, Qt::KeyboardModifiers)> Gedrueckt;
    std::function<void(SprachKnopf&, const QString&)> Gewaehlt;
    std::function<void(SprachKnopf&)> Betreten;
    std::function<void(SprachKnopf&)> Verlassen;
    std::function<void(SprachKnopf&, const QMimeData&)> Abgelegt;
    // The drag type the button accepts, empty for none.
    QString AblageTyp;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    qint64 zIndex = 0;
    qint64 zMenueStil = 0;
    bool zZentriert = false;
    QMenu* zMenue = nullptr;
};
