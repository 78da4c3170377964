/*
 * Binds the menu command of the program settings to its opener and lets VorgabenDatenOeffner bind
 * its own commands.
 */
#include "ui/settings/Vorgabenbefehle.h"

#include "ui/core/Menuebefehle.h"
#include "ui/settings/VorgabenDatenOeffner.h"
#include "ui/settings/VorgabenProgrammOeffner.h"

namespace Vorgabenbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("BearbeitenVorgaben"), &VorgabenProgrammOeffner::Oeffnen);
    VorgabenDatenOeffner::Binden();
}
} // namespace Vorgabenbefehle
