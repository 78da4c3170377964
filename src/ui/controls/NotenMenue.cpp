/*
 * Builds a grade menu from the loaded rule file. The constructor only appends what the static
 * Eintraege computes, so the entries can also be had without creating a menu.
 */
#include "ui/controls/NotenMenue.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"

NotenMenue::NotenMenue(qint64 h, const QString& aktuell, QWidget* parent)
    : QMenu(parent)
{
    MenueEintraegeAnfuegen(*this, Eintraege(h, aktuell));
}

QList<MenueEintrag> NotenMenue::Eintraege(qint64 h, const QString& aktuell)
{
    QList<MenueEintrag> eintraege;
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return eintraege;
    const auto system = apo->NotensystemVonHalbjahr(h);
    if (!system)
        return eintraege;
    // NotenMax is itself a valid index: a value of 5 gives six entries.
    for (qint64 i = 0; i <= system->NotenMax(); ++i) {
        const QString kuerzel = system->NotenKuerzel(i);
        eintraege.append(MenueEintrag::Punkt(kuerzel, kuerzel.compare(aktuell, Qt::CaseInsensitive) == 0));
    }
    return eintraege;
}
