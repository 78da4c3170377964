#pragma once

#include <QString>
#include <QtGlobal>

// The closing message of an export that wrote a file for others: the file's
// name and how many students it carries.
namespace Schreibmeldung
{
// "Die Datei »Name.csv« mit 23 Schülern wurde geschrieben." (one: "mit 1
// Schüler").
QString Geschrieben(const QString& pfad, qint64 schueler);
} // namespace Schreibmeldung
