/*
 * Ties two command names to handlers that open the blocking windows. Each handler tests for an
 * open document first and returns true either way, so the result does not tell whether a window
 * appeared.
 */
#include "ui/blocking/Blockungsbefehle.h"

#include "document/KUVRADaten.h"
#include "blocking/Blockungen.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/blocking/BlockungsUebersicht.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"

namespace Blockungsbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaBlocken"), &OrgaBlocken);
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaUebersicht"), &OrgaUebersicht);
}

bool OrgaBlocken()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    Einzelfenster<BlockFenster>::Holen()->FensterNachVorne();
    return true;
}

bool OrgaUebersicht()
{
    // The list of blockings is tested too, because Aktuell is called through that pointer below.
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet() || !KUVRADaten::alleBlockungen)
        return true;
    BlockungsUebersicht::Oeffnen(KUVRADaten::alleBlockungen->Aktuell());
    return true;
}
} // namespace Blockungsbefehle
