#pragma once

#include <QString>
#include <QtGlobal>

// The byte limits of the stored texts of the settings records. Writing cuts a
// longer text at a character boundary, so the file stays readable; editors ask
// the records' own limits to refuse longer input while it is typed.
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
