#include "student/Pruefstand.h"

#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QStringList>

namespace Pruefstand
{
namespace
{
// The elements in a fixed order: a run that finds the same results may
// record them in another order.
QString Sortiert(const MengePtr& menge)
{
    QStringList elemente;
    for (qint64 i = 1; menge && i <= menge->Anzahl(); ++i)
        elemente.append(menge->Element(i));
    elemente.sort();
    return elemente.join(QLatin1Char(','));
}
} // namespace

QString Von(const Schueler& schueler)
{
    const auto& basis = *schueler.Basis;
    return Sortiert(basis.Fehlermenge) + QLatin1Char('|') + Sortiert(basis.GeprueftMenge);
}

void PruefenOhneAenderungsvermerk(Schueler& schueler, const Pruefliste& liste, bool neu)
{
    const bool vorher = schueler.Geaendert();
    schueler.Pruefen(liste, neu);
    if (!vorher)
        schueler.GeaendertReset();
}
} // namespace Pruefstand
