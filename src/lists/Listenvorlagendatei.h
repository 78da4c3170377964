#pragma once

#include "lists/EinfacheTabelle.h"

#include <QByteArray>
#include <QString>

// The file of one list template (".kkl" course list, ".kgl" overall list):
// the version text "Version 2", the template's fields and one record per
// column, big-endian. Version 1, read only, keeps the two line flags as
// 16-bit numbers of which 1 means no lines.
namespace Listenvorlagendatei
{
enum class Ergebnis {
    Gelesen,
    // A version text other than "Version 1" and "Version 2": a later
    // version or a foreign file, passed over without a message.
    FremdeVersion,
    // Counts or lengths beyond the bytes the file holds.
    Beschaedigt,
};

// The largest file the folder scan reads: a template of 32767 columns
// with every text at its longest stays below it.
constexpr qint64 MaxBytes = 24 * 1024 * 1024;

// Reads a template; an overall-list template (kursliste false) is never the
// standard one, whatever the file holds. The template is unchanged and has
// no file name yet.
Ergebnis Lesen(const QByteArray& bytes, bool kursliste, EinfacheTabellePtr& tabelle);

// The bytes of the template in version 2; texts longer than 255 bytes are
// cut at a character boundary. False, with the cause in fehler, when a
// number does not fit its 16-bit field.
bool Kodieren(const EinfacheTabelle& tabelle, QByteArray& bytes, QString& fehler);
} // namespace Listenvorlagendatei
