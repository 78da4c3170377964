#pragma once

#include "core/Feldgrenzen.h"
#include "exchange/Exportschema.h"
#include "settings/Transfertabellen.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The export-schema file (".kvx"): the schema of the general export with
// its sub-table sections and a copy of every converter its columns use.
// Version 3 is written; versions 1 to 3 are read. All integers big-endian.
namespace ExportschemaDatei
{
inline constexpr qint64 Version = 3;
// The largest schema file read, as for every import: a schema with its
// converters takes kilobytes.
inline constexpr qint64 MaxBytes = 32 * 1024 * 1024;
// The bytes of each stored text (name, cells, separators): a one-byte length.
inline constexpr qint64 MaxBytesText = Feldgrenzen::KurzerText;

// The bytes of the schema in version 3. Converters are looked up by name in
// konverter (first match). Refused, with a German message naming the column
// or field, when a converter column names no converter of the collection or
// a text does not fit its one-byte length; then ziel is left untouched.
// Returns the empty text on success.
QString Schreiben(const Exportschema& schema, const Transfertabellen& konverter, QByteArray* ziel);

// The format version of the file's first two bytes; nullopt when there are
// fewer than two.
std::optional<qint64> LeseVersion(const QByteArray& daten);

struct Geladen
{
    // Set only when the whole file was read.
    bool Ok = false;
    QString Fehler;
    qint64 Version = 0;
    // The schema read; its encoding is the stored one when the name is known
    // (KodierungBekannt), else left as in the start schema.
    Exportschema Schema;
    bool KodierungBekannt = false;
    // A working copy of the document's converters with those of the file
    // entered; take it over only when KonverterHinzugefuegt.
    TransfertabellenPtr Konverter;
    bool KonverterHinzugefuegt = false;
    // A converter of the file got another name while being entered.
    bool KonverterUmbenannt = false;
};

// Reads the whole file into a new schema, starting from a copy of start (its
// grid size and boxes; the grids are cleared first, the header taken from the
// file). Nothing outside the result changes: the document's converters are
// only cloned. A version above 3 is refused; the caller asks before reading
// a version below 3 and passes only files it accepted. Every count and
// length is checked against the bytes that remain; a damaged or cut file
// gives Ok false and a German message.
Geladen Lesen(const QByteArray& daten, const Exportschema& start, const Transfertabellen& dokumentKonverter);
} // namespace ExportschemaDatei
