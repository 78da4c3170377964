#pragma once

#include <QString>

// The conversions of the check language's single-precision results. A
// quotient by zero is infinite or not a number; these conversions give every
// such value a defined result instead of leaving it to the machine, so every
// place that turns a result into a whole number goes through them.
namespace Zahlwerte
{
// Truncated toward zero (4.9 gives 4, -4.9 gives -4). Not a number gives 0;
// values beyond the 64-bit range, the infinite ones included, are held at the
// nearest bound.
qint64 Abgeschnitten(double wert);

// A set element or stored code read back as a whole number: the text's value
// as a decimal number, truncated as above; a text that is no number gives 0.
qint64 TextAbgeschnitten(const QString& text);

// The value in single precision; a finite value beyond its range becomes the
// infinite value of its sign, as the arithmetic of the language does.
float Einfach(double wert);
} // namespace Zahlwerte
