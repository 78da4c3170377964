#pragma once

// What every fuzz target needs before its first input: an application object,
// a dialog seam that answers every question with its default (cancel), and
// the small rule file of the tests, loaded and lying in an "APO" folder of
// its own, so that documents and students read against it.

#include "support/DialogRecorder.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace FuzzUmgebung
{
// Sets everything up on the first call; later calls give the same seam.
DialogRecorder& Vorbereiten();
// Forgets what the seam recorded for the input before.
void Vergessen();
// The folder of the fuzz target's own files.
QString Ordner();
// The rule file that Vorbereiten loads and puts into the "APO" folder.
QByteArray Regeldatei();
// Loads that rule file again, for the next input after a document was read.
void RegeldateiLaden();
// The input as bytes (no copy is needed: the target never keeps them).
inline QByteArray Bytes(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}
} // namespace FuzzUmgebung

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);
