#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Every window opens inside the free space of its screen (the screen less
// panels and docks), frame and title bar included, and never wider or higher
// than that space: a window a user cannot reach with the mouse cannot be
// moved, narrowed or closed. The application fits each top-level window when
// it is shown (Waechter); the list windows ask for the room before they size
// themselves.
namespace Bildschirmplatz
{
// The free space of the screen the window is on (of the primary screen
// before it has one).
QRect FreierPlatz(const QWidget& fenster);

// The window's frame around its client area: what the window system reports
// once the window is framed; before that the frame of another visible
// framed window of the application (the window manager frames them alike);
// none when no window is framed yet.
QMargins Rahmen(const QWidget& fenster);

// The largest client area the window can have inside the free space.
QRect Innenraum(const QWidget& fenster);

// A frame rectangle inside frei: no larger than frei, moved the least that
// brings it inside; a rectangle already inside stays as it is.
QRect Eingepasst(const QRect& rahmen, const QRect& frei);

// The top-left corner of a frame of that size beside the frame neben: to its
// right where it fits into frei, else to its left, else at the right edge of
// frei; at the height of neben, moved up as far as it must to end inside frei.
QPoint Daneben(const QRect& neben, const QSize& groesse, const QRect& frei);
// The client area of a new window of that client size beside the window
// neben, in the free space of its screen; the new window's frame is taken to
// be that of neben.
QRect Daneben(const QWidget& neben, const QSize& groesse);

// Fits a top-level window into the free space of its screen: a size beyond
// it is capped (a minimum size beyond it lowered), the window moved inside.
// A window that lies inside already keeps its place and size.
void Einpassen(QWidget& fenster);

// While it lives, every top-level window (main windows, dialogs, message
// boxes, tool windows; not menus, pop-ups or tooltips) is fitted when the
// program shows it. The application holds one for the whole run.
class Waechter : public QObject
{
public:
    explicit Waechter(QObject* eltern = nullptr);
    ~Waechter() override;
    Waechter(const Waechter&) = delete;
    Waechter& operator=(const Waechter&) = delete;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
} // namespace Bildschirmplatz
