/*
 * Checks the codes that Inhaltscodes forms from category, entry and choice, the selector rows that
 * offer this choice, and the grouping of check lists for display. The selector tests tie the
 * constants to the category contents in FormularBausteine, so both sides have to be changed
 * together.
 */
#include "placeholders/FormularBausteine.h"
#include "placeholders/Inhaltscodes.h"

#include <gtest/gtest.h>

using namespace Inhaltscodes;

TEST(Inhaltscodes, CodesMitZusatz)
{
    // The three numbers of the choice are half-year, Abitur subject and FHR half-year.
    struct Fall
    {
        qint64 rubrik;
        qint64 nummer;
        const char* name;
        Wahl wahl;
        const char* code;
    };
    // The category decides which number is used: {0, 2, 0} gives "-A2" in category 9, and {0, 1,
    // 1} gives "-5" in category 24, as 4 + 1. Entries without a suffix ignore the choice, as
    // "Name" does with {4, 3, 2}. An empty choice still yields the valid "-4".
    const Fall faelle[] = {
        {9, 24, "schriftliche Note", {0, 2, 0}, "<schriftliche Note-A2>"},
        {9, 89, "Besondere Lernleistung", {0, 2, 0}, "<Besondere Lernleistung>"},
        {16, 11, "Summe Fehlstd", {0, 1, 0}, "<Summe Fehlstd-0>"},
        {16, 11, "Summe Fehlstd", {3, 1, 0}, "<Summe Fehlstd-3>"},
        {16, 98, "ManuellWahl Fehlstd", {3, 1, 0}, "<ManuellWahl Fehlstd>"},
        {25, 65, "Zeugnisnote", {5, 1, 0}, "<Zeugnisnote-5>"},
        {24, 91, "FHRNote", {}, "<FHRNote-4>"},
        {24, 91, "FHRNote", {0, 1, 1}, "<FHRNote-5>"},
        {27, 18, "Note", {2, 1, 0}, "<Note-2>"},
        {27, 15, "Fach", {2, 1, 0}, "<Fach>"},
        {30, 1, "Name", {4, 3, 2}, "<Name>"},
        {32, 0, "Sprache", {}, "<S:Sprache>"},
        {6, 0, "Brief", {}, "<T:Brief>"},
        {7, 0, "Schule", {}, "<G:Schule>"},
        {8, 3, "A/x", {}, "<P:A/x>"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Code(f.rubrik, f.nummer, QString::fromUtf8(f.name), f.wahl), QString::fromUtf8(f.code))
            << f.rubrik << " " << f.nummer;
}

TEST(Inhaltscodes, SelektorzeilenStehenInIhrenRubriken)
{
    // 998 in 16, 25, 27; 997 in 9; 996 in 24.
    const std::pair<qint64, const char*> faelle[] = {{16, "998"}, {25, "998"}, {27, "998"}, {9, "997"}, {24, "996"}};
    for (const auto& [rubrik, code] : faelle)
        EXPECT_TRUE(FormularBausteine::RubrikInhalte(rubrik).contains(QLatin1String(code))) << rubrik;
    // The cell counts match the possible suffixes: 4 to 6, A1 to A4 and 0 to 6. A number that is
    // no selector has no cells.
    EXPECT_EQ(Zellenzahl(FHRWahl), 3);
    EXPECT_EQ(Zellenzahl(AbiFachWahl), 4);
    EXPECT_EQ(Zellenzahl(Semesterwahl), 7);
    EXPECT_EQ(Zellenzahl(42), 0);
}

TEST(Inhaltscodes, PrueflistenGruppiert)
{
    // The part before the first slash names the group, compared without regard to case, and the
    // first spelling is kept. Of "a/y/z" just "y" remains as the name.
    const QList<Pruefzeile> z =
        Prueflistenzeilen({{QStringLiteral("A/x"), 3}, {QStringLiteral("a/y/z"), 5}, {QStringLiteral("B"), 7}});
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Text, "A");
    // A group row has no number of its own and carries 0; Ids and Namen run in parallel, so 3
    // belongs to "x" and 5 to "y".
    EXPECT_EQ(z[0].Id, 0);
    EXPECT_EQ(z[0].Ids, QList<qint64>({3, 5}));
    EXPECT_EQ(z[0].Namen, QStringList({"x", "y"}));
    EXPECT_EQ(z[1].Text, "B");
    EXPECT_EQ(z[1].Id, 7);
    // A group interrupted by a plain list starts a new group row.
    const QList<Pruefzeile> u =
        Prueflistenzeilen({{QStringLiteral("A/x"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("A/y"), 3}});
    // Two rows are expected here, not three: the first one holds both 1 and 3, although B stands
    // between them in the input.
    ASSERT_EQ(u.size(), 2);
    EXPECT_EQ(u[0].Ids, QList<qint64>({1, 3}));
}
