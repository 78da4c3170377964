#include "ui/controls/SchriftMenue.h"

#include <QFontDatabase>

SchriftMenue::SchriftMenue(const QString& aktuell, QWidget* parent)
    : QMenu(parent)
{
    MenueEintraegeAnfuegen(*this, Eintraege(aktuell));
}

QList<MenueEintrag> SchriftMenue::Eintraege(const QString& aktuell)
{
    QList<MenueEintrag> eintraege;
    for (const QString& familie : QFontDatabase::families())
        eintraege << MenueEintrag::Punkt(familie, familie.compare(aktuell, Qt::CaseInsensitive) == 0);
    return eintraege;
}
