#include "document/KUVRADaten.h"

namespace KUVRADaten
{
std::shared_ptr<APODatei> APODaten;
ZusatzNotenPtr BasisZusatzNoten;
ProgrammEinstellungenPtr EinstellungProgramm;

void Init()
{
    EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
    BasisZusatzNoten = std::make_shared<ZusatzNoten>();
}

void Zuruecksetzen()
{
    EinstellungProgramm.reset();
    BasisZusatzNoten.reset();
    APODaten.reset();
}

qint64 AktuellesHalbjahr()
{
    return EinstellungProgramm ? EinstellungProgramm->AktuellesHalbjahr : 1;
}
} // namespace KUVRADaten
