#include "ui/checks/PruefErgebnis.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"

namespace PruefErgebnis
{
QList<Eintrag> Ermitteln(const Menge& schueler, qint64 pruefungsID, bool hinweise)
{
    QList<Eintrag> eintraege;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    const qint64 n = liste.AnzahlSchueler();
    for (qint64 i = 1; i <= n; ++i) {
        const std::shared_ptr<Schueler> s = liste.Zeigen(i);
        if (!schueler.Enthalten(s->internID))
            continue;
        Eintrag eintrag;
        eintrag.internID = s->internID;
        eintrag.name = s->Name();
        const MengePtr codes = s->Fehlermenge(pruefungsID);
        for (qint64 j = 1; j <= codes->Anzahl(); ++j) {
            bool zahl = false;
            const qint64 code = static_cast<qint64>(codes->Element(j).toDouble(&zahl));
            if (!zahl)
                continue;
            const QString meldung = s->FehlerText(code);
            if (meldung.isEmpty() || (!hinweise && Pruefungen::IstWarnung(meldung)))
                continue;
            eintrag.meldungen.append(meldung);
        }
        eintraege.append(eintrag);
    }
    return eintraege;
}
} // namespace PruefErgebnis
