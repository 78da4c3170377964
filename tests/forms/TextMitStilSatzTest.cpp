/*
 * Checks how styled text is read from and written to its binary record formats. AlterSatz and
 * AlterRun build records in the layout of versions 1 to 7, the version 9 test writes its own
 * layout, and version 13 is covered by reading back what Speichern wrote. A Datenstrom made from a
 * pointer fills that array, while one made from an array value reads it. The version is not part
 * of the record, so a reading test passes it to the constructor, and read errors are then looked
 * up in the stream.
 */
#include "core/Datenstrom.h"
#include "forms/TextMitStil.h"

#include <gtest/gtest.h>

namespace
{
// One run of an old record (versions 1 to 7) as the old program wrote it.
void AlterRun(Datenstrom& strom, const QByteArray& bytes, bool fett, QColor farbe)
{
    strom.SchreibeBool(fett);
    strom.SchreibeBool(false);
    strom.SchreibeBool(true);
    strom.SchreibeInt16(farbe.red());
    strom.SchreibeInt16(farbe.green());
    strom.SchreibeInt16(farbe.blue());
    // Counts bytes, not characters: the run for Gün has 3 bytes in version 5 but 4 in version 6.
    strom.SchreibeInt16(bytes.size());
    strom.SchreibeBytes(bytes);
}

// Alignment, size and font stand once before the runs and hold for all of them, whereas version 9
// stores size and font in each run.
QByteArray AlterSatz(qint64 ausrichtung, const QList<QByteArray>& runs)
{
    QByteArray daten;
    Datenstrom strom(&daten);
    strom.SchreibeInt16(ausrichtung);
    strom.SchreibeInt16(11);
    strom.SchreibePString(QStringLiteral("Arial"));
    // Stores the highest run index instead of the count: two runs give 1 and an empty list gives
    // -1, the same value MaxRun reports.
    strom.SchreibeInt16(runs.size() - 1);
    for (const QByteArray& run : runs)
        AlterRun(strom, run, true, QColor(10, 20, 30));
    return daten;
}
} // namespace

TEST(TextMitStilSatz, AlteRunsWerdenNachIhrerVersionDekodiert)
{
    struct Fall
    {
        qint64 Version;
        QByteArray Bytes;
        const char* Text;
    };
    // Versions 5 and 6 are the two sides of the change to UTF-8: ü is the single byte FC before it
    // and the pair C3 BC after it.
    const Fall faelle[] = {
        {1, "G\xfcn", "Gün"},
        {5, "G\xfcn", "Gün"},
        {6, "G\xc3\xbcn", "Gün"},
        {7, "G\xc3\xbcn", "Gün"},
        // Old placeholders are rewritten up to version 5 only.
        {5, "<Note-2>", "<Note-A2>"},
        {6, "<Note-2>", "<Note-2>"},
    };
    for (const Fall& f : faelle) {
        Datenstrom strom(AlterSatz(2, {f.Bytes}));
        const TextMitStil text(f.Version, strom);
        ASSERT_TRUE(strom.Ok()) << f.Version;
        ASSERT_EQ(text.MaxRun(), 0);
        EXPECT_EQ(text.ZeigeRun(0),
                  (Stilrun {QString::fromUtf8(f.Text), "Arial", 11, true, false, true, QColor(10, 20, 30)}))
            << f.Version;
        EXPECT_EQ(text.ZeigeRun(0).Text.toUtf8(), QByteArray(f.Text));
    }
}

TEST(TextMitStilSatz, AlteAusrichtungGiltFuerJedenAbsatz)
{
    const std::pair<qint64, Absatzausrichtung> faelle[] = {
        {1, Absatzausrichtung::Links},    {2, Absatzausrichtung::Zentriert}, {3, Absatzausrichtung::Rechts},
        {0, Absatzausrichtung::Standard}, {4, Absatzausrichtung::Standard},
    };
    for (const auto& [code, ausrichtung] : faelle) {
        // The runs join to three paragraphs a, b and c. One break lies inside the first run and
        // the other opens the second, so paragraphs do not follow run borders.
        Datenstrom strom(AlterSatz(code, {"a\nb", "\nc"}));
        const TextMitStil text(3, strom);
        ASSERT_EQ(text.AnzahlAbsaetze(), 3);
        for (qint64 i = 0; i < 3; ++i)
            EXPECT_EQ(text.ZeigeAusrichtung(i), ausrichtung) << code;
    }
    // No runs: the single empty paragraph still gets the alignment.
    Datenstrom leer(AlterSatz(2, {}));
    const TextMitStil text(4, leer);
    EXPECT_EQ(text.MaxRun(), -1);
    EXPECT_EQ(text.ZeigeAusrichtung(0), Absatzausrichtung::Zentriert);
}

TEST(TextMitStilSatz, Version9BehaeltSchriftUndGroesseJedesRuns)
{
    QByteArray daten;
    Datenstrom schreiber(&daten);
    // Here the record starts with the highest run index, 1 for two runs. It holds no alignment, so
    // both paragraphs are expected to be Standard.
    schreiber.SchreibeInt16(1);
    // The literal is split before the e because a hex escape swallows every hex digit after it, so
    // 9f and e would become one escape.
    const std::tuple<const char*, qint64, const char*> runs[] = {{"Arial", 9,
                                                                  "Gr\xc3\xbc\xc3\x9f"
                                                                  "e\n"},
                                                                 {"Times", 20, "Titel"}};
    for (const auto& [schrift, groesse, text] : runs) {
        schreiber.SchreibeBool(false);
        schreiber.SchreibeBool(true);
        schreiber.SchreibeBool(false);
        for (int anteil : {0, 0, 255})
            schreiber.SchreibeInt16(anteil);
        schreiber.SchreibeInt16(groesse);
        schreiber.SchreibePString(QString::fromLatin1(schrift));
        schreiber.SchreibeInt16(static_cast<qint64>(qstrlen(text)));
        schreiber.SchreibeBytes(QByteArray(text));
    }
    Datenstrom strom(daten);
    const TextMitStil text(9, strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(text.MaxRun(), 1);
    EXPECT_EQ(text.ZeigeRun(0), (Stilrun {QStringLiteral("Grüße\n"), "Arial", 9, false, true, false, Qt::blue}));
    EXPECT_EQ(text.ZeigeRun(1), (Stilrun {QStringLiteral("Titel"), "Times", 20, false, true, false, Qt::blue}));
    EXPECT_EQ(text.ZeigeAusrichtung(0), Absatzausrichtung::Standard);
    EXPECT_EQ(text.ZeigeAusrichtung(1), Absatzausrichtung::Standard);
}

TEST(TextMitStilSatz, GeschriebenerSatzLiestSichAlsVersion13Zurueck)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("Schöne Grüße\n"), QStringLiteral("Arial"), 12, true, false, false, Qt::red);
    text.TextAnfuegen(QStringLiteral("<Name> 100 €"), QStringLiteral("Verdana"), 9, false, true, true, Qt::black);
    text.SetzeAusrichtung(1, Absatzausrichtung::Rechts);
    QByteArray daten;
    Datenstrom schreiber(&daten);
    ASSERT_TRUE(text.Speichern(schreiber));
    daten += "weiter"; // the next record of the file stays unread
    Datenstrom strom(daten);
    const TextMitStil gelesen(13, strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(gelesen.MaxRun(), 1);
    EXPECT_EQ(gelesen.ZeigeRun(0), text.ZeigeRun(0));
    EXPECT_EQ(gelesen.ZeigeRun(1), text.ZeigeRun(1));
    EXPECT_EQ(gelesen.ZeigeAusrichtung(0), Absatzausrichtung::Standard);
    EXPECT_EQ(gelesen.ZeigeAusrichtung(1), Absatzausrichtung::Rechts);
    // Passes only if the reader stopped exactly at the end of its own record.
    EXPECT_EQ(strom.LeseBytes(6), QByteArray("weiter"));
}

TEST(TextMitStilSatz, ZuLangesRtfWirdAbgelehntStattUebergelaufen)
{
    TextMitStil text;
    // The length field is a signed 16-bit number, so it ends at 32767. RTF usually writes ü as a
    // four-byte escape, which turns 20000 characters into about 80000 bytes.
    text.TextAnfuegen(QString(20000, QChar(0x00FC)), QStringLiteral("Arial"), 12, false, false, false, Qt::black);
    QByteArray daten;
    Datenstrom strom(&daten);
    EXPECT_FALSE(text.Speichern(strom, QStringLiteral("Bemerkungen")));
    EXPECT_TRUE(strom.Fehler());
    // A refused record must not leave a partial one behind, not even its length.
    EXPECT_TRUE(daten.isEmpty());
    EXPECT_TRUE(strom.Fehlermeldung().contains(QStringLiteral("»Bemerkungen«"))) << strom.Fehlermeldung().toStdString();
}

TEST(TextMitStilSatz, BeschaedigterSatzLiestNieUeberDasEnde)
{
    // Sizes are given because a QByteArray made from a bare literal stops at the first zero byte,
    // which would leave the last case empty instead of half a length field. In the first case 7F
    // FF announces 32767 bytes but 9 follow.
    const QByteArray faelle[] = {
        QByteArray("\x7f\xff{\\rtf1 a}", 11), // a length beyond the data
        QByteArray("\xff\xff", 2),            // a negative length
        QByteArray("\x00", 1),
    };
    for (const QByteArray& daten : faelle) {
        Datenstrom strom(daten);
        const TextMitStil text(13, strom);
        EXPECT_TRUE(strom.Fehler());
    }
    for (qint64 version : {1, 6, 9}) {
        // The seven 16-bit values, Arial and abc already take 22 bytes without the flags, so
        // cutting at 20 always loses part of the run.
        Datenstrom strom(AlterSatz(1, {"abc"}).left(20));
        const TextMitStil text(version, strom);
        EXPECT_TRUE(strom.Fehler()) << version;
    }
    Datenstrom strom(QByteArray(4, '\0'));
    const TextMitStil text(14, strom);
    EXPECT_TRUE(strom.Fehler());
}
