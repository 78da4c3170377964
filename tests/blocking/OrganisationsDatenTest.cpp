#include "blocking/Blockung.h"
#include "blocking/OrganisationsDaten.h"

#include "Blockungsbau.h"

#include <gtest/gtest.h>

TEST(OrganisationsDaten, GruppenDesSchuelersJeTeilblockung)
{
    UmgebungGuard u;
    EXPECT_EQ(OrganisationsDaten(7).TeilBlockungMax(), -1);

    auto erste = std::make_shared<Teilblockung>(QStringLiteral("A"), 1, 4);
    const KursgruppePtr d = Gruppe(*erste, "D", "7", {{"1"}, {"2"}, {"3"}});
    Gruppe(*erste, "E", "8", {{"1", true, "7"}});
    const KursgruppePtr m = Gruppe(*erste, "M", "7,8", {{"1"}});
    const KursgruppePtr f = Gruppe(*erste, "F", "7", {{"1"}, {"2"}});
    auto zweite = std::make_shared<Teilblockung>(QStringLiteral("B"), 0, 0);
    Gruppe(*zweite, "D", "8", {{""}});
    Blockung b(QStringLiteral("B"), 1);
    b.TeilBlockungAnfuegen(erste);
    b.TeilBlockungAnfuegen(zweite);

    const OrganisationsDaten sicht(7, b);
    EXPECT_EQ(sicht.SchuelerID, 7);
    ASSERT_EQ(sicht.TeilBlockungMax(), 1);
    const SchuelerTeilBlockungPtr a = sicht.TeilBlockungZeigen(0);
    EXPECT_EQ(a->Blockzahl, 4);
    // E holds him in a course but not among its subject students.
    ASSERT_EQ(a->KursgruppeMax(), 2);
    EXPECT_EQ(a->KursgruppeZeigen(0), d);
    EXPECT_EQ(a->KursgruppeZeigen(1), m);
    EXPECT_EQ(a->KursgruppeZeigen(2), f);
    EXPECT_EQ(a->MaxKursAnzahl(), 3);
    // The groups themselves: a new course shows at once.
    m->AendereKurszahl(4);
    EXPECT_EQ(a->MaxKursAnzahl(), 4);

    const SchuelerTeilBlockungPtr leer = sicht.TeilBlockungZeigen(1);
    EXPECT_EQ(leer->KursgruppeMax(), -1);
    EXPECT_EQ(leer->MaxKursAnzahl(), 0);
    EXPECT_EQ(sicht.TeilBlockungZeigen(2), nullptr);
}
