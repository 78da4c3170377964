#include "exams/Klausurplanungspruefung.h"

#include "core/Dialoge.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurplanungen.h"

namespace Klausurplanungspruefung
{
QString Konflikt(Klausurplanungen& plaene, const Schueler& schueler)
{
    plaene.ErmittleSchuelermengen(schueler);
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    const qint64 id = umgebung.SchuelerID(schueler);
    // The week test reads the same limit as the plan check of the exam
    // planning; the message keeps its wording for the limit of three.
    const qint64 grenze = umgebung.MaxKlausurenProWoche();
    for (qint64 i = 0; i <= plaene.MaxPlanung(); ++i) {
        const KlausurplanungPtr plan = plaene.Zeigen(i);
        const QString kopf = QStringLiteral("Für ") + umgebung.HalbjahrKuerzel(plan->Semester) +
            QStringLiteral(" existiert eine Klausurplanung. Durch die Änderung der Kurseigenschaften müsste der "
                           "Schüler ");
        if (plan->ProblemKlausurenGleicherBlock(id))
            return kopf + QStringLiteral("im gleichen Klausurblock in zwei Kursen Klausuren schreiben.");
        if (plan->ProblemKlausurenGleicherTag(id))
            return kopf + QStringLiteral("zwei Klausuren an einem Tag schreiben.");
        if (plan->ProblemKlausurenZahlproWoche(id) > grenze)
            return kopf + QStringLiteral("vier Klausuren in einer Woche schreiben.");
    }
    return {};
}

bool KlausurplanungOK(Klausurplanungen& plaene, const Schueler& schueler)
{
    const QString meldung = Konflikt(plaene, schueler);
    if (meldung.isEmpty())
        return true;
    Dialoge::Meldung(meldung);
    return false;
}
} // namespace Klausurplanungspruefung
