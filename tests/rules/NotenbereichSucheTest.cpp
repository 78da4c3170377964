/*
 * Looks up the grade and the band text for a point total in lists of grade ranges, with totals on,
 * between and outside the bounds. A list is searched from the front, and the first range whose
 * lower bound does not exceed the total wins; the upper bound appears only in the band text. The
 * order in which ranges are appended therefore decides the result, and a table has to be built
 * from the highest range down. Final grades and FHR grades are kept in two separate lists of the
 * same APOGost object.
 */
#include "rules/APOGost.h"
#include "rules/Notenbereich.h"

#include <gtest/gtest.h>

namespace
{
// Converting to std::string gives readable failure output. A null and an empty QString both become
// an empty string, so the checks do not tell them apart.
std::string S(const QString& text)
{
    return text.toStdString();
}

// A descending final-grade table with a gap between 700 and 720, so that a
// total inside the gap falls to the range below it.
APOGost Abiturtabelle()
{
    // The lower bounds fall from 823 to 300, as the search needs. The FHR list has its own two
    // ranges, the last one reaching down to -20 so that negative totals can be looked up.
    APOGost apo;
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,0"), 823, 900));
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,1"), 805, 822));
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,0"), 720, 804));
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,5"), 650, 700));
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("4,0"), 300, 649));
    apo.FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,0"), 800, 900));
    apo.FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("3,2"), -20, 799));
    return apo;
}
} // namespace

TEST(Notenbereiche, EndnoteUndBandAnDenGrenzen)
{
    const APOGost apo = Abiturtabelle();
    struct Fall
    {
        qint64 summe;
        QString note;
        QString band;
    };
    // For 719 the lower bounds 823, 805 and 720 are too high and 650 is the first that fits,
    // giving 2,5 with the text 650 - 700. One more point reaches 720 and gives 2,0, so a lower
    // bound belongs to its own range.
    const Fall faelle[] = {
        {823, QStringLiteral("1,0"), QStringLiteral("823 - 900")},
        {822, QStringLiteral("1,1"), QStringLiteral("805 - 822")},
        // Above the upper bound of the first range: still the first range.
        {901, QStringLiteral("1,0"), QStringLiteral("823 - 900")},
        {32000, QStringLiteral("1,0"), QStringLiteral("823 - 900")},
        // Inside the gap: the range below it, shown with its own bounds.
        {710, QStringLiteral("2,5"), QStringLiteral("650 - 700")},
        {719, QStringLiteral("2,5"), QStringLiteral("650 - 700")},
        {720, QStringLiteral("2,0"), QStringLiteral("720 - 804")},
        {300, QStringLiteral("4,0"), QStringLiteral("300 - 649")},
        // Below every range: no grade, and the lowest bound of the list.
        {299, QString(), QStringLiteral("< 300")},
        {-5, QString(), QStringLiteral("< 300")},
    };
    for (const Fall& f : faelle) {
        // Grade and band are asked for the same total, so the two lookups must settle on the same
        // range.
        EXPECT_EQ(S(apo.LiefereEndnote(f.summe)), S(f.note)) << f.summe;
        EXPECT_EQ(S(apo.LiefereNotenbereich(f.summe)), S(f.band)) << f.summe;
    }
}

TEST(Notenbereiche, FHRNoteMitNegativerGrenze)
{
    const APOGost apo = Abiturtabelle();
    struct Fall
    {
        qint64 summe;
        QString note;
    };
    // 799 misses the bound 800 by one and falls to the second range. -20 still counts as inside,
    // while -21 lies below both ranges and gives an empty text, not the lowest grade.
    const Fall faelle[] = {
        {900, QStringLiteral("1,0")},
        {800, QStringLiteral("1,0")},
        {799, QStringLiteral("3,2")},
        {-20, QStringLiteral("3,2")},
        {-21, QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(S(apo.LiefereFHRNote(f.summe)), S(f.note)) << f.summe;
}

TEST(Notenbereiche, BandtextMitNegativenGrenzen)
{
    APOGost apo;
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("x"), -10, -1));
    // The minus signs of the bounds stay next to the separator, so the range from -10 to -1 reads
    // -10 - -1.
    EXPECT_EQ(S(apo.LiefereNotenbereich(-3)), S(QStringLiteral("-10 - -1")));
    EXPECT_EQ(S(apo.LiefereNotenbereich(-11)), S(QStringLiteral("< -10")));
}

TEST(Notenbereiche, NichtAbsteigendeListeFaengtMitDerErstenNiedrigenGrenze)
{
    APOGost apo;
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("4,0"), 300, 649));
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,0"), 823, 900));
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("5,0"), 100, 299));
    // The search stops at the first entry because 300 is not above 850, so the better range 823 to
    // 900 is not reached. For 299 the bounds 300 and 823 are both too high, and the third entry
    // matches.
    EXPECT_EQ(S(apo.LiefereEndnote(850)), S(QStringLiteral("4,0")));
    EXPECT_EQ(S(apo.LiefereEndnote(299)), S(QStringLiteral("5,0")));
    // The band below every range names the LAST range's lower bound, here
    // not the lowest one of the list.
    EXPECT_EQ(S(apo.LiefereNotenbereich(50)), S(QStringLiteral("< 100")));
    // Appending a range makes it the last one, so the text for the same total of 50 changes from
    // 100 to 400. A total of 150 would still find the range starting at 100.
    apo.NotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("3,0"), 400, 500));
    EXPECT_EQ(S(apo.LiefereNotenbereich(50)), S(QStringLiteral("< 400")));
}

TEST(Notenbereiche, LeereListenGebenLeereTexte)
{
    const APOGost apo;
    for (qint64 summe : {-100, 0, 300, 900}) {
        EXPECT_EQ(S(apo.LiefereEndnote(summe)), S(QString())) << summe;
        EXPECT_EQ(S(apo.LiefereFHRNote(summe)), S(QString())) << summe;
        // Without a range there is no bound to show.
        EXPECT_EQ(S(apo.LiefereNotenbereich(summe)), S(QString())) << summe;
    }
    // The Max methods return the last valid position, not a count, so -1 stands for an empty list
    // and a loop up to and including it runs zero times.
    EXPECT_EQ(apo.NotenbereichMax(), -1);
    EXPECT_EQ(apo.FHRNotenbereichMax(), -1);
}

TEST(Notenbereiche, PositionenZaehlenVonNull)
{
    const APOGost apo = Abiturtabelle();
    // Five ranges give 4 as the last position. A position outside the list returns nullptr instead
    // of throwing, so a caller has to test the pointer before using it.
    EXPECT_EQ(apo.NotenbereichMax(), 4);
    EXPECT_EQ(apo.NotenbereichZeigen(0)->Note, QStringLiteral("1,0"));
    EXPECT_EQ(apo.NotenbereichZeigen(4)->Note, QStringLiteral("4,0"));
    EXPECT_EQ(apo.NotenbereichZeigen(5), nullptr);
    EXPECT_EQ(apo.NotenbereichZeigen(-1), nullptr);
    EXPECT_EQ(apo.FHRNotenbereichMax(), 1);
    EXPECT_EQ(apo.FHRNotenbereichZeigen(1)->Note, QStringLiteral("3,2"));
    EXPECT_EQ(apo.FHRNotenbereichZeigen(2), nullptr);
}
