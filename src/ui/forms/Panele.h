#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The numbers of the designer's property panels, without widgets.
namespace Panele
{
// What the form file keeps: 16-bit fields (line width, font size, row
// height and count, column width), and positions and sizes as
// single-precision numbers, exact up to 2^24.
constexpr qint64 k16Bit = 32767;
constexpr qint64 kGeometrieGrenze = 16777216;

// A typed number that is all number: blanks around it, a sign, digits with
// "." or "," before a fraction, which is cut toward zero. None for any
// other text ("abc", "7 Punkte", "") and for a whole part beyond the bound
// either way: the value is refused, never cut to the bound or wrapped when
// the form is saved.
std::optional<qint64> NurZahl(const QString& text, qint64 grenze);

// The message of a typed value of the property (its caption) outside von to
// bis, or not a number at all.
QString Bereichsmeldung(const QString& eigenschaft, const QString& text, qint64 von, qint64 bis);
} // namespace Panele
