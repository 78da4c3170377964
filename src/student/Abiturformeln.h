#pragma once

#include <QString>
#include <QtGlobal>

class APOGost;
class Schueler;

// How the Abitur totals, the Abitur forecast and the FHR points use the
// numbered calculation formulas of a regulation version. The regulation's
// arithmetic lives in those formulas; the records only fix which number
// yields which value.
namespace Abiturformeln
{
// Formula n of the version evaluated on the student: a copy of its text goes
// to the student's number-expression evaluator, and the single-precision
// result becomes a whole number truncated toward zero (through the check
// language's one saturating conversion, Zahlwerte::Abgeschnitten, so that a
// quotient by zero gives a defined result). A number outside the
// version's formulas throws std::out_of_range; evaluator faults propagate.
qint64 Auswerten(Schueler& schueler, const APOGost& apo, qint64 n);

// Formula n read as a plain whole number, without evaluation: the limits of
// the Abitur block. Blanks around the number are ignored, the number is read
// from its leading digits (with an optional sign), and a text without leading
// digits reads as 0.
qint64 Ganzzahl(const APOGost& apo, qint64 n);

// a + b, held at the 64-bit bounds instead of overflowing: the totals add
// formula results that may themselves have been held at a bound.
qint64 Plus(qint64 a, qint64 b);
// a - b, held at the 64-bit bounds the same way.
qint64 Minus(qint64 a, qint64 b);

// The student's regulation version; APOFehler when the student has none, so
// that a computation fails before it changes anything.
const APOGost& Regelversion(const Schueler& schueler);
} // namespace Abiturformeln
