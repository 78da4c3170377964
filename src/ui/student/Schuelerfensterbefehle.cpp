#include "ui/student/Schuelerfensterbefehle.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "ui/core/Menuebefehle.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/SchuelerfensterOeffner.h"

namespace Schuelerfensterbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DatenEingeben"), &DatenEingeben);
}

bool DatenEingeben()
{
    Schuelerfenster::Oeffnen(0);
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
    const qint64 position = KUVRADaten::alleSchueler->LiefereNummerbyID(id);
    if (position > 0)
        Schuelerfenster::Oeffnen(position);
}
} // namespace SchuelerfensterOeffner
