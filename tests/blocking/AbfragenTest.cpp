/*
 * Tests the queries a Blockung answers about a student's courses: course, number, blocks, label,
 * unblocked subjects, and lookup by label or ID. The fixture puts student 7 into an M course in
 * each of two part-blockings, so a test can tell whether a query stops at the first match or takes
 * the last. Part-blockings and groups are indexed from 0, courses from 1. Lookup by label works
 * only after SammleAlleKurse has run.
 */
#include "blocking/Blockung.h"

#include "Blockungsbau.h"

#include <gtest/gtest.h>

namespace
{
// Student 7 sits in M-GK course 2 (blocks 3 and 5) of the first part-blocking
// and in M-LK course 1 (no blocks) of the second; student 8 in D course 1.
class AbfragenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Student 9 is known but sits in no course, which gives the tests their case of nothing
        // found.
        u->Schueler = {7, 8, 9};
        auto erste = std::make_shared<Teilblockung>(QStringLiteral("A"), 1, 5);
        Gruppe(*erste, "D", "8", {{"1", true, "8"}});
        Gruppe(*erste, "M", "7", {{"1,2"}, {"3,5", true, "7"}}, 2);
        auto zweite = std::make_shared<Teilblockung>(QStringLiteral("B"), 1, 2);
        const KursgruppePtr lk = Gruppe(*zweite, "M", "7", {{"", true, "7"}});
        // The kind tells the two M groups apart: a label with LK can come only from the second
        // part-blocking, one with GK only from the first.
        lk->KursArt = QStringLiteral("LK");
        // The order of appending is what "first" and "last" mean in the tests below.
        b.TeilBlockungAnfuegen(erste);
        b.TeilBlockungAnfuegen(zweite);
    }

    // Declared before the blocking, so it is built earlier and destroyed later than the blocking.
    UmgebungGuard u;
    Blockung b {QStringLiteral("B"), 1};
};
} // namespace

TEST_F(AbfragenTest, KeinKursGibtLeereTexte)
{
    EXPECT_EQ(b.LiefereKursDaten(9, QStringLiteral("M")), nullptr);
    EXPECT_EQ(b.LiefereKursnummer(9, QStringLiteral("M")), "");
    EXPECT_EQ(b.LiefereBlocknummer(9, QStringLiteral("M")), "");
    EXPECT_EQ(b.LiefereBlockBezeichnung(9, QStringLiteral("M")), "");
    // Student 8 has a course, but the blocking has no group for this subject at all.
    EXPECT_EQ(b.LiefereKursDaten(8, QStringLiteral("E")), nullptr);
    // The three lowest bits run through all eight combinations of the flags; 5, for example, asks
    // for kind and blocks without the number.
    for (int flags = 0; flags < 8; ++flags)
        EXPECT_EQ(
            b.LiefereKursBezeichnung(9, QStringLiteral("M"), flags & 1, flags & 2, flags & 4, QStringLiteral("_")), "");
}

TEST_F(AbfragenTest, ErsteGruppeFuerNummerUndBloeckeLetzteFuerDieBezeichnung)
{
    // Another letter case finds the group; the label keeps the caller's text.
    const KursDatenPtr kurs = b.LiefereKursDaten(7, QStringLiteral("m"));
    ASSERT_NE(kurs, nullptr);
    // The same object is returned, not a copy, so a change through this pointer reaches the
    // blocking.
    EXPECT_EQ(kurs, b.TeilBlockungZeigen(0)->KursgruppeZeigen(1)->ZeigeKurs(2));
    EXPECT_EQ(b.LiefereKursnummer(7, QStringLiteral("m")), "2");
    EXPECT_EQ(b.LiefereBlocknummer(7, QStringLiteral("m")), "3,5");
    EXPECT_EQ(b.LiefereBlockBezeichnung(7, QStringLiteral("M")), "3,5");
    // The course of the second part-blocking has no blocks.
    EXPECT_EQ(b.LiefereKursBezeichnung(7, QStringLiteral("m"), true, true, true, QStringLiteral("_")), "m_LK_1()");
    // With every flag off only the subject remains, without a trailing separator.
    EXPECT_EQ(b.LiefereKursBezeichnung(7, QStringLiteral("M"), false, false, false, QStringLiteral("_")), "M");
}

TEST_F(AbfragenTest, BezeichnungNachFlaggen)
{
    // Without its student the LK course no longer matches, so the label now comes from the GK
    // course of the first part-blocking, the one with blocks to show.
    b.TeilBlockungZeigen(1)->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Leeren();
    struct Fall
    {
        bool art, nummer, bloecke;
        // Stands between subject, kind and number, but not before the bracket: "_" gives
        // M_GK_2(3,5).
        const char* trenner;
        const char* erwartet;
    };
    for (const Fall& f : {Fall {true, true, false, "_", "M_GK_2"}, Fall {true, false, true, "", "MGK(3,5)"},
                          Fall {true, true, true, "_", "M_GK_2(3,5)"}, Fall {true, true, false, "", "MGK2"},
                          Fall {true, true, false, "|", "M|GK|2"}, Fall {false, false, true, "", "M(3,5)"}}) {
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(b.LiefereKursBezeichnung(7, QStringLiteral("M"), f.art, f.nummer, f.bloecke,
                                           QString::fromLatin1(f.trenner)),
                  f.erwartet);
    }
}

TEST_F(AbfragenTest, BlocknamenStattNummern)
{
    // Block 5 keeps its number in the label because it has no name; the query for block numbers
    // ignores names altogether.
    b.TeilBlockungZeigen(0)->BlockBezeichnungSetzen(3, QStringLiteral("Mo1"));
    EXPECT_EQ(b.LiefereBlockBezeichnung(7, QStringLiteral("M")), "Mo1,5");
    EXPECT_EQ(b.LiefereBlocknummer(7, QStringLiteral("M")), "3,5");
}

TEST_F(AbfragenTest, UngeblockteFaecher)
{
    // 7: M-GK course 2 lies in both its blocks, the LK course in none of its one.
    EXPECT_EQ(b.LiefereMaxUngeblockteFaecher(Menge(QStringLiteral(",0,"))), 1);
    EXPECT_EQ(b.LiefereMaxUngeblockteFaecher(Menge(QStringLiteral(","))), 0);
    EXPECT_EQ(b.LiefereMaxUngeblockteFaecher(Menge(QStringLiteral(",2,5,"))), 0);
    // Leaves M-GK course 2 in one of its two blocks. Together with the LK course, student 7 then
    // has two subjects that are not fully blocked, hence the 2 below.
    b.TeilBlockungZeigen(0)->KursgruppeZeigen(1)->ZeigeKurs(2)->Bloecke->Entnehmen(5);
    EXPECT_EQ(b.LiefereMaxUngeblockteFaecher(Menge(QStringLiteral(",1,0,"))), 2);
}

TEST_F(AbfragenTest, SammelnUndSuchenNachBezeichnungUndKennung)
{
    // Labels are assigned by the gathering that follows; before it even an existing course is not
    // found.
    EXPECT_EQ(b.LiefereKursDatenZurBezeichnung(QStringLiteral("M-GK2")), nullptr);
    b.SammleAlleKurse();
    const KursgruppePtr m = b.TeilBlockungZeigen(0)->KursgruppeZeigen(1);
    EXPECT_EQ(b.LiefereKursDatenZurBezeichnung(QStringLiteral("m-gk2")), m->ZeigeKurs(2));
    EXPECT_EQ(m->ZeigeKurs(2)->zTeilblockung.lock(), b.TeilBlockungZeigen(0));
    // Deleting the first course renumbers the others at the next gathering.
    m->LoescheKurs(1);
    b.SammleAlleKurse();
    // The former course 2 has moved up to place 1 and its label follows. The second gathering is
    // needed for that.
    EXPECT_EQ(m->ZeigeKurs(1)->Bezeichnung, "M-GK1");

    const QString id = m->ZeigeKurs(1)->ID;
    EXPECT_EQ(b.LiefereKursDatenByID(id.toLower()), m->ZeigeKurs(1));
    EXPECT_EQ(b.LiefereKursDatenByID(QStringLiteral("gibtesnicht")), nullptr);
}

TEST_F(AbfragenTest, KurseDurchlaufenGehtDieKurseInIhrerOrdnungDurch)
{
    // A part-blocking without a group list is passed over.
    auto ohneListe = std::make_shared<Teilblockung>(QStringLiteral("C"), 1, 1);
    ohneListe->Kursgruppenliste = nullptr;
    // Takes index 2 behind the two real part-blockings, so no entry below may begin its digits
    // with 2.
    b.TeilBlockungAnfuegen(ohneListe);
    std::vector<std::string> besucht;
    b.KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64 g, qint64 k) {
        // The indices handed to the callback fit the accessors as they are: t and g from 0, k from
        // 1.
        EXPECT_EQ(&kurs, b.TeilBlockungZeigen(t)->KursgruppeZeigen(g)->ZeigeKurs(k).get());
        // "MGK 012" thus reads as part-blocking 0, group 1, course 2.
        besucht.push_back(gruppe.Fach.toStdString() + gruppe.KursArt.toStdString() + " " + std::to_string(t) +
                          std::to_string(g) + std::to_string(k));
    });
    EXPECT_EQ(besucht, (std::vector<std::string> {"DGK 001", "MGK 011", "MGK 012", "MLK 101"}));
}
