#pragma once

#include <QtGlobal>

// The click zones of the selector rows of the content choosers (half-years,
// Abitur subjects, FHR pairs): a row of `anzahl` zones of width
// breite / anzahl (truncated), counted from the row's right edge, so that a
// width that is no multiple of the count leaves its remainder at the left,
// outside every zone.
namespace Klickzonen
{
// The zone of a press at x: erste to erste + anzahl - 1, the largest n with
// x > breite - (erste + anzahl - n) * (breite / anzahl); -1 in no zone.
qint64 Zone(qint64 x, qint64 breite, qint64 anzahl, qint64 erste);

// The three rows of the choosers: half-years 0 to 6 (7 zones), Abitur
// subjects 1 to 4 (4 zones), FHR pairs 0 to 2 (3 zones).
inline qint64 Semesterwahl(qint64 x, qint64 breite)
{
    return Zone(x, breite, 7, 0);
}
inline qint64 AbiFachWahl(qint64 x, qint64 breite)
{
    return Zone(x, breite, 4, 1);
}
inline qint64 FHRWahl(qint64 x, qint64 breite)
{
    return Zone(x, breite, 3, 0);
}
} // namespace Klickzonen
