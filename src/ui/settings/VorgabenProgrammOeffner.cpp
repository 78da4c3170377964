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
    if (!DokumentOffen())
        return;
    VorgabenProgramm* fenster = Einzelfenster<VorgabenProgramm>::Holen();
    fenster->ZeigeFaecherauswahl();
    fenster->FensterNachVorne();
}

void Stundenzahl()
{
    if (!DokumentOffen())
        return;
    VorgabenProgramm* fenster = Einzelfenster<VorgabenProgramm>::Holen();
    fenster->ZeigeStundenzahl();
    fenster->FensterNachVorne();
}
} // namespace VorgabenProgrammOeffner
