#include "document/KUVRADaten.h"

namespace KUVRADaten
{
std::shared_ptr<APODatei> APODaten;
ZusatzNotenPtr BasisZusatzNoten;
ProgrammEinstellungenPtr EinstellungProgramm;
qint64 DokumentHalbjahrMax = -1;

void Init()
{
    EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
    BasisZusatzNoten = std::make_shared<ZusatzNoten>();
    DokumentHalbjahrMax = -1;
}

void Zuruecksetzen()
{
    EinstellungProgramm.reset();
    BasisZusatzNoten.reset();
    APODaten.reset();
    DokumentHalbjahrMax = -1;
}

qint64 AktuellesHalbjahr()
{
    return EinstellungProgramm ? EinstellungProgramm->AktuellesHalbjahr : 1;
}
} // namespace KUVRADaten
