#include "ui/timetable/Stundenplanbefehle.h"

#include "blocking/Blockungen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/timetable/Stundenplanfenster.h"

namespace Stundenplanbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaStundenplan"), &OrgaStundenplan);
}

bool OrgaStundenplan()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    if (Stundenplanfenster* offen = Einzelfenster<Stundenplanfenster>::Vorhanden()) {
        offen->FensterNachVorne();
        return true;
    }
    const bool vorhanden =
        KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->AktuellVorhanden(KUVRADaten::AktuellesHalbjahr());
    if (!vorhanden &&
        !Modales::JaNein(QStringLiteral("Stundenplanfenster öffnen?"),
                         QStringLiteral("Soll das Stundenplanfenster (für ein anderes Halbjahr) geöffnet werden?"),
                         QStringLiteral("Für das aktuelle Halbjahr ist keine Blockung festgelegt.")))
        return true;
    Einzelfenster<Stundenplanfenster>::Holen()->FensterNachVorne();
    return true;
}
} // namespace Stundenplanbefehle
