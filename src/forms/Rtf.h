#pragma once

#include <QByteArray>

class TextMitStil;

// The program's own RTF: the writer emits the subset a styled text needs,
// the reader takes RTF 1.x as word processors write it.
namespace Rtf
{
// The text as RTF: font table, colour table, one \pard per paragraph with its
// alignment, each run as a group with \f, \fs (half-points), \b, \i, \ul and
// \cf. Characters beyond ASCII are written as \uN, so the result is 7-bit.
QByteArray Schreibe(const TextMitStil& text);

// Reads RTF into a new styled text. Understands \ansi, \mac, \pc, \ansicpg,
// \'hh in the declared code page (Windows 1252 or Mac Roman), \uN with \uc,
// raw UTF-8 bytes, nested groups, and skips \*-destinations, \info,
// \stylesheet, pictures, headers and footers. Adjacent text with the same
// attributes forms one run. A group closed once too often, a \u without a
// number or past the end of the data ends the text there.
TextMitStil Lies(const QByteArray& rtf);
} // namespace Rtf
