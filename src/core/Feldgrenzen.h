#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <optional>

// The byte limits of the stored texts, in the document and in the settings:
// a short text has a one-byte length, a long one a signed 16-bit length. Each
// record's writer either cuts a longer text at a character boundary, so the
// file stays readable, or refuses it; editors ask the records' own limits to
// refuse longer input while it is typed.
//
// The same for the numbers a user sets that the document keeps in a bounded
// field: every input (list cells, the student window's fields, the imports)
// refuses what its field cannot hold, so that a save never meets it.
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

// Hours of absence, a half-year's sums and a course's: signed 16-bit fields
// in the student's record. Inputs take no negative hours.
constexpr qint64 Stunden = 32767;

inline bool StundenPassen(qint64 stunden)
{
    return stunden >= 0 && stunden <= Stunden;
}

// Hours as every input reads a typed text (the cells of the lists and of the
// student window, the course box, the hand-kept sums): the whole text, blanks
// around it allowed, a point as decimal separator. Whole hours are kept:
// "2.7" and "02" are 2; an empty text is 0 hours. Nothing for a text that is
// no number ("abc", "12,5", "3 Std") or hours the record cannot hold ("-3",
// "40000"); the input then keeps its value and says Stundengrund.
inline std::optional<qint64> GetippteStunden(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double wert = t.toDouble(&ok);
    if (!ok || !std::isfinite(wert) || wert < 0 || wert >= static_cast<double>(Stunden + 1))
        return std::nullopt;
    return static_cast<qint64>(std::trunc(wert));
}

// Why a typed number of hours is refused.
inline QString Stundengrund(const QString& eingabe)
{
    return QStringLiteral("„%1“ ist keine Stundenzahl (0 bis %2 Stunden).").arg(eingabe.trimmed()).arg(Stunden);
}
} // namespace Feldgrenzen
