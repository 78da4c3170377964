#include "ui/exchange/Austauschbefehle.h"

#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/SchildImport.h"

namespace Austauschbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("ImportSchild"), &ImportSchild);
}

bool ImportSchild()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    if (SchildImport* offen = Einzelfenster<SchildImport>::Vorhanden()) {
        offen->raise();
        offen->activateWindow();
        return true;
    }
    SchildImport* fenster = Einzelfenster<SchildImport>::Holen();
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->exec();
    return true;
}
} // namespace Austauschbefehle
