#include "ui/controls/Bearbeitensperre.h"

#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace Bearbeitensperre
{
void Sperren()
{
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        Menuebefehle::Freigeben(QLatin1String(name), false);
}

void Einrichten(QWidget* steuerelement)
{
    QAction* titel = Menuebefehle::Eintrag(QStringLiteral("EditMenu"));
    QMenu* menue = titel ? titel->menu() : nullptr;
    if (!menue || !steuerelement)
        return;
    // Connected after the menu's own enabling, so this runs last; the
    // connection ends with the control.
    QObject::connect(menue, &QMenu::aboutToShow, steuerelement, [steuerelement] {
        if (steuerelement->hasFocus())
            Sperren();
    });
}
} // namespace Bearbeitensperre
