#include "ui/student/StundenplanDrucken.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "ui/student/Stundenplandruck.h"

StundenplanDrucken::StundenplanDrucken()
    : SchuelerDruckDialog(QStringLiteral("Stundenpläne drucken"))
{
    Fuellen();
}

void StundenplanDrucken::MNeuesHalbjahr()
{
    if (!KUVRADaten::alleBlockungen || !KUVRADaten::alleBlockungen->Aktuell()) {
        FensterSchliessen(true);
        return;
    }
    BlockungNeuLesen();
}

void StundenplanDrucken::MStundenplanGeaendert(qint64)
{
    MNeuesHalbjahr();
}

void StundenplanDrucken::MBlockungGeaendert(const Menge&)
{
    MNeuesHalbjahr();
}

void StundenplanDrucken::DruckeSchueler(Drucker& drucker, qint64 schueler)
{
    const QString name = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LIefereNamebyID(schueler) : QString();
    const BlockungPtr aktuell = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    Stundenplandruck::Drucken(drucker, zBlockung.get(), aktuell.get(), schueler, Stundenplandruck::Titel(name),
                              SchuelerStundenplanraster::DokumentBereich(), false);
}
