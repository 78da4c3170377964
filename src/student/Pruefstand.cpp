/*
 * Turns a student's check results into comparable text and undoes the side effects of a check run
 * that changed nothing. A Reihenfolge has to be built before the run, because it copies the text
 * of each set at that moment; Wiederherstellen afterwards writes into those same set objects.
 * Sortiert supplies the order-free comparison.
 */
#include "student/Pruefstand.h"

#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <QStringList>

namespace Pruefstand
{
namespace
{
// The elements in a fixed order: a run that finds the same results may
// record them in another order.
QString Sortiert(const Menge* menge)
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
    return Sortiert(basis.Fehlermenge.get()) + QLatin1Char('|') + Sortiert(basis.GeprueftMenge.get());
}

Reihenfolge::Reihenfolge(const Schueler& schueler)
{
    const auto merken = [this](const MengePtr& menge) {
        if (menge)
            zMengen.emplace_back(menge, menge->Ausgeben());
    };
    merken(schueler.Basis->Fehlermenge);
    merken(schueler.Basis->GeprueftMenge);
    const LaufbahnDaten* laufbahn = schueler.Laufbahn.get();
    for (qint64 f = 0; laufbahn && f <= laufbahn->FachdatenMax(); ++f) {
        const FachDatenPtr fach = laufbahn->FachdatenZeigen(f);
        if (!fach)
            continue;
        merken(fach->Fachmarkierung);
        for (qint64 h = 0; h <= fach->HalbjahrMax(); ++h)
            if (const KursPtr kurs = fach->KursZeigen(h))
                merken(kurs->Markierung);
    }
}

void Reihenfolge::Wiederherstellen() const
{
    // A set read as ",3,1," that a run left as ",1,3," sorts to the same text and gets ",3,1,"
    // back; one left as ",1,3,7," keeps its new content.
    for (const auto& [menge, text] : zMengen) {
        if (menge->Ausgeben() == text)
            continue;
        const Menge alt(text);
        if (Sortiert(&alt) == Sortiert(menge.get()))
            menge->Setzen(text);
    }
}

void PruefenOhneAenderungsvermerk(Schueler& schueler, const Pruefliste& liste, bool neu)
{
    // GeaendertReset clears all change flags, so it may follow only if none was set before;
    // otherwise earlier edits would lose their mark.
    const bool vorher = schueler.Geaendert();
    schueler.Pruefen(liste, neu);
    if (!vorher)
        schueler.GeaendertReset();
}
} // namespace Pruefstand
