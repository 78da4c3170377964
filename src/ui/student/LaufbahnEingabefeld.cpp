#include "ui/student/LaufbahnEingabefeld.h"

#include <QFocusEvent>
#include <QKeyEvent>

LaufbahnEingabefeld::LaufbahnEingabefeld(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(true);
    hide();
}

bool LaufbahnEingabefeld::event(QEvent* ereignis)
{
    // Tab is taken before the widget's own focus change sees it.
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab) {
            const bool rueckwaerts = taste->key() == Qt::Key_Backtab || taste->modifiers().testFlag(Qt::ShiftModifier);
            if (TabGedrueckt)
                TabGedrueckt(rueckwaerts);
            return true;
        }
    }
    return QLineEdit::event(ereignis);
}

void LaufbahnEingabefeld::keyPressEvent(QKeyEvent* ereignis)
{
    // Return ends the entry; the keypad's Enter has no meaning of its own.
    if (ereignis->key() == Qt::Key_Return && !ereignis->modifiers().testFlag(Qt::KeypadModifier)) {
        if (ReturnGedrueckt)
            ReturnGedrueckt();
        return;
    }
    Neu = true;
    QLineEdit::keyPressEvent(ereignis);
}

void LaufbahnEingabefeld::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    // A menu or another window taking the focus ends nothing; a click on
    // another control of the window does.
    const Qt::FocusReason grund = ereignis->reason();
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason)
        return;
    if (isVisible() && FokusVerloren)
        FokusVerloren();
}
