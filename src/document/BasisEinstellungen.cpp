#include "document/BasisEinstellungen.h"

#include "document/Security.h"

#include <QSettings>

namespace BasisEinstellungen
{
Basiswerte Werte;

void Init()
{
    Werte = Basiswerte {.sicherheit = std::make_shared<Security>()};
}

QString Schulname()
{
    return QSettings().value(QStringLiteral("Schulname")).toString();
}
} // namespace BasisEinstellungen
