#include "blocking/SchuelerFachKursVerteilung.h"
#include "blocking/SchuelerVerteilung.h"
#include "blocking/Teilblockung.h"
#include "core/MengenOperationen.h"
#include "support/DialogRecorder.h"

#include "Blockungsbau.h"

#include <gtest/gtest.h>

namespace
{
// n students numbered from `ab`, as a set text.
std::string Viele(qint64 ab, qint64 n)
{
    std::string text = ",";
    for (qint64 i = ab; i < ab + n; ++i)
        text += std::to_string(i) + ",";
    return text;
}

void Verteilen(Teilblockung& t)
{
    t.VerteilungVorbereiten();
    t.VerteilungStarten();
}
} // namespace

TEST(Verteilung, TheSmallestCourseWinsTiesGoToTheLowerNumber)
{
    UmgebungGuard u;
    u->Schueler = {1};
    struct Fall
    {
        const char* name;
        qint64 erster;
        qint64 zweiter;
        const char* erwartet; // the student's course: "1", "2" or "" for none
    };
    for (const Fall& fall : {Fall {"3 and 3", 3, 3, "1"}, Fall {"4 and 3", 4, 3, "2"},
                             Fall {"1000 and 1000", 1000, 1000, ""}, Fall {"1000 and 999", 1000, 999, "2"}}) {
        Teilblockung t(QStringLiteral("T"), 1, 2);
        const std::string a = Viele(100, fall.erster);
        const std::string b = Viele(5000, fall.zweiter);
        const KursgruppePtr m = Gruppe(t, "M", "1", {{"1", true, a.c_str()}, {"2", true, b.c_str()}});
        Verteilen(t);
        const std::string kurs = m->KursdesSchuelers(1) > 0 ? std::to_string(m->KursdesSchuelers(1)) : "";
        EXPECT_EQ(kurs, fall.erwartet) << fall.name;
    }
}

TEST(Verteilung, StudentsWhoMustChangeAndSingleCourseGroups)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    Teilblockung t(QStringLiteral("T"), 1, 3);
    const KursgruppePtr d = Gruppe(t, "D", "1,2", {{"1", true, "1"}, {"2"}});
    // A single closed course still takes every subject student but those who must change.
    const KursgruppePtr e = Gruppe(t, "E", "1,2,3", {{"3", false, "1"}});
    const KursgruppePtr m = Gruppe(t, "M", "1,2", {{"1"}, {"2"}});
    const KursgruppePtr leer = Gruppe(t, "PH", "", {{"1"}});
    t.Umwahlen->Setzen(QStringLiteral(",1,"));
    Verteilen(t);
    EXPECT_EQ(d->KursdesSchuelers(1), 1) << "keeps his place in a group of several courses";
    EXPECT_EQ(Text(e->ZeigeKurs(1)->Schueler), ",2,3,") << "loses his single-course place";
    EXPECT_EQ(m->KursdesSchuelers(1), 0) << "gets nothing new";
    EXPECT_EQ(d->KursdesSchuelers(2), 2) << "block 1 is left to M";
    EXPECT_EQ(m->KursdesSchuelers(2), 1);
    EXPECT_TRUE(leer->ZeigeKurs(1)->Schueler->Leer());
    EXPECT_EQ(m->KursdesSchuelers(3), 0) << "student 3 takes no M";
}

TEST(Verteilung, SettledForcedAndClashingCourses)
{
    UmgebungGuard u;
    u->Schueler = {1};
    // He sits in M's course 2 (block 2), so E's empty course in block 2 is
    // struck for him and E's fuller one is the only one left; D has one open
    // course left (the other is closed). Both are forced in the preparation.
    Teilblockung t(QStringLiteral("T"), 1, 4);
    const KursgruppePtr d = Gruppe(t, "D", "1", {{"1", false}, {"4"}});
    const KursgruppePtr e = Gruppe(t, "E", "1", {{"2"}, {"3", true, ",7,8,"}});
    const KursgruppePtr m = Gruppe(t, "M", "1", {{"1"}, {"2", true, "1"}});
    t.VerteilungVorbereiten();
    EXPECT_EQ(d->KursdesSchuelers(1), 2) << "forced before any search";
    EXPECT_EQ(e->KursdesSchuelers(1), 2);
    t.VerteilungStarten();
    EXPECT_EQ(m->KursdesSchuelers(1), 2);
    EXPECT_EQ(e->KursdesSchuelers(1), 2);

    // Two courses that share a block: he stays in the one of the earlier
    // group, and the later group's other course is then forced.
    Teilblockung zwei(QStringLiteral("T"), 1, 2);
    const KursgruppePtr a = Gruppe(zwei, "D", "1", {{"1", true, "1"}, {"2"}});
    const KursgruppePtr b = Gruppe(zwei, "E", "1", {{"1", true, "1"}, {"2"}});
    zwei.VerteilungVorbereiten();
    EXPECT_EQ(a->KursdesSchuelers(1), 1);
    EXPECT_FALSE(b->ZeigeKurs(1)->Schueler->Enthalten(1));
    EXPECT_EQ(b->KursdesSchuelers(1), 2);

    // C's forced course strikes B's course in block 4; the scan does not go
    // back, so B's last course is left to the search.
    Teilblockung abc(QStringLiteral("T"), 1, 4);
    Gruppe(abc, "A", "1", {{"1"}, {"2"}});
    const KursgruppePtr bb = Gruppe(abc, "B", "1", {{"3"}, {"4"}});
    const KursgruppePtr cc = Gruppe(abc, "C", "1", {{"1", false}, {"4"}});
    abc.VerteilungVorbereiten();
    EXPECT_EQ(cc->KursdesSchuelers(1), 2);
    EXPECT_EQ(bb->KursdesSchuelers(1), 0);
    abc.VerteilungStarten();
    EXPECT_EQ(bb->KursdesSchuelers(1), 1);

    // A course without given blocks is forced and passed over cleanly.
    Teilblockung ohne(QStringLiteral("T"), 1, 2);
    const KursgruppePtr f = Gruppe(ohne, "D", "1", {{"", false}, {""}});
    const KursgruppePtr g = Gruppe(ohne, "E", "1", {{"1"}, {"2"}});
    Verteilen(ohne);
    EXPECT_EQ(f->KursdesSchuelers(1), 2);
    EXPECT_EQ(g->KursdesSchuelers(1), 1);
}

TEST(Verteilung, TheBlocksHoldEveryStudentTheRunPlaced)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    // D forced for student 3 (his other course is struck by M), the rest
    // searched; E's only course takes all.
    Teilblockung t(QStringLiteral("T"), 1, 3);
    Gruppe(t, "D", "1,2,3", {{"1"}, {"2"}});
    Gruppe(t, "M", "1,2,3", {{"2", true, "3"}, {"3"}});
    Gruppe(t, "E", "1,2,3", {{"3"}});
    Verteilen(t);
    ASSERT_TRUE(t.ZeigeNichtVerteilteSchueler()->Leer());
    // The occupancy as entering the courses afresh builds it, nobody taken
    // out of a course on the way.
    std::vector<MengePtr> nachLauf;
    for (qint64 b = 1; b <= 3; ++b)
        nachLauf.push_back(t.SchuelerImBlock(b)->Clone());
    EXPECT_TRUE(t.BelegungNeuAufbauen().empty());
    for (qint64 b = 1; b <= 3; ++b) {
        EXPECT_TRUE(MengenOperationen::Gleich(*t.SchuelerImBlock(b), *nachLauf[size_t(b - 1)])) << b;
        EXPECT_EQ(t.SchuelerImBlock(b)->Anzahl(), 3) << "every student has a course in every block";
    }
}

TEST(Verteilung, EmptyingKeepsTheClosedCourses)
{
    UmgebungGuard u;
    u->Schueler = {1, 2};
    Teilblockung t(QStringLiteral("T"), 1, 2);
    const KursgruppePtr d = Gruppe(t, "D", "1,2", {{"1", true, "1"}, {"2", false, "2"}});
    const KursgruppePtr e = Gruppe(t, "E", "1,2", {{"2", true, "1,2"}});
    t.VerteilungLeeren();
    EXPECT_TRUE(d->ZeigeKurs(1)->Schueler->Leer());
    EXPECT_EQ(Text(d->ZeigeKurs(2)->Schueler), ",2,");
    EXPECT_TRUE(e->ZeigeKurs(1)->Schueler->Leer()) << "a group's only course too";
    EXPECT_EQ(Text(t.SchuelerImBlock(2)), ",2,");
}

TEST(Verteilung, ASearchOutOfStepsKeepsTheFixedCoursesAndIsNamed)
{
    UmgebungGuard u;
    DialogRecorderGuard rec;
    u->Schueler = {1, 2};
    // Student 1: thirteen subjects with a course in each of blocks 1 to 11
    // (block 12 goes to his forced D course): no combination, and the search
    // would visit about 10^8 nodes. Student 2 takes two of the subjects.
    Teilblockung t(QStringLiteral("T"), 1, 12);
    const KursgruppePtr d = Gruppe(t, "D", "1", {{"1", false}, {"12"}});
    std::vector<KursgruppePtr> faecher;
    for (int f = 0; f < 13; ++f) {
        const std::string fach = "F" + std::to_string(f);
        faecher.push_back(Gruppe(t, fach.c_str(), f < 2 ? "1,2" : "1", {}));
        for (qint64 b = 1; b <= 11; ++b) {
            auto kurs = std::make_shared<KursDaten>(1, faecher.back()->Fach);
            kurs->Bloecke->Einfuegen(b);
            faecher.back()->KursAnfuegen(kurs);
        }
    }
    Verteilen(t);
    EXPECT_EQ(d->KursdesSchuelers(1), 2) << "the forced course stays";
    for (const KursgruppePtr& g : faecher)
        EXPECT_EQ(g->KursdesSchuelers(1), 0) << g->Fach.toStdString();
    EXPECT_GT(faecher[0]->KursdesSchuelers(2), 0);
    EXPECT_GT(faecher[1]->KursdesSchuelers(2), 0);
    EXPECT_EQ(Text(t.Verteilung()->AbgebrocheneSchueler()), ",1,");
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().contains(QStringLiteral("1.000.000"))) << rec->Meldungen.first().toStdString();
    EXPECT_TRUE(rec->Meldungen.first().endsWith(QStringLiteral("\n1")));
}

TEST(Verteilung, CandidateListsInGroupOrderOrWithChosenGroupsFirst)
{
    UmgebungGuard u;
    u->Schueler = {1};
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, "D", "1", {{"1"}, {"2"}});
    Gruppe(t, "E", "1", {{"3,4"}}, 2);
    Gruppe(t, "M", "1", {{"3"}});
    Gruppe(t, "PH", "2", {{"4"}});
    auto liste = [](const SchuelerFachKursVerteilung& v) {
        std::string text;
        for (const SchuelerKursInfo& k : v.Kursliste())
            text += std::to_string(k.FachNr) + "." + std::to_string(k.KursNr) + ":" + std::to_string(k.BlockNr) + " ";
        return text;
    };
    SchuelerFachKursVerteilung v(1, t);
    v.DatenEintragen();
    EXPECT_EQ(liste(v), "0.1:1 0.2:2 1.1:3 1.1:4 2.1:3 ") << "PH is not his subject";
    v.DatenEintragen1(Menge(QStringLiteral("1,2")));
    EXPECT_EQ(liste(v), "2.1:3 1.1:3 1.1:4 0.1:1 0.2:2 ");
}
