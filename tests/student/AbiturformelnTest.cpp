#include "student/Abiturformeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Abiturformeln, GanzzahlAbgeschnittenUndGesaettigt)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const struct
    {
        double wert;
        qint64 erwartet;
    } faelle[] = {{12.9, 12}, {-0.5, 0}, {-4.9, -4}, {59.7, 59}, {std::nan(""), 0}, {INFINITY, max},
                  {-INFINITY, min}, {1e30, max}, {-1e30, min}};
    for (const auto& f : faelle)
        EXPECT_EQ(Abiturformeln::Abgeschnitten(f.wert), f.erwartet) << f.wert;
    EXPECT_EQ(Abiturformeln::Plus(max, 1), max);
    EXPECT_EQ(Abiturformeln::Plus(min, -1), min);
    EXPECT_EQ(Abiturformeln::Minus(min, 1), min);
    EXPECT_EQ(Abiturformeln::Minus(0, min), max);
    EXPECT_EQ(Abiturformeln::Plus(3, 4), 7);
}
