/*
 * Checks whether a student must change a course choice because the subjects he takes cannot be
 * placed in distinct blocks. SchuelerUmwahlDaten decides this for one student on an
 * Umwahlgrundlage built from a part-blocking; UmwahlRechner does so for all students, and the
 * part-blocking keeps the resulting list. Hand-made examples pin down single rules, and a random
 * run compares the decision with an exhaustive search written here. Groups are addressed from 0,
 * courses within a group and blocks from 1.
 */
#include "blocking/Teilblockung.h"
#include "blocking/UmwahlRechner.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace
{
// A course for the part-blockings of these tests.
struct K
{
    const char* bloecke;
    // An open course is a candidate for all students of its group; a closed one counts only for
    // those already in it, unless it is the group's single course.
    bool neu = true;
    const char* schueler = "";
    // Blocks the course needs in all. If it exceeds the blocks listed above, the rest still has to
    // be found: "1,2" with 3 lacks one.
    qint64 blockAnzahl = 1;
};

// A group of subject students and courses, appended to the part-blocking.
void Gruppe(Teilblockung& t, const char* fach, const char* fachSchueler, std::initializer_list<K> kurse,
            qint64 blockzahl = 1)
{
    auto g = std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QStringLiteral("GK"), QString(), QString(),
                                          std::make_shared<Menge>(QStringLiteral("3")), 1,
                                          std::make_shared<Menge>(QString::fromLatin1(fachSchueler)), t.Blockzahl);
    g->Blockzahl = blockzahl;
    for (const K& k : kurse) {
        auto kurs = std::make_shared<KursDaten>(k.blockAnzahl, g->Fach);
        kurs->Bloecke->Setzen(QString::fromLatin1(k.bloecke));
        kurs->Schueler->Setzen(QString::fromLatin1(k.schueler));
        kurs->NeuVerteilen = k.neu;
        g->KursAnfuegen(kurs);
    }
    t.Kursgruppenliste->Anfuegen(g);
}

// Builds the basis anew at each call, so changes made to the part-blocking in between are seen.
bool MussUmwaehlen(const Teilblockung& t, qint64 schueler = 1)
{
    return SchuelerUmwahlDaten(schueler, Umwahlgrundlage(t)).MussUmwaehlen;
}
} // namespace

TEST(Umwahl, BeispielMitDreiBloecken)
{
    UmgebungGuard u;
    Teilblockung t(QStringLiteral("T"), 1, 3);
    // D has a single course and so takes block 1. E is left with block 2, and M's other course is
    // closed without the student in it.
    Gruppe(t, "D", "1", {{"1"}});
    Gruppe(t, "E", "1", {{"2"}, {"1"}});
    Gruppe(t, "M", "1", {{"2"}, {"3", false}});
    EXPECT_TRUE(MussUmwaehlen(t)) << "E is forced into block 2, which strikes the only M candidate";
    const SchuelerUmwahlDaten d(1, Umwahlgrundlage(t));
    // E and M need one block each; D's only block is already placed and adds nothing.
    EXPECT_EQ(d.BenoetigteBloecke, 2);

    // Without D, E may take block 1 and M block 2.
    Teilblockung ohneD(QStringLiteral("T"), 1, 3);
    Gruppe(ohneD, "E", "1", {{"2"}, {"1"}});
    Gruppe(ohneD, "M", "1", {{"2"}, {"3", false}});
    EXPECT_FALSE(MussUmwaehlen(ohneD));
}

TEST(Umwahl, FesteKurse)
{
    UmgebungGuard u;
    struct Fall
    {
        const char* name;
        qint64 bloecke;
        std::vector<std::pair<const char*, std::vector<K>>> gruppen;
        bool muss;
    };
    // Fixed courses must not collide, the blocks left must cover those still needed, and the open
    // courses must then fit together. For the course of 3 blocks in 2: out of 3 blocks 1 is free,
    // but A lacks one and B needs one, so 1 < 2 forces a change; with 4 blocks it is 2 against 2.
    // In the last case the count passes with 3 against 3, and only the search finds that three
    // subjects share blocks 1 and 2.
    const std::vector<Fall> faelle = {
        {"no subject of the part-blocking", 3, {}, false},
        {"a single course fixes, even open and without the student", 3, {{"A", {{"1"}}}, {"B", {{"1"}}}}, true},
        {"a closed course of the student fixes", 3, {{"A", {{"1", false, "1"}, {"2"}}}, {"B", {{"1"}}}}, true},
        {"an open course of the student is a candidate like the others",
         3,
         {{"A", {{"1", true, "1"}, {"2"}}}, {"B", {{"1"}}}},
         false},
        {"a course of 3 blocks in 2 needs one more", 3, {{"A", {{"1,2", true, "", 3}}}, {"B", {{""}, {""}}}}, true},
        {"equal free and needed blocks pass", 4, {{"A", {{"1,2", true, "", 3}}}, {"B", {{""}, {""}}}}, false},
        {"3 free blocks for 4 subjects",
         4,
         {{"A", {{"1"}}}, {"B", {{"2"}, {"3"}}}, {"C", {{"2"}, {"3"}}}, {"D", {{"2"}, {"3"}}}, {"E", {{"2"}, {"3"}}}},
         true},
        {"a group without courses", 3, {{"A", {}}}, true},
        {"only closed courses without the student", 3, {{"A", {{"1", false}, {"2", false}}}}, true},
        {"a candidate without blocks fits always", 2, {{"A", {{"1"}}}, {"B", {{"1"}, {""}}}}, false},
        {"a candidate needs all its blocks free", 3, {{"A", {{"1"}}}, {"B", {{"1,2"}, {"2,1"}}}}, true},
        {"forcing cascades to no candidate", 3, {{"A", {{"1"}}}, {"B", {{"1"}, {"2"}}}, {"C", {{"2"}, {"1"}}}}, true},
        {"the search backtracks", 3, {{"X", {{"1"}, {"2"}}}, {"Y", {{"1"}, {"3"}}}, {"Z", {{"3"}, {"1"}}}}, false},
        {"three subjects in two blocks",
         3,
         {{"X", {{"1"}, {"2"}}}, {"Y", {{"1"}, {"2"}}}, {"Z", {{"1"}, {"2"}}}},
         true},
    };
    for (const Fall& f : faelle) {
        Teilblockung t(QStringLiteral("T"), 1, f.bloecke);
        for (const auto& [fach, kurse] : f.gruppen) {
            auto g = std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QStringLiteral("GK"), QString(), QString(),
                                                  std::make_shared<Menge>(), 1,
                                                  std::make_shared<Menge>(QStringLiteral("1")), f.bloecke);
            for (const K& k : kurse) {
                auto kurs = std::make_shared<KursDaten>(k.blockAnzahl, g->Fach);
                kurs->Bloecke->Setzen(QString::fromLatin1(k.bloecke));
                kurs->Schueler->Setzen(QString::fromLatin1(k.schueler));
                kurs->NeuVerteilen = k.neu;
                g->KursAnfuegen(kurs);
            }
            t.Kursgruppenliste->Anfuegen(g);
        }
        // In the backtracking case X in block 1 sends Y to 3 and leaves Z nothing; X in 2, Y in 1
        // and Z in 3 works, so the first fitting course may not be final.
        EXPECT_EQ(MussUmwaehlen(t), f.muss) << f.name;
        // Student 2 is in no group, so even the cases that force student 1 must not force him.
        EXPECT_FALSE(MussUmwaehlen(t, 2)) << f.name << ": student 2 takes nothing";
    }
}

TEST(Umwahl, AlleSchuelerInListenfolge)
{
    UmgebungGuard u;
    Teilblockung leer(QStringLiteral("T"), 1, 3);
    EXPECT_EQ(UmwahlRechner(leer).ZeigeUmwahlen()->Ausgeben(), ",") << "no student";
    // Deliberately unsorted: the results below must follow this order and not the numbers.
    u->Schueler = {9, 4, 1, 7};
    EXPECT_EQ(UmwahlRechner(leer).ZeigeUmwahlen()->Ausgeben(), ",") << "no course group";

    Teilblockung t(QStringLiteral("T"), 1, 3);
    // D fixes block 1 and both M courses lie there too, so 1 and 9, who take both subjects, must
    // change; 4 and 7 take one subject each and need not.
    Gruppe(t, "D", "1,4,9", {{"1"}});
    Gruppe(t, "M", "1,7,9", {{"1"}, {"1"}});
    const UmwahlRechner rechner(t);
    EXPECT_EQ(rechner.ZeigeUmwahlen()->Ausgeben(), ",9,1,");
    t.KursgruppeZeigen(1)->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral("2"));
    EXPECT_EQ(rechner.ZeigeUmwahlen()->Ausgeben(), ",9,1,") << "decided when built";

    // With M's second course in block 2, everyone fits and the full check stores an empty result.
    t.ErmittleUmwahlenNeu();
    EXPECT_EQ(t.Umwahlen->Ausgeben(), ",");
    t.KursgruppeZeigen(1)->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral("1"));
    // Looks at one student and edits the list in place: 1 is added, 7 is not. The result of the
    // last full check is left alone.
    t.ErmittleUmwahlEinesSchuelers(1);
    t.ErmittleUmwahlEinesSchuelers(7);
    EXPECT_EQ(t.Umwahlen->Ausgeben(), ",1,") << "single corrections append";
    t.UmwahlenEintragen();
    EXPECT_EQ(t.Umwahlen->Ausgeben(), ",") << "the kept check's result again";
    t.ErmittleUmwahlenNeu();
    EXPECT_EQ(t.Umwahlen->Ausgeben(), ",9,1,");
    t.KursgruppeZeigen(1)->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral("3"));
    // M's second course in block 3 frees student 9, who is taken off. Student 1 would fit as well
    // but stays, since only the student asked for is looked at.
    t.ErmittleUmwahlEinesSchuelers(9);
    EXPECT_EQ(t.Umwahlen->Ausgeben(), ",1,");
    t.UmwahlenEintragen();
    EXPECT_EQ(t.Umwahlen->Ausgeben(), ",9,1,") << "back from the kept check";
}

namespace
{
// Whether some choice of one course per subject of student 1 keeps all
// courses in pairwise distinct blocks, tried over every combination; with
// the collision and count tests in front, as the check makes them.
bool MussUmwaehlenDurchprobiert(const Teilblockung& t)
{
    // Subject, then candidate course, then the blocks of that course.
    std::vector<std::vector<std::vector<qint64>>> wahl;
    qint64 frei = t.Blockzahl;
    qint64 noetig = 0;
    // One element more than there are blocks, since they count from 1 and index 0 stays unused.
    std::vector<bool> fest(static_cast<size_t>(t.Blockzahl + 1), false);
    const auto bloecke = [](const KursDaten& k) {
        std::vector<qint64> b;
        for (qint64 i = 1; i <= k.Bloecke->Anzahl(); ++i)
            b.push_back(k.Bloecke->Element(i).toLongLong());
        return b;
    };
    for (qint64 j = 0; j <= t.KursgruppenMax(); ++j) {
        const KursgruppePtr g = t.KursgruppeZeigen(j);
        if (!g->FachSchueler->Enthalten(1))
            continue;
        // The position of the course that fixes this subject, or 0 if there is none. A single
        // course fixes whether open or not; among several, only a closed course the student sits
        // in does.
        qint64 p = g->Kurszahl() == 1 ? 1 : g->KursdesSchuelers(1);
        if (p > 0 && g->Kurszahl() > 1 && g->ZeigeKurs(p)->NeuVerteilen)
            p = 0;
        if (p > 0) {
            for (qint64 b : bloecke(*g->ZeigeKurs(p))) {
                if (fest[static_cast<size_t>(b)])
                    return true;
                fest[static_cast<size_t>(b)] = true;
                --frei;
            }
            // Blocks the fixed course still lacks. They have no number yet, so the search below
            // cannot notice them; only the count test does.
            noetig += g->ZeigeKurs(p)->BlockAnzahl - g->ZeigeKurs(p)->Bloecke->Anzahl();
            continue;
        }
        noetig += g->Blockzahl;
        std::vector<std::vector<qint64>> kandidaten;
        for (qint64 k = 1; k <= g->Kurszahl(); ++k) {
            // With no open course the list stays empty, the search finds nothing for this subject,
            // and the student must change.
            if (g->ZeigeKurs(k)->NeuVerteilen)
                kandidaten.push_back(bloecke(*g->ZeigeKurs(k)));
        }
        wahl.push_back(kandidaten);
    }
    if (frei < noetig)
        return true;
    // A std::function, because the lambda calls itself by name.
    std::function<bool(size_t, std::vector<bool>&)> probiere = [&](size_t i, std::vector<bool>& belegt) {
        if (i == wahl.size())
            return true;
        for (const std::vector<qint64>& kandidat : wahl[i]) {
            if (std::any_of(kandidat.begin(), kandidat.end(), [&](qint64 b) { return belegt[static_cast<size_t>(b)]; }))
                continue;
            // Each attempt marks its own copy, so a dead end leaves belegt as it was for the next
            // candidate.
            std::vector<bool> weiter = belegt;
            for (qint64 b : kandidat)
                weiter[static_cast<size_t>(b)] = true;
            if (probiere(i + 1, weiter))
                return true;
        }
        return false;
    };
    // The search starts with the blocks of the fixed courses taken. Finding a choice means no
    // change is needed, hence the negation.
    return !probiere(0, fest);
}
} // namespace

TEST(Umwahl, GleichDemDurchprobierenAllerWahlen)
{
    UmgebungGuard u;
    // A fixed seed gives the same cases at every run, so a reported case number can be found
    // again. One more or one less roll changes all cases after it.
    std::mt19937 zufall(7);
    const auto wuerfel = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    int muessen = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        Teilblockung t(QStringLiteral("T"), 1, 4);
        const int gruppen = 1 + wuerfel(4);
        for (int j = 0; j < gruppen; ++j) {
            // Four in five groups include the student; the others must have no influence on the
            // answer.
            auto g = std::make_shared<Kursgruppe>(
                QStringLiteral("F%1").arg(j), QStringLiteral("GK"), QString(), QString(), std::make_shared<Menge>(), 1,
                std::make_shared<Menge>(wuerfel(5) ? QStringLiteral("1") : QString()), 4);
            g->Blockzahl = 1 + (wuerfel(6) == 0);
            // 0 to 3 courses, so groups without any course occur too.
            const int kurse = wuerfel(4);
            for (int k = 0; k < kurse; ++k) {
                auto kurs = std::make_shared<KursDaten>(1 + wuerfel(2), g->Fach);
                // The limit is rolled anew before each pass: no pass in 1/3 of the courses, one in
                // 4/9, two in 2/9 and never more.
                for (int b = 0; b < wuerfel(3); ++b)
                    kurs->Bloecke->Einfuegen(1 + wuerfel(4));
                kurs->NeuVerteilen = wuerfel(3) != 0;
                if (wuerfel(3) == 0)
                    kurs->Schueler->Einfuegen(1);
                g->KursAnfuegen(kurs);
            }
            t.Kursgruppenliste->Anfuegen(g);
        }
        const bool erwartet = MussUmwaehlenDurchprobiert(t);
        muessen += erwartet;
        ASSERT_EQ(MussUmwaehlen(t), erwartet) << "case " << fall;
    }
    // Between a tenth and nine tenths of the 3000 cases must force a change; if nearly all gave
    // one answer, the comparison would show little.
    EXPECT_GT(muessen, 300) << "the cases reach both answers";
    EXPECT_LT(muessen, 2700);
}
