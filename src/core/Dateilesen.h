#pragma once

#include <QByteArray>
#include <QString>

// Reading a file of outside origin whole, up to a limit, with the reason it
// could not be read as a German sentence for the messages that name it.
namespace Dateilesen
{
// The whole file at pfad, read no further than hoechstens bytes (a file that
// grew meanwhile is not read past it). False when it is missing, a folder,
// larger than hoechstens, or cannot be opened or read; grund then says why in
// one sentence about the file, as "Sie ist größer als 32 MB.".
bool Lesen(const QString& pfad, qint64 hoechstens, QByteArray& bytes, QString& grund);
} // namespace Dateilesen
