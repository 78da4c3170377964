// The student under check: the failed-check sets of the stored results and
// their texts, and the sentences on the deficits of the qualification phase.

#include "student/Pruefling.h"

#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "rules/Zahlwerte.h"

#include <QStringList>

namespace
{
// The names of the subjects with a deficit course in the qualification
// phase, in course-path order.
QStringList Defizitfaecher(const LaufbahnDaten& laufbahn)
{
    const Menge qualifikationsphase(QStringLiteral("3,4,5,6"));
    QStringList namen;
    for (qint64 i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        const FachDatenPtr fach = laufbahn.FachdatenZeigen(i);
        if (fach->IstDefizitFach(qualifikationsphase))
            namen << (APOHalter::APODaten ? APOHalter::APODaten->FachNameVonKuerzel(fach->Fachkuerzel) : QString());
    }
    return namen;
}
} // namespace

MengePtr Pruefling::Fehlermenge(qint64 liste) const
{
    auto ergebnis = std::make_shared<Menge>();
    const Menge& alle = *Basis->Fehlermenge;
    const Menge& gezeigt = *APO()->AllePruefungen;
    const qint64 anzahl = alle.Anzahl();
    qint64 i = 1;
    while (i <= anzahl && Zahlwerte::TextAbgeschnitten(alle.Element(i)) / 100 != liste)
        ++i;
    // The list's own codes and those of the lists it called that are not
    // shown; a shown list's code starts that list's group.
    for (++i; i <= anzahl; ++i) {
        const qint64 code = Zahlwerte::TextAbgeschnitten(alle.Element(i));
        const qint64 h = code / 100;
        if (h != liste && gezeigt.Enthalten(h))
            break;
        ergebnis->Einfuegen(code);
    }
    return ergebnis;
}

MengePtr Pruefling::FehlermengeOhneWarnungen(qint64 liste)
{
    auto ergebnis = std::make_shared<Menge>();
    const MengePtr codes = Fehlermenge(liste);
    for (qint64 i = 1; i <= codes->Anzahl(); ++i) {
        const qint64 code = Zahlwerte::TextAbgeschnitten(codes->Element(i));
        const QString text = FehlerText(code);
        if (!text.isEmpty() && !Pruefungen::IstWarnung(text))
            ergebnis->Einfuegen(code);
    }
    return ergebnis;
}

MengePtr Pruefling::AlleFehler() const
{
    return Basis->Fehlermenge;
}

QString Pruefling::FehlerText(qint64 code)
{
    const std::shared_ptr<Pruefliste> liste = APO()->PrueflistenZeigenByID(code / 100);
    if (!liste)
        return QString();
    // Position 0 is the header of the list's results.
    const PruefungPtr pruefung = liste->PruefungZeigen(code % 100 - 1);
    if (!pruefung || code % 100 < 1)
        return QString();
    const QString& text = pruefung->Fehlermeldung;
    switch (Pruefungen::InternKennung(text)) {
    case 1: return AbiturAnalyse();
    case 2:
        if (BerechneStundenStatistik().StundenEPH < 34)
            return QStringLiteral(
                "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.");
        return QString();
    case 3: {
        const Stundenmittel mittel = BerechneStundenStatistik();
        if (mittel.StundenQ1 + mittel.StundenQ2 < 68)
            return QStringLiteral("• Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe "
                                  "mindestens 34 Stunden belegt werden.");
        return QString();
    }
    default: return text;
    }
}

QString Pruefling::LiefereLaufbahnDefiziteSatz() const
{
    const QStringList namen = Defizitfaecher(*Laufbahn);
    if (namen.isEmpty())
        return QString();
    QString satz = QStringLiteral("Ihre Schullaufbahn weist folgende Defizite auf, durch die die Zulassung zur "
                                  "Abiturprüfung gefährdet sein kann:");
    satz += QStringLiteral("\n\n");
    if (namen.size() == 1)
        return satz + QStringLiteral("Kurse unter 5 Punkten im Fach ") + namen.first();
    return satz + QStringLiteral("Kurse unter 5 Punkten in den Fächern ") + namen.join(QStringLiteral(", "));
}

QString Pruefling::LiefereBeratungslehrerSatz() const
{
    if (Defizitfaecher(*Laufbahn).isEmpty())
        return QString();
    return QStringLiteral("Sie werden gebeten, mit Ihrer Beratungslehrerin bzw. Ihrem Beratungslehrer zu sprechen.");
}
