/*
 * Exercises the heuristic that places course groups into blocks one at a time. A part-blocking is
 * prepared, started and then searched subject by subject: FachsucheBeginnen makes the first trial,
 * FachsucheWeiter goes on while it returns true, and FachsucheAbschliessen commits the best trial
 * found. BlockeEinFach places the next group in rating order in a single call. The cases use small
 * part-blockings whose best result can be worked out by hand, counting the students who must
 * change course.
 */
#include "blocking/Teilblockung.h"
#include "support/DialogRecorder.h"

#include "Blockungsbau.h"

#include <gtest/gtest.h>

TEST(Heuristik, AFirstTrialWithinTheBoundIsCommittedAtOnce)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3, 4};
    Teilblockung t(QStringLiteral("T"), 1, 3);
    const KursgruppePtr m = Gruppe(t, "M", "1,2,3,4", {{}, {}});
    // The course changes are determined first so that the bound is a real 0; a first trial that
    // also leaves nobody to change cannot be beaten.
    t.ErmittleUmwahlenNeu();
    t.BlockungVorbereiten();
    t.BlockungStarten();
    Teilblockung::Fachsuche suche;
    ASSERT_TRUE(t.FachsucheBeginnen(0, suche));
    EXPECT_FALSE(t.FachsucheWeiter(suche)) << "no course change before, none after the first trial";
    t.FachsucheAbschliessen(suche);
    EXPECT_EQ(suche.Versuche, 1);
    EXPECT_EQ(Text(m->ZeigeKurs(1)->Bloecke), ",1,");
    EXPECT_EQ(Text(m->ZeigeKurs(2)->Bloecke), ",2,");
    // The number after the slash counts the courses in the block: one in block 1, one in block 2,
    // none in block 3.
    EXPECT_EQ(Belegung(t), "1:,/1 2:,/1 3:,/0 ");
}

TEST(Heuristik, LaterTrialsAreKeptOnlyWhenStrictlyFewerMustChange)
{
    UmgebungGuard u;
    u->Schueler = {1, 2};
    // Student 1 sits in D's closed course in block 1. The estimates stay 0
    // (one student over two courses in either group), so M's first trial puts
    // both its courses into block 1 and he must change; the next trial moves
    // M's second course on to block 2.
    {
        Teilblockung t(QStringLiteral("T"), 1, 2);
        // The braces give the blocks, whether the students may be redistributed, and the students;
        // false makes the course closed, so student 1 stays tied to block 1.
        Gruppe(t, "D", "1", {{"1", false, "1"}, {"2"}});
        const KursgruppePtr m = Gruppe(t, "M", "1", {{}, {}});
        t.BlockungVorbereiten();
        t.BlockungStarten();
        Teilblockung::Fachsuche suche;
        ASSERT_TRUE(t.FachsucheBeginnen(t.BlockListe->LiefereNaechsteKursgruppe(), suche));
        EXPECT_EQ(suche.Beste, 1);
        while (t.FachsucheWeiter(suche)) {
        }
        t.FachsucheAbschliessen(suche);
        EXPECT_EQ(suche.Versuche, 2);
        EXPECT_EQ(Text(m->ZeigeKurs(1)->Bloecke), ",1,");
        EXPECT_EQ(Text(m->ZeigeKurs(2)->Bloecke), ",2,") << "the second trial leaves nobody to change";
        EXPECT_EQ(t.zBesteUmwahlZahl, 0);
        EXPECT_TRUE(t.Umwahlen->Leer());
    }
    // Student 2 must change whatever M does (D and E, each a single course,
    // share block 1): every trial counts one, and the first stays.
    {
        Teilblockung t(QStringLiteral("T"), 1, 2);
        Gruppe(t, "D", "2", {{"1", false, "2"}});
        Gruppe(t, "E", "2", {{"1", false, "2"}});
        const KursgruppePtr m = Gruppe(t, "M", "1", {{}});
        t.BlockungVorbereiten();
        t.BlockungStarten();
        // The bound is 0 only because nothing has been determined yet. Student 2 keeps each trial
        // at 1, so the search cannot stop early and goes through both blocks.
        ASSERT_EQ(t.zBesteUmwahlZahl, 0) << "course changes not yet determined";
        Teilblockung::Fachsuche suche;
        ASSERT_TRUE(t.FachsucheBeginnen(t.BlockListe->LiefereNaechsteKursgruppe(), suche));
        while (t.FachsucheWeiter(suche)) {
        }
        // Read before the commit, so that the remembered best blocks can be compared with those
        // the course finally gets. The second trial also counts 1, which is not strictly fewer, so
        // it replaces nothing.
        const std::string erster = Text(m->ZeigeKurs(1)->LiefereBesteBloecke());
        t.FachsucheAbschliessen(suche);
        EXPECT_EQ(suche.Versuche, 2) << "both windows are tried";
        EXPECT_EQ(erster, Text(m->ZeigeKurs(1)->Bloecke));
        EXPECT_EQ(t.Umwahlen->Ausgeben(), ",2,");
    }
}

TEST(Heuristik, StepsBlockTheGroupsInRatingOrder)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3, 4, 5, 6};
    Teilblockung t(QStringLiteral("T"), 1, 4);
    const KursgruppePtr d = Gruppe(t, "D", "1,2", {{}});
    const KursgruppePtr e = Gruppe(t, "E", "1,2,3,4,5,6", {{}}, 2);
    const KursgruppePtr m = Gruppe(t, "M", "3,4,5", {{}});
    const KursgruppePtr leer = Gruppe(t, "PH", "6", {});
    t.BlockungVorbereiten();
    // E needs two blocks (+10000); the group without courses saves the
    // 100 per course; then M (3 students) before D (2).
    EXPECT_EQ(t.BlockListe->LiefereKursgruppe(0), e);
    EXPECT_EQ(t.BlockListe->LiefereKursgruppe(1), leer);
    EXPECT_EQ(t.BlockListe->LiefereKursgruppe(2), m);
    EXPECT_EQ(t.BlockListe->LiefereKursgruppe(3), d);
    std::vector<KursgruppePtr> geblockt;
    for (int schritt = 0; schritt < 3; ++schritt) {
        t.BlockungStarten();
        ASSERT_TRUE(t.BlockeEinFach()) << "step " << schritt;
        t.ErmittleUmwahlenNeu();
        for (const KursgruppePtr& g : {d, e, m}) {
            // A group is appended when it first appears as placed. Exactly one may join per step,
            // otherwise the order d, e, m of this loop would distort the recorded sequence.
            if (g->IstGeblockt() && std::find(geblockt.begin(), geblockt.end(), g) == geblockt.end())
                geblockt.push_back(g);
        }
        EXPECT_EQ(geblockt.size(), static_cast<size_t>(schritt + 1));
    }
    EXPECT_EQ(geblockt, (std::vector<KursgruppePtr> {e, m, d}));
    t.BlockungStarten();
    EXPECT_FALSE(t.BlockeEinFach()) << "every group is placed; the empty one is passed over";

    // The occupancy is that of entering every course once with its blocks.
    const TeilblockungPtr neu = t.Clone();
    // Preparing the copy computes its occupancy afresh from the courses' blocks, so a course
    // entered twice or left over from a rejected trial would show as a difference.
    neu->BlockungVorbereiten();
    EXPECT_EQ(Belegung(t), Belegung(*neu));
    EXPECT_EQ(t.MaximaleKursZahlInBloecken(), neu->MaximaleKursZahlInBloecken());
}

TEST(Heuristik, AGroupWithoutAFirstTrialIsReportedAndEndsTheRun)
{
    UmgebungGuard u;
    DialogRecorderGuard rec;
    u->Schueler = {1};
    Teilblockung t(QStringLiteral("T"), 1, 2);
    const KursgruppePtr m = Gruppe(t, "M", "1", {{}, {}}, 2);
    // Each course needs two blocks and there are only two, so locking block 2 leaves the second
    // course no possible place.
    m->ZeigeKurs(2)->SperreBlock(2);
    t.BlockungVorbereiten();
    t.BlockungStarten();
    EXPECT_FALSE(t.BlockeEinFach());
    EXPECT_EQ(rec->Meldungen, QStringList {"Mit den Vorgaben ist eine Blockverteilung des Faches M nicht möglich."});
    EXPECT_EQ(Text(m->ZeigeKurs(1)->Bloecke), ",1,2,") << "the course before keeps its first trial";
    EXPECT_TRUE(m->ZeigeKurs(2)->Bloecke->Leer());
    EXPECT_EQ(Belegung(t), "1:,/0 2:,/0 ") << "the occupancy does not contain it";
}

TEST(Heuristik, PreparingAnewAndForTheAutomaticBlocking)
{
    UmgebungGuard u;
    u->Schueler = {1, 2};
    // The same start for the three variants: an open and a closed course with blocks, plus a
    // locked block, a timetable entry and a course change, so that it shows what a variant clears
    // and what it keeps.
    auto aufbauen = [](Teilblockung& t) {
        Gruppe(t, "M", "1,2", {{"1", true, "1"}, {"2", false, "2"}});
        const KursgruppePtr m = t.KursgruppeZeigen(0);
        m->ZeigeKurs(1)->SperreBlock(3);
        m->ZeigeKurs(1)->Plan->Eintragen(StundenplanDaten(1, 1, 1, 1, QString(), QString()));
        Gruppe(t, "D", "1,2", {{"3"}});
        t.Umwahlen->Einfuegen(2);
    };
    Teilblockung neu(QStringLiteral("T"), 1, 3);
    aufbauen(neu);
    neu.BlockungNeu();
    const KursgruppePtr m = neu.KursgruppeZeigen(0);
    EXPECT_TRUE(m->ZeigeKurs(1)->Bloecke->Leer());
    EXPECT_TRUE(m->ZeigeKurs(1)->Plan->Leer());
    EXPECT_TRUE(m->ZeigeKurs(1)->Schueler->Leer()) << "redistributable";
    EXPECT_EQ(Text(m->ZeigeKurs(2)->Schueler), ",2,") << "closed";
    EXPECT_EQ(Text(m->ZeigeKurs(1)->GesperrteBloecke), ",3,");
    EXPECT_EQ(neu.BlockListe->MaxKursgruppe(), 1);

    Teilblockung blockung(QStringLiteral("T"), 1, 3);
    aufbauen(blockung);
    // Blocks are to be found anew here: blocks, timetable and course changes go, the students'
    // places stay.
    blockung.AUTBlockung(true, false);
    EXPECT_TRUE(blockung.KursgruppeZeigen(0)->ZeigeKurs(1)->Bloecke->Leer());
    EXPECT_TRUE(blockung.KursgruppeZeigen(0)->ZeigeKurs(1)->Plan->Leer());
    EXPECT_EQ(Text(blockung.KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler), ",1,");
    EXPECT_TRUE(blockung.Umwahlen->Leer());
    EXPECT_EQ(blockung.BlockListe->LiefereKursgruppe(0), blockung.KursgruppeZeigen(0)) << "list order, no rating";
    EXPECT_EQ(blockung.BlockListe->LiefereKursgruppe(1), blockung.KursgruppeZeigen(1));

    Teilblockung verteilung(QStringLiteral("T"), 1, 3);
    aufbauen(verteilung);
    // The reverse case: the blocks stay and the open course loses its students, while the closed
    // course and the recorded course change are kept.
    verteilung.AUTBlockung(false, true);
    EXPECT_EQ(Text(verteilung.KursgruppeZeigen(0)->ZeigeKurs(1)->Bloecke), ",1,");
    EXPECT_TRUE(verteilung.KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Leer());
    EXPECT_EQ(Text(verteilung.KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler), ",2,");
    EXPECT_EQ(Text(verteilung.Umwahlen), ",2,");
}
