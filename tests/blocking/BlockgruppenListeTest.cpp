/*
 * Tests the list that decides in which order course groups are worked on. Groups inserted by
 * rating stand in descending order, with a later one in front of its equals, and a forward cursor
 * then delivers the indexes of the groups still to be placed. The helpers build groups whose
 * rating is controlled through the number of subject students. Moving a group by hand is tested
 * separately on a list filled by plain appending.
 */
#include "blocking/BlockgruppenListe.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// A group whose rating Bewerte gives as wanted: no courses, six blocks, and
// subject students making up the rest (−60000 + students).
KursgruppePtr Bewertet(qint64 bewertung)
{
    // For -59900 this enters 100 students, and for -60000 none. Lower values cannot be produced,
    // because the loop then adds no students and the rating stays at -60000.
    auto schueler = std::make_shared<Menge>();
    for (qint64 i = 1; i <= bewertung + 60000; ++i)
        schueler->Einfuegen(i);
    return std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QString(), QString(),
                                        std::make_shared<Menge>(), 1, schueler, 6);
}

// A group of one course needing one block, placed or not.
KursgruppePtr MitKurs(bool geblockt)
{
    // The course count is changed after construction, so the rating that Bewertet was asked for no
    // longer matters; these groups are appended, not inserted by rating.
    auto g = Bewertet(-60000);
    g->AendereKurszahl(1);
    if (geblockt)
        g->ZeigeKurs(1)->Bloecke->Einfuegen(1);
    return g;
}
} // namespace

TEST(BlockgruppenListe, DescendingRatingsLaterEqualsFirst)
{
    UmgebungGuard u;
    struct Fall
    {
        const char* name;
        std::vector<qint64> bewertungen;
        std::vector<size_t> reihenfolge; // indexes into bewertungen
    };
    // First case traced: group 1 is higher and goes in front of group 0; group 2 equals group 0
    // and is placed directly before it but behind group 1, giving 1, 2, 0.
    const std::vector<Fall> faelle = {
        {"two equal around a higher", {-59954, -59900, -59954}, {1, 2, 0}},
        {"higher goes first, lower last", {-59990, -59950, -59999}, {1, 0, 2}},
        {"one equal goes in front", {-59990, -59990}, {1, 0}},
        {"one smaller goes after", {-59990, -59995}, {0, 1}},
    };
    for (const Fall& fall : faelle) {
        BlockgruppenListe liste;
        std::vector<KursgruppePtr> gruppen;
        for (qint64 b : fall.bewertungen) {
            gruppen.push_back(Bewertet(b));
            liste.EinfuegenNachBewertung(gruppen.back());
        }
        ASSERT_EQ(liste.MaxKursgruppe() + 1, static_cast<qint64>(gruppen.size())) << fall.name;
        for (size_t i = 0; i < fall.reihenfolge.size(); ++i)
            EXPECT_EQ(liste.LiefereKursgruppe(static_cast<qint64>(i)), gruppen[fall.reihenfolge[i]])
                << fall.name << ", position " << i;
    }
}

TEST(BlockgruppenListe, TheRatingsOfTheWorkListExample)
{
    UmgebungGuard u;
    // Twelve blocks, 40 subject students, courses of three blocks with 20
    // and 18 students, the second locked twice: rated -60046.
    auto beispiel = [] {
        auto schueler = std::make_shared<Menge>();
        for (qint64 i = 1; i <= 40; ++i)
            schueler->Einfuegen(i);
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QString(), QString(),
                                              std::make_shared<Menge>(), 1, schueler, 12);
        g->SetzeBlockAnzahl(3);
        g->AendereKurszahl(2);
        // Students 1 to 20 go to course 1 and 21 to 38 to course 2, so 39 and 40 take the subject
        // without having a course.
        for (qint64 i = 1; i <= 38; ++i)
            g->ZeigeKurs(i <= 20 ? 1 : 2)->Schueler->Einfuegen(i);
        g->ZeigeKurs(2)->SperreBlock(1);
        g->ZeigeKurs(2)->SperreBlock(2);
        return g;
    };
    const KursgruppePtr erste = beispiel();
    // Two blocks, no courses, no students: -20000.
    const KursgruppePtr zweite =
        std::make_shared<Kursgruppe>(QStringLiteral("D"), QStringLiteral("GK"), QString(), QString(),
                                     std::make_shared<Menge>(), 1, std::make_shared<Menge>(), 2);
    // Built exactly like the first group, so both have the same rating and the list must put this
    // later one in front of it, behind the group with -20000.
    const KursgruppePtr dritte = beispiel();
    BlockgruppenListe liste;
    for (const KursgruppePtr& g : {erste, zweite, dritte})
        liste.EinfuegenNachBewertung(g);
    // Inserting a group also stores its rating in the group, which is why it can be read here
    // without a separate call.
    EXPECT_EQ(erste->Bewertung, -60046);
    EXPECT_EQ(zweite->Bewertung, -20000);
    EXPECT_EQ(liste.LiefereKursgruppe(0), zweite);
    EXPECT_EQ(liste.LiefereKursgruppe(1), dritte);
    EXPECT_EQ(liste.LiefereKursgruppe(2), erste);
}

TEST(BlockgruppenListe, CursorSkipsPlacedGroupsAndOnlyMovesForward)
{
    UmgebungGuard u;
    BlockgruppenListe leer;
    // The end is reported as -1, and asking again must keep returning -1 instead of starting over.
    EXPECT_EQ(leer.LiefereNaechsteKursgruppe(), -1);
    EXPECT_EQ(leer.LiefereNaechsteKursgruppe(), -1);

    BlockgruppenListe liste;
    const KursgruppePtr erste = MitKurs(true);
    liste.Anfuegen(erste);
    liste.Anfuegen(MitKurs(false));
    liste.Anfuegen(MitKurs(false));
    // Moves the cursor first, so that Reset has something to undo.
    liste.LiefereNaechsteKursgruppe();
    liste.Reset();
    // Index 0 is skipped because its one course already has the one block it needs. The result is
    // an index into the list, not a count of open groups.
    EXPECT_EQ(liste.LiefereNaechsteKursgruppe(), 1);
    EXPECT_EQ(liste.LiefereNaechsteKursgruppe(), 2);
    EXPECT_EQ(liste.LiefereNaechsteKursgruppe(), -1);
    EXPECT_EQ(liste.LiefereNaechsteKursgruppe(), -1);
    liste.Reset();
    EXPECT_EQ(liste.LiefereNaechsteKursgruppe(), 1) << "Reset starts again at the first open group";

    // Emptying also puts the cursor back to -1, so the list can be refilled without a call to
    // Reset.
    liste.Leeren();
    EXPECT_EQ(liste.MaxKursgruppe(), -1);
    EXPECT_EQ(liste.AktuellePosition(), -1);
    EXPECT_EQ(Text(erste->ZeigeKurs(1)->Bloecke), ",1,") << "emptying the list leaves the groups alone";
}

TEST(BlockgruppenListe, VerschiebenZaehltDasZielNachDemHerausnehmen)
{
    UmgebungGuard u;
    struct Fall
    {
        qint64 von;
        qint64 nach;
        // The target index applies to the list after the group has been taken out. For 0 to 2,
        // ABCD becomes BCD and A goes in at index 2: BCAD. A target past the end, such as 9,
        // appends the group, while a source outside the list leaves the order as it was.
        const char* folge;
    } faelle[] = {{0, 2, "BCAD"}, {3, 1, "ADBC"}, {1, 1, "ABCD"}, {2, 9, "ABDC"}, {5, 0, "ABCD"}, {-1, 0, "ABCD"}};
    for (const Fall& f : faelle) {
        BlockgruppenListe liste;
        for (const char* fach : {"A", "B", "C", "D"}) {
            liste.Anfuegen(std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QString()));
        }
        liste.Verschieben(f.von, f.nach);
        QString folge;
        for (qint64 i = 0; i <= liste.MaxKursgruppe(); ++i)
            folge += liste.LiefereKursgruppe(i)->Fach;
        EXPECT_EQ(folge, QString::fromLatin1(f.folge)) << f.von << ">" << f.nach;
    }
}
