#include "ui/controls/RichtungsMenue.h"

RichtungsMenue::RichtungsMenue(const QString& aktuell, QWidget* parent)
    : QMenu(parent)
{
    MenueEintraegeAnfuegen(*this, Eintraege(aktuell));
}

QList<MenueEintrag> RichtungsMenue::Eintraege(const QString& aktuell)
{
    QList<MenueEintrag> eintraege;
    for (const char* wort : {"links", "zentriert", "rechts"}) {
        const QString w = QLatin1String(wort);
        eintraege << MenueEintrag::Punkt(w, w.compare(aktuell, Qt::CaseInsensitive) == 0);
    }
    return eintraege;
}
