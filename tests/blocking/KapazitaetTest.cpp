/*
 * Checks whether the courses of each group can hold its students. A course's places are its own
 * maximum or, where that is -1, the common upper limit; their sum is compared with the group's
 * number of students. An overfull group marks those of its courses that have their own maximum,
 * and marks the upper limit if one of its courses relies on it. The groups are built small enough
 * to add up the places by hand.
 */
#include "blocking/Kapazitaetspruefung.h"

#include "blocking/Teilblockung.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A group of the subject with students 1 to schueler and one course per
// entry of maxima, each with that own maximum.
void Gruppe(Teilblockung& t, const QString& fach, qint64 schueler, std::initializer_list<qint64> maxima)
{
    QStringList nummern;
    for (qint64 s = 1; s <= schueler; ++s)
        nummern << QString::number(s);
    auto g = std::make_shared<Kursgruppe>(fach, QStringLiteral("GK"), QString(), QString(),
                                          std::make_shared<Menge>(QStringLiteral("3")), 1,
                                          std::make_shared<Menge>(nummern.join(',')), t.Blockzahl);
    for (const qint64 m : maxima) {
        auto kurs = std::make_shared<KursDaten>(1, fach);
        kurs->MaxSchueler = m;
        g->KursAnfuegen(kurs);
    }
    t.Kursgruppenliste->Anfuegen(g);
}

struct Fall
{
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    qint64 schueler;
    std::vector<qint64> maxima;
    // With -1 for no limit, a course still counts 1000 places: 1000 students pass, 1001 do not.
    qint64 obergrenze;
    bool bestanden;
    // One flag per course; a course without its own maximum stays false even in an overfull group,
    // since the upper limit is marked instead.
    std::vector<bool> markiert;
    bool obergrenzeMarkiert;
};

class KapazitaetFaelle : public ::testing::TestWithParam<Fall>
{ };

TEST_P(KapazitaetFaelle, MarksTheOverfullGroupsCoursesAndTheUpperLimit)
{
    const Fall& f = GetParam();
    Teilblockung t(QStringLiteral("T"), 1, 4);
    // The group starts without courses; they are added below with their default maximum so that
    // only the entered values can decide the result.
    Gruppe(t, QStringLiteral("D"), f.schueler, {});
    for (size_t i = 0; i < f.maxima.size(); ++i)
        t.KursgruppeZeigen(0)->KursAnfuegen(std::make_shared<KursDaten>(1, QStringLiteral("D")));
    // The entered values are checked, not the courses' own (all -1 here).
    const auto befund = Kapazitaetspruefung::Pruefen(t, f.obergrenze, f.maxima);
    EXPECT_EQ(befund.Bestanden, f.bestanden);
    EXPECT_EQ(befund.Markiert, f.markiert);
    EXPECT_EQ(befund.ObergrenzeMarkiert, f.obergrenzeMarkiert);
    EXPECT_TRUE(befund.GruppenOhneKurse.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KapazitaetFaelle,
    ::testing::Values(Fall {"dreiKurse87Plaetze", 90, {-1, -1, -1}, 29, false, {false, false, false}, true},
                      Fall {"dreiKurse90Plaetze", 90, {-1, -1, -1}, 30, true, {false, false, false}, false},
                      Fall {"eigeneMaxima20und25", 50, {20, 25}, 29, false, {true, true}, false},
                      Fall {"eigeneMaxima25und25", 50, {25, 25}, 29, true, {false, false}, false},
                      Fall {"maximumNullZaehltNull", 30, {0, -1}, 29, false, {true, false}, true},
                      Fall {"maximumNullReichtOhneSchueler", 0, {0}, 29, true, {false}, false},
                      Fall {"ohneObergrenze1000", 1000, {-1}, -1, true, {false}, false},
                      Fall {"ohneObergrenzeUeber1000", 1001, {-1}, -1, false, {false}, true},
                      Fall {"obergrenzeNull", 1, {-1}, 0, false, {false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kapazitaetspruefung, OnePassMarksEveryOverfullGroupAndNamesGroupsWithoutCourses)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 40, {10, 10});
    Gruppe(t, QStringLiteral("E"), 20, {-1});
    Gruppe(t, QStringLiteral("M"), 5, {});
    Gruppe(t, QStringLiteral("PH"), 40, {25, -1});
    Gruppe(t, QStringLiteral("SP"), 0, {});
    // Beyond the entered rows the courses' own maxima count.
    const auto befund = Kapazitaetspruefung::Pruefen(t, 12, {10, 10, -1});
    EXPECT_FALSE(befund.Bestanden);
    // D has 20 places for 40 students, E 12 for 20. PH, beyond the three entered rows, has 25 + 12
    // = 37 for 40, and only its course with its own maximum is marked.
    EXPECT_EQ(befund.Markiert, (std::vector<bool> {true, true, false, true, false}));
    EXPECT_TRUE(befund.ObergrenzeMarkiert);
    // SP has no courses either but also no students, so it is not named.
    EXPECT_EQ(befund.GruppenOhneKurse, QStringList {QStringLiteral("M GK")});
}

TEST(Kapazitaetspruefung, TheRowsNameEveryCourseInTheFixedOrderWithItsOwnMaximum)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 3, {-1, 12});
    Gruppe(t, QStringLiteral("M"), 3, {});
    Gruppe(t, QStringLiteral("E"), 3, {0});
    const auto zeilen = Kapazitaetspruefung::Kurse(t);
    // M has no courses and so no row; the numbering restarts at 1 in each group, and the maxima -1
    // and 0 stay distinct.
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].Name, QStringLiteral("D GK 1"));
    EXPECT_EQ(zeilen[0].Maximum, -1);
    EXPECT_EQ(zeilen[1].Name, QStringLiteral("D GK 2"));
    EXPECT_EQ(zeilen[1].Maximum, 12);
    EXPECT_EQ(zeilen[2].Name, QStringLiteral("E GK 1"));
    EXPECT_EQ(zeilen[2].Maximum, 0);
}

} // namespace
