#include "ui/core/Fensterabbau.h"

#include <QApplication>
#include <QWidget>

namespace Fensterabbau
{
void FokusAbgeben(QWidget* fenster)
{
    if (!fenster)
        return;
    // The focus may sit in a child window (a pop-up box) of the window too;
    // each clearing may move it on, so it is cleared until it is outside.
    for (int runde = 0; runde < 8; ++runde) {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus || (fokus != fenster && !fenster->isAncestorOf(fokus)))
            return;
        fokus->clearFocus();
        if (QApplication::focusWidget() == fokus)
            return;
    }
}
} // namespace Fensterabbau
