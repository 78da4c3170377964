/*
 * Checks the grade lookups of an APODatei: grade systems by position and by half-year, then the
 * static conversions between grades and words. The lookups need a file with half-years and grade
 * systems, which NotenFixtur supplies, while the conversions work on the text alone. Whatever
 * cannot be resolved gives null or an empty text, so callers have to expect both.
 */
#include "NotenFixtur.h"

#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"

#include <gtest/gtest.h>

TEST(APODateiNoten, NotensystemeNachPosition)
{
    const auto datei = NotenFixtur::Standard();
    // The last valid position, not the count: 1 for two systems and -1 for none.
    EXPECT_EQ(datei->NotensystemMax(), 1);
    EXPECT_EQ(datei->NotensystemZeigen(0)->ID, 1);
    EXPECT_EQ(datei->NotensystemZeigen(1)->ID, 2);
    EXPECT_EQ(datei->NotensystemZeigen(-1), nullptr);
    EXPECT_EQ(datei->NotensystemZeigen(2), nullptr);
    EXPECT_EQ(APODatei().NotensystemMax(), -1);
}

TEST(APODateiNoten, NotensystemVonHalbjahrBisZumAbiturEintrag)
{
    auto datei = NotenFixtur::Standard();
    // Adds a half-year without a grade system at index 8. A null result can thus come from an
    // existing entry, as with 8, or from an index outside the list, as with 9 and -1.
    NotenFixtur::HalbjahrAnfuegen(*datei, nullptr, 8);
    EXPECT_EQ(datei->NotensystemVonHalbjahr(0)->ID, 1);
    EXPECT_EQ(datei->NotensystemVonHalbjahr(1)->ID, 2);
    // The Abitur entry after the last course half-year has its grade system too.
    EXPECT_EQ(datei->NotensystemVonHalbjahr(7)->ID, 2);
    // A half-year whose number named no grade system has none.
    EXPECT_EQ(datei->NotensystemVonHalbjahr(8), nullptr);
    EXPECT_EQ(datei->NotensystemVonHalbjahr(9), nullptr);
    EXPECT_EQ(datei->NotensystemVonHalbjahr(-1), nullptr);
    EXPECT_EQ(APODatei().NotensystemVonHalbjahr(0), nullptr);
}

TEST(APODateiNoten, KopfnotenInBeideRichtungen)
{
    struct Fall
    {
        QString wort;
        QString zahl;
    };
    const Fall faelle[] = {
        {QStringLiteral("sehr gut"), QStringLiteral("1")},
        {QStringLiteral("gut"), QStringLiteral("2")},
        {QStringLiteral("befriedigend"), QStringLiteral("3")},
        {QStringLiteral("unbefriedigend"), QStringLiteral("4")},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(APODatei::KopfnoteInZahl(f.wort).toStdString(), f.zahl.toStdString()) << f.wort.toStdString();
        // Words are recognised in any case, but the way back always gives them in lower case.
        EXPECT_EQ(APODatei::KopfnoteInZahl(f.wort.toUpper()), f.zahl) << f.wort.toStdString();
        EXPECT_EQ(APODatei::KopfZahlInNote(f.zahl).toStdString(), f.wort.toStdString()) << f.zahl.toStdString();
    }
    // The match is otherwise exact: a blank before "1" or after "gut" already gives an empty text,
    // as do unknown and empty inputs.
    for (const QString& fremd : {QStringLiteral("5"), QStringLiteral("0"), QString(), QStringLiteral(" 1")})
        EXPECT_EQ(APODatei::KopfZahlInNote(fremd).toStdString(), "") << fremd.toStdString();
    for (const QString& fremd : {QStringLiteral("mangelhaft"), QStringLiteral("gut "), QString()})
        EXPECT_EQ(APODatei::KopfnoteInZahl(fremd).toStdString(), "") << fremd.toStdString();
}

// The whole-number word follows the first character and exists just for 1 to 4; the tenths word
// follows the last character. So "23" gives the same as "2,3", and "6" has no first word but
// "sechs" as the second. "2," ends in a comma and has no tenths, and "5,1" and "0,4" have tenths
// only.
TEST(APODateiNoten, NotenInWorten)
{
    struct Fall
    {
        QString note;
        QString ganz;
        QString zehntel;
    };
    const Fall faelle[] = {
        {QStringLiteral("2,3"), QStringLiteral("zwei"), QStringLiteral("drei")},
        {QStringLiteral("23"), QStringLiteral("zwei"), QStringLiteral("drei")},
        {QStringLiteral("1,0"), QStringLiteral("eins"), QStringLiteral("null")},
        {QStringLiteral("4,5"), QStringLiteral("vier"), QStringLiteral("fünf")},
        {QStringLiteral("3,6"), QStringLiteral("drei"), QStringLiteral("sechs")},
        {QStringLiteral("1,7"), QStringLiteral("eins"), QStringLiteral("sieben")},
        {QStringLiteral("1,8"), QStringLiteral("eins"), QStringLiteral("acht")},
        {QStringLiteral("1,9"), QStringLiteral("eins"), QStringLiteral("neun")},
        {QStringLiteral("5,1"), QString(), QStringLiteral("eins")},
        {QStringLiteral("6"), QString(), QStringLiteral("sechs")},
        {QStringLiteral("0,4"), QString(), QStringLiteral("vier")},
        {QStringLiteral("2,"), QStringLiteral("zwei"), QString()},
        {QStringLiteral("ä"), QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Fall& f : faelle) {
        const QString ganz = APODatei::WortNote(f.note);
        const QString zehntel = APODatei::WortZehntel(f.note);
        EXPECT_EQ(ganz, f.ganz) << f.note.toStdString() << ": " << ganz.toStdString();
        EXPECT_EQ(zehntel, f.zehntel) << f.note.toStdString() << ": " << zehntel.toStdString();
    }
}
