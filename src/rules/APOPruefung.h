#pragma once

#include <QStringList>

class APODatei;

// The checks a rule file must pass before the rule-file tool writes it: what
// the readers and the rest of the program rely on without checking it again
// (unique keys, the grade system of every half-year, the reserved markings
// and base groups, check lists whose error numbers fit 16 bits and whose calls
// end, balanced brackets in the rule texts, texts that fit their fields,
// grade ranges in descending order).
namespace APOPruefung
{
// Every fault found, each as one German sentence; empty when the file is sound.
QStringList Pruefen(const APODatei& datei);
} // namespace APOPruefung
