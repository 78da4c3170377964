#pragma once

#include <QtGlobal>

// The segmented selector rows of the content choosers: n cells of width
// breite / n (whole points) painted from the left edge.
namespace Wahlzellen
{
// The cell a click at x chooses, counted from the right edge: the first k
// from n - 1 down for which breite - (n - k) * d < x; -1 left of every cell.
inline qint64 ZelleBei(qint64 x, qint64 breite, qint64 n)
{
    if (n <= 0 || breite <= 0)
        return -1;
    const qint64 d = breite / n;
    for (qint64 k = n - 1; k >= 0; --k) {
        if (breite - (n - k) * d < x)
            return k;
    }
    return -1;
}
} // namespace Wahlzellen
