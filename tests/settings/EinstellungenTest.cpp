#include "core/Datenstrom.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"

#include <gtest/gtest.h>

namespace
{
template <typename T>
QByteArray Geschrieben(const T& record)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    EXPECT_TRUE(record.Speichern(s)) << s.Fehlermeldung().toStdString();
    return bytes;
}
} // namespace

TEST(ProgrammEinstellungen, NeuerDatensatzBelegt126BytesUndLiestSichZurueck)
{
    ProgrammEinstellungen neu;
    neu.PlanVon[12] = QStringLiteral("14:30");
    neu.Lernabschnitte[4]->ID = QStringLiteral("abc");
    const QByteArray bytes = Geschrieben(neu);
    EXPECT_EQ(bytes.size(), 126 + 5 + 3);

    Datenstrom s(bytes);
    ProgrammEinstellungen gelesen(s, 30);
    EXPECT_TRUE(s.Ok());
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_EQ(gelesen.PlanVon[12], "14:30");
    EXPECT_EQ(gelesen.Lernabschnitte[4]->ID, "abc");
    EXPECT_EQ(gelesen.Lernabschnitte[5]->Klasse, "Q2");
    EXPECT_EQ(Geschrieben(gelesen), bytes);
}

TEST(ProgrammEinstellungen, AlteFormenLesenIhreFelderUndErgaenzenDenRest)
{
    // Versions 1 to 8: three integers, no learning-period bytes.
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibeInt16(-1);
    w.SchreibeInt16(4);
    w.SchreibeInt16(99);
    Datenstrom s(bytes);
    ProgrammEinstellungen alt(s, 8);
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_EQ(alt.AktuellesHalbjahr, -1);
    EXPECT_EQ(alt.ErsterDialog, 4);
    EXPECT_EQ(alt.KursDefizitGrenzeEPH, 3);
    EXPECT_EQ(alt.KursDefizitGrenzeQ, 4);
    EXPECT_TRUE(alt.KursDefizitAnzeigen);
    EXPECT_EQ(alt.PlanLetzteStunde, 12);
    EXPECT_EQ(alt.Lernabschnitte[6]->Halbjahr, 2);
    EXPECT_EQ(alt.Lernabschnitte[6]->Stufe, "13");
}

TEST(ZeugnisEinstellungen, GespeicherteReihenfolgeIstNichtDieDeklarierte)
{
    ZeugnisEinstellungen z;
    z.DefaultUnterricht = QStringLiteral("U");
    z.DefaultSozialverhalten = QStringLiteral("1");
    z.DefaultSorgfalt = QStringLiteral("2");
    z.DefaultLeistung = QStringLiteral("3");
    z.DefaultEngagement = QStringLiteral("E");
    z.DefaultBemerkungen = QStringLiteral("B");
    // The three free texts with a 16-bit length, the head grades short.
    EXPECT_EQ(Geschrieben(z),
              QByteArray("\x00\x01U\x00\x01"
                         "B\x00\x01"
                         "E\x01"
                         "3\x01"
                         "2\x01"
                         "1",
                         15));
    EXPECT_EQ(Geschrieben(ZeugnisEinstellungen()).size(), 9);
}

// Documents up to version 30 hold six short texts; from 31 the free texts are
// long ones and keep what the short text cut, the head grades stay short.
TEST(ZeugnisEinstellungen, KurzeTexteBis30LangeFreitexteAb31)
{
    const QString lang = QString(300, QChar(u'ä'));
    QByteArray alt;
    Datenstrom w(&alt);
    for (const char* text : {"U", "B", "E", "3", "2", "1"})
        w.SchreibePString(QString::fromUtf8(text));
    for (qint64 version : {1, 29, 30}) {
        Datenstrom s(alt);
        const ZeugnisEinstellungen z(s, version);
        EXPECT_TRUE(s.Ok() && s.AmEnde()) << version;
        EXPECT_EQ(QStringList({z.DefaultUnterricht, z.DefaultBemerkungen, z.DefaultEngagement, z.DefaultLeistung,
                               z.DefaultSorgfalt, z.DefaultSozialverhalten}),
                  QStringList({"U", "B", "E", "3", "2", "1"}))
            << version;
    }
    // Version 31, laid out by hand: Int16 length and UTF-8 for the three.
    QByteArray neu;
    const QByteArray utf8 = lang.toUtf8();
    for (const QByteArray& text : {utf8, QByteArray("B"), QByteArray()}) {
        neu.append(char(text.size() >> 8)).append(char(text.size() & 0xFF)).append(text);
    }
    neu.append("\x01"
               "3\x01"
               "2\x01"
               "1");
    Datenstrom s(neu);
    const ZeugnisEinstellungen z(s, 31);
    ASSERT_TRUE(s.Ok() && s.AmEnde()) << s.Fehlermeldung().toStdString();
    EXPECT_EQ(z.DefaultUnterricht, lang);
    EXPECT_EQ(z.DefaultBemerkungen, QStringLiteral("B"));
    EXPECT_TRUE(z.DefaultEngagement.isEmpty());
    EXPECT_EQ(z.DefaultSozialverhalten, QStringLiteral("1"));
    EXPECT_EQ(Geschrieben(z), neu);
}

TEST(PortavoEinstellungen, OhneZugangSchreibtWederTokenNochAblauf)
{
    PortavoEinstellungen p;
    p.mitPortavo = true;
    p.zServer = QStringLiteral("srv");
    p.bearerToken = QStringLiteral("tok");
    p.bearerTermin = QStringLiteral("01.01.2099");
    p.SchulKuerzel = QStringLiteral("S");
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(p.Speichern(w, true));
    EXPECT_FALSE(bytes.contains("tok"));
    EXPECT_FALSE(bytes.contains("2099"));
    Datenstrom s(bytes);
    PortavoEinstellungen gelesen(s, 30);
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_TRUE(gelesen.mitPortavo);
    EXPECT_EQ(gelesen.zServer, "srv");
    EXPECT_EQ(gelesen.SchulKuerzel, "S");
    EXPECT_TRUE(gelesen.bearerToken.isEmpty());
}

TEST(PortavoEinstellungen, Version24UeberspringtDenErstenText)
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibePString(QStringLiteral("x"));
    w.SchreibePString(QStringLiteral("tok"));
    w.SchreibePString(QStringLiteral("01.01.2030"));
    Datenstrom s(bytes);
    PortavoEinstellungen p(s, 24);
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_FALSE(p.mitPortavo);
    EXPECT_EQ(p.bearerToken, "tok");
    EXPECT_EQ(p.bearerTermin, "01.01.2030");
}

TEST(Transfertabellen, TabelleMitDreiZeilenLiestSichZurueck)
{
    Transfertabellen tabellen;
    auto t = std::make_shared<Transfertabelle>();
    for (const char* zeile : {"1*sehr gut", "2*gut", "3*befriedigend"})
        t->ZeileAnhaengen(QString::fromUtf8(zeile));
    tabellen.Anfuegen(t);
    tabellen.Anfuegen(std::make_shared<Transfertabelle>());
    const QByteArray bytes = Geschrieben(tabellen);
    Datenstrom s(bytes);
    Transfertabellen gelesen(s);
    EXPECT_EQ(s.Rest(), 0);
    ASSERT_EQ(gelesen.MaxTabellen(), 1);
    EXPECT_EQ(gelesen.ZeigeTabelle(0)->ReihenAnzahl, 3);
    EXPECT_EQ(gelesen.ZeigeTabelle(0)->ZeigeReihe(3), "3*befriedigend");
    EXPECT_EQ(gelesen.Bezeichnung(1), "Neuer Konverter");
    EXPECT_EQ(Geschrieben(gelesen), bytes);
}

TEST(WennDannDaten, BausteinOhneNamenWirdGelesenUndVerworfen)
{
    WennDannDaten daten;
    for (const char* name : {"A", "", "C"}) {
        auto b = std::make_shared<WennDannBaustein>();
        b->Bezeichnung = QString::fromUtf8(name);
        daten.Anfuegen(b);
    }
    auto ohne = std::make_shared<WennDannBaustein>();
    ohne->Bezeichnung = QStringLiteral("D");
    ohne->WDBedingungen.clear();
    daten.Anfuegen(ohne);
    const QByteArray bytes = Geschrieben(daten);
    Datenstrom s(bytes);
    WennDannDaten gelesen(s, 30);
    EXPECT_EQ(s.Rest(), 0);
    ASSERT_EQ(gelesen.MaxBausteine(), 2);
    EXPECT_EQ(gelesen.Bezeichnung(1), "C");
    EXPECT_TRUE(gelesen.ZeigeBaustein(2)->WDBedingungen.isEmpty());
}

TEST(ZusatzNoten, KennungVorNamenUndLeereNamenBleiben)
{
    ZusatzNoten arten;
    arten.Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("ID1"), QString()));
    const QByteArray bytes = Geschrieben(arten);
    EXPECT_EQ(bytes, QByteArray("\x00\x01\x03ID1\x00", 7));
    Datenstrom s(bytes);
    ZusatzNoten gelesen(s);
    ASSERT_EQ(gelesen.Anzahl(), 1);
    EXPECT_EQ(gelesen.ZeigeZusatzNote(0)->ID, "ID1");
}
