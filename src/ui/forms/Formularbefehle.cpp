#include "ui/forms/Formularbefehle.h"

#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/FormularDrucken.h"

namespace Formularbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DruckenFormular"), &DruckenFormular);
}

bool DruckenFormular()
{
    FormularDrucken* fenster = Einzelfenster<FormularDrucken>::Holen();
    fenster->exec();
    return true;
}
} // namespace Formularbefehle
