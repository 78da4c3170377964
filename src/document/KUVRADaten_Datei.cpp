// The document commands of the data module: new, open, save, save under a
// new name and the closing question before each of them.

#include "document/KUVRADaten.h"

#include "core/Dialoge.h"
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

std::function<void()>& NachDemOeffnen()
{
    static std::function<void()> aktion;
    return aktion;
}
} // namespace

void SetzeNachDemOeffnen(std::function<void()> aktion)
{
    NachDemOeffnen() = std::move(aktion);
}

bool DateiGeschlossen()
{
    if (!aktuelleDatei->Geoeffnet())
        return true;
    // A window that answered "Nein" keeps its work until the closing has
    // really happened: a later "Abbrechen" gives it back its changed mark.
    if (!Nachrichtenzentrum::MessageFensterGesichert()) {
        Nachrichtenzentrum::MessageSchliessenAbgebrochen();
        return false;
    }
    const DateiPtr datei = aktuelleDatei;
    datei->Schliessen();
    if (datei->Geoeffnet()) {
        Nachrichtenzentrum::MessageSchliessenAbgebrochen();
        return false;
    }
    return true;
}

namespace
{
// A new or opened document replaces the open one only once that is closed:
// then its windows close, the globals start afresh and the action fills
// them; a failed action leaves nothing of it reachable.
template <typename Aktion>
void InFrischemDokument(Aktion aktion)
{
    if (!DateiGeschlossen())
        return;
    Nachrichtenzentrum::AlleFensterSchliessen();
    Init();
    const DateiPtr datei = aktuelleDatei;
    aktion(*datei);
    NachFehlschlag();
    if (datei == aktuelleDatei && datei->Geoeffnet() && NachDemOeffnen())
        NachDemOeffnen()();
}
} // namespace

void DateiOeffnen()
{
    InFrischemDokument([](Datei& datei) { datei.Oeffnen(); });
}

void DateiOeffnen(const QString& pfad)
{
    if (pfad.isEmpty())
        return;
    // A handed-over file that is missing or no document is named, not passed
    // over in silence.
    if (!IstDokument(pfad)) {
        const QFileInfo info(pfad);
        Dialoge::Meldung(Datei::NichtGeoeffnet(info.fileName()) +
                         (info.exists() ? QStringLiteral("\n\nDie Datei ist keine KUVRA-Datei.")
                                        : QStringLiteral("\n\nDie Datei existiert nicht.")));
        return;
    }
    InFrischemDokument([&pfad](Datei& datei) { datei.OeffneDatei(pfad); });
}

void DateiNeu()
{
    InFrischemDokument([](Datei& datei) { datei.Neu(); });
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
