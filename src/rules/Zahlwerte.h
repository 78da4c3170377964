#pragma once

#include <QtGlobal>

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

// The value in single precision; a finite value beyond its range becomes the
// infinite value of its sign, as the arithmetic of the language does.
float Einfach(double wert);
} // namespace Zahlwerte
