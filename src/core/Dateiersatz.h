#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file as a whole: the new bytes go into a hidden temporary file
// beside it, reach the disk, and only then take the file's place by a
// rename, so that a failed or killed save leaves the previous file intact.
namespace Dateiersatz
{
// Writes the bytes in place of the file at pfad (which may not exist yet),
// keeping an existing file's permissions, and syncs the folder after the
// rename so that the new name survives a power cut. First removes the
// temporaries an earlier, killed save of the same file left behind. On
// failure the file is as before, no temporary remains, and ursache holds
// the cause as a German sentence.
bool Schreiben(const QString& pfad, const QByteArray& bytes, QString& ursache);

// Removes the temporaries of the file at pfad that were last written before
// this process started: a save killed midway left them. A younger one may
// belong to a save of another instance that is still running, and stays.
void AlteTemporaereEntfernen(const QString& pfad);

// The name pattern of the temporaries of a file named name: "." name
// ".kuvra-" and six characters.
bool IstTemporaerVon(const QString& eintrag, const QString& name);
} // namespace Dateiersatz
