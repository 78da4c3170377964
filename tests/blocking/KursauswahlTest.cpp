/*
 * Checks how rows chosen in a course tree are turned into a list of course addresses without
 * duplicates. Bau makes a blocking from nested course counts, T, G and K make rows for the three
 * tree levels, and Text prints the resulting addresses for comparison. Parts and groups are
 * numbered from 0, courses from 1.
 */
#include "blocking/Kursauswahl.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A blocking of part-blockings, each a list of groups given by their course counts.
std::shared_ptr<Blockung> Bau(const std::vector<std::vector<qint64>>& teile)
{
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    // An inner empty list gives a part-blocking without groups, and a count of 0 a group without
    // courses.
    for (const auto& gruppen : teile) {
        auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 2);
        for (qint64 n : gruppen) {
            auto g = std::make_shared<Kursgruppe>();
            g->Fach = QStringLiteral("M");
            g->KursArt = QStringLiteral("GK");
            for (qint64 k = 0; k < n; ++k)
                g->KursAnfuegen(std::make_shared<KursDaten>(2, QStringLiteral("M")));
            t->Kursgruppenliste->Anfuegen(g);
        }
        b->TeilBlockungAnfuegen(t);
    }
    return b;
}

// The first number is the level and decides which of the three indices count; those below the
// row's level are filled with 0.
Kursbaumzeile T(qint64 t) { return {0, {t, 0, 0}}; }
Kursbaumzeile G(qint64 t, qint64 g) { return {1, {t, g, 0}}; }
Kursbaumzeile K(qint64 t, qint64 g, qint64 k) { return {2, {t, g, k}}; }

std::string Text(const std::vector<Kursadresse>& kurse)
{
    // Each address is followed by a space, so the expected texts end in one, and an empty result
    // gives an empty text.
    std::string s;
    for (const Kursadresse& a : kurse)
        s += std::to_string(a.Teil) + "." + std::to_string(a.Gruppe) + "." + std::to_string(a.Kurs) + " ";
    return s;
}
} // namespace

TEST(Kursauswahl, JederKursEinmalInBaumreihenfolge)
{
    UmgebungGuard u;
    // Part-blocking 0: groups of 2 and 1 courses; part-blocking 1: groups of
    // 3, 0 and 2 courses; part-blocking 2 without groups.
    const auto b = Bau({{2, 1}, {3, 0, 2}, {}});
    struct Fall
    {
        const char* was;
        std::vector<Kursbaumzeile> zeilen;
        std::string kurse;
    };
    // A row for a part or group stands for its courses in ascending order, and a course already
    // taken is not repeated: T(0) with G(0, 1) and K(0, 0, 2) still gives three courses. The rows'
    // own order is kept, so K(1, 2, 2) before T(0) puts 1.2.2 first. Indices out of range,
    // negative ones and an unknown level 3 are skipped.
    const std::vector<Fall> faelle {
        {"part-blocking with one of its groups and one course", {T(0), G(0, 1), K(0, 0, 2)}, "0.0.1 0.0.2 0.1.1 "},
        {"group with two of its courses", {G(1, 0), K(1, 0, 1), K(1, 0, 3)}, "1.0.1 1.0.2 1.0.3 "},
        {"courses of two groups", {K(1, 0, 2), K(1, 2, 1)}, "1.0.2 1.2.1 "},
        {"a collapsed part-blocking alone", {T(1)}, "1.0.1 1.0.2 1.0.3 1.2.1 1.2.2 "},
        {"rows in tree order across part-blockings", {K(1, 2, 2), T(0)}, "1.2.2 0.0.1 0.0.2 0.1.1 "},
        {"a part-blocking without groups", {T(2)}, ""},
        {"a group without courses", {G(1, 1)}, ""},
        {"nothing chosen", {}, ""},
        {"the same course row twice", {K(0, 0, 1), K(0, 0, 1)}, "0.0.1 "},
        {"places that no longer resolve", {T(5), G(0, 7), K(0, 0, 9), K(-1, 0, 1), {3, {0, 0, 1}}}, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Text(Kursauswahl::GewaehlteKurse(*b, f.zeilen)), f.kurse) << f.was;

    // With no parts at all, even the first address of each level must be skipped.
    const auto leer = Bau({});
    EXPECT_TRUE(Kursauswahl::GewaehlteKurse(*leer, {T(0), G(0, 0), K(0, 0, 1)}).empty()) << "an empty blocking";
}
