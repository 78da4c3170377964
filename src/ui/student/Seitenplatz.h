#pragma once

#include <QLatin1String>
#include <QPoint>
#include <QWidget>

// The layouts give places in the student window's content area; a tab's page
// begins inside the tab panel (20, 20) below its tab bar, and a control inside
// a group box is placed relative to the box. Seitenplatz turns the layout's
// window coordinates into those of the control's parent.
namespace Seitenplatz
{
// Where a page of the tab panel begins, in window coordinates.
inline constexpr QPoint Seite {21, 44};

// Places the control, named, at the layout's window coordinates; ursprung
// is its parent's origin in window coordinates.
template <class W>
W* Setzen(W* w, const char* name, int x, int y, int breite, int hoehe, QPoint ursprung = Seite)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x - ursprung.x(), y - ursprung.y(), breite, hoehe);
    return w;
}
} // namespace Seitenplatz
