/*
 * Checks the record of two hour counts per half-year, Fehl and UFehl, and its stored form. The
 * environment fixes the number of half-years, so it is set up before a record is built or read.
 * Values go in and out by half-year counted from 1, while the lists behind them are plain QLists.
 */
#include "student/Fehlstunden.h"

#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
// The pairs are (10, 1), (20, 2) and so on, so a swapped or shifted value shows at once. A
// negative count writes no pairs.
QByteArray GespeichertMitPaaren(bool manuell, qint64 anzahl)
{
    return Geschrieben([&](Datenstrom& s) {
        s.SchreibeBool(manuell);
        s.SchreibeInt16(anzahl);
        for (qint64 j = 1; j <= anzahl; ++j) {
            s.SchreibeInt16(10 * j);
            s.SchreibeInt16(j);
        }
        s.SchreibeInt32(Waechter);
    });
}
} // namespace

TEST(Fehlstunden, NeuerSatzHatNullFuerJedesHalbjahr)
{
    Dokumentumgebung umgebung({}, 6);
    Fehlstunden f;
    EXPECT_FALSE(f.Manuell);
    EXPECT_EQ(f.Fehl.size(), 6);
    EXPECT_EQ(f.UFehl.size(), 6);
    for (qint64 h = 1; h <= 6; ++h) {
        EXPECT_EQ(f.FehlStundenLiefern(h), 0);
        EXPECT_EQ(f.UFehlStundenLiefern(h), 0);
    }
}

TEST(Fehlstunden, AnzahlGespeicherterHalbjahreUngleichDerRegeldatei)
{
    Dokumentumgebung umgebung({}, 6);
    // With 8 stored pairs, 7 and 8 must be read and dropped, or the marker would not follow. With
    // 4, half-years 5 and 6 stay 0, and -2 counts as no pairs.
    for (qint64 anzahl : {8, 6, 4, 0, -2}) {
        const QByteArray daten = GespeichertMitPaaren(true, anzahl);
        Datenstrom s(daten);
        Fehlstunden f(s);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "stored count " << anzahl;
        ASSERT_TRUE(s.Ok());
        EXPECT_TRUE(f.Manuell);
        ASSERT_EQ(f.Fehl.size(), 6);
        for (qint64 h = 1; h <= 6; ++h) {
            EXPECT_EQ(f.FehlStundenLiefern(h), h <= anzahl ? 10 * h : 0) << anzahl << "/" << h;
            EXPECT_EQ(f.UFehlStundenLiefern(h), h <= anzahl ? h : 0) << anzahl << "/" << h;
        }
    }
}

TEST(Fehlstunden, RundwegUndFesteBytes)
{
    Dokumentumgebung umgebung({}, 2);
    Fehlstunden f;
    f.Manuell = true;
    f.FehlStundenSpeichern(-1, 1);
    f.UFehlstundenSpeichern(300, 2);
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { f.Speichern(s); });
    // Flag, count 2, then both values of each half-year in turn, high byte first: -1 is FF FF, and
    // 300 is 01 2C, as 256 + 44.
    EXPECT_EQ(daten, Bytes({1, 0, 2, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0x2C}));
    Datenstrom s(daten);
    Fehlstunden gelesen(s);
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(gelesen.FehlStundenLiefern(1), -1);
    EXPECT_EQ(gelesen.UFehlStundenLiefern(2), 300);
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { gelesen.Speichern(w); }), daten);
}

// Int16 ends at 32767, so saving 40000 must put the stream into its error state. The stream is
// built by hand here so that it can be asked for that state afterwards.
TEST(Fehlstunden, WertAusserhalbVonInt16WirdNichtGespeichert)
{
    Dokumentumgebung umgebung({}, 2);
    Fehlstunden f;
    f.FehlStundenSpeichern(40000, 1);
    QByteArray daten;
    Datenstrom s(&daten);
    f.Speichern(s);
    EXPECT_TRUE(s.Fehler());
}

// With two half-years, 3 and 0 are the nearest positions outside. Writes there are dropped, and
// reading 3 gives 0.
TEST(Fehlstunden, HalbjahrAusserhalbAendertNichts)
{
    Dokumentumgebung umgebung({}, 2);
    Fehlstunden f;
    f.FehlStundenSpeichern(5, 3);
    f.UFehlstundenSpeichern(5, 0);
    EXPECT_EQ(f.FehlStundenLiefern(3), 0);
    EXPECT_EQ(f.Fehl, QList<qint64>({0, 0}));
    EXPECT_EQ(f.UFehl, QList<qint64>({0, 0}));
}

TEST(Fehlstunden, KopieIstUnabhaengig)
{
    Dokumentumgebung umgebung;
    Fehlstunden f;
    f.Manuell = true;
    f.FehlStundenSpeichern(4, 2);
    f.UFehlstundenSpeichern(3, 6);
    const FehlstundenPtr kopie = f.Clone();
    EXPECT_TRUE(kopie->Manuell);
    EXPECT_EQ(kopie->FehlStundenLiefern(2), 4);
    EXPECT_EQ(kopie->UFehlStundenLiefern(6), 3);
    kopie->FehlStundenSpeichern(9, 2);
    EXPECT_EQ(f.FehlStundenLiefern(2), 4);
}
