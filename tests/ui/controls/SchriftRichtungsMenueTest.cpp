/*
 * Checks that a menu built for a given word ticks the matching entry, for the installed font
 * families and for the three text alignments. The entry lists are compared as plain data first; a
 * real alignment menu then shows that the tick reaches its actions.
 */
#include "ui/controls/RichtungsMenue.h"
#include "ui/controls/SchriftMenue.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace
{
qint64 Haken(const QList<MenueEintrag>& eintraege)
{
    qint64 n = 0;
    for (const MenueEintrag& e : eintraege)
        n += e.Haken ? 1 : 0;
    return n;
}
} // namespace

TEST(SchriftRichtungsMenue, DasGegebeneWortIstAbgehakt)
{
    const QStringList familien = QFontDatabase::families();
    ASSERT_FALSE(familien.isEmpty());
    // The upper-case word must still find its family, so matching ignores case.
    const QList<MenueEintrag> schriften = SchriftMenue::Eintraege(familien.first().toUpper());
    ASSERT_EQ(schriften.size(), familien.size());
    EXPECT_TRUE(schriften.first().Haken);
    EXPECT_EQ(Haken(schriften), 1);
    EXPECT_EQ(Haken(SchriftMenue::Eintraege(QStringLiteral("keine solche Schrift"))), 0);

    EXPECT_EQ(RichtungsMenue::Eintraege(QStringLiteral("Zentriert")),
              (QList<MenueEintrag> {MenueEintrag::Punkt("links"), MenueEintrag::Punkt("zentriert", true),
                                    MenueEintrag::Punkt("rechts")}));
    RichtungsMenue menue(QStringLiteral("rechts"));
    ASSERT_EQ(menue.actions().size(), 3);
    EXPECT_TRUE(menue.actions().at(2)->isChecked());
}
