#include "app/MenueZustand.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"

MenueZustand MenueZustand::AusModell()
{
    MenueZustand zustand;
    if (KUVRADaten::aktuelleDatei) {
        zustand.DokumentGeoeffnet = KUVRADaten::aktuelleDatei->Geoeffnet();
        zustand.Geaendert = KUVRADaten::aktuelleDatei->Geaendert;
    }
    // A blocking marked current whose half-year is the current one.
    zustand.AktuelleBlockung =
        KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->AktuellVorhanden(KUVRADaten::AktuellesHalbjahr());
    zustand.OrganisationsfensterGeoeffnet = Nachrichtenzentrum::MessageOrganisationsfensterGeoeffnet();
    return zustand;
}
