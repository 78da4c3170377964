#include "document/KUVRADaten.h"

#include "rules/APODatei.h"
#include "rules/Notensystem.h"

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

bool DefizitNote(const QString& note, qint64 h)
{
    if (note.isEmpty() || !APODaten)
        return false;
    const NotensystemPtr system = APODaten->NotensystemVonHalbjahr(h);
    if (!system)
        return false;
    const ProgrammEinstellungen standard;
    const ProgrammEinstellungen& einstellung = EinstellungProgramm ? *EinstellungProgramm : standard;
    qint64 grenze = 0;
    if (h == 1 || h == 2)
        grenze = einstellung.KursDefizitGrenzeEPH;
    else if (h >= 3 && h <= 7)
        grenze = einstellung.KursDefizitGrenzeQ;
    const qint64 wert = system->KuerzelToWert(note);
    return wert >= 0 && wert <= grenze;
}
} // namespace KUVRADaten
