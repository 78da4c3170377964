#include "ui/student/KlausurplanungsPruefung.h"

// No exam plan is consulted yet: every change stays.
bool KlausurplanungOK(Schueler&)
{
    return true;
}

void KlausurteilnehmerErneuern(Schueler&) { }
