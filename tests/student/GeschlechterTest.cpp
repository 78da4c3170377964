/*
 * Checks the conversions between the numeric gender value and its text, letter and digit. The
 * first test goes from the value outwards and shows that values outside the range give an empty
 * string or 0 instead of an error. The second goes from text back to the value, where AusText
 * returns whether it succeeded and delivers the value through its second argument.
 */
#include "student/Geschlechter.h"

#include <gtest/gtest.h>

TEST(Geschlechter, TexteZiffernUndVarianten)
{
    EXPECT_EQ(Geschlechter::ToString(Geschlechter::maennlich), QStringLiteral("männlich"));
    EXPECT_EQ(Geschlechter::ToString(Geschlechter::ohneAngabe), QStringLiteral("ohne Angabe"));
    EXPECT_TRUE(Geschlechter::ToString(4).isEmpty());
    EXPECT_TRUE(Geschlechter::ToString(-1).isEmpty());
    EXPECT_TRUE(Geschlechter::Buchstabe(4).isEmpty());
    EXPECT_EQ(Geschlechter::Buchstabe(Geschlechter::divers), QStringLiteral("d"));
    EXPECT_EQ(Geschlechter::ToZiffer(Geschlechter::maennlich), 3);
    EXPECT_EQ(Geschlechter::ToZiffer(Geschlechter::ohneAngabe), 6);
    EXPECT_EQ(Geschlechter::ToZiffer(4), 0);
    EXPECT_EQ(Geschlechter::ToZiffer(-1), 0);
    EXPECT_EQ(Geschlechter::Anzahl(), 4);
    // Variante counts from 1 up to Anzahl(), so 0 and 5 lie just outside and give an empty string.
    EXPECT_EQ(Geschlechter::Variante(1), QStringLiteral("männlich"));
    EXPECT_EQ(Geschlechter::Variante(4), QStringLiteral("ohne Angabe"));
    EXPECT_TRUE(Geschlechter::Variante(0).isEmpty());
    EXPECT_TRUE(Geschlechter::Variante(5).isEmpty());
}

TEST(Geschlechter, BuchstabenregelSiehtNurDasErsteZeichen)
{
    struct Fall
    {
        const char* text;
        bool erkannt;
        qint64 wert;
    };
    // Case is ignored and later characters do not matter, so "dxyz" counts as divers, while " m"
    // fails because its first character is a blank.
    const Fall faelle[] = {
        {"Divers", true, Geschlechter::divers},
        {"d", true, Geschlechter::divers},
        {"dxyz", true, Geschlechter::divers},
        {"M", true, Geschlechter::maennlich},
        {"männlich", true, Geschlechter::maennlich},
        {"weiblich", true, Geschlechter::weiblich},
        {"W", true, Geschlechter::weiblich},
        {"ohne Angabe", true, Geschlechter::ohneAngabe},
        {"O", true, Geschlechter::ohneAngabe},
        {"x", false, 99},
        {" m", false, 99},
        {"", false, 99},
    };
    for (const Fall& f : faelle) {
        // The preset 99 shows that a rejected text leaves the caller's variable untouched.
        qint64 wert = 99;
        EXPECT_EQ(Geschlechter::AusText(QString::fromUtf8(f.text), wert), f.erkannt) << f.text;
        EXPECT_EQ(wert, f.wert) << f.text;
    }
}
