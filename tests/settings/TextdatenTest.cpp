#include "core/Datenstrom.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNoten.h"

#include <gtest/gtest.h>

namespace
{
// A stored frame of modules with the given names, in the current form.
QByteArray Rahmen(std::initializer_list<const char*> namen)
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibeInt16(qint64(namen.size()));
    for (const char* name : namen) {
        w.SchreibePString(QString::fromUtf8(name));
        w.SchreibeText16(QStringLiteral("Text ") + QString::fromUtf8(name));
    }
    return bytes;
}

QString Kennungen(const Textdaten& t)
{
    QStringList ids;
    for (qint64 i = 0; i <= t.MaxBausteine(); ++i)
        ids << QString::number(t.ZeigeBaustein(i)->ID);
    return ids.join(u',');
}
} // namespace

TEST(Textdaten, GelesenTragenDieBausteineDieNummerIhrerGespeichertenStelle)
{
    const struct
    {
        std::initializer_list<const char*> namen;
        const char* kennungen;
        qint64 neueID;
    } faelle[] = {
        {{"A", "", "C"}, "1,3", 4},
        {{"A", "B", ""}, "1,2", 3},
        {{}, "", 1},
    };
    for (const auto& fall : faelle) {
        Datenstrom s(Rahmen(fall.namen));
        const Textdaten t(s, 30);
        EXPECT_EQ(s.Rest(), 0);
        EXPECT_EQ(Kennungen(t), fall.kennungen);
        EXPECT_EQ(t.neueID, fall.neueID);
    }
}

TEST(Textdaten, AnfuegenHaeltNeueIDUeberJederAngefuegtenID)
{
    Textdaten t;
    EXPECT_EQ(t.neueID, 1);
    EXPECT_EQ(t.MaxBausteine(), -1);
    t.neueID = 3;
    t.Anfuegen(std::make_shared<TextBaustein>(10, QStringLiteral("A"), QString()));
    EXPECT_EQ(t.neueID, 11);
    t.Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("B"), QString()));
    EXPECT_EQ(t.neueID, 11);
    // Removing the highest never lowers it, and a copy issues the same next one.
    ASSERT_TRUE(t.Loeschen(0));
    EXPECT_EQ(t.neueID, 11);
    t.neueID = 7;
    EXPECT_EQ(t.Clone()->neueID, 7);
    EXPECT_EQ(t.MaxBausteine(), 0);
    EXPECT_EQ(t.ZeigeBausteinZurBezeichnung(QStringLiteral("b"))->ID, 2);
    EXPECT_EQ(t.ZeigeIndexZurBezeichnung(QStringLiteral("A")), -1);
}

TEST(Textdaten, BausteinZurIDFindetDenErsten)
{
    Textdaten t;
    t.Anfuegen(std::make_shared<TextBaustein>(4, QStringLiteral("erster"), QString()));
    t.Anfuegen(std::make_shared<TextBaustein>(4, QStringLiteral("zweiter"), QString()));
    EXPECT_EQ(t.ZeigeBausteinZurID(4)->Bezeichnung, QStringLiteral("erster"));
    EXPECT_EQ(t.ZeigeBausteinZurID(1), nullptr);
    const TextBausteinPtr kopie = t.ZeigeBaustein(1)->Clone();
    EXPECT_EQ(kopie->ID, 4);
    EXPECT_EQ(kopie->Bezeichnung, QStringLiteral("zweiter"));
}

TEST(TextBaustein, BisVersion5IstDerTextEinKurzerText)
{
    // The same bytes: a name "N", then 0x00 0x02 "ab". As version 5 the text is
    // the short text of length 0 and two bytes stay; as version 6 it is "ab".
    const QByteArray bytes("\x01N\x00\x02"
                           "ab",
                           6);
    Datenstrom alt(bytes);
    const TextBaustein v5(1, alt, 5);
    EXPECT_EQ(v5.TextValue, "");
    EXPECT_EQ(alt.Rest(), 3);
    Datenstrom neu(bytes);
    const TextBaustein v6(1, neu, 6);
    EXPECT_EQ(v6.TextValue, "ab");
    EXPECT_EQ(neu.Rest(), 0);
    // Form files carry the current form whatever their version.
    Datenstrom formular(bytes);
    EXPECT_EQ(TextBaustein(9, formular).TextValue, "ab");
}

TEST(TextBaustein, UeberlangeFelderWerdenAnZeichengrenzenGekuerzt)
{
    // "ä" takes two bytes: 128 of them pass 255 bytes in the middle of one.
    const TextBaustein b(1, QString(128, u'ä'), QString(16384, u'ä'));
    EXPECT_FALSE(Feldgrenzen::Passt(b.Bezeichnung, TextBaustein::MaxBytesBezeichnung()));
    EXPECT_FALSE(Feldgrenzen::Passt(b.TextValue, TextBaustein::MaxBytesText()));
    EXPECT_TRUE(Feldgrenzen::Passt(QString(127, u'ä'), TextBaustein::MaxBytesBezeichnung()));
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(b.Speichern(w));
    Datenstrom s(bytes);
    const TextBaustein gelesen(1, s, 30);
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_EQ(gelesen.Bezeichnung, QString(127, u'ä'));
    EXPECT_EQ(gelesen.TextValue, QString(16383, u'ä'));
}

TEST(ZusatzNoten, SucheNachNamenUndKennungOhneGrossKleinschreibung)
{
    ZusatzNoten arten;
    EXPECT_EQ(arten.Anzahl(), 0);
    EXPECT_EQ(arten.MaxZusatzNoten(), -1);
    arten.Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("AbCdEfGhIjKlMnOpQ"), QStringLiteral("Mitarbeit")));
    arten.Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Klausur")));
    EXPECT_EQ(arten.ZeigeZusatzNote(QStringLiteral("KLAUSUR")), arten.ZeigeZusatzNote(1));
    EXPECT_EQ(arten.ZeigeZusatzNote(QStringLiteral("Latein")), nullptr);
    EXPECT_EQ(arten.Bezeichnung(QStringLiteral("abcdefghijklmnopq")), "Mitarbeit");
    EXPECT_EQ(arten.Bezeichnung(QStringLiteral("unbekannt")), "");
    EXPECT_EQ(arten.Bezeichnung(qint64(1)), "Klausur");
    // A new kind's identifier: 17 letters and digits.
    const QString id = arten.ZeigeZusatzNote(1)->ID;
    EXPECT_EQ(id.size(), 17);
    for (const QChar c : id)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << id.toStdString();
    // A copy keeps the identifier.
    EXPECT_EQ(arten.Clone()->ZeigeZusatzNote(1)->ID, id);
}
