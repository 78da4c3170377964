/*
 * Turns a student's stored check results into plain values and writes such values into a text
 * field. Ermitteln does the reading and filtering, while Anzeigen works from the finished lists
 * alone, so the same result can be used without a field.
 */
#include "ui/student/SchuelerPruefergebnis.h"

#include "core/Menge.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"

namespace SchuelerPruefergebnis
{
QList<Liste> Ermitteln(Schueler& schueler, bool hinweise)
{
    QList<Liste> listen;
    const auto apo = schueler.AktuelleAPO();
    if (!apo || !schueler.Basis->GeprueftMenge)
        return listen;
    const Menge& geprueft = *schueler.Basis->GeprueftMenge;
    for (qint64 i = 0; i <= apo->PruefListenMax(); ++i) {
        const auto liste = apo->PrueflistenZeigen(i);
        if (!liste || !geprueft.Enthalten(liste->Id))
            continue;
        Liste eintrag {liste->Bezeichnung, {}};
        const MengePtr fehler = schueler.Fehlermenge(liste->Id);
        // The set is read from 1 up to its count, whereas the version's check lists above run from
        // 0 up to and including PruefListenMax.
        for (qint64 j = 1; j <= fehler->Anzahl(); ++j) {
            bool zahl = false;
            const qint64 code = fehler->Element(j).toLongLong(&zahl);
            if (!zahl)
                continue;
            const QString text = schueler.FehlerText(code);
            if (text.isEmpty() || (!hinweise && Pruefungen::IstWarnung(text)))
                continue;
            eintrag.meldungen.append(text);
        }
        // A list whose messages were all left out is still added, so its name appears as a heading
        // with nothing under it.
        listen.append(eintrag);
    }
    return listen;
}

void Anzeigen(Prueftextfeld& feld, const QList<Liste>& listen, int absaetze)
{
    for (const Liste& liste : listen) {
        feld.PruefungAnzeigen(liste.name);
        for (const QString& meldung : liste.meldungen) {
            feld.FehlerAnzeigen(meldung);
            feld.Absatz();
        }
        for (int i = 0; i < absaetze; ++i)
            feld.Absatz();
    }
}
} // namespace SchuelerPruefergebnis
