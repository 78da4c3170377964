#include "ui/checks/Pruefbefehle.h"

#include "ui/checks/PruefEinstellungen.h"
#include "ui/core/Menuebefehle.h"

namespace Pruefbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DatenPruefen"), &DatenPruefen);
}

bool DatenPruefen()
{
    PruefEinstellungen* fenster = PruefEinstellungen::Instanz();
    fenster->show();
    fenster->FensterNachVorne();
    return true;
}
} // namespace Pruefbefehle
