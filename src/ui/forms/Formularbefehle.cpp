#include "ui/forms/Formularbefehle.h"

#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/FormularDrucken.h"
#include "ui/forms/Formularfenster.h"

namespace Formularbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DruckenFormular"), &DruckenFormular);
    Menuebefehle::BindenAnwendung(QStringLiteral("AblageFormular"), &AblageFormular);
}

bool AblageFormular()
{
    // Every choice opens a designer of its own; it deletes itself once
    // closed.
    auto* fenster = new Formularfenster;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return true;
}

bool DruckenFormular()
{
    FormularDrucken* fenster = Einzelfenster<FormularDrucken>::Holen();
    fenster->exec();
    return true;
}
} // namespace Formularbefehle
