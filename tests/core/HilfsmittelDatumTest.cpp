/*
 * Checks date and time helpers with tables of cases: dates written as stored text, ISO text and
 * calendar text, the same texts read back, weekdays, calendar weeks, and clock times handled as
 * plain "HH:MM" strings. Expected dates are held as QDate, where an invalid QDate stands for "no
 * date"; the values passed to the helpers are QDateTime at the start of the local day, mostly
 * built by Tag. The readers answer unusable text with a null QDateTime, while the formatters and
 * the week functions throw on one, so a caller has to check between the two. The tests share no
 * state and can run in any order.
 */
#include "core/HilfsmittelDatum.h"

#include <QDate>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Hilfsmittel;

namespace
{
// Gives the first moment of the day in local time. The day is passed on unchecked, so one that
// does not exist yields an invalid value.
QDateTime Tag(int jahr, int monat, int tag)
{
    return QDate(jahr, monat, tag).startOfDay();
}

// Printable form of a read date for failure messages.
std::string Zeige(const QDateTime& d)
{
    // A null value gets words of its own because the text of an invalid date is empty, and a
    // failure message would then end in nothing.
    return d.isNull() ? std::string("kein Datum") : d.date().toString(Qt::ISODate).toStdString();
}
}

TEST(HilfsmittelDatum, ZweistelligeZahlen)
{
    // Padding reaches up to two digits and cuts nothing off: 9 gives "09", 1234 stays "1234". A
    // negative number gives two dashes whatever its size, which is where the dashes in the results
    // of NeueEndzeit come from.
    const struct
    {
        qint64 n;
        const char* text;
    } faelle[] = {{-1, "--"}, {-100, "--"}, {0, "00"}, {9, "09"}, {10, "10"}, {59, "59"}, {100, "100"}, {1234, "1234"}};
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlAlsZweistelligerString(f.n), QString::fromLatin1(f.text)) << "n = " << f.n;
}

TEST(HilfsmittelDatum, DatumAlsGespeicherterIsoUndKalendertext)
{
    // Day and month are padded to two digits, the year is not: 805 gives "805-01-07", and its
    // calendar text has seven characters instead of eight. The time of day leaves no trace, as the
    // case at 23:59:59 shows.
    const struct
    {
        QDateTime datum;
        const char* gespeichert;
        const char* iso;
        const char* ics;
    } faelle[] = {
        {Tag(2023, 3, 5), "05.03.2023", "2023-03-05", "20230305"},
        {Tag(2023, 12, 1), "01.12.2023", "2023-12-01", "20231201"},
        {Tag(805, 1, 7), "07.01.805", "805-01-07", "8050107"},
        {Tag(2024, 2, 29), "29.02.2024", "2024-02-29", "20240229"},
        {QDateTime(QDate(2023, 3, 5), QTime(23, 59, 59)), "05.03.2023", "2023-03-05", "20230305"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ErzeugeStringAusDateTime(f.datum), QString::fromLatin1(f.gespeichert)) << Zeige(f.datum);
        EXPECT_EQ(ErzeugeISOStringAusDateTime(f.datum), QString::fromLatin1(f.iso)) << Zeige(f.datum);
        EXPECT_EQ(ErzeugeICSStringAusDateTime(f.datum), QString::fromLatin1(f.ics)) << Zeige(f.datum);
    }
}

TEST(HilfsmittelDatum, GespeicherterDatumstextWirdGelesen)
{
    // Marks the texts that must give no date; the loop recognises them by isValid().
    const QDate kein;
    // Each part counts by its leading number, so "5x" is day 5, and a fourth part is ignored. No
    // century is added: "5.3.23" is the year 23. Days the calendar lacks are refused instead of
    // rolled over, so 31.02. does not become 3 March, and a year too large for an integer gives no
    // date either.
    const struct
    {
        const char* text;
        QDate erwartet;
    } faelle[] = {
        {"5.3.2023", QDate(2023, 3, 5)},
        {"05.03.2023", QDate(2023, 3, 5)},
        {"5.3.2023.7", QDate(2023, 3, 5)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"29.02.2000", QDate(2000, 2, 29)},
        {"5.3.23", QDate(23, 3, 5)},
        {"1.1.1", QDate(1, 1, 1)},
        {" 5. 3. 2023", QDate(2023, 3, 5)},
        {"5x.3.2023", QDate(2023, 3, 5)},
        {"31.02.2023", kein},
        {"29.02.2023", kein},
        {"29.02.1900", kein},
        {"5.13.2023", kein},
        {"0.3.2023", kein},
        {"5.0.2023", kein},
        {"5.3.0", kein},
        {"5.3.", kein},
        {"5.3", kein},
        {"", kein},
        {"a.b.c", kein},
        {"x5.3.2023", kein},
        {"-5.3.2023", kein},
        {"5.3.99999999999999999999", kein},
    };
    for (const auto& f : faelle) {
        const QDateTime d = ErzeugeDateTimeAusString(QString::fromLatin1(f.text));
        if (!f.erwartet.isValid()) {
            EXPECT_TRUE(d.isNull()) << '"' << f.text << "\" gab " << Zeige(d);
            continue;
        }
        // An assertion that ends the test, since the date and time of an invalid value would only
        // add misleading failures below.
        ASSERT_TRUE(d.isValid()) << '"' << f.text << "\" gab kein Datum";
        EXPECT_EQ(d.date(), f.erwartet) << '"' << f.text << "\" gab " << Zeige(d);
        EXPECT_EQ(d.time(), QTime(0, 0)) << f.text;
        EXPECT_EQ(d.timeSpec(), Qt::LocalTime) << f.text;
    }
}

TEST(HilfsmittelDatum, DatumstextWirdNormalisiertUndVor1900Verworfen)
{
    // Narrower than ErzeugeDateTimeAusString: "5.3.23" is readable there as the year 23 but comes
    // back empty here, because it lies before 1900. The border runs between 31.12.1899 and
    // 1.1.1900.
    const struct
    {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"5.3.2023", "05.03.2023"},
        {"05.03.2023", "05.03.2023"},
        {"1.1.1900", "01.01.1900"},
        {"5.3.23", ""},
        {"1.1.1899", ""},
        {"31.12.1899", ""},
        {"31.02.2023", ""},
        {"", ""},
        {"heute", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ErzeugeDatumStringAusString(QString::fromLatin1(f.text)), QString::fromLatin1(f.erwartet))
            << '"' << f.text << '"';
}

TEST(HilfsmittelDatum, IsoDatumWirdGelesen)
{
    const QDate kein;
    // The parts need no padding, but all three must be there. A time after the day is accepted and
    // does not move the date, even when it ends in Z for UTC.
    const struct
    {
        const char* text;
        QDate erwartet;
    } faelle[] = {
        {"2023-03-05", QDate(2023, 3, 5)},
        {"2023-3-5", QDate(2023, 3, 5)},
        {"2023-03-05T12:00:00Z", QDate(2023, 3, 5)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"2023-02-29", kein},
        {"2023-13-01", kein},
        {"2023-03", kein},
        {"05.03.2023", kein},
        {"", kein},
    };
    for (const auto& f : faelle) {
        const QDateTime d = ErzeugeDateTimeAusISOString(QString::fromLatin1(f.text));
        if (!f.erwartet.isValid())
            EXPECT_TRUE(d.isNull()) << '"' << f.text << "\" gab " << Zeige(d);
        else
            EXPECT_EQ(d.date(), f.erwartet) << '"' << f.text << "\" gab " << Zeige(d);
    }
}

TEST(HilfsmittelDatum, IsoZeitMittagsUndZurueckKopiertDieTeile)
{
    // The parts change places as text, without being read as numbers: "5.3.2023" becomes
    // "2023-3-5" without padding, and the time is the fixed text T12:00:00Z. On the way back the
    // time may be missing.
    EXPECT_EQ(ErzeugeISOTimeAusString(QStringLiteral("05.03.2023")), QStringLiteral("2023-03-05T12:00:00Z"));
    EXPECT_EQ(ErzeugeISOTimeAusString(QStringLiteral("5.3.2023")), QStringLiteral("2023-3-5T12:00:00Z"));
    EXPECT_EQ(ErzeugeStringAusISOTime(QStringLiteral("2023-03-05T12:00:00Z")), QStringLiteral("05.03.2023"));
    EXPECT_EQ(ErzeugeStringAusISOTime(QStringLiteral("2023-03-05")), QStringLiteral("05.03.2023"));
    EXPECT_EQ(ErzeugeStringAusISOTime(ErzeugeISOTimeAusString(QStringLiteral("05.03.2023"))),
              QStringLiteral("05.03.2023"));
}

TEST(HilfsmittelDatum, Wochentagsnamen)
{
    // The numbering runs from 1 for Sunday to 7 for Saturday, unlike QDate::dayOfWeek(), where
    // Monday is 1 and Sunday 7. Numbers outside it give empty names instead of an error.
    const struct
    {
        int nummer;
        const char* lang;
        const char* kurz;
    } faelle[] = {
        {0, "", ""},           {1, "Sonntag", "SO"},  {2, "Montag", "MO"},
        {3, "Dienstag", "DI"}, {4, "Mittwoch", "MI"}, {5, "Donnerstag", "DO"},
        {6, "Freitag", "FR"},  {7, "Samstag", "SA"},  {8, "", ""},
        {-1, "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(WochentagLang(f.nummer), QString::fromLatin1(f.lang)) << "Nummer " << f.nummer;
        EXPECT_EQ(WochentagKurz(f.nummer), QString::fromLatin1(f.kurz)) << "Nummer " << f.nummer;
    }
}

TEST(HilfsmittelDatum, WochentageZaehlenAbSonntag)
{
    // 5 March 2023 was a Sunday.
    for (int i = 0; i < 7; ++i) {
        // Runs from 5 to 11 March, one whole week, so each of the seven numbers is met once.
        const QDateTime d = Tag(2023, 3, 5 + i);
        EXPECT_EQ(Wochentag(d), 1 + i) << Zeige(d);
    }
    // Joins the two functions: 1 January 2024 was a Monday, Wochentag gives 2, and name number 2
    // is "Montag".
    EXPECT_EQ(WochentagLang(Wochentag(Tag(2024, 1, 1))), QStringLiteral("Montag"));
}

// A year has 53 weeks if it starts on a Thursday, like 2026, or is a leap year starting on a
// Wednesday, like 2020; the other years have 52.
TEST(HilfsmittelDatum, KalenderwocheDerJahreswechsel)
{
    // The calendar week of ISO 8601: the days around New Year belong to the
    // week of their Thursday, in the old year or the new.
    const struct
    {
        QDate datum;
        int woche;
    } faelle[] = {
        {QDate(2024, 1, 1), 1}, // a Monday
        {QDate(2024, 1, 7), 1}, // a Sunday ends its week
        {QDate(2024, 1, 8), 2},    {QDate(2024, 12, 29), 52},
        {QDate(2024, 12, 30), 1},                           // Monday of the week of 2 January 2025
        {QDate(2024, 12, 31), 1},  {QDate(2021, 1, 1), 53}, // a Friday, in the last week of 2020
        {QDate(2021, 1, 3), 53},   {QDate(2021, 1, 4), 1},
        {QDate(2020, 12, 28), 53}, {QDate(2020, 12, 31), 53},
        {QDate(2022, 1, 1), 52},   {QDate(2022, 1, 2), 52},
        {QDate(2022, 1, 3), 1},    {QDate(2023, 1, 1), 52}, // a Sunday
        {QDate(2023, 1, 2), 1},    {QDate(2025, 12, 28), 52},
        {QDate(2025, 12, 29), 1},  {QDate(2026, 1, 1), 1},
        {QDate(2026, 12, 31), 53}, {QDate(2027, 1, 3), 53},
        {QDate(2027, 1, 4), 1},    {QDate(2027, 1, 12), 2}, // a Tuesday
        {QDate(2000, 12, 31), 52}, {QDate(2023, 6, 15), 24},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Kalenderwoche(f.datum.startOfDay()), f.woche) << f.datum.toString(Qt::ISODate).toStdString();
}

TEST(HilfsmittelDatum, KalenderwocheIstDieWocheIhresDonnerstags)
{
    // Every day of two centuries: the week's Thursday decides the year, and
    // the week's number counts the Thursdays of that year up to it.
    for (QDate d(1900, 1, 1); d.year() <= 2100; d = d.addDays(1)) {
        // A zone that skipped a whole day (a change of the date line) has no date value for it.
        const QDateTime wert = d.startOfDay();
        if (!wert.isValid())
            continue;
        // Qt counts Monday as 1 and Sunday as 7, so the shift runs from +3 to -3 days. Friday 1
        // January 2021 goes back one day to 31 December 2020, day 366 of its year: 1 + 365 / 7 =
        // 53.
        const QDate donnerstag = d.addDays(4 - d.dayOfWeek());
        // Stops at the first wrong day; a mistake in the rule would otherwise print thousands of
        // failures.
        ASSERT_EQ(Kalenderwoche(wert), 1 + (donnerstag.dayOfYear() - 1) / 7) << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(HilfsmittelDatum, FehlendesDatumIstEinFehlerDesAufrufers)
{
    // A default QDateTime is null, the same value the readers return for unusable text.
    const QDateTime kein;
    EXPECT_THROW(ErzeugeStringAusDateTime(kein), std::invalid_argument);
    EXPECT_THROW(ErzeugeISOStringAusDateTime(kein), std::invalid_argument);
    EXPECT_THROW(ErzeugeICSStringAusDateTime(kein), std::invalid_argument);
    EXPECT_THROW(Wochentag(kein), std::invalid_argument);
    EXPECT_THROW(Kalenderwoche(kein), std::invalid_argument);
}

TEST(HilfsmittelDatum, MinutenDifferenzOhneUmbruchUmMitternacht)
{
    // The result is a minus b in minutes, with hours past 24 counted on: 24:15 is 1455, less 1410
    // for 23:30 gives 45. From 08:00 to 23:00 it is 480 - 1380 = -900, not a step over midnight.
    // An empty time gives 0, the same as two equal times.
    const struct
    {
        const char* a;
        const char* b;
        qint64 minuten;
    } faelle[] = {
        {"09:30", "08:15", 75}, {"08:15", "09:30", -75}, {"08:00", "23:00", -900}, {"24:15", "23:30", 45},
        {"08:15", "08:15", 0},  {"", "08:15", 0},        {"08:15", "", 0},         {"", "", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(MinutenDifferenz(QString::fromLatin1(f.a), QString::fromLatin1(f.b)), f.minuten)
            << '"' << f.a << "\" - \"" << f.b << '"';
}

TEST(HilfsmittelDatum, NeueEndzeitOhneUmbruchUmMitternacht)
{
    // 23:50 is minute 1430; 20 more make 1450, which is 24 * 60 + 10 and so "24:10". Before
    // midnight the parts turn negative and show as dashes: -20 minutes split into hour 0 and
    // minute -20, "00:--", and -90 into -1 and -30, "--:--".
    const struct
    {
        const char* beginn;
        qint64 minuten;
        const char* ende;
    } faelle[] = {
        {"08:15", 90, "09:45"},  {"08:00", 90, "09:30"},  {"23:50", 20, "24:10"}, {"23:30", 45, "24:15"},
        {"08:05", 0, "08:05"},   {"8:5", 0, "08:05"},     {"", 90, ""},           {"09:00", -30, "08:30"},
        {"00:10", -30, "00:--"}, {"00:00", -90, "--:--"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NeueEndzeit(QString::fromLatin1(f.beginn), f.minuten), QString::fromLatin1(f.ende))
            << '"' << f.beginn << "\" + " << f.minuten;
}

TEST(HilfsmittelDatum, ZeitKorrektNurGenauHhMm)
{
    // 24:00 is the latest time accepted; 24:01 is refused, although NeueEndzeit can return times
    // beyond 24:00.
    for (const char* gut : {"00:00", "07:45", "23:59", "24:00"})
        EXPECT_TRUE(Hilfsmittel::ZeitKorrekt(QString::fromLatin1(gut))) << gut;
    // Length alone does not decide: "+7:45" and "07:4a" have the right five characters, and a
    // lenient number parser might take the "+7".
    for (const char* schlecht : {"", "24:01", "07:60", "7:45", "07-45", "07.45", "0745", "07:4a", "+7:45", "07:45 "})
        EXPECT_FALSE(Hilfsmittel::ZeitKorrekt(QString::fromLatin1(schlecht))) << schlecht;
}
