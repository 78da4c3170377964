#include "core/Dateifehler.h"

#include <cerrno>

namespace Dateifehler
{
QString Ursache(int fehlernummer, QFileDevice::FileError qtFehler, const QString& qtText)
{
    switch (fehlernummer) {
    case 0: break;
    case ENOSPC: return QStringLiteral("Auf dem Datenträger ist nicht genügend Platz frei.");
    case EDQUOT: return QStringLiteral("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
    case EACCES:
    case EPERM: return QStringLiteral("Sie haben keine Berechtigung, an dieser Stelle zu schreiben.");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT: return QStringLiteral("Der Ordner existiert nicht.");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR: return QStringLiteral("An dieser Stelle liegt ein Ordner.");
    case ELOOP: return QStringLiteral("Die Verknüpfung verweist im Kreis oder über zu viele Stufen.");
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang.");
    case EFBIG: return QStringLiteral("Die Datei ist zu groß für den Datenträger.");
    case EIO: return QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case EMFILE:
    case ENFILE: return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ENOMEM: return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    case ENODEV:
    case ENXIO: return QStringLiteral("Der Datenträger ist nicht erreichbar.");
    default: return QStringLiteral("Das System meldet den Fehler Nr. %1.").arg(fehlernummer);
    }
    switch (qtFehler) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("Sie haben keine Berechtigung, an dieser Stelle zu schreiben.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Auf dem Datenträger ist nicht genügend Platz frei, oder es sind zu viele Dateien "
                              "geöffnet.");
    case QFileDevice::OpenError: return QStringLiteral("Die Datei konnte nicht angelegt werden.");
    case QFileDevice::WriteError: return QStringLiteral("Die Daten konnten nicht geschrieben werden.");
    case QFileDevice::RenameError:
        return QStringLiteral("Die geschriebene Datei konnte nicht an die Stelle der alten gesetzt werden.");
    case QFileDevice::AbortError: return QStringLiteral("Das Schreiben wurde abgebrochen.");
    default: break;
    }
    if (!qtText.isEmpty() && qtText != QLatin1String("Unknown error"))
        return qtText;
    return QStringLiteral("Die Ursache ist unbekannt.");
}
} // namespace Dateifehler
