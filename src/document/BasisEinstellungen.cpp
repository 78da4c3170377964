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

namespace
{
const QString kSchulnameSchluessel = QStringLiteral("Schulname");
} // namespace

QString Schulname()
{
    return QSettings().value(kSchulnameSchluessel).toString();
}

void SetzeSchulname(const QString& name)
{
    QSettings einstellungen;
    einstellungen.setValue(kSchulnameSchluessel, name.trimmed());
    einstellungen.sync();
}
} // namespace BasisEinstellungen
