/*
 * Tests which cell a click at x hits when n equal cells are aligned to the right edge.
 */
#include "ui/controls/Wahlzellen.h"

#include <gtest/gtest.h>

TEST(Wahlzellen, KlickzonenVonRechts)
{
    struct Fall
    {
        qint64 x, breite, n, zelle;
    };
    // d = 65 for 4 cells of 260: zones (0, 65] .. (195, 260].
    const Fall faelle[] = {
        {0, 260, 4, -1}, {1, 260, 4, 0}, {65, 260, 4, 0}, {66, 260, 4, 1}, {259, 260, 4, 3},
        {260, 260, 4, 3}, {1, 260, 7, -1}, {2, 260, 7, 0}, {259, 260, 7, 6}, {2, 260, 3, -1},
        {3, 260, 3, 0}, {10, 0, 3, -1}, {10, 260, 0, -1},
    };
    // For 7 cells, 260 / 7 gives 37; one pixel remains at the left, so x = 1 misses.
    for (const Fall& f : faelle)
        EXPECT_EQ(Wahlzellen::ZelleBei(f.x, f.breite, f.n), f.zelle) << f.x << " " << f.breite << " " << f.n;
}
