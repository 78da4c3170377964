/*
 * Makes a push button act on the press instead of the click and passes its events to callbacks set
 * by the owner. A press calls Gedrueckt first, which may still change the menu style or rebuild
 * the menu through NeuesMenue; only then does the button decide whether to pop the menu up. The
 * same menu style steers the painting, which draws caption, picture and arrow itself.
 */
#include "ui/student/SprachKnopf.h"

#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

SprachKnopf::SprachKnopf(qint64 index, QWidget* parent)
    : QPushButton(parent)
    , zIndex(index)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void SprachKnopf::SetzeMenueStil(qint64 stil)
{
    if (zMenueStil == stil)
        return;
    zMenueStil = stil;
    update();
}

void SprachKnopf::SetzeZentriert(bool zentriert)
{
    zZentriert = zentriert;
    update();
}

void SprachKnopf::NeuesMenue(const QStringList& eintraege)
{
    // Actions taken from the old menu die with it. A Gewaehlt handler must not come back here,
    // since it runs inside a signal of the menu being deleted.
    delete zMenue;
    zMenue = new QMenu(this);
    for (const QString& text : eintraege) {
        if (text == QLatin1String("-"))
            zMenue->addSeparator();
        else
            zMenue->addAction(text);
    }
    connect(zMenue, &QMenu::triggered, this, [this](QAction* a) {
        if (Gewaehlt)
            Gewaehlt(*this, a->text());
    });
}

bool SprachKnopf::MenueOffen() const
{
    return zMenue && zMenue->isVisible();
}

void SprachKnopf::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton || !isEnabled())
        return QPushButton::mousePressEvent(ereignis);
    const bool erledigt = Gedrueckt && Gedrueckt(*this, ereignis->modifiers());
    ereignis->accept();
    // Style and menu are read after the handler because it may have changed them. Any style but 0
    // opens the menu, while the arrow is drawn for style 1 alone.
    if (erledigt || zMenueStil == 0 || !zMenue || zMenue->isEmpty())
        return;
    setDown(true);
    zMenue->popup(mapToGlobal(QPoint(0, height())));
    // popup() returns at once, so the button is released when the menu hides. The single shot
    // keeps repeated presses from piling up connections.
    connect(
        zMenue, &QMenu::aboutToHide, this, [this] { setDown(false); }, Qt::SingleShotConnection);
}

void SprachKnopf::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // Everything happens on the press; the button raises no click.
    ereignis->accept();
    if (!MenueOffen())
        setDown(false);
}

void SprachKnopf::enterEvent(QEnterEvent* ereignis)
{
    QPushButton::enterEvent(ereignis);
    if (Betreten)
        Betreten(*this);
}

void SprachKnopf::leaveEvent(QEvent* ereignis)
{
    QPushButton::leaveEvent(ereignis);
    if (Verlassen)
        Verlassen(*this);
}

void SprachKnopf::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (!AblageTyp.isEmpty() && ereignis->mimeData()->hasFormat(AblageTyp))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void SprachKnopf::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (!AblageTyp.isEmpty() && ereignis->mimeData()->hasFormat(AblageTyp))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

// Needs no format check: Qt delivers a drop only after the drag events above accepted it.
void SprachKnopf::dropEvent(QDropEvent* ereignis)
{
    ereignis->acceptProposedAction();
    if (Abgelegt)
        Abgelegt(*this, *ereignis->mimeData());
}

void SprachKnopf::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    // Leaves 12 pixels free at the right for the arrow, which spans width - 10 to width - 4.
    QRect feld = rect().adjusted(5, 0, zMenueStil == 1 ? -12 : -3, 0);
    if (!icon().isNull()) {
        const int seite = std::min(12, height() - 6);
        const QRect bild(feld.left(), (height() - seite) / 2, seite, seite);
        icon().paint(&p, bild);
        // With a 12-pixel picture from 5 to 16 the caption starts at 20.
        feld.setLeft(bild.right() + 4);
    }
    p.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const Qt::Alignment ausrichtung = (zZentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    // Centred text ignores the picture's place and uses nearly the full width.
    if (zZentriert)
        feld = rect().adjusted(1, 0, zMenueStil == 1 ? -9 : -1, 0);
    p.drawText(feld, int(ausrichtung), fontMetrics().elidedText(text(), Qt::ElideRight, feld.width()));

    if (zMenueStil == 1) {
        // The mark of a menu: a small downward triangle at the right edge.
        QPainterPath pfeil;
        const qreal x = width() - 10;
        const qreal y = height() / 2.0 - 1.5;
        pfeil.moveTo(x, y);
        pfeil.lineTo(x + 6, y);
        pfeil.lineTo(x + 3, y + 4);
        pfeil.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(pfeil, isEnabled() ? QColor(0x40, 0x40, 0x40) : QColor(0xA0, 0xA0, 0xA0));
    }
}
