#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file as a whole: the new bytes go into a hidden temporary file
// beside it, reach the disk, and only then take the file's place by a
// rename, so that a failed or killed save leaves the previous file intact.
// A symbolic link is followed: the file it points to is replaced, with the
// temporary in that file's folder, and the link stays a link.
namespace Dateiersatz
{
// Writes the bytes in place of the file at pfad (which may not exist yet),
// keeping an existing file's permissions, and syncs the folder after the
// rename so that the new name survives a power cut. First removes the
// temporaries an earlier, killed save of the same file left behind. On
// failure the file is as before, no temporary remains, and ursache holds
// the cause as a German sentence.
bool Schreiben(const QString& pfad, const QByteArray& bytes, QString& ursache);

// Whether the file a save of pfad replaces is write-protected: it exists and
// has no write bit, or this process may not write into it. The rename of a
// save needs only the folder, so Schreiben would replace such a file; a save
// the user starts treats it as a read-only place instead.
bool Schreibgeschuetzt(const QString& pfad);

// Schreiben for a save the user starts into a file of his choice (the
// document, an export, a print into a PDF, a schema or form): a
// write-protected file is refused with that cause and stays as it was.
// Write-backs into files the program read itself (an import's read marks)
// call Schreiben.
bool SchreibenGewaehlt(const QString& pfad, const QByteArray& bytes, QString& ursache);

// The cause SchreibenGewaehlt names for a write-protected file.
QString SchreibgeschuetztUrsache();

// The file a save of pfad replaces, as an absolute path: pfad itself, or,
// where pfad is a symbolic link, the file at the end of its chain of links,
// also when that file does not exist yet. Empty when the links run in a
// circle or too deep; fehlernummer (when given) then holds ELOOP.
QString Ziel(const QString& pfad, int* fehlernummer = nullptr);

// Whether both paths name one file: the same file at the end of their links
// (also one that does not exist yet), or one file reached through linked
// folders, hard links or, on a file system that ignores letter case, two
// spellings of one name.
bool DieselbeDatei(const QString& a, const QString& b);

// Removes the temporaries of the file at pfad that were last written before
// this process started: a save killed midway left them. A younger one may
// belong to a save of another instance that is still running, and stays.
void AlteTemporaereEntfernen(const QString& pfad);

// The name pattern of the temporaries of a file named name: "." name
// ".kuvra-" and six characters.
bool IstTemporaerVon(const QString& eintrag, const QString& name);
} // namespace Dateiersatz
