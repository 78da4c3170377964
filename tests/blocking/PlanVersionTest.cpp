#include "blocking/Blockungen.h"

#include "Blockungsbau.h"

#include <gtest/gtest.h>

namespace
{
class PlanVersionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 4);
        d = Gruppe(*teil, "D", "7", {{"1", true, "7"}, {"2", true, "8"}});
        e = Gruppe(*teil, "E", "7", {{"3", true, "7"}});
        b.TeilBlockungAnfuegen(teil);
    }
    Stundenplan& Plan(const KursgruppePtr& g, qint64 k) const { return *g->ZeigeKurs(k)->Plan; }

    UmgebungGuard u;
    Blockung b {QStringLiteral("B"), 1};
    KursgruppePtr d;
    KursgruppePtr e;
};
} // namespace

TEST_F(PlanVersionTest, VersionNachKalenderwoche)
{
    for (bool gerade : {true, false}) {
        b.Plan1GeradeWochen = gerade;
        for (qint64 woche : {1, 2, 0, -3})
            EXPECT_EQ(b.PlanVersion(woche), 1);
    }
    b.PlanVersionen = 2;
    b.Plan1GeradeWochen = true;
    EXPECT_EQ(b.PlanVersion(10), 1);
    EXPECT_EQ(b.PlanVersion(11), 2);
    EXPECT_EQ(b.PlanVersion(0), 1);
    EXPECT_EQ(b.PlanVersion(-3), 2);
    b.Plan1GeradeWochen = false;
    EXPECT_EQ(b.PlanVersion(10), 2);
    EXPECT_EQ(b.PlanVersion(11), 1);
}

TEST_F(PlanVersionTest, NeueVersionKopiertOhneDoppelte)
{
    b.Plan1GeradeWochen = false;
    // Five fields: stored without course information.
    Plan(d, 1).Setzen(QStringLiteral(",1*1*2*4*R12*,1*1*3*5*,2*1*2*4*R12*,"));
    b.ErzeugeNeuePlanVersion(1);
    EXPECT_EQ(b.PlanVersionen, 2);
    EXPECT_TRUE(b.Plan1GeradeWochen);
    EXPECT_EQ(Plan(d, 1).Ausgeben(), ",1*1*2*4*R12*,1*1*3*5*,2*1*2*4*R12*,2*1*3*5**,");
    EXPECT_EQ(Plan(d, 2).Ausgeben(), ",");

    // A third version, or a copy of a version that does not exist, is refused.
    const QString vorher = Plan(d, 1).Ausgeben();
    b.ErzeugeNeuePlanVersion(2);
    b.ErzeugeNeuePlanVersion(1);
    EXPECT_EQ(b.PlanVersionen, 2);
    EXPECT_EQ(Plan(d, 1).Ausgeben(), vorher);
    Blockung eine;
    eine.ErzeugeNeuePlanVersion(2);
    eine.ErzeugeNeuePlanVersion(0);
    EXPECT_EQ(eine.PlanVersionen, 1);
}

TEST_F(PlanVersionTest, VersionLoeschen)
{
    b.PlanVersionen = 2;
    b.Plan1GeradeWochen = false;
    Plan(d, 1).Setzen(QStringLiteral(",1*1*2*4**,2*1*2*5**,"));
    // Versions that do not exist are not deleted.
    b.LoeschePlanVersion(3);
    b.LoeschePlanVersion(0);
    EXPECT_EQ(b.PlanVersionen, 2);
    b.LoeschePlanVersion(1);
    EXPECT_EQ(b.PlanVersionen, 1);
    EXPECT_FALSE(b.Plan1GeradeWochen);
    EXPECT_EQ(Plan(d, 1).Ausgeben(), ",1*1*2*5**,");
    // The last version stays.
    b.LoeschePlanVersion(1);
    EXPECT_EQ(b.PlanVersionen, 1);
    EXPECT_EQ(Plan(d, 1).Ausgeben(), ",1*1*2*5**,");

    b.PlanVersionen = 2;
    Plan(d, 1).Setzen(QStringLiteral(",1*1*2*4**,2*1*2*5**,"));
    b.LoeschePlanVersion(2);
    EXPECT_EQ(Plan(d, 1).Ausgeben(), ",1*1*2*4**,");
}

TEST_F(PlanVersionTest, PlanEinesSchuelers)
{
    Plan(d, 1).Setzen(QStringLiteral(",1*1*2*4*R12*,2*1*3*4**,"));
    Plan(d, 2).Setzen(QStringLiteral(",1*2*1*1*R1*,"));
    Plan(e, 1).Setzen(QStringLiteral(",1*3*5*6**,"));
    const StundenplanPtr plan = b.LieferePlan(7);
    EXPECT_EQ(plan->Ausgeben(), ",1*1*2*4*R12*D GK 1 (R12),2*1*3*4**D GK 1,1*3*5*6**E GK 1,");
    EXPECT_EQ(Plan(d, 1).Ausgeben(), ",1*1*2*4*R12*,2*1*3*4**,");
    EXPECT_EQ(b.LieferePlan(99)->Ausgeben(), ",");
    EXPECT_EQ(Blockung().LieferePlan(7)->Ausgeben(), ",");
}

TEST(PlanChecken, NurElementeMitDreiTeilen)
{
    struct Fall
    {
        const char* text;
        const char* erwartet;
    };
    for (const Fall& f : {Fall {",a*b*c,ab,a*b,a*b*c*d,x*y*z,", ",a*b*c,x*y*z,"}, Fall {"a*b*c,b,c", ",a*b*c,"},
                          Fall {"", ","}, Fall {",,a*b*c,,", ",a*b*c,"}, Fall {"*,**", ",**,"}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Blockungen::PlanChecken(QString::fromLatin1(f.text)), f.erwartet);
    }
}
