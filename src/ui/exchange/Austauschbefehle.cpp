#include "ui/exchange/Austauschbefehle.h"

#include "document/KUVRADaten.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/SchuelerImport.h"

namespace Austauschbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("ImportCSV"), &ImportCSV);
}

bool ImportCSV()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    auto* fenster = new SchuelerImport();
    fenster->show();
    return true;
}
} // namespace Austauschbefehle
