#pragma once

#include <QFileDevice>
#include <QString>

// The cause of a failed file operation as a German sentence for messages.
// Qt's own texts are English and, after some failures (a full disk while a
// save is committed), empty or "Unknown error"; the system's error number
// names the cause, so it is preferred.
namespace Dateifehler
{
// The cause from the system's error number (errno) taken right after the
// failed call; 0 when there is none, then from Qt's error and its text.
QString Ursache(int fehlernummer, QFileDevice::FileError qtFehler, const QString& qtText);
} // namespace Dateifehler
