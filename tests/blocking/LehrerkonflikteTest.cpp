#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Lehrerkonflikte.h"
#include "blocking/Teilblockung.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// Courses of one part-blocking with four blocks: D GK 1 (block 1, MEI),
// D GK 2 (block 1, mei), D GK 3 (block 2, MEI), M LK 1 (blocks 1 and 2,
// MEI), PH GK 1 (block 1, no teacher), E GK 1 (block 1, SCH).
std::shared_ptr<Teilblockung> Schiene()
{
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("Q1"), 3, 4);
    const auto gruppe = [&](const char* fach, const char* art,
                            std::initializer_list<std::pair<const char*, const char*>> kurse) {
        auto g = std::make_shared<Kursgruppe>(QString::fromUtf8(fach), QString());
        g->KursArt = QString::fromUtf8(art);
        for (const auto& [bloecke, lehrer] : kurse) {
            auto k = std::make_shared<KursDaten>();
            k->Bloecke->Setzen(QString::fromUtf8(bloecke));
            k->SetzeLehrerKuerzel(QString::fromUtf8(lehrer));
            g->KursAnfuegen(k);
        }
        teil->Kursgruppenliste->Anfuegen(g);
    };
    gruppe("D", "GK", {{",1,", "MEI"}, {",1,", "mei"}, {",2,", "MEI"}});
    gruppe("M", "LK", {{",1,2,", "MEI"}});
    gruppe("PH", "GK", {{",1,", ""}});
    gruppe("E", "GK", {{",1,", "SCH"}});
    return teil;
}
} // namespace

TEST(Lehrerkonflikte, EineLehrkraftMitMehrerenKursenEinesBlocks)
{
    const auto teil = Schiene();
    const QList<Lehrerkonflikte::Konflikt> alle = Lehrerkonflikte::Ermitteln(*teil);
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[0].Block, QStringLiteral("Q1 ") + teil->BlockBezeichnung(1));
    EXPECT_EQ(alle[0].Kurse, (QStringList {"D GK 1", "D GK 2", "M LK 1"}));
    EXPECT_EQ(alle[1].Block, QStringLiteral("Q1 ") + teil->BlockBezeichnung(2));
    EXPECT_EQ(alle[1].Kurse, (QStringList {"D GK 3", "M LK 1"}));
    // Limited to a teacher or a block.
    EXPECT_TRUE(Lehrerkonflikte::Ermitteln(*teil, QStringLiteral("SCH")).isEmpty());
    EXPECT_EQ(Lehrerkonflikte::Ermitteln(*teil, QStringLiteral("mei"), 2).size(), 1);
    EXPECT_TRUE(Lehrerkonflikte::Ermitteln(*teil, QString(), 3).isEmpty());

    const QString warnung = Lehrerkonflikte::Warnung(alle);
    EXPECT_TRUE(warnung.contains(QStringLiteral(": D GK 1, D GK 2 und M LK 1\n"))) << warnung.toStdString();
    EXPECT_TRUE(warnung.endsWith(QStringLiteral("Die Zuordnung bleibt erhalten und kann gesichert werden.")));
    EXPECT_TRUE(Lehrerkonflikte::Warnung({}).isEmpty());
}
