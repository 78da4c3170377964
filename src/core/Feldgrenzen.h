#pragma once

#include <QString>
#include <QtGlobal>

// The byte limits of the stored texts, in the document and in the settings:
// a short text has a one-byte length, a long one a signed 16-bit length. Each
// record's writer either cuts a longer text at a character boundary, so the
// file stays readable, or refuses it; editors ask the records' own limits to
// refuse longer input while it is typed.
namespace Feldgrenzen
{
// A short text: one length byte, then at most this many bytes of UTF-8.
constexpr qint64 KurzerText = 255;
// A text with a signed 16-bit length.
constexpr qint64 LangerText = 32767;

// Whether the UTF-8 form of text fits maxBytes.
inline bool Passt(const QString& text, qint64 maxBytes)
{
    return text.toUtf8().size() <= maxBytes;
}
} // namespace Feldgrenzen
