/*
 * Checks that Plus and Minus stop at the qint64 limits; 0 - min is the subtle case, since its true
 * result is max + 1.
 */
#include "student/Abiturformeln.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Abiturformeln, SummenHaltenAnDen64BitGrenzen)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    EXPECT_EQ(Abiturformeln::Plus(max, 1), max);
    EXPECT_EQ(Abiturformeln::Plus(min, -1), min);
    EXPECT_EQ(Abiturformeln::Minus(min, 1), min);
    EXPECT_EQ(Abiturformeln::Minus(0, min), max);
    EXPECT_EQ(Abiturformeln::Plus(3, 4), 7);
}
