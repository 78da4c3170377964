#include "core/Zahlformat.h"

#include <gtest/gtest.h>

namespace
{
struct Fall
{
    double wert;
    const char* muster;
    const char* erwartet;
};

TEST(Zahlformat, WritesTheDigitsThePatternAsksFor)
{
    const QLocale punkt(QLocale::English, QLocale::UnitedStates);
    const Fall faelle[] = {
        {140.0 / 6.0, "##.0", "23.3"}, {0.5, "##.0", ".5"},       {0.04, "##.0", ".0"},
        {7.0, "##.0", "7.0"},          {123.45, "##.0", "123.5"}, {9.96, "##.0", "10.0"},
        {-2.26, "##.0", "-2.3"},       {-0.01, "##.0", ".0"},     {0.5, "0.00", "0.50"},
        {12.0, "#.##", "12"},          {1.5, "#.##", "1.5"},      {1234567.0, "#,##0", "1,234,567"},
        {3.0, "000", "003"},           {2.6, "#", "3"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Zahlformat::Formatieren(f.wert, QString::fromLatin1(f.muster), punkt).toStdString(), f.erwartet)
            << f.wert << " with " << f.muster;
}

TEST(Zahlformat, TakesTheSeparatorsOfTheLocale)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Zahlformat::Formatieren(140.0 / 6.0, QStringLiteral("##.0"), deutsch), QStringLiteral("23,3"));
    EXPECT_EQ(Zahlformat::Formatieren(0.5, QStringLiteral("##.0"), deutsch), QStringLiteral(",5"));
    EXPECT_EQ(Zahlformat::Formatieren(1234.0, QStringLiteral("#,##0"), deutsch), QStringLiteral("1.234"));
}
} // namespace
