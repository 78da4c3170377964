/*
 * Carries out the commands that open the student window and the two batch print dialogs. Binden
 * ties two of them to application-wide menu commands; the timetable dialog is not bound here.
 * SchuelerfensterOeffner gives other code a way to a student's window by list position or by ID.
 */
#include "ui/student/Schuelerfensterbefehle.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/student/KlausurplanDrucken.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/SchuelerfensterOeffner.h"
#include "ui/student/StundenplanDrucken.h"

namespace Schuelerfensterbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DatenEingeben"), &DatenEingeben);
    Menuebefehle::BindenAnwendung(QStringLiteral("DruckenKlausuren"), &DruckenKlausuren);
}

bool DatenEingeben()
{
    // A new student that could never be stored is not begun.
    if (KUVRADaten::alleSchueler && KUVRADaten::alleSchueler->FreiePlaetze() <= 0) {
        Dialoge::Meldung(Schuelerliste::VollText());
        return true;
    }
    Schuelerfenster::Oeffnen(0);
    return true;
}

bool DruckenStundenplan()
{
    StundenplanDrucken* dialog = Einzelfenster<StundenplanDrucken>::Holen();
    dialog->show();
    dialog->FensterNachVorne();
    return true;
}

bool DruckenKlausuren()
{
    KlausurplanDrucken* dialog = Einzelfenster<KlausurplanDrucken>::Holen();
    dialog->show();
    dialog->FensterNachVorne();
    return true;
}
} // namespace Schuelerfensterbefehle

namespace SchuelerfensterOeffner
{
void Oeffnen(qint64 position)
{
    Schuelerfenster::Oeffnen(position);
}

void OeffnenNachID(qint64 id)
{
    if (!KUVRADaten::alleSchueler)
        return;
    // Positions count from 1. An ID that is not found must stop here, because
    // Schuelerfenster::Oeffnen(0) would begin a new student, as DatenEingeben does on purpose.
    const qint64 position = KUVRADaten::alleSchueler->LiefereNummerbyID(id);
    if (position > 0)
        Schuelerfenster::Oeffnen(position);
}
} // namespace SchuelerfensterOeffner
