#include "student/LaufbahnDaten.h"

#include "core/Menge.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"

MengePtr LaufbahnDaten::ErlaubteFaecherGeaendert(const APOGost& apo)
{
    auto betroffen = std::make_shared<Menge>();
    const MengePtr oberstufe = apo.ErlaubteFaecherOberstufe();
    // Backwards, so that removing a subject keeps the indexes still to visit.
    for (qint64 n = FachdatenMax(); n >= 0; --n) {
        const FachDatenPtr f = FachdatenZeigen(n);
        if (f && !oberstufe->Enthalten(f->Fachkuerzel)) {
            betroffen->Einfuegen(f->Fachkuerzel);
            FachdatenLoeschen(n);
        }
    }
    const qint64 halbjahre = APOHalter::APODaten ? APOHalter::APODaten->HalbjahrMax() : 0;
    for (qint64 h = 1; h <= halbjahre; ++h) {
        const MengePtr erlaubt = apo.ErlaubteFaecherImHalbjahr(h);
        for (const FachDatenPtr& f : zFachdaten) {
            const KursPtr k = f->KursZeigen(h);
            if (k && k->vorhanden && !erlaubt->Enthalten(f->Fachkuerzel)) {
                k->vorhanden = false;
                betroffen->Einfuegen(f->Fachkuerzel);
            }
        }
    }
    return betroffen;
}
