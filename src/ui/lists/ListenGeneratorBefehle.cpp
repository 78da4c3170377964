/*
 * Binds the menu command AblageListen to a handler that fetches the one generator window, shows it
 * and brings it to the front.
 */
#include "ui/lists/ListenGeneratorBefehle.h"

#include "ui/core/Menuebefehle.h"
#include "ui/lists/ListenGenerator.h"

namespace ListenGeneratorBefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("AblageListen"), &AblageListen);
}

bool AblageListen()
{
    ListenGenerator* fenster = ListenGenerator::Instanz();
    fenster->show();
    fenster->FensterNachVorne();
    return true;
}
} // namespace ListenGeneratorBefehle
