#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text encodings in which the program reads and writes outside text files
// (imports, exports, old form texts). Keine stands for bytes whose encoding is
// not declared, which count as UTF-8.
enum class TextEncoding {
    Keine,
    UTF8,
    UTF16, // big-endian without byte-order mark; a mark is honoured when reading
    UTF16LE,
    UTF16BE,
    ASCII,
    ISOLatin1,
    WindowsANSI, // the Western Windows code page, the same as WindowsLatin1
    WindowsLatin1,
    MacRoman,
    MacCentralEurRoman,
    MacRomanLatin1, // converted as Mac Roman
    DOSLatin1,      // DOS code page 850
};

// Conversion of texts into and out of those encodings. A character that the
// target encoding cannot hold becomes "?"; bytes that are not valid in their
// encoding become the replacement character U+FFFD.
namespace TextKodierung
{
// The text in the target encoding, as the file receives it (Keine: UTF-8).
QByteArray KonvertiereEncoding(const QString& text, TextEncoding ziel);
// Bytes without a declared encoding are taken as UTF-8 and converted; with
// UTF-8 as the target they come back unchanged.
QByteArray KonvertiereEncoding(const QByteArray& roh, TextEncoding ziel);
// Bytes declared to be in the encoding `quelle`, converted into `ziel`.
QByteArray KonvertiereEncoding(const QByteArray& bytes, TextEncoding quelle, TextEncoding ziel);

// The text that the bytes hold in the encoding (Keine: UTF-8). For UTF-16 a
// leading byte-order mark decides the byte order and is dropped.
QString Dekodiere(const QByteArray& bytes, TextEncoding quelle);
// Whether the bytes are valid text in the encoding.
bool IstGueltig(const QByteArray& bytes, TextEncoding quelle);

// The character-set name under which files and settings store an encoding
// ("UTF-8", "windows-1252", "macintosh", ...); empty for Keine. The names never
// change, because export schema files keep them.
QString InternetName(TextEncoding kodierung);
// The first encoding, in the order of the enumeration, with that name
// (letter case ignored).
std::optional<TextEncoding> VonInternetName(const QString& name);
// Every encoding except Keine, in the order of the enumeration.
QList<TextEncoding> AlleKodierungen();
} // namespace TextKodierung
