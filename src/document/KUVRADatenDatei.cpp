// The document commands of the data module: new, open, save, save under a
// new name and the closing question before each of them.

#include "document/KUVRADaten.h"

#include "core/Nachrichtenzentrum.h"

#include <QFileInfo>

namespace KUVRADaten
{
namespace
{
// After a new or opened document failed, nothing of it stays reachable:
// the globals are recreated, so no later save can write a partly read
// document over its file.
void NachFehlschlag()
{
    if (!aktuelleDatei->Geoeffnet())
        Init();
}

bool IstDokument(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() && info.suffix().compare(QLatin1String("kvd"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool DateiGeschlossen()
{
    if (!aktuelleDatei->Geoeffnet())
        return true;
    if (!Nachrichtenzentrum::MessageFensterGesichert())
        return false;
    const DateiPtr datei = aktuelleDatei;
    datei->Schliessen();
    return !datei->Geoeffnet();
}

void DateiOeffnen()
{
    if (!DateiGeschlossen())
        return;
    Nachrichtenzentrum::AlleFensterSchliessen();
    Init();
    const DateiPtr datei = aktuelleDatei;
    datei->Oeffnen();
    NachFehlschlag();
}

void DateiOeffnen(const QString& pfad)
{
    if (pfad.isEmpty() || !IstDokument(pfad))
        return;
    if (!DateiGeschlossen())
        return;
    Nachrichtenzentrum::AlleFensterSchliessen();
    Init();
    const DateiPtr datei = aktuelleDatei;
    datei->OeffneDatei(pfad);
    NachFehlschlag();
}

void DateiNeu()
{
    if (!DateiGeschlossen())
        return;
    Nachrichtenzentrum::AlleFensterSchliessen();
    Init();
    const DateiPtr datei = aktuelleDatei;
    datei->Neu();
    NachFehlschlag();
}

void DateiSpeichern()
{
    const DateiPtr datei = aktuelleDatei;
    datei->Speichern();
}

void DateiSpeichernUnter(bool anonym)
{
    const DateiPtr datei = aktuelleDatei;
    datei->SpeichernUnter(anonym);
}
} // namespace KUVRADaten
