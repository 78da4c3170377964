#include "ui/core/Bearbeitenfokus.h"

#include "ui/core/Menuebefehle.h"

#include <QFocusEvent>
#include <QWidget>

namespace Bearbeitenfokus
{
void Ereignis(const QEvent& ereignis)
{
    if (ereignis.type() == QEvent::FocusIn) {
        Menuebefehle::EditUmschalten(true);
    } else if (ereignis.type() == QEvent::FocusOut) {
        const Qt::FocusReason grund = static_cast<const QFocusEvent&>(ereignis).reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::MenuBarFocusReason)
            Menuebefehle::EditUmschalten(false);
    }
}

bool Hat(const QWidget& steuerelement)
{
    return steuerelement.hasFocus() || steuerelement.window()->focusWidget() == &steuerelement;
}
} // namespace Bearbeitenfokus
