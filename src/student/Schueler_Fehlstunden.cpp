// The student's absences: sums over chosen half-years, clearing the course
// absences of a half-year.

#include "student/Schueler.h"

#include "rules/APODatei.h"
#include "rules/APOHalter.h"

namespace
{
qint64 Summe(const Schueler& s, const Menge& halbjahre, bool unentschuldigt)
{
    const qint64 n = APOHalter::APODaten ? APOHalter::APODaten->HalbjahrMax() : 0;
    const Fehlstunden& record = *s.Basis->Fehlstd;
    // One source for all half-years of a call: the hand-entered totals or
    // the sums over the courses, never a mix.
    const bool manuell = record.Manuell;
    qint64 summe = 0;
    for (qint64 h = 1; h <= n; ++h) {
        if (!halbjahre.Enthalten(h))
            continue;
        if (manuell)
            summe += unentschuldigt ? record.UFehlStundenLiefern(h) : record.FehlStundenLiefern(h);
        else
            summe += unentschuldigt ? s.Laufbahn->FehlstundenUnent(h) : s.Laufbahn->Fehlstunden(h);
    }
    return summe;
}
} // namespace

qint64 Schueler::LiefereFehlStd(const Menge& halbjahre) const
{
    return Summe(*this, halbjahre, false);
}

qint64 Schueler::LiefereFehlStdUnent(const Menge& halbjahre) const
{
    return Summe(*this, halbjahre, true);
}

void Schueler::LoescheFehlStunden(qint64 h)
{
    for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr f = Laufbahn->FachdatenZeigen(i);
        const KursPtr k = f ? f->KursZeigen(h) : nullptr;
        if (k && k->vorhanden) {
            k->Fehl = 0;
            k->UnentFehl = 0;
        }
    }
}

