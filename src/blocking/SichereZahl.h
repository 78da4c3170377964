#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

// Sums and products of the blocking counts that saturate instead of
// overflowing: the number of trials of a group grows as a product of
// binomials over its courses and leaves 64 bits for large groups, and the
// block estimates and counters of a run add up without bound. A saturated
// value stays the largest (or smallest) number, never wraps into a wrong sign.
namespace SichereZahl
{
inline qint64 Summe(qint64 a, qint64 b)
{
    qint64 ergebnis = 0;
    if (__builtin_add_overflow(a, b, &ergebnis))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return ergebnis;
}

inline qint64 Differenz(qint64 a, qint64 b)
{
    qint64 ergebnis = 0;
    if (__builtin_sub_overflow(a, b, &ergebnis))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return ergebnis;
}

inline qint64 Produkt(qint64 a, qint64 b)
{
    qint64 ergebnis = 0;
    if (__builtin_mul_overflow(a, b, &ergebnis))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return ergebnis;
}

// The number of ways to choose k of n, saturated; 0 outside 0 <= k <= n.
inline qint64 Binomial(qint64 n, qint64 k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    qint64 ergebnis = 1;
    for (qint64 i = 1; i <= k; ++i) {
        // ergebnis * (n - k + i) / i stays integral at every step; the
        // product is taken in 128 bits so that only the result can saturate.
        const __int128 wert = static_cast<__int128>(ergebnis) * (n - k + i) / i;
        if (wert > std::numeric_limits<qint64>::max())
            return std::numeric_limits<qint64>::max();
        ergebnis = static_cast<qint64>(wert);
    }
    return ergebnis;
}
} // namespace SichereZahl
