/*
 * Clones the rule data's display records into two lists chosen by their FachMarkierung flag, and
 * on saving sets clones of both lists back before it sends a single message and marks the document
 * changed.
 */
#include "ui/settings/Darstellungsvorgaben.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"

Darstellungsvorgaben Darstellungsvorgaben::Aus(const APODatei& apo)
{
    Darstellungsvorgaben v;
    for (qint64 i = 0; i <= apo.MarkDarstellungMax(); ++i) {
        const MarkDarstellungPtr d = apo.MarkDarstellungZeigen(i);
        if (!d)
            continue;
        (d->FachMarkierung ? v.Fach : v.Kurs).append(d->Clone());
    }
    return v;
}

Sicherung Darstellungsvorgaben::Speichern(APODatei& apo, bool fragen) const
{
    const Sicherung antwort = Speicherfrage(fragen, QStringLiteral("Vorgaben speichern?"),
                                            QStringLiteral("Sollen die Änderungen der Darstellung gespeichert werden?"));
    if (antwort != Sicherung::Geschrieben)
        return antwort;
    // Cloning again keeps the working copies separate from the records now in the rule data.
    for (const QList<MarkDarstellungPtr>* liste : {&Fach, &Kurs}) {
        for (const MarkDarstellungPtr& d : *liste)
            apo.SetzeMarkDarstellung(d->Clone());
    }
    Nachrichtenzentrum::MessageDarstellungenGeaendert();
    KUVRADaten::DateiGeaendert();
    return Sicherung::Geschrieben;
}
