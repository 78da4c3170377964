/*
 * Checks a frame held as four edges: growing round objects, moving, clipping, and the drag limits
 * set by linked neighbours. The first test carries one frame through its steps, so later values
 * build on earlier ones.
 */
#include "forms/Rahmen.h"
#include "forms/Rechteck.h"

#include <gtest/gtest.h>

namespace
{
struct Kanten
{
    qint64 Links, Rechts, Oben, Unten;
    bool operator==(const Kanten&) const = default;
};

Kanten KantenVon(const Rahmen& r)
{
    return {r.Links, r.Rechts, r.Oben, r.Unten};
}
} // namespace

TEST(Rahmen, GekreuzterRahmenWirdZumErstenObjekt)
{
    // Crossed over an area from 0 to 300 across and 20 to 500 down.
    Rahmen rahmen(300, 0, 500, 20);
    EXPECT_LT(rahmen.Breite(), 0);
    // From crossed edges, the smaller left of 300 and 50 and the larger right of 0 and 50 + 100
    // are the object's own.
    rahmen.Anpassen(Rechteck(50, 120, 100, 40, nullptr));
    EXPECT_EQ(KantenVon(rahmen), (Kanten {50, 150, 120, 160}));
    rahmen.Anpassen(Rechteck(10, 130, 20, 100, nullptr));
    EXPECT_EQ(KantenVon(rahmen), (Kanten {10, 150, 120, 230}));
    EXPECT_TRUE(rahmen.Enthalten(10, 150, 120, 230));
    EXPECT_FALSE(rahmen.Enthalten(9, 150, 120, 230));
    EXPECT_FALSE(rahmen.Enthalten(10, 150, 120, 231));

    rahmen.BewegeUm(5, -10);
    EXPECT_EQ(KantenVon(rahmen), (Kanten {15, 155, 110, 220}));
    // Clipping moves edges inward only: left 15 becomes 20, top 110 stays.
    rahmen.BereichAendern(20, 100, 0, 200);
    EXPECT_EQ(KantenVon(rahmen), (Kanten {20, 100, 110, 200}));
    EXPECT_EQ(rahmen.Hoehe(), 90);
}

TEST(Rahmen, ZiehrahmenReichtBisZuDenNachbarn)
{
    Rechteck vater(0, 100, 50, 50, nullptr);
    Rechteck r(0, 200, 50, 50, nullptr);
    Rechteck sohn(0, 300, 50, 50, nullptr);
    Rahmen allein(0, 595, 100, 400);
    allein.DragAnpassen(r);
    EXPECT_EQ(KantenVon(allein), (Kanten {0, 595, 100, 400}));

    // The father's bottom, 100 + 50, becomes the upper limit, the son's top the lower.
    r.VerbindenMitVater(&vater);
    r.VerbindenMitSohn(&sohn);
    Rahmen kette(0, 595, 100, 400);
    kette.DragAnpassen(r);
    EXPECT_EQ(KantenVon(kette), (Kanten {0, 595, 150, 300}));
}
