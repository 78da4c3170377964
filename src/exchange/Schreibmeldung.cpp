#include "exchange/Schreibmeldung.h"

#include <QFileInfo>

namespace Schreibmeldung
{
QString Geschrieben(const QString& pfad, qint64 schueler)
{
    return QStringLiteral("Die Datei »%1« mit %2 %3 wurde geschrieben.")
        .arg(QFileInfo(pfad).fileName(), QString::number(schueler),
             schueler == 1 ? QStringLiteral("Schüler") : QStringLiteral("Schülern"));
}
} // namespace Schreibmeldung
