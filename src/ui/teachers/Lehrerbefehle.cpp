/*
 * Ties the menu entry "OrgaLehrer" to its function, which returns true in both cases, whether it
 * brought the window to the front or found no open document.
 */
#include "ui/teachers/Lehrerbefehle.h"

#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/teachers/LehrerAnpassenFenster.h"
#include "ui/teachers/Lehrerfenster.h"

namespace Lehrerbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaLehrer"), &OrgaLehrer);
    LehrerAnpassenFenster::Installieren();
}

bool OrgaLehrer()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    Einzelfenster<Lehrerfenster>::Holen()->FensterNachVorne();
    return true;
}
} // namespace Lehrerbefehle
