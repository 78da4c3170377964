#include "ui/checks/Pruefdurchlauf.h"

#include "core/Pruefsemaphore.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/Pruefliste.h"
#include "student/Pruefling.h"
#include "student/Pruefstand.h"
#include "student/Schueler.h"

#include <QSemaphore>

Pruefdurchlauf::Pruefdurchlauf(MengePtr schueler, std::shared_ptr<const Pruefliste> liste, QSemaphore& semaphore,
                               QObject* eltern)
    : Auftrag(eltern)
    , zSchueler(std::move(schueler))
    , zListe(std::move(liste))
    , zSemaphore(semaphore)
{
    const MengePtr sortiert = KUVRADaten::alleSchueler->SortiereSchuelerMenge(*zSchueler);
    for (qint64 i = 1; i <= sortiert->Anzahl(); ++i) {
        bool zahl = false;
        const qint64 id = sortiert->Element(i).toLongLong(&zahl);
        if (zahl)
            zReihenfolge.append(id);
    }
}

bool Pruefdurchlauf::Schritt()
{
    while (zPosition < zReihenfolge.size()) {
        const qint64 id = zReihenfolge.at(zPosition);
        const std::shared_ptr<Schueler> schueler = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
        if (!schueler || !zSchueler->Enthalten(id)) {
            // Left the set or the list since the run began: counted, not checked.
            SetzeStand(++zPosition);
            continue;
        }
        if (!zSemaphore.tryAcquire())
            return true;
        bool vollstaendig = true;
        {
            const Pruefslot slot(zSemaphore);
            const QString vorher = Pruefstand::Von(*schueler);
            try {
                schueler->Pruefen(*zListe, true);
            } catch (const Suchabbruch& abbruch) {
                zUnvollstaendig.append({id, abbruch.Meldung()});
                vollstaendig = false;
            }
            if (Pruefstand::Von(*schueler) != vorher)
                zErgebnisseGeaendert = true;
        }
        if (!vollstaendig) {
            SetzeStand(++zPosition);
            return zPosition < zReihenfolge.size();
        }
        ++zGeprueft;
        SetzeStand(++zPosition);
        emit SchuelerGeprueft(id);
        return zPosition < zReihenfolge.size();
    }
    return false;
}
