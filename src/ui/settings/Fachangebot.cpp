/*
 * Reads the subject sets of the half-years into an editable offer, works out what an edit removes
 * and adds, and writes it back after the questions that are due. Aus and Vergleichen both read
 * through Satz, so a missing record and an empty set look the same to them. Speichern compares
 * once, before it writes, and uses that result for the removal questions, the writing and the
 * messages.
 */
#include "ui/settings/Fachangebot.h"

#include "core/MengenOperationen.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"

namespace
{
const QString kTitel = QStringLiteral("Vorgaben speichern?");

Menge Satz(const APODatei& apo, qint64 halbjahr)
{
    const auto h = apo.HalbjahrZeigen(halbjahr);
    return h && h->erlaubteFaecher ? *h->erlaubteFaecher : Menge();
}
} // namespace

Fachangebot Fachangebot::Aus(const APODatei& apo)
{
    // A half-year without a set still gets an empty element, which keeps half-year k at index k -
    // 1.
    Fachangebot f;
    for (qint64 k = 1; k <= apo.HalbjahrMax(); ++k)
        f.Halbjahre.append(Satz(apo, k));
    f.Sprachen = Satz(apo, 0);
    return f;
}

Fachangebot::Vergleich Fachangebot::Vergleichen(const APODatei& apo) const
{
    Vergleich v;
    QStringList namen;
    // The second bound matters when the offer holds fewer half-years than the rule data: those
    // beyond it are neither compared nor written.
    for (qint64 k = 1; k <= apo.HalbjahrMax() && k <= Halbjahre.size(); ++k) {
        const Menge neu = Halbjahre.at(k - 1);
        const Menge alt = Satz(apo, k);
        // Old {A, B} against new {A, C} sets both flags: B is missing from the new set and C from
        // the old one.
        if (!MengenOperationen::Teilmenge(alt, neu)) {
            v.Betroffen.Einfuegen(k);
            namen << apo.HalbjahrKuerzel(k);
            v.Entfernt = true;
        }
        if (!MengenOperationen::Teilmenge(neu, alt))
            v.Hinzugefuegt = true;
    }
    v.Erklaerung = QStringLiteral("Sie haben Fächer aus dem Angebot gelöscht. Eventuell müssen deshalb in ") +
        namen.join(QStringLiteral(", ")) +
        QStringLiteral(" für einzelne Schülerinnen oder Schüler bereits gewählte Kurse gelöscht werden.");
    const Menge altSprachen = Satz(apo, 0);
    v.SprachenEntfernt = !MengenOperationen::Teilmenge(altSprachen, Sprachen);
    v.SprachenHinzugefuegt = !MengenOperationen::Teilmenge(Sprachen, altSprachen);
    return v;
}

Sicherung Fachangebot::Speichern(APODatei& apo, bool fragen) const
{
    const Sicherung antwort =
        Speicherfrage(fragen, kTitel, QStringLiteral("Sollen die Änderungen des Fachangebots gespeichert werden?"));
    if (antwort != Sicherung::Geschrieben)
        return antwort;
    // Taken before the sets are refilled in place, since their old content is gone afterwards.
    const Vergleich v = Vergleichen(apo);
    // Removing subjects asks with "Nein" as the default: Return removes nothing.
    const bool schreiben = !v.Entfernt ||
        !Modales::NeinJa(QString(), QStringLiteral("Soll das Fachangebot geändert werden?"), v.Erklaerung);
    if (schreiben && (v.Entfernt || v.Hinzugefuegt)) {
        // The half-year records keep their set objects; others hold them too.
        for (qint64 k = 1; k <= apo.HalbjahrMax() && k <= Halbjahre.size(); ++k) {
            const auto h = apo.HalbjahrZeigen(k);
            if (!h)
                continue;
            if (!h->erlaubteFaecher)
                h->erlaubteFaecher = std::make_shared<Menge>();
            h->erlaubteFaecher->Leeren();
            h->erlaubteFaecher->MengeEinfuegen(Halbjahre.at(k - 1));
        }
        Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(v.Betroffen);
        KUVRADaten::DateiGeaendert();
    }
    // A true result counts as the refusal, as above. The upper stage may already be written by
    // then and stays so.
    if (v.SprachenEntfernt &&
        Modales::NeinJa(QString(), QStringLiteral("Soll das Fachangebot geändert werden?"),
                         QStringLiteral("Sie haben Fremdsprachen aus dem Angebot gelöscht. Eventuell müssen deshalb "
                                        "bei einzelnen Schülerinnen oder Schüler Fremdsprachen aus der "
                                        "Sekundarstufe I gelöscht werden.")))
        return Sicherung::Verworfen;
    if (const auto sek = apo.HalbjahrZeigen(0)) {
        // The set object is replaced whether or not the languages differ; only the message and the
        // document mark depend on a difference.
        sek->erlaubteFaecher = std::make_shared<Menge>(Sprachen);
        if (v.SprachenEntfernt || v.SprachenHinzugefuegt) {
            Nachrichtenzentrum::MessageFremdsprachenGeaendert(v.SprachenEntfernt);
            KUVRADaten::DateiGeaendert();
        }
    }
    return schreiben ? Sicherung::Geschrieben : Sicherung::Verworfen;
}
