#include "ui/student/Klausurliste.h"

#include "core/HilfsmittelDatum.h"
#include "exams/Klausurplanungen.h"
#include "exams/Klausurstunden.h"
#include "forms/TextMitStil.h"
#include "print/Drucker.h"

namespace
{
const QString kArial = QStringLiteral("Arial");

// Calls f(block, course) for every exam course of the plan that the student writes.
template <class F>
void JedeKlausur(const Klausurplanung& plan, qint64 schueler, F f)
{
    for (qint64 b = 0; b <= plan.MaxKlausurblock(); ++b) {
        const Klausurblock& block = *plan.ZeigeKlausurBlock(b);
        for (qint64 k = 0; k <= block.MaxKurse(); ++k)
            if (block.Zeigen(k)->Klausurschueler.Enthalten(schueler))
                f(block, *block.Zeigen(k));
    }
}
} // namespace

namespace Klausurliste
{
QString Datumszeile(const Klausurblock& block)
{
    const Klausurtermin& termin = *block.Termin;
    if (!termin.Gesetzt)
        return block.Bezeichnung + QStringLiteral(" (noch ohne Termin)");
    return block.Bezeichnung + QStringLiteral(" am ") +
        Hilfsmittel::WochentagLang(Hilfsmittel::Wochentag(termin.Datum)) + QStringLiteral(", ") +
        Hilfsmittel::ErzeugeStringAusDateTime(termin.Datum) + QLatin1Char(' ') + Klausurstunden::Angabe(termin);
}

TextMitStil Text(const Klausurplanungen& plaene, qint64 schueler)
{
    TextMitStil text;
    for (qint64 p = 0; p <= plaene.MaxPlanung(); ++p) {
        const Klausurplanung& plan = *plaene.Zeigen(p);
        text.TextAnfuegen(plan.VollstaendigeBezeichnung() + QStringLiteral("\n\n"), kArial, 14, true, false, false,
                          Qt::black);
        JedeKlausur(plan, schueler, [&text](const Klausurblock& block, const Klausurkurs& kurs) {
            text.TextAnfuegen(Datumszeile(block) + QLatin1Char('\n') + kurs.Bezeichnung(false) + QStringLiteral("\n\n"),
                              kArial, 14, false, false, false, Qt::black);
        });
    }
    return text;
}

void Drucken(Drucker& drucker, const Klausurplanungen& plaene, qint64 schueler, const QString& name)
{
    drucker.DruckTextStarten();
    drucker.DruckTextAnfuegen(QStringLiteral("Klausuren von ") + name, kArial, 16, false, false, false, Qt::black, 1);
    drucker.Zeilenvorschub(16);
    for (qint64 p = 0; p <= plaene.MaxPlanung(); ++p) {
        const Klausurplanung& plan = *plaene.Zeigen(p);
        drucker.DruckTextAnfuegen(plan.VollstaendigeBezeichnung(), kArial, 14, true, false, false, Qt::black, 1);
        drucker.Zeilenvorschub(14);
        JedeKlausur(plan, schueler, [&drucker](const Klausurblock& block, const Klausurkurs& kurs) {
            drucker.DruckTextAnfuegen(Datumszeile(block), kArial, 14, false, false, false, Qt::black, 1);
            drucker.DruckTextAnfuegen(kurs.Bezeichnung(false), kArial, 14, false, false, false, Qt::black, 1);
            drucker.Zeilenvorschub(14);
        });
    }
}
} // namespace Klausurliste
