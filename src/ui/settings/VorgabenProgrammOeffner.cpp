#include "ui/settings/VorgabenProgrammOeffner.h"

#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/settings/VorgabenProgramm.h"

namespace
{
bool DokumentOffen()
{
    return KUVRADaten::aktuelleDatei && KUVRADaten::aktuelleDatei->Geoeffnet();
}

// The window, open or new, turned to the pane and shown in front.
void SeiteZeigen(VorgabenProgramm::Seite seite)
{
    if (!DokumentOffen())
        return;
    VorgabenProgramm* fenster = Einzelfenster<VorgabenProgramm>::Holen();
    fenster->ZeigeSeite(seite);
    fenster->FensterNachVorne();
}
} // namespace

namespace VorgabenProgrammOeffner
{
bool Oeffnen()
{
    if (DokumentOffen())
        Einzelfenster<VorgabenProgramm>::Holen()->FensterNachVorne();
    return true;
}

void NeuesDokument()
{
    Faecherauswahl();
}

void Faecherauswahl()
{
    SeiteZeigen(VorgabenProgramm::Fach);
}

void Stundenzahl()
{
    SeiteZeigen(VorgabenProgramm::Stunden);
}

void Lernabschnitte()
{
    SeiteZeigen(VorgabenProgramm::Lernabschnitte);
}
} // namespace VorgabenProgrammOeffner
