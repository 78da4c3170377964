/*
 * Adds menu entries to a QMenu in list order; an entry without a check mark becomes a plain action
 * that is not checkable.
 */
#include "ui/controls/MenueEintrag.h"

#include <QAction>
#include <QMenu>

void MenueEintraegeAnfuegen(QMenu& menue, const QList<MenueEintrag>& eintraege)
{
    for (const MenueEintrag& e : eintraege) {
        if (e.Trenner) {
            menue.addSeparator();
            continue;
        }
        QAction* aktion = menue.addAction(e.Text);
        if (e.Haken) {
            aktion->setCheckable(true);
            aktion->setChecked(true);
        }
    }
}
