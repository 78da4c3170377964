/*
 * Passes the page's work on: showing a student and ending open inputs go to the embedded
 * LaufbahnTafel that LaufbahnSeite sets up, and printing goes to LaufbahnDruck with the student
 * passed in.
 */
#include "ui/student/ZulassungSeite.h"

#include "ui/student/LaufbahnDruck.h"
#include "ui/student/LaufbahnSeite.h"

ZulassungSeite::ZulassungSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Zulassung"), initLaeuft, parent)
    , zTafel(LaufbahnSeite::TafelEinrichten(this, LaufbahnTafel::Art::Zulassung))
{
}

void ZulassungSeite::Zeigen(Schueler& schueler)
{
    zTafel->Zeigen(schueler);
}

bool ZulassungSeite::Uebernehmen()
{
    return zTafel->EingabenBeenden();
}

void ZulassungSeite::Drucken(Drucker& drucker, Schueler& schueler)
{
    LaufbahnDruck::DruckeZulassung(drucker, schueler);
}
