#include "ui/core/Bildschirmplatz.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{
// Set on a window shown before its frame was known: the window is fitted
// again once the window manager has framed it.
const char* const kRahmenOffen = "kuvraRahmenOffen";

QMargins EigenerRahmen(const QWidget& fenster)
{
    const QRect innen = fenster.geometry();
    const QRect aussen = fenster.frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

bool IstFenster(const QWidget& w)
{
    if (!w.isWindow() || w.testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool: return true;
    default: return false;
    }
}
} // namespace

namespace Bildschirmplatz
{
QRect FreierPlatz(const QWidget& fenster)
{
    const QScreen* schirm = fenster.screen();
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect(0, 0, 1600, 1000);
}

QMargins Rahmen(const QWidget& fenster)
{
    const QMargins eigener = EigenerRahmen(fenster);
    if (!eigener.isNull())
        return eigener;
    for (const QWidget* anderes : QApplication::topLevelWidgets()) {
        if (anderes == &fenster || !anderes->isVisible() || !IstFenster(*anderes) ||
            anderes->windowFlags().testFlag(Qt::FramelessWindowHint))
            continue;
        const QMargins rand = EigenerRahmen(*anderes);
        if (!rand.isNull())
            return rand;
    }
    return {};
}

QRect Innenraum(const QWidget& fenster)
{
    return FreierPlatz(fenster).marginsRemoved(Rahmen(fenster));
}

QRect Eingepasst(const QRect& rahmen, const QRect& frei)
{
    QRect r(rahmen.topLeft(), rahmen.size().boundedTo(frei.size()));
    if (r.right() > frei.right())
        r.moveRight(frei.right());
    if (r.bottom() > frei.bottom())
        r.moveBottom(frei.bottom());
    if (r.left() < frei.left())
        r.moveLeft(frei.left());
    if (r.top() < frei.top())
        r.moveTop(frei.top());
    return r;
}

QPoint Daneben(const QRect& neben, const QSize& groesse, const QRect& frei)
{
    QRect r(QPoint(neben.right() + 1, neben.top()), groesse);
    if (r.right() > frei.right()) {
        r.moveRight(neben.left() - 1);
        if (r.left() < frei.left())
            r.moveRight(frei.right());
    }
    return Eingepasst(r, frei).topLeft();
}

QRect Daneben(const QWidget& neben, const QSize& groesse)
{
    const QMargins rand = Rahmen(neben);
    const QPoint ecke = Daneben(neben.frameGeometry(), groesse.grownBy(rand), FreierPlatz(neben));
    return {ecke + QPoint(rand.left(), rand.top()), groesse};
}

void Einpassen(QWidget& fenster)
{
    const QRect frei = FreierPlatz(fenster);
    const QMargins rand = Rahmen(fenster);
    const QRect innen = frei.marginsRemoved(rand);
    const QSize groesse = fenster.size();
    const QRect rahmen(fenster.pos(), groesse.grownBy(rand));
    const QRect ziel = Eingepasst(rahmen, frei);
    if (ziel == rahmen)
        return;
    const QSize neu = groesse.boundedTo(innen.size());
    if (neu != groesse) {
        fenster.setMinimumSize(fenster.minimumSize().boundedTo(neu));
        fenster.resize(neu);
    }
    if (ziel.topLeft() != rahmen.topLeft())
        fenster.move(ziel.topLeft());
}

Waechter::Waechter(QObject* eltern)
    : QObject(eltern)
{
    qApp->installEventFilter(this);
}

Waechter::~Waechter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool Waechter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if ((art != QEvent::Show && art != QEvent::Move) || !objekt->isWidgetType())
        return false;
    auto* fenster = static_cast<QWidget*>(objekt);
    if (!IstFenster(*fenster))
        return false;
    if (art == QEvent::Show) {
        // A window the user brings back from the task bar stays where it was.
        if (ereignis->spontaneous())
            return false;
        fenster->setProperty(kRahmenOffen, EigenerRahmen(*fenster).isNull());
        Einpassen(*fenster);
    } else if (fenster->property(kRahmenOffen).toBool() && !EigenerRahmen(*fenster).isNull()) {
        // Framed now: the title bar and borders are known and count too.
        fenster->setProperty(kRahmenOffen, false);
        Einpassen(*fenster);
    }
    return false;
}
} // namespace Bildschirmplatz
