/*
 * Checks that a group list keeps each set and its description under one index, gives -1 as highest
 * index while empty, holds an empty set where null was passed and throws std::out_of_range beyond
 * its entries.
 */
#include "forms/Auswahlliste.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Auswahlliste, GruppenLaufenParallel)
{
    Auswahlliste liste;
    EXPECT_TRUE(liste.Leer());
    EXPECT_EQ(liste.Maxzahl(), -1);
    EXPECT_THROW(liste.ZeigeMenge(0), std::out_of_range);
    const MengePtr m = std::make_shared<Menge>(QStringLiteral(",3,1,"));
    liste.NeueMenge(QStringLiteral("D-GK1"), m);
    liste.NeueMenge(QString(), nullptr);
    EXPECT_FALSE(liste.Leer());
    EXPECT_EQ(liste.Maxzahl(), 1);
    EXPECT_EQ(liste.ZeigeMenge(0), m) << "the set itself, not a copy";
    EXPECT_EQ(liste.ZeigeKursBeschreibung(0), QStringLiteral("D-GK1"));
    EXPECT_TRUE(liste.ZeigeMenge(1)->Leer());
    EXPECT_THROW(liste.ZeigeKursBeschreibung(2), std::out_of_range);
}
