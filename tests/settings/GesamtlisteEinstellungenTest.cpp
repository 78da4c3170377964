#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "support/DialogRecorder.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace
{
// The overall-list section in the layout of a document version: the set,
// six flags, then (13 on) the font name, the size and the grades flag, and
// (14 on) the two line flags; a sentinel byte follows.
QByteArray Abschnitt(qint64 version, const QString& halbjahre, bool kursnummern, qint64 groesse,
                     const QString& schrift = QStringLiteral("Helvetica"))
{
    QByteArray daten;
    Datenstrom s(&daten);
    Menge(halbjahre).Speichern(s);
    for (bool flagge : {false, true, false, true, kursnummern, false})
        s.SchreibeBool(flagge);
    if (version >= 13)
        s.SchreibePString(schrift);
    s.SchreibeInt16(groesse);
    s.SchreibeBool(true);
    if (version >= 14) {
        s.SchreibeBool(true);
        s.SchreibeBool(true);
    }
    s.SchreibeBool(true); // sentinel
    return daten;
}

struct Gelesen
{
    GesamtlisteEinstellungen e;
    bool Waechter;
};

Gelesen Lesen(const QByteArray& daten, qint64 version, bool blockung = false)
{
    Datenstrom s(daten);
    GesamtlisteEinstellungen e(s, version, 3, [blockung](qint64) { return blockung; });
    const bool waechter = s.LeseBool();
    return {e, waechter && !s.Fehler()};
}
} // namespace

TEST(GesamtlisteEinstellungen, JedeVersionLiestIhreFelder)
{
    struct Fall
    {
        qint64 Version;
        qint64 Groesse;
        QString Schrift;
        bool Linien;
        qint64 ErwarteteGroesse;
    };
    for (const Fall& f :
         {Fall {12, 9, "Arial", false, 9}, Fall {12, 0, "Arial", false, 11}, Fall {13, 14, "Helvetica", false, 14},
          Fall {14, 0, "Helvetica", true, 11}, Fall {30, 10, "Helvetica", true, 10}}) {
        const Gelesen g = Lesen(Abschnitt(f.Version, QStringLiteral(",2,"), false, f.Groesse), f.Version);
        EXPECT_TRUE(g.Waechter) << f.Version;
        EXPECT_EQ(g.e.SchriftArt, f.Schrift) << f.Version;
        EXPECT_EQ(g.e.Schriftgroesse, f.ErwarteteGroesse) << f.Version;
        EXPECT_EQ(g.e.horizontal, f.Linien) << f.Version;
        EXPECT_EQ(g.e.vertikal, f.Linien) << f.Version;
        EXPECT_TRUE(g.e.MitNoten) << f.Version;
        EXPECT_TRUE(g.e.MitKursnummernLeistung) << f.Version;
        EXPECT_EQ(g.e.BlockHalbjahr, 2) << f.Version;
    }
}

TEST(GesamtlisteEinstellungen, OrganisationsdatenBrauchenEinHalbjahrUndEineAktuelleBlockung)
{
    const Gelesen ohne = Lesen(Abschnitt(30, QStringLiteral(",4,2,"), false, 11), 30);
    EXPECT_EQ(ohne.e.Halbjahre->Ausgeben(), QStringLiteral(",4,2,"));
    EXPECT_EQ(ohne.e.BlockHalbjahr, 4);
    const Gelesen mit = Lesen(Abschnitt(30, QStringLiteral(",4,2,"), true, 11), 30, true);
    EXPECT_EQ(mit.e.Halbjahre->Ausgeben(), QStringLiteral(",4,"));
    EXPECT_EQ(mit.e.BlockHalbjahr, 4);
    EXPECT_TRUE(mit.e.MitKursnummern);
    // Without a current blocking the course numbers go silently.
    DialogRecorderGuard rec;
    const Gelesen still = Lesen(Abschnitt(30, QStringLiteral(",4,2,"), true, 11), 30, false);
    EXPECT_EQ(still.e.Halbjahre->Ausgeben(), QStringLiteral(",4,"));
    EXPECT_FALSE(still.e.MitKursnummern);
    const Gelesen leer = Lesen(Abschnitt(30, QString(), false, 11), 30);
    EXPECT_EQ(leer.e.Halbjahre->Ausgeben(), QStringLiteral(",3,"));
    EXPECT_EQ(leer.e.BlockHalbjahr, 3);
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // With every organisation flag off nothing is shown, whatever the blockings.
    GesamtlisteEinstellungen e(1);
    EXPECT_TRUE(e.OrgadatenMoeglich([](qint64) { return false; }));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    e.MitBlocknummern = true;
    EXPECT_FALSE(e.OrgadatenMoeglich([](qint64) { return false; }));
    EXPECT_EQ(rec->Meldungen.size(), 1);
    EXPECT_FALSE(e.MitBlocknummern);
}

TEST(GesamtlisteEinstellungen, GespeichertUndGelesenBleibtGleich)
{
    GesamtlisteEinstellungen e(5);
    e.Halbjahre->Setzen(QStringLiteral("5,1"));
    e.MitLeistung = e.MitKursnummernLeistung = e.horizontal = true;
    e.Schriftgroesse = 18;
    e.SchriftArt = QStringLiteral("Times");
    QByteArray daten;
    {
        Datenstrom s(&daten);
        ASSERT_TRUE(e.Speichern(s));
        s.SchreibeBool(true);
    }
    const Gelesen g = Lesen(daten, 30);
    EXPECT_TRUE(g.Waechter);
    EXPECT_EQ(g.e.Halbjahre->Ausgeben(), QStringLiteral(",5,1,"));
    EXPECT_EQ(g.e.SchriftArt, QStringLiteral("Times"));
    EXPECT_EQ(g.e.Schriftgroesse, 18);
    EXPECT_TRUE(g.e.MitKursnummernLeistung && g.e.horizontal && !g.e.vertikal);
    // Laden keeps the set object; the copy has one of its own.
    GesamtlisteEinstellungen ziel(1);
    const Menge* menge = ziel.Halbjahre.get();
    ziel.Laden(g.e);
    EXPECT_EQ(ziel.Halbjahre.get(), menge);
    EXPECT_EQ(ziel.Halbjahre->Ausgeben(), QStringLiteral(",5,1,"));
    GesamtlisteEinstellungen kopie(ziel);
    EXPECT_NE(kopie.Halbjahre.get(), menge);
}
