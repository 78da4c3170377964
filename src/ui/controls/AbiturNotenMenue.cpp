#include "ui/controls/AbiturNotenMenue.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"

AbiturNotenMenue::AbiturNotenMenue(const QString& aktuell, QWidget* parent)
    : QMenu(parent)
{
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return;
    const auto system = apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1);
    if (!system)
        return;
    for (qint64 i = 0; i <= system->NotenMax(); ++i) {
        const QString kuerzel = system->NotenKuerzel(i);
        QAction* eintrag = addAction(kuerzel);
        // Grade abbreviations compare as every text of the system does,
        // without regard to letter case.
        if (kuerzel.compare(aktuell, Qt::CaseInsensitive) == 0) {
            eintrag->setCheckable(true);
            eintrag->setChecked(true);
        }
    }
}
