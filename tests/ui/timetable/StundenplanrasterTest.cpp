/*
 * Tests the timetable grid on a small course blocking (placing, filling, highlighting, erasing,
 * emptying) and then the size arithmetic of the window. The fixture gives the grid and the tests
 * the same blocking, so what the grid changes shows up in the courses' plans, and entries written
 * straight into a plan reach the cells once PlandatenEintragen has run. Results are compared as
 * printed sets: a plan entry starts with version, block, day, lesson and room, a cell mark reads
 * block, part-blocking, course group, course.
 */
#include "Planfixtur.h"

#include "ui/timetable/Stundenplanmasse.h"
#include "ui/timetable/Stundenplanraster.h"

namespace
{
class RasterTest : public Planfixtur
{
protected:
    void SetUp() override
    {
        Planfixtur::SetUp();
        b = Blockung();
        r.zBlockung = b;
        r.zErsteStunde = 1;
        r.zLetzteStunde = 8;
        // Filling depends on the blocking and the lesson range, so it comes after both are set.
        // The plan version is left at its default, which the expected entries show to be 1.
        r.PlandatenEintragen();
    }
    // The marks of the cell of day and lesson.
    QString Marken(qint64 tag, qint64 stunde) const { return r.Zellmarken(stunde - 1, tag).Ausgeben(); }

    BlockungPtr b;
    Stundenplanraster r;
};

TEST_F(RasterTest, ABlockPlacesEveryCourseOfItsBlockAndMarksTheCell)
{
    // Part-blocking 0, block 3 goes to day 2, lesson 4. Courses 1 and 2 of group 0 lie in that
    // block, so each receives the entry 1*3*2*4.
    const Setzergebnis e = r.StundeSetzen(2, 4, true, Stundenplanraster::Blocknutzlast(0, 3));
    EXPECT_TRUE(e.Ausgefuehrt);
    EXPECT_EQ(e.Kurse, 2);
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",1*3*2*4**,"));
    EXPECT_EQ(Plan(b, 0, 2), QStringLiteral(",1*3*2*4**,"));
    // Course 3 of D and the M course lie in other blocks.
    EXPECT_EQ(Plan(b, 0, 3), QStringLiteral(","));
    EXPECT_EQ(Plan(b, 1, 1), QStringLiteral(","));
    EXPECT_EQ(Marken(2, 4), QStringLiteral(",3*0*0*1,3*0*0*2,"));
    EXPECT_TRUE(r.zAuswahlMenge.Enthalten(QStringLiteral("(2,4)")));
    // Two courses of one block: a bold line and two lines per course.
    EXPECT_EQ(r.zZeilenHoehe, 62);

    // Again into the same cell: neither entry nor mark twice, yet counted.
    EXPECT_EQ(r.StundeSetzen(2, 4, true, QStringLiteral("0*3")).Kurse, 2);
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",1*3*2*4**,"));
    EXPECT_EQ(Marken(2, 4), QStringLiteral(",3*0*0*1,3*0*0*2,"));
}

TEST_F(RasterTest, ACourseIsPlacedOnlyInABlockOfItsOwn)
{
    // The payload puts the part-blocking before the block, the mark puts the block first. Mixing
    // up the two orders still gives four valid-looking numbers, but for another block.
    EXPECT_EQ(Stundenplanraster::Kursnutzlast(0, 3, 2, 1), QStringLiteral("0*3*2*1"));
    EXPECT_EQ(Stundenplanraster::Zellmarke(3, 0, 2, 1), QStringLiteral("3*0*2*1"));
    // M LK 1 lies in blocks 2 and 4, not in 3: placed nothing, yet shown anew.
    const Setzergebnis nicht = r.StundeSetzen(1, 1, false, QStringLiteral("0*3*1*1"));
    // Ausgefuehrt only says that cell and payload were accepted; Kurse says how many courses were
    // placed. True with 0 is therefore a regular result, unlike the refusals in the next test.
    EXPECT_TRUE(nicht.Ausgefuehrt);
    EXPECT_EQ(nicht.Kurse, 0);
    EXPECT_EQ(Plan(b, 1, 1), QStringLiteral(","));
    EXPECT_EQ(Marken(1, 1), QStringLiteral(","));

    const Setzergebnis ja = r.StundeSetzen(1, 1, false, QStringLiteral("0*4*1*1"));
    EXPECT_EQ(ja.Kurse, 1);
    EXPECT_EQ(Plan(b, 1, 1), QStringLiteral(",1*4*1*1**,"));
    EXPECT_EQ(Marken(1, 1), QStringLiteral(",4*0*1*1,"));
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(","));
}

TEST_F(RasterTest, CellsAndPayloadsOutsideTheGridOrTheCopyPlaceNothing)
{
    // Sets a known highlight first, so that the check after the loop can show that refused calls
    // leave it alone.
    r.StundeZeigen(5, 5);
    struct Fall
    {
        qint64 tag, stunde;
        bool block;
        const char* nutzlast;
    } faelle[] = {
        {0, 4, true, "0*3"},      // the lesson column
        {2, 0, true, "0*3"},      // a lesson before the first
        {7, 4, true, "0*3"},      // no seventh day
        {2, 9, true, "0*3"},      // after the last lesson
        {2, 4, true, "1*3"},      // no second part-blocking
        {2, 4, true, "0*5"},      // no fifth block
        {2, 4, true, "0*0"},      // no block 0
        {2, 4, false, "0*3*2*1"}, // no third course group
        {2, 4, false, "0*3*0*9"}, // no ninth course
        {2, 4, true, "x*y"},      // fields without digits read as 0: block 0
    };
    for (const Fall& f : faelle) {
        const Setzergebnis e = r.StundeSetzen(f.tag, f.stunde, f.block, QString::fromUtf8(f.nutzlast));
        EXPECT_FALSE(e.Ausgefuehrt) << f.nutzlast << " " << f.tag << "/" << f.stunde;
    }
    for (qint64 g = 0; g <= 1; ++g)
        EXPECT_EQ(Plan(b, g, 1), QStringLiteral(","));
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(",(5,5),"));
    // Fields count from 1 and are read up to the first non-digit: "12ab" gives 12, "x" gives 0,
    // and so does a fourth field that does not exist.
    EXPECT_EQ(Stundenplanraster::Feld(QStringLiteral("12ab*x*7"), 1), 12);
    EXPECT_EQ(Stundenplanraster::Feld(QStringLiteral("12ab*x*7"), 2), 0);
    EXPECT_EQ(Stundenplanraster::Feld(QStringLiteral("12ab*x*7"), 4), 0);
}

TEST_F(RasterTest, FillingTakesOnlyTheShownVersionAndDrawsBothViews)
{
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(1, 3, 2, 4, QStringLiteral("104"), QString()));
    Kurs(b, 0, 2)->Plan->Eintragen(StundenplanDaten(1, 3, 2, 4, QString(), QString()));
    Kurs(b, 1, 1)->Plan->Eintragen(StundenplanDaten(1, 2, 2, 4, QString(), QString()));
    Kurs(b, 1, 1)->Plan->Eintragen(StundenplanDaten(2, 4, 3, 1, QString(), QString()));
    // An entry outside the lessons shown has no cell.
    Kurs(b, 0, 3)->Plan->Eintragen(StundenplanDaten(1, 1, 1, 12, QString(), QString()));
    // The entries above bypassed StundeSetzen, so the marks and then the row height have to be
    // worked out again.
    r.PlandatenEintragen();
    r.ErmittleZeilenhoehe();
    EXPECT_EQ(r.Zeilenzahl(), 8);
    // Marks follow the order of groups and courses, not of blocks; Zellzeilen below lists block 2
    // before block 3 all the same.
    EXPECT_EQ(Marken(2, 4), QStringLiteral(",3*0*0*1,3*0*0*2,2*0*1*1,"));
    EXPECT_EQ(Marken(3, 1), QStringLiteral(","));
    // Block 2 with one course (3 lines) and block 3 with two (5 lines).
    EXPECT_EQ(r.Zeilenbedarf(2, 4), 8);
    // The fullest cell decides: 8 lines * 10 + 12 = 92.
    EXPECT_EQ(r.zZeilenHoehe, 92);
    EXPECT_EQ(r.ZeilenHoehe(false), 28);

    // Zellzeilen takes a zero-based row and then the day, so (3, 2) is the cell that Zeilenbedarf
    // addresses as (2, 4).
    const QList<Rasterzeile> bloecke = r.Zellzeilen(3, 2, false);
    EXPECT_EQ(bloecke,
              (QList<Rasterzeile> {{QStringLiteral("Schiene 2"), false, 0}, {QStringLiteral("Schiene 3"), false, 0}}));
    const QList<Rasterzeile> kurse = r.Zellzeilen(3, 2, true);
    const QList<Rasterzeile> erwartet = {
        {QStringLiteral("Schiene 2"), true, 0},     {QStringLiteral("M LK 1"), false, 5},
        {QStringLiteral("Schulz"), false, 10},      {QStringLiteral("Schiene 3"), true, 0},
        {QStringLiteral("D GK 1 (104)"), false, 5}, {QStringLiteral("Meier"), false, 10},
        {QStringLiteral("D GK 2"), false, 5},       {QStringLiteral("Schulz"), false, 10}};
    EXPECT_EQ(kurse, erwartet);

    r.zPlanVersion = 2;
    r.PlandatenEintragen();
    r.ErmittleZeilenhoehe();
    EXPECT_EQ(Marken(2, 4), QStringLiteral(","));
    EXPECT_EQ(Marken(3, 1), QStringLiteral(",4*0*1*1,"));
    // Recalculating can also lower the rows: one block with one course needs 3 lines, 3 * 10 + 12
    // = 42.
    EXPECT_EQ(r.zZeilenHoehe, 42);
}

TEST_F(RasterTest, HighlightsFollowTheShownVersionAndTheBlock)
{
    r.StundeSetzen(1, 1, true, QStringLiteral("0*3"));
    r.StundeSetzen(4, 3, true, QStringLiteral("0*3"));
    r.StundeSetzen(2, 2, false, QStringLiteral("0*2*1*1"));
    r.StundenZeigen(0, 3);
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(",(1,1),(4,3),"));
    // Row 2, column 4 means day 4, lesson 3, which is the highlighted (4,3); the set stores the
    // day first.
    EXPECT_TRUE(r.Hervorgehoben(2, 4));
    EXPECT_FALSE(r.Hervorgehoben(1, 2));
    r.StundenZeigen(0, 2, 1, 1);
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(",(2,2),"));
    // The M course placed with block 2 is not one of its block-4 lessons.
    r.StundenZeigen(0, 4, 1, 1);
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(","));
    // The marks are deliberately not refilled here: the highlight must follow the version even
    // while the cells still hold marks of version 1.
    r.zPlanVersion = 2;
    r.StundenZeigen(0, 3);
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(","));
}

TEST_F(RasterTest, ErasingRemovesTheShownVersionOfTheCellOnly)
{
    for (qint64 v : {1, 2}) {
        Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(v, 3, 2, 4, QStringLiteral("R1"), QString()));
        Kurs(b, 0, 2)->Plan->Eintragen(StundenplanDaten(v, 3, 2, 4, QString(), QString()));
        Kurs(b, 1, 1)->Plan->Eintragen(StundenplanDaten(v, 2, 2, 4, QString(), QString()));
    }
    // Same course and version but another cell, so this entry has to survive the erasing.
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(2, 3, 5, 5, QString(), QString()));
    r.zPlanVersion = 2;
    r.PlandatenEintragen();
    r.ErmittleZeilenhoehe();
    const qint64 hoehe = r.zZeilenHoehe;
    EXPECT_TRUE(r.StundenLoeschen(2, 4));
    EXPECT_EQ(Marken(2, 4), QStringLiteral(","));
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(",(2,4),"));
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",1*3*2*4*R1*,2*3*5*5**,"));
    EXPECT_EQ(Plan(b, 0, 2), QStringLiteral(",1*3*2*4**,"));
    EXPECT_EQ(Plan(b, 1, 1), QStringLiteral(",1*2*2*4**,"));
    // Erasing never lowers the rows.
    EXPECT_EQ(r.zZeilenHoehe, hoehe);

    // An empty cell changes no plan and clears the highlight.
    EXPECT_FALSE(r.StundenLoeschen(2, 4));
    EXPECT_EQ(r.zAuswahlMenge.Ausgeben(), QStringLiteral(","));
}

TEST_F(RasterTest, EmptyingThePlanKeepsTheOtherVersion)
{
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(1, 3, 2, 4, QStringLiteral("R1"), QString()));
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(2, 3, 1, 1, QString(), QString()));
    r.PlandatenEintragen();
    r.ErmittleZeilenhoehe();
    r.PlanLeeren();
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",2*3*1*1**,"));
    EXPECT_EQ(Marken(2, 4), QStringLiteral(","));
    // With no lines left the height falls back to the minimum of 28, unlike after StundenLoeschen.
    EXPECT_EQ(r.zZeilenHoehe, 28);
}

TEST(Stundenplanmasse, WindowAndGridFollowTheSettings)
{
    // Each day adds 113 to a fixed 48: 5 * 113 + 48 = 613.
    EXPECT_EQ(Stundenplanmasse::Rasterbreite(5), 613);
    EXPECT_EQ(Stundenplanmasse::Rasterbreite(6), 726);
    EXPECT_EQ(Stundenplanmasse::Fensterbreite(5), 834);
    EXPECT_EQ(Stundenplanmasse::Fensterbreite(6), 947);
    EXPECT_EQ(Stundenplanmasse::ListenLinks(5), 653);
    EXPECT_EQ(Stundenplanmasse::VersionLinks(5), 500);
    // Header 20, eight rows of 28 and one closing pixel: 20 + 224 + 1 = 245, well within the
    // available 1000.
    EXPECT_EQ(Stundenplanmasse::Rasterhoehe(20, 1, 8, 28, 1000), 20 + 225);
    EXPECT_EQ(Stundenplanmasse::Rasterhoehe(20, 1, 8, 28, 250), 190);
    // A last lesson before the first counts as no rows, not as a negative height, leaving 20 + 1.
    EXPECT_EQ(Stundenplanmasse::Rasterhoehe(20, 5, 4, 28, 1000), 21);
}
} // namespace
