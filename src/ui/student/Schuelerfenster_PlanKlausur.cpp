// The student window's timetable and exam tabs: the exam-plan guard of the
// grids and the messages that rebuild the timetable or the window's copies
// of the future exam plans.

#include "ui/student/Schuelerfenster.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "student/Schueler.h"
#include "ui/student/KlausurSeite.h"
#include "ui/student/PlanSeite.h"

namespace
{
using S = SchuelerfensterSteuerung;
} // namespace

bool Schuelerfenster::KlausurplanungOK()
{
    return zKlausur->KlausurplanungOK(*zSteuerung->derSchueler);
}

void Schuelerfenster::KlausurschuelerErmitteln()
{
    zKlausur->SchreiberErmitteln(*zSteuerung->derSchueler);
}

void Schuelerfenster::KlausurplanungenErneuern()
{
    zKlausur->PlaeneErneuern(zSteuerung->derSchueler.get());
}

void Schuelerfenster::MKlausurplanungGeaendert()
{
    // Whatever tab is shown: the guard must never test a plan that changed.
    KlausurplanungenErneuern();
    SeiteZeigen(S::Klausur);
}

void Schuelerfenster::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64, qint64, qint64)
{
    if (!schueler.Enthalten(zSteuerung->derSchueler->internID))
        return;
    // The copies follow on every tab: a guard asked later on the course-path
    // grid must not count the course the student has just left.
    KlausurplanungenErneuern();
    const qint64 t = zSteuerung->aktPanel;
    if (t == S::Plan || t == S::Klausur)
        SeiteZeigen(t);
}

void Schuelerfenster::MStundenplanGeaendert(qint64 halbjahr)
{
    // The copies of the exam plans are bound to the blocking they were
    // copied with; a saved timetable may have replaced it.
    KlausurplanungenErneuern();
    if (zSteuerung->aktPanel == S::Plan && halbjahr == KUVRADaten::AktuellesHalbjahr()) {
        zPlan->PlanVersionSetzen();
        SeiteZeigen(S::Plan);
    }
}

void Schuelerfenster::MPlanAnders()
{
    if (zSteuerung->aktPanel == S::Plan)
        SeiteZeigen(S::Plan);
}

void Schuelerfenster::MPlanImport()
{
    if (zSteuerung->aktPanel == S::Plan) {
        zPlan->PlanVersionSetzen();
        SeiteZeigen(S::Plan);
    }
}

void Schuelerfenster::MPlanVersionenAnders(qint64 halbjahr)
{
    if (zSteuerung->aktPanel == S::Plan && halbjahr == KUVRADaten::AktuellesHalbjahr()) {
        zPlan->PlanVersionSetzen();
        SeiteZeigen(S::Plan);
    }
}

void Schuelerfenster::MLehrergeaendert(const QString&, const QString&)
{
    const qint64 t = zSteuerung->aktPanel;
    if (t == S::Plan || t == S::Klausur)
        SeiteZeigen(t);
}

void Schuelerfenster::MKurslehrerGeaendert()
{
    const qint64 t = zSteuerung->aktPanel;
    if (t == S::Plan || t == S::Klausur)
        SeiteZeigen(t);
}
