#pragma once

#include <QString>

// A start of the program without anyone at the screen, for checking an
// installation: with the environment variable KUVRA_PROBELAUF naming a file,
// the program shows no message box (the messages go to the log), opens the
// document given on the command line, saves a list template "Probelauf" into
// the folder of list templates, writes what it found into the file and ends.
namespace Probelauf
{
// The file named by KUVRA_PROBELAUF; empty for a normal start.
QString Datei();

// Runs after the document was opened. The file gets one line each:
// "Dokument <name>" or "Dokument -", "APO <identifier> <release>" or
// "APO -", and "Listen <folder> <overall-list templates>" with the template
// saved, or "Listen -" when it could not be. 0 when all three were found,
// else 1.
int Ausfuehren(const QString& datei);
} // namespace Probelauf
