/*
 * Exercises the best-first search that places courses into blocks, from its data structures up to
 * whole runs. Helpers build course groups inside a Teilblockung; search groups wrap these, and
 * nodes tie a search group to a predecessor whose block occupation they inherit. The early tests
 * call Moeglich, the ordered lists and the candidate lists directly with small hand-computed
 * inputs. The later ones hand a Teilblockung to DijkstraBlockungsversuch, run it, and check both
 * the search's own counters and what was written back. Groups must be added to the Teilblockung
 * before the search object is constructed, because its candidate lists can be read before Blocke
 * is called.
 */
#include "blocking/AlleBlockmengenListen.h"
#include "blocking/BlockInformation.h"
#include "blocking/Blockmengenliste.h"
#include "blocking/DJKBlockGruppe.h"
#include "blocking/DJKBlockKnoten.h"
#include "blocking/DJKBlockgruppenListe.h"
#include "blocking/DijkstraBlockungsversuch.h"
#include "blocking/Knotenliste.h"
#include "blocking/Teilblockung.h"
#include "core/MengenOperationen.h"
#include "core/Zufall.h"

#include "TestUmgebung.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace
{
MengePtr M(const char* text)
{
    return std::make_shared<Menge>(QString::fromLatin1(text));
}

// A course group of the subject students with courses in the given blocks
// (one text per course, such as "1" or "" for a course not yet placed).
KursgruppePtr Gruppe(Teilblockung& t, const char* fachSchueler, std::initializer_list<const char*> kurse,
                     qint64 blockeProKurs = 1, const char* fach = "M")
{
    // Two different block counts meet here: the constructor receives the number of blocks of the
    // whole Teilblockung, while the Blockzahl set below is how many blocks one course of the group
    // needs.
    auto g = std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QStringLiteral("GK"), QString(), QString(), M("3"),
                                          1, M(fachSchueler), t.Blockzahl);
    g->Blockzahl = blockeProKurs;
    for (const char* bloecke : kurse) {
        auto kurs = std::make_shared<KursDaten>(blockeProKurs, g->Fach);
        kurs->Bloecke->Setzen(QString::fromLatin1(bloecke));
        g->KursAnfuegen(kurs);
    }
    // Registering the group in the Teilblockung is what lets a DijkstraBlockungsversuch built from
    // it find the group. The order of calls fixes the index for KursgruppeZeigen, starting at 0.
    t.Kursgruppenliste->Anfuegen(g);
    return g;
}

// The output has a comma before, between and after the elements, and keeps insertion order, so the
// expected strings in these tests depend on the order of entry as well as on the content.
std::string T(const Menge& m)
{
    return m.Ausgeben().toStdString();
}

// Builds a node for the list tests by overwriting UmwahlZahl directly, without running Moeglich.
// Its group has neither courses nor students, and Umwahlen is not filled to match, so the node
// serves as a sort key and nothing more.
DJKBlockKnotenPtr Knoten(qint64 umwahlen)
{
    Teilblockung t(QStringLiteral("T"), 1, 1);
    auto g = std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {}), 1);
    auto k = std::make_shared<DJKBlockKnoten>(0, g, nullptr);
    k->UmwahlZahl = umwahlen;
    return k;
}

// Gives the tests a common start: students 1 to 10 are registered in the environment and the
// random generator gets a fixed seed, so that a run does not depend on the random numbers drawn by
// earlier tests.
class BestensucheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        u->Schueler = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        MyRandom().Seed(4711);
    }
    UmgebungGuard u;
};
} // namespace

TEST_F(BestensucheTest, SuchgruppeNimmtDenSchnittMinusUndPlusZwei)
{
    struct Fall
    {
        const char* schueler;
        qint64 minimum, maximum;
    };
    // The range is the integer average of subject students per course, minus and plus 2. Ten
    // students in three courses average 3, giving 1 to 5; two students average 0, giving -2 to 2,
    // so the minimum is not clamped at zero.
    for (const Fall& f : {Fall {"1,2,3,4,5,6,7,8,9,10", 1, 5}, Fall {"1,2", -2, 2}}) {
        Teilblockung t(QStringLiteral("T"), 1, 4);
        DJKBlockGruppe g(Gruppe(t, f.schueler, {"", "", ""}), 4);
        ASSERT_EQ(g.Kurszahl(), 3) << f.schueler;
        for (qint64 i = 1; i <= 3; ++i) {
            EXPECT_EQ(g.ZeigeBlockKurs(i)->Minimum, f.minimum) << f.schueler;
            EXPECT_EQ(g.ZeigeBlockKurs(i)->Maximum, f.maximum) << f.schueler;
        }
    }
    // Without courses there is no divisor for the average; building the search group must still
    // succeed and report zero courses.
    Teilblockung t(QStringLiteral("T"), 1, 4);
    EXPECT_EQ(DJKBlockGruppe(Gruppe(t, "1,2", {}), 4).Kurszahl(), 0);
}

// Clone goes back to the underlying course data instead of copying the search state. A node can
// therefore start from a clean group even after Moeglich has altered the source's sets.
TEST_F(BestensucheTest, KopieEinerSuchgruppeBeginntNeuBeiDenKursdaten)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    KursgruppePtr kg = Gruppe(t, "1,2,3,4", {"1", "2"});
    kg->ZeigeKurs(1)->Schueler->Setzen(QStringLiteral("1"));
    auto g = std::make_shared<DJKBlockGruppe>(kg, 4);
    EXPECT_EQ(g->FachSchueler, kg->FachSchueler);
    // Search state of the source.
    g->ZeigeBlockKurs(1)->KursBloecke->Setzen(QStringLiteral("3"));
    g->ZeigeBlockKurs(1)->Kannschueler->Entnehmen(QStringLiteral("2"));
    g->ZeigeBlockKurs(1)->KursSchueler->Einfuegen(QStringLiteral("4"));

    // After the changes above the source holds block 3, candidates without student 2, and the
    // extra course student 4. None of this may appear in a clone, which shows block 1, student 1
    // and candidates 1 to 4 again.
    const DJKBlockGruppePtr a = g->Clone();
    const DJKBlockGruppePtr b = g->Clone();
    EXPECT_EQ(T(*a->ZeigeBlockKurs(1)->KursBloecke), ",1,");
    EXPECT_EQ(T(*a->ZeigeBlockKurs(1)->KursSchueler), ",1,");
    EXPECT_EQ(T(*a->ZeigeBlockKurs(1)->Kannschueler), ",1,2,3,4,");
    EXPECT_EQ(a->FachSchueler, kg->FachSchueler);
    EXPECT_EQ(b->FachSchueler, kg->FachSchueler);
    // Pointer comparisons: two clones share neither course objects nor block sets with each other,
    // and not the block set of the real course either. Otherwise trying a placement in one node
    // would change its siblings or the Teilblockung.
    EXPECT_NE(a->ZeigeBlockKurs(1), b->ZeigeBlockKurs(1));
    EXPECT_NE(a->ZeigeBlockKurs(1)->KursBloecke, b->ZeigeBlockKurs(1)->KursBloecke);
    EXPECT_NE(a->ZeigeBlockKurs(1)->KursBloecke, kg->ZeigeKurs(1)->Bloecke);
}

TEST_F(BestensucheTest, BlockInformationIstEineTiefeKopie)
{
    EXPECT_EQ(BlockInformation(0).Blockzahl(), 0);
    BlockInformation b(5);
    ASSERT_EQ(b.Blockzahl(), 5);
    for (qint64 i = 1; i <= 5; ++i)
        EXPECT_TRUE(b.ZeigeSchueler(i)->Leer());
    b.SchuelerEintragen(2, *M("3,1"));
    const BlockInformationPtr k = b.Clone();
    // Student 1 is already in block 2 and is not entered twice, so 3,1 plus 1,7,2 gives 3,1,7,2.
    // The original keeps 3,1 because Clone copies the student sets themselves.
    k->SchuelerEintragen(2, *M("1,7,2"));
    EXPECT_EQ(T(*k->ZeigeSchueler(2)), ",3,1,7,2,");
    EXPECT_EQ(T(*b.ZeigeSchueler(2)), ",3,1,");
}

// Traces Moeglich by hand. It removes from a course's candidates the students already tied to that
// course's blocks, assigns students who are left with one possible course, enters them in the
// node's blocks, and counts those without any course against the bound.
TEST_F(BestensucheTest, MoeglichImDurchgerechnetenBeispiel)
{
    Teilblockung t(QStringLiteral("T"), 1, 3);
    KursgruppePtr kg = Gruppe(t, "1,2,3,4,5,6", {"", ""});
    auto wurzelGruppe = std::make_shared<DJKBlockGruppe>(kg, 3);
    auto wurzel = std::make_shared<DJKBlockKnoten>(0, wurzelGruppe, nullptr);
    EXPECT_EQ(wurzel->UmwahlZahl, 0);
    EXPECT_TRUE(wurzel->Umwahlen->Leer());
    ASSERT_EQ(wurzel->AktuelleBloecke->Blockzahl(), 3);
    // The root is prepared by hand in place of earlier levels: students 1 and 2 are busy in block
    // 1, student 3 in block 2.
    wurzel->AktuelleBloecke->SchuelerEintragen(1, *M("1,2"));
    wurzel->AktuelleBloecke->SchuelerEintragen(2, *M("3"));

    // A in block 1, B in block 2.
    auto g = wurzelGruppe->Clone();
    g->ZeigeBlockKurs(1)->KursBloecke = M("1");
    g->ZeigeBlockKurs(2)->KursBloecke = M("2");
    DJKBlockKnoten k(1, g, wurzel);
    // Course 1 loses candidates 1 and 2, course 2 loses 3. Student 3 can then go only to course 1,
    // and students 1 and 2 only to course 2, so they are fixed there. Students 4, 5 and 6 fit both
    // and stay open, which is why they appear in no block yet.
    ASSERT_TRUE(k.Moeglich(0));
    EXPECT_EQ(T(*g->ZeigeBlockKurs(1)->Kannschueler), ",3,4,5,6,");
    EXPECT_EQ(T(*g->ZeigeBlockKurs(2)->Kannschueler), ",1,2,4,5,6,");
    EXPECT_EQ(T(*g->ZeigeBlockKurs(1)->KursSchueler), ",3,");
    EXPECT_EQ(T(*g->ZeigeBlockKurs(2)->KursSchueler), ",1,2,");
    EXPECT_EQ(T(*k.AktuelleBloecke->ZeigeSchueler(1)), ",1,2,3,");
    EXPECT_EQ(T(*k.AktuelleBloecke->ZeigeSchueler(2)), ",3,1,2,");
    EXPECT_EQ(k.UmwahlZahl, 0);
    // The predecessor keeps its own.
    EXPECT_EQ(T(*wurzel->AktuelleBloecke->ZeigeSchueler(1)), ",1,2,");

    // Both courses in block 1: students 1 and 2 find no course.
    auto beide = wurzelGruppe->Clone();
    beide->ZeigeBlockKurs(1)->KursBloecke = M("1");
    beide->ZeigeBlockKurs(2)->KursBloecke = M("1");
    // Two students without a course exceed the bound 0. They are recorded in this node's own
    // Umwahlen, and the root's set has to stay empty because other nodes build on the same root.
    DJKBlockKnoten schlecht(1, beide, wurzel);
    EXPECT_FALSE(schlecht.Moeglich(0));
    EXPECT_EQ(T(*schlecht.Umwahlen), ",1,2,");
    EXPECT_TRUE(wurzel->Umwahlen->Leer());
    // A fresh clone is needed because Moeglich writes into the candidate and student sets of the
    // group it checks.
    auto nochmal = wurzelGruppe->Clone();
    nochmal->ZeigeBlockKurs(1)->KursBloecke = M("1");
    nochmal->ZeigeBlockKurs(2)->KursBloecke = M("1");
    EXPECT_TRUE(DJKBlockKnoten(1, nochmal, wurzel).Moeglich(2)) << "exactly the bound passes";
}

// Checks the reasons other than the Umwahl count for which Moeglich rejects a placement: a present
// student who is already busy in the block or does not take the subject, too few candidates, and
// too many forced students.
TEST_F(BestensucheTest, MoeglichAnDenGrenzenDerKurse)
{
    struct Fall
    {
        const char* name;
        const char* fachSchueler;
        const char* imKurs1; // present students of course 1
        const char* block1;  // students tied to block 1 beforehand
        bool moeglich;
    };
    // Two courses in blocks 1 and 2; 6 students give minimum 1, maximum 5.
    for (const Fall& f : {
             Fall {"frei", "1,2,3,4,5,6", "", "", true},
             Fall {"Kursschueler im Block gebunden", "1,2,3,4,5,6", "1", "1", false},
             Fall {"Kursschueler ohne das Fach", "1,2,3,4,5,6", "9", "", false},
             // Course 1 loses every candidate to block 1: below its minimum.
             Fall {"zu wenige Kandidaten", "1,2,3,4,5,6", "", "1,2,3,4,5,6", false},
         }) {
        Teilblockung t(QStringLiteral("T"), 1, 2);
        KursgruppePtr kg = Gruppe(t, f.fachSchueler, {"1", "2"});
        kg->ZeigeKurs(1)->Schueler->Setzen(QString::fromLatin1(f.imKurs1));
        // The root's group has no courses and no students, so it merely carries the block
        // occupation that the tested node inherits.
        auto wurzel =
            std::make_shared<DJKBlockKnoten>(0, std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {}), 2), nullptr);
        wurzel->AktuelleBloecke->SchuelerEintragen(1, *M(f.block1));
        DJKBlockKnoten k(1, std::make_shared<DJKBlockGruppe>(kg, 2), wurzel);
        // The bound 10 exceeds the six subject students, so a rejection here cannot come from the
        // number of Umwahlen. In the last case course 2 could still take all six, yet course 1 has
        // 0 candidates against a minimum of 1.
        EXPECT_EQ(k.Moeglich(10), f.moeglich) << f.name;
    }

    // Forced students: 7 subject students (average 3, maximum 5), course 2's
    // block holds four of them, so they must go to course 1.
    for (const auto& [gebunden, moeglich] :
         std::initializer_list<std::pair<const char*, bool>> {{"1,2,3,4,5", true}, {"1,2,3,4,5,6", false}}) {
        Teilblockung t(QStringLiteral("T"), 1, 2);
        KursgruppePtr kg = Gruppe(t, "1,2,3,4,5,6,7", {"1", "2"});
        auto wurzel =
            std::make_shared<DJKBlockKnoten>(0, std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {}), 2), nullptr);
        wurzel->AktuelleBloecke->SchuelerEintragen(2, *M(gebunden));
        DJKBlockKnoten k(1, std::make_shared<DJKBlockGruppe>(kg, 2), wurzel);
        // Students tied to block 2 can attend only course 1. Five of them just reach its maximum
        // of 5, six exceed it. Course 2 still has one candidate left in the second case, which
        // meets its minimum of 1, so the maximum decides.
        EXPECT_EQ(k.Moeglich(0), moeglich) << gebunden;
    }
}

// A student who already lacks a course in the predecessor must not raise the count again on the
// next level. Student 1 is busy in block 1, where the single course lies, and is already in the
// inherited Umwahlen, so the count stays 1 and the bound 1 passes.
TEST_F(BestensucheTest, EinSchuelerOhneKursZaehltUeberEbenenEinmal)
{
    Teilblockung t(QStringLiteral("T"), 1, 2);
    auto leer = std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {}), 2);
    auto wurzel = std::make_shared<DJKBlockKnoten>(0, leer, nullptr);
    wurzel->AktuelleBloecke->SchuelerEintragen(1, *M("1"));
    // Set and count are separate fields, so a node prepared by hand must have both filled
    // consistently.
    wurzel->Umwahlen->Einfuegen(QStringLiteral("1"));
    wurzel->UmwahlZahl = 1;
    DJKBlockKnoten k(1, std::make_shared<DJKBlockGruppe>(Gruppe(t, "1,2,3,4,5,6", {"1"}), 2), wurzel);
    EXPECT_TRUE(k.Moeglich(1));
    EXPECT_EQ(k.UmwahlZahl, 1);
    EXPECT_EQ(T(*k.Umwahlen), ",1,");
}

// The search takes its order from these lists. Open nodes ascend by UmwahlZahl and search groups
// by number of courses; in both, a new entry goes in front of equal ones.
TEST_F(BestensucheTest, RandOrdnetNachUmwahlzahlDasNeuesteZuerst)
{
    struct Fall
    {
        qint64 schluessel, stelle;
    };
    // Expected positions, counted from 0, in the list 0, 2, 2, 5: key 2 goes before the two equal
    // ones at 1, key 3 after them at 3, key 6 to the end at 4, and key 0 before the existing 0.
    for (const Fall& f : {Fall {2, 1}, Fall {3, 3}, Fall {6, 4}, Fall {0, 0}}) {
        Knotenliste rand;
        // Anfuegen appends without sorting, so the keys have to be given in ascending order for
        // Einfuegen to find the right place.
        for (qint64 k : {0, 2, 2, 5})
            rand.Anfuegen(Knoten(k));
        const DJKBlockKnotenPtr neu = Knoten(f.schluessel);
        rand.Einfuegen(neu);
        ASSERT_EQ(rand.Anzahl(), 5);
        EXPECT_EQ(rand.LiefereBlockKnoten(f.stelle), neu) << f.schluessel;
        for (qint64 i = 1; i < rand.Anzahl(); ++i)
            EXPECT_LE(rand.LiefereBlockKnoten(i - 1)->UmwahlZahl, rand.LiefereBlockKnoten(i)->UmwahlZahl);
    }
    Knotenliste leer;
    leer.Einfuegen(Knoten(3));
    // MaxBlockKnoten is the last valid index, not a count: 0 for one node and -1 for an empty
    // list.
    EXPECT_EQ(leer.MaxBlockKnoten(), 0);
    EXPECT_EQ(Knotenliste().MaxBlockKnoten(), -1);

    // Two groups with 3 courses: the one inserted later gets the lower level.
    Teilblockung t(QStringLiteral("T"), 1, 3);
    auto erste = std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {"", "", ""}), 3);
    auto zweite = std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {"", "", ""}), 3);
    auto klein = std::make_shared<DJKBlockGruppe>(Gruppe(t, "", {""}), 3);
    DJKBlockgruppenListe gruppen;
    for (const auto& g : {erste, zweite, klein})
        gruppen.EinfuegenNachKursZahl(g);
    ASSERT_EQ(gruppen.MaxGruppenNr(), 2);
    EXPECT_EQ(gruppen.LiefereBlockgruppe(0), klein);
    EXPECT_EQ(gruppen.LiefereBlockgruppe(1), zweite);
    EXPECT_EQ(gruppen.LiefereBlockgruppe(2), erste);
}

// A candidate list behaves like one wheel of a counter. NaechsteBlockMenge(true) advances and
// wraps to the first set after the last, and Wechsel then reports the carry that tells the caller
// to move the next wheel. With false it returns the current set without moving.
TEST_F(BestensucheTest, KandidatenlistenSchaltenWieEinZaehlwerk)
{
    Blockmengenliste drei;
    for (const char* m : {"1", "2", "3"})
        drei.Eintragen(M(m));
    EXPECT_EQ(T(*drei.NaechsteBlockMenge(false)), ",1,");
    EXPECT_FALSE(drei.Wechsel());
    drei.NaechsteBlockMenge(true);
    EXPECT_FALSE(drei.Wechsel());
    drei.NaechsteBlockMenge(true);
    EXPECT_EQ(drei.AktPos(), 2);
    // The third advance wraps from position 2 to 0, so the first set returns together with the
    // carry.
    EXPECT_EQ(T(*drei.NaechsteBlockMenge(true)), ",1,");
    EXPECT_TRUE(drei.Wechsel());
    drei.NaechsteBlockMenge(true);
    drei.Reset();
    EXPECT_EQ(drei.AktPos(), 0);
    drei.NaechsteBlockMenge(true);
    drei.NaechsteBlockMenge(true);
    drei.NaechsteBlockMenge(true);
    ASSERT_TRUE(drei.Wechsel());
    drei.Reset();
    EXPECT_TRUE(drei.Wechsel()) << "Reset leaves the carry";
    // Asking for the current set clears the carry that Reset left standing; code that reuses a
    // list after Reset must read it once this way before trusting Wechsel.
    drei.NaechsteBlockMenge(false);
    EXPECT_FALSE(drei.Wechsel());

    Blockmengenliste eine;
    const MengePtr m = M("4");
    eine.Eintragen(m);
    // With a single set each advance wraps at once, so the same set returns and the carry is set
    // every time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eine.NaechsteBlockMenge(true), m);
        EXPECT_TRUE(eine.Wechsel());
    }

    AlleBlockmengenListen keine;
    // The product over no lists is 1, the neutral value, while a list without sets makes it 0.
    EXPECT_EQ(keine.AnzahlKombinationen(), 1);
    AlleBlockmengenListen listen;
    // The list sizes multiply: 6 * 1 * 4 = 24.
    for (int n : {6, 1, 4}) {
        auto l = std::make_shared<Blockmengenliste>();
        for (int i = 0; i < n; ++i)
            l->Eintragen(M("1"));
        listen.Anfuegen(l);
    }
    EXPECT_EQ(listen.AnzahlKombinationen(), 24);
    // A product beyond 64 bits stays at the largest count.
    AlleBlockmengenListen riesig;
    // Five lists of 10000 sets give 10^20, above the 64-bit maximum of about 9.2 * 10^18; four
    // lists would still fit.
    for (int i = 0; i < 5; ++i) {
        auto l = std::make_shared<Blockmengenliste>();
        for (int j = 0; j < 10000; ++j)
            l->Eintragen(m);
        riesig.Anfuegen(l);
    }
    EXPECT_EQ(riesig.AnzahlKombinationen(), std::numeric_limits<qint64>::max());
    // An empty list must bring the product to 0 even after the other factors have hit the ceiling,
    // since no combination exists at all.
    riesig.Anfuegen(std::make_shared<Blockmengenliste>());
    EXPECT_EQ(riesig.AnzahlKombinationen(), 0);
}

TEST_F(BestensucheTest, KandidatenAusDenFreienBloecken)
{
    Blockmengenliste ziel;
    // Choosing 2 of 4 blocks gives 6 sets, and their ascending order is part of the expectation.
    DijkstraBlockungsversuch::GenerateCombinations({1, 2, 3, 4}, 2, 0, Menge(), ziel);
    QStringList reihe;
    for (qint64 i = 0; i < ziel.Anzahl(); ++i)
        reihe << ziel.Zeige(i)->Ausgeben();
    EXPECT_EQ(reihe.join(' ').toStdString(), ",1,2, ,1,3, ,1,4, ,2,3, ,2,4, ,3,4,");
    Blockmengenliste leer;
    // Choosing zero blocks has exactly one result, the empty set, whereas asking for 3 out of 2
    // blocks below gives no result.
    DijkstraBlockungsversuch::GenerateCombinations({1, 2}, 0, 0, Menge(), leer);
    ASSERT_EQ(leer.Anzahl(), 1);
    EXPECT_TRUE(leer.Zeige(0)->Leer());
    Blockmengenliste zuwenig;
    DijkstraBlockungsversuch::GenerateCombinations({1, 2}, 3, 0, Menge(), zuwenig);
    EXPECT_EQ(zuwenig.Anzahl(), 0);

    // Five blocks with block 3 locked; a course placed in one block already;
    // one with too few free blocks.
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 5);
    KursgruppePtr g1 = Gruppe(*t, "1,2", {""});
    g1->ZeigeKurs(1)->GesperrteBloecke->Setzen(QStringLiteral("3"));
    // Course 1 already lies in block 3, which is also locked for it. The placement wins over the
    // lock, so its single candidate is block 3.
    KursgruppePtr g2 = Gruppe(*t, "1,2", {"3", "4"});
    g2->ZeigeKurs(1)->GesperrteBloecke->Setzen(QStringLiteral("3"));
    // Each course needs three blocks, but with 1, 2 and 3 locked the first course has just 4 and 5
    // left. It gets no candidate, and the combinations of the whole level fall to 0.
    KursgruppePtr g3 = Gruppe(*t, "1,2", {"", "", ""}, 3);
    g3->ZeigeKurs(1)->GesperrteBloecke->Setzen(QStringLiteral("1,2,3"));
    DijkstraBlockungsversuch s(t);
    // Levels by course count: g1 (1 course), g2 (2), g3 (3).
    const Blockmengenliste& l1 = s.Blockmengen(0).Zeige(1);
    // Collected in a set because the order of the candidates within a level is not part of the
    // expectation.
    std::set<std::string> gesehen;
    for (qint64 i = 0; i < l1.Anzahl(); ++i)
        gesehen.insert(T(*l1.Zeige(i)));
    EXPECT_EQ(gesehen, (std::set<std::string> {",1,", ",2,", ",4,", ",5,"}));
    ASSERT_EQ(s.Blockmengen(1).Zeige(1).Anzahl(), 1);
    EXPECT_EQ(T(*s.Blockmengen(1).Zeige(1).Zeige(0)), ",3,");
    EXPECT_EQ(s.Blockmengen(1).AnzahlKombinationen(), 1);
    EXPECT_EQ(s.Blockmengen(2).Zeige(1).Anzahl(), 0);
    EXPECT_EQ(s.Blockmengen(2).AnzahlKombinationen(), 0);
}

// Two courses over six blocks have 6 * 6 = 36 placements, more than the ten solutions at which the
// run ends, so open nodes must remain. The run still counts as Fertig, not as an error.
TEST_F(BestensucheTest, EineGruppeEndetNachHoechstensZehnLoesungen)
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 6);
    Gruppe(*t, "1,2,3,4,5,6", {"", ""});
    DijkstraBlockungsversuch s(t);
    s.Blocke();
    EXPECT_EQ(s.Ergebnis(), Auftrag::Ende::Fertig);
    EXPECT_EQ(s.AnzahlLoesungen(), 10);
    EXPECT_GT(s.Randknoten().Anzahl(), 0) << "the search stops at the tenth solution";
    // The first solution is written: both courses in a block each.
    const KursgruppePtr g = t->KursgruppeZeigen(0);
    // Compares pointers: writing a solution hands the course the block set of the solution node
    // itself, not a copy. Changing one therefore changes the other.
    EXPECT_EQ(g->ZeigeKurs(1)->Bloecke,
              s.Loesungen().LiefereBlockKnoten(0)->zBlockGruppe->ZeigeBlockKurs(1)->KursBloecke);
    // The block distribution has to be updated together with the courses. Two courses of one block
    // each must add up to a count of 2 over the six blocks.
    qint64 kurse = 0;
    for (qint64 b = 1; b <= 6; ++b)
        kurse += t->AktuelleBlockVerteilung->BlockInformation(b)->Kurszahl;
    EXPECT_EQ(kurse, 2);
    EXPECT_TRUE(t->Umwahlen->Leer());
}

TEST_F(BestensucheTest, LoesungenWerdenReihumGeschrieben)
{
    // One course that lies in block 1 already, and a course of other
    // students free in three blocks: three solutions.
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 3);
    Gruppe(*t, "1,2,3", {"1"});
    Gruppe(*t, "4,5,6", {""}, 1, "D");
    DijkstraBlockungsversuch s(t);
    s.Blocke();
    ASSERT_EQ(s.AnzahlLoesungen(), 3);
    // Looks up the course again on each call, because writing a solution replaces the course's
    // block set and a pointer kept from before would still show the old one.
    auto bloecke = [&] { return T(*t->KursgruppeZeigen(1)->ZeigeKurs(1)->Bloecke); };
    const std::string erste = bloecke();
    s.ZeigeLoesung();
    const std::string zweite = bloecke();
    s.ZeigeLoesung();
    const std::string dritte = bloecke();
    // Blocke has already written the first solution, so two calls lead to the third, and this one
    // wraps around to the first.
    s.ZeigeLoesung();
    EXPECT_EQ(bloecke(), erste);
    EXPECT_EQ((std::set<std::string> {erste, zweite, dritte}), (std::set<std::string> {",1,", ",2,", ",3,"}));
    // The course that lay in exactly its block stays there.
    EXPECT_EQ(T(*t->KursgruppeZeigen(0)->ZeigeKurs(1)->Bloecke), ",1,");
}

TEST_F(BestensucheTest, OhneUmwahlfreieBlockungBleibtDieTeilblockung)
{
    // Students 1 and 2 take both subjects, and both courses must lie in
    // block 1.
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 2);
    KursgruppePtr m = Gruppe(*t, "1,2", {""});
    KursgruppePtr d = Gruppe(*t, "1,2", {""}, 1, "D");
    for (const KursgruppePtr& g : {m, d})
        g->ZeigeKurs(1)->GesperrteBloecke->Setzen(QStringLiteral("2"));
    // Keeps the pointer itself, so that the later comparison also notices a set that was replaced
    // by another with equal content.
    const MengePtr umwahlen = t->Umwahlen;
    DijkstraBlockungsversuch s(t);
    // Whichever group is placed first ties students 1 and 2 to block 1, and the other course then
    // has no candidates. Its minimum is 2 - 2 = 0, so it is not the minimum that excludes it, but
    // the two students left without a course.
    s.Blocke();
    EXPECT_EQ(s.AnzahlLoesungen(), 0);
    // An empty list of open nodes shows that the search ran through its possibilities and did not
    // stop early.
    EXPECT_EQ(s.Randknoten().Anzahl(), 0);
    EXPECT_EQ(t->Umwahlen, umwahlen);
    EXPECT_TRUE(m->ZeigeKurs(1)->Bloecke->Leer());
    EXPECT_TRUE(d->ZeigeKurs(1)->Bloecke->Leer());

    // Without any course group nothing is built nor written.
    auto ohne = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 2);
    DijkstraBlockungsversuch leer(ohne);
    leer.Blocke();
    EXPECT_EQ(leer.Knotenzahl(), 0);
    EXPECT_EQ(leer.AnzahlLoesungen(), 0);
}

TEST_F(BestensucheTest, AmRandlimitEndetDieSucheMitMeldungUndOhneAenderung)
{
    // Four courses of two blocks over twelve blocks: far more admissible
    // nodes than the limit.
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 12);
    // A course has 66 ways to choose 2 of 12 blocks. The group with two courses alone gives 66 *
    // 66 = 4356 combinations, so the limit of 50 open nodes is reached long before the search is
    // exhausted.
    Gruppe(*t, "1,2,3,4,5,6,7,8", {"", "", "", ""}, 2);
    Gruppe(*t, "9,10", {"", ""}, 2, "D");
    DijkstraBlockungsversuch s(t, 50);
    s.Blocke();
    EXPECT_EQ(s.Ergebnis(), Auftrag::Ende::Fehler);
    EXPECT_EQ(s.Fehlertext(),
              "Die Suche wurde bei 50 offenen Knoten abgebrochen, ohne alle Möglichkeiten zu prüfen. Die Teilblockung "
              "bleibt unverändert.");
    // The limit is exact: the list holds 50 nodes when the run ends, not one more.
    EXPECT_EQ(s.Randknoten().Anzahl(), 50);
    for (qint64 i = 0; i <= t->KursgruppenMax(); ++i) {
        const KursgruppePtr g = t->KursgruppeZeigen(i);
        for (qint64 k = 1; k <= g->Kurszahl(); ++k)
            EXPECT_TRUE(g->ZeigeKurs(k)->Bloecke->Leer());
    }
}

TEST_F(BestensucheTest, DerSpeicherDerKnotenIstBegrenzt)
{
    // Far more admissible nodes than two megabytes hold: the run stops at
    // the limit, the part-blocking as it was.
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 12);
    Gruppe(*t, "1,2,3,4,5,6,7,8", {"", "", "", ""}, 2);
    Gruppe(*t, "9,10", {"", ""}, 2, "D");
    constexpr qint64 grenze = 2 * 1024 * 1024;
    {
        // The node limit stays at Randgrenze so that the memory limit is the one reached first;
        // the check below that the open nodes remain under Randgrenze confirms it.
        DijkstraBlockungsversuch s(t, DijkstraBlockungsversuch::Randgrenze, grenze);
        s.Blocke();
        EXPECT_EQ(s.Ergebnis(), Auftrag::Ende::Fehler);
        EXPECT_EQ(s.Fehlertext(),
                  "Die Suche wurde abgebrochen, weil sie mehr als 2 MB Speicher belegen würde, ohne "
                  "alle Möglichkeiten zu prüfen. Die Teilblockung bleibt unverändert.");
        EXPECT_GT(s.Randknoten().Anzahl(), 100);
        EXPECT_LT(s.Randknoten().Anzahl(), DijkstraBlockungsversuch::Randgrenze);
        // The estimate counts what the live nodes hold, not more than one
        // node beyond the limit.
        EXPECT_GT(s.Speicher(), grenze);
        EXPECT_LT(s.Speicher(), grenze + 64 * 1024);
        for (qint64 k = 1; k <= 4; ++k)
            EXPECT_TRUE(t->KursgruppeZeigen(0)->ZeigeKurs(k)->Bloecke->Leer());
    }

    // A course of ten blocks among 24: its two million candidate sets are
    // counted, not made, and the run fails before its first node.
    auto viele = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 24);
    // Choosing 10 of 24 blocks gives 1961256 sets. The limit has to be applied to this number
    // before the sets are generated, otherwise the memory would already be taken when the check
    // comes.
    Gruppe(*viele, "1,2", {""}, 10);
    DijkstraBlockungsversuch gross(viele, DijkstraBlockungsversuch::Randgrenze, 64 * 1024 * 1024);
    gross.Blocke();
    EXPECT_EQ(gross.Ergebnis(), Auftrag::Ende::Fehler);
    EXPECT_TRUE(gross.Fehlertext().startsWith(QStringLiteral("Die Suche wurde abgebrochen, weil sie mehr als 64 MB")));
    EXPECT_EQ(gross.Knotenzahl(), 0);
    EXPECT_TRUE(viele->KursgruppeZeigen(0)->ZeigeKurs(1)->Bloecke->Leer());
}

// Nodes share one account of used bytes. Anrechnen books a node's current need there, and the
// destructor takes the booked amount off again, which keeps the search's memory estimate in step
// with the nodes alive.
TEST_F(BestensucheTest, EinKnotenBuchtSeinenSpeicherBisZuSeinemEnde)
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 3);
    auto g = std::make_shared<DJKBlockGruppe>(Gruppe(*t, "1,2,3", {"1", "2"}), 3);
    auto konto = std::make_shared<qint64>(0);
    {
        DJKBlockKnoten knoten(0, g, nullptr);
        knoten.Moeglich(3);
        knoten.Anrechnen(konto);
        EXPECT_EQ(*konto, knoten.Speicherbedarf());
        // More than the bare object size must be booked, since the sets a node holds count as
        // well.
        EXPECT_GT(*konto, qint64(sizeof(DJKBlockKnoten)));
        // Booked again after a change, the node counts once.
        knoten.Umwahlen->Einfuegen(QStringLiteral("4711"));
        // Booking again has to replace the earlier amount. Adding the full need a second time
        // would leave the account too high for the rest of the run.
        knoten.Anrechnen(konto);
        EXPECT_EQ(*konto, knoten.Speicherbedarf());
    }
    // The inner scope has ended the node, so its last booked amount must be gone completely.
    EXPECT_EQ(*konto, 0);
}

// Runs the search through the event loop instead of calling Blocke. Control returns between
// slices, so progress can be reported and a cancel request takes effect before another node is
// made.
TEST_F(BestensucheTest, LaeuftScheibeFuerScheibeUndLaesstSichAbbrechen)
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 12);
    Gruppe(*t, "1,2,3,4,5,6,7,8", {"", "", "", ""}, 2);
    DijkstraBlockungsversuch s(t);
    qint64 fortschritte = 0;
    // The handler cancels from inside the progress signal once the reported value reaches 20, so
    // the run is stopped while one of its own slices is reporting.
    QObject::connect(&s, &Auftrag::Fortschritt, [&](qint64 stand) {
        ++fortschritte;
        if (stand >= 20)
            s.Abbrechen();
    });
    s.Starten();
    QElapsedTimer uhr;
    uhr.start();
    // The slices advance only while events are processed. The limit of ten seconds turns a run
    // that never ends into a failed assertion instead of a hanging test.
    while (!s.Beendet() && uhr.elapsed() < 10000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(s.Beendet());
    EXPECT_EQ(s.Ergebnis(), Auftrag::Ende::Abgebrochen);
    EXPECT_EQ(s.Knotenzahl(), 20) << "one node per slice";
    // One signal comes at the start and one after each of the 20 nodes, hence 21.
    EXPECT_EQ(fortschritte, 21) << "the start and one slice per node";
    EXPECT_TRUE(t->KursgruppeZeigen(0)->ZeigeKurs(1)->Bloecke->Leer());
}
