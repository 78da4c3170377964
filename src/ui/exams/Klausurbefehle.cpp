#include "ui/exams/Klausurbefehle.h"

#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exams/Klausurfenster.h"

namespace Klausurbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaKlausurplanung"), &OrgaKlausurplanung);
}

bool OrgaKlausurplanung()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    Einzelfenster<Klausurfenster>::Holen()->FensterNachVorne();
    return true;
}
} // namespace Klausurbefehle
