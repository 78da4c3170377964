/*
 * Checks how the toolbar template orders its buttons, reports a press and loads its help picture.
 * A new bar holds just the help action; buttons inserted before it push it to the right, so it
 * remains the last one. Presses are watched through a signal spy, picture loads through a counter.
 */
#include "ui/core/ToolbarVorlage.h"

#include "ui/core/Bildressourcen.h"

#include <QAction>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(ToolbarVorlage, HatAnfangsNurDenHilfeknopf)
{
    ToolbarVorlage leiste;
    ASSERT_EQ(leiste.Count(), 1);
    QAction* hilfe = leiste.ButtonAt(0);
    EXPECT_EQ(hilfe, leiste.ToolItemHilfe);
    EXPECT_EQ(hilfe->objectName(), QStringLiteral("ToolItemHilfe"));
    EXPECT_EQ(hilfe->text(), QStringLiteral("Hilfe"));
    EXPECT_TRUE(hilfe->isEnabled());
    EXPECT_FALSE(hilfe->icon().isNull());
}

TEST(ToolbarVorlage, DerHilfeknopfBleibtDerLetzte)
{
    ToolbarVorlage leiste;
    auto* sichern = new QAction(QStringLiteral("Sichern"));
    auto* drucken = new QAction(QStringLiteral("Drucken"));
    // The window's buttons, the last of them first, at index 0.
    leiste.AddButtonAt(0, drucken);
    // Inserting at 0 shifts what is there: Drucken went to 0, now Sichern takes 0, which leaves
    // Drucken at 1 and help at 2.
    leiste.AddButtonAt(0, sichern);
    ASSERT_EQ(leiste.Count(), 3);
    EXPECT_EQ(leiste.ButtonAt(0), sichern);
    EXPECT_EQ(leiste.ButtonAt(1), drucken);
    EXPECT_EQ(leiste.ButtonAt(2), leiste.ToolItemHilfe);
    // An index equal to the count is answered with null.
    EXPECT_EQ(leiste.ButtonAt(3), nullptr);
    leiste.RemoveButtonAt(0);
    EXPECT_EQ(leiste.Count(), 2);
    EXPECT_EQ(leiste.ButtonAt(1), leiste.ToolItemHilfe);
}

TEST(ToolbarVorlage, PressedNenntDenGedruecktenKnopf)
{
    ToolbarVorlage leiste;
    QSignalSpy gedrueckt(&leiste, &ToolbarVorlage::Pressed);
    leiste.ToolItemHilfe->trigger();
    ASSERT_EQ(gedrueckt.count(), 1);
    EXPECT_EQ(gedrueckt.at(0).at(0).value<QAction*>(), leiste.ToolItemHilfe);
}

TEST(ToolbarVorlage, DasHilfebildWirdEinmalGelesen)
{
    ToolbarVorlage a;
    ToolbarVorlage b;
    ToolbarVorlage c;
    EXPECT_EQ(Bildressourcen::Ladevorgaenge(QStringLiteral("ToolHilfe.png")), 1);
}
