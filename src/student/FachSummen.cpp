/*
 * Evaluates two formulas of a regulation version over one subject, passes each result through
 * Zahlwerte::Abgeschnitten and keeps it as a sum; without a version it throws before either sum
 * changes.
 */
#include "student/FachSummen.h"

#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Zahlwerte.h"
#include "student/FachDaten.h"

void FachSummen::Berechne(const std::shared_ptr<APOGost>& apo, const FachDaten& fach)
{
    if (!apo)
        throw APOFehler(QStringLiteral("Ohne APO-Version können die Punktsummen des Fachs nicht berechnet werden."));
    LK = Zahlwerte::Abgeschnitten(fach.ErmittleZahl(apo, apo->BerechnungZeigen(LKFormel)->Formel));
    GK = Zahlwerte::Abgeschnitten(fach.ErmittleZahl(apo, apo->BerechnungZeigen(GKFormel)->Formel));
}
