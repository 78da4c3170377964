#include "settings/Textdaten.h"

#include <gtest/gtest.h>

TEST(Textdaten, AnfuegenHaeltNeueIDUeberJederAngefuegtenID)
{
    Textdaten t;
    EXPECT_EQ(t.neueID, 1);
    EXPECT_EQ(t.MaxBausteine(), -1);
    t.neueID = 3;
    t.Anfuegen(std::make_shared<TextBaustein>(10, QStringLiteral("A"), QString()));
    EXPECT_EQ(t.neueID, 11);
    t.Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("B"), QString()));
    EXPECT_EQ(t.neueID, 11);
    EXPECT_EQ(t.MaxBausteine(), 1);
    EXPECT_EQ(t.ZeigeBaustein(1)->Bezeichnung, QStringLiteral("B"));
    EXPECT_EQ(t.ZeigeBaustein(2), nullptr);
}

TEST(Textdaten, BausteinZurIDFindetDenErsten)
{
    Textdaten t;
    t.Anfuegen(std::make_shared<TextBaustein>(4, QStringLiteral("erster"), QString()));
    t.Anfuegen(std::make_shared<TextBaustein>(4, QStringLiteral("zweiter"), QString()));
    EXPECT_EQ(t.ZeigeBausteinZurID(4)->Bezeichnung, QStringLiteral("erster"));
    EXPECT_EQ(t.ZeigeBausteinZurID(1), nullptr);
    const TextBausteinPtr kopie = t.ZeigeBaustein(1)->Clone();
    EXPECT_EQ(kopie->ID, 4);
    EXPECT_EQ(kopie->Bezeichnung, QStringLiteral("zweiter"));
}
