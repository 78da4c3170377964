#include "rules/Regeltext.h"

#include "rules/APOFehler.h"
#include "rules/Pruefungen.h"

namespace Regeltext
{
void PruefeGruppe(const QString& text, const QString& wo)
{
    if (Pruefungen::GruppenEnde(text) < 0)
        throw APOFehler(Beschaedigt(
            QStringLiteral("In %1 ist eine Klammer nicht geschlossen oder fehlt: »%2«.").arg(wo, text.left(60))));
}

QString Beschaedigt(const QString& grund)
{
    return QStringLiteral("Die Regeldaten sind beschädigt. ") + grund;
}
} // namespace Regeltext
