#include "ui/blocking/Blockungsbefehle.h"

#include "document/KUVRADaten.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"

namespace Blockungsbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaBlocken"), &OrgaBlocken);
}

bool OrgaBlocken()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    Einzelfenster<BlockFenster>::Holen()->FensterNachVorne();
    return true;
}
} // namespace Blockungsbefehle
