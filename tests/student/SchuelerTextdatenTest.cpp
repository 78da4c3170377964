/*
 * Checks how a student's text blocks are created from the document's text modules, read from and
 * written to a byte stream, cloned and rearranged. The module list is global state in
 * KUVRADaten::Basistexte, so each test first creates its Dokumentumgebung and then installs the
 * modules it needs, before any record is built. Reading tests build the bytes by hand or with
 * AlteForm, construct a record from the stream with a format version, and then look at both the
 * record and the stream position. Texte and IDs flatten a record into lists, so one comparison
 * covers count, order and content.
 */
#include "student/SchuelerTextdaten.h"

#include "Umgebung.h"

#include "settings/Textdaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// Installs the document's individual text modules with these identifiers.
void SetzeModule(std::initializer_list<qint64> ids)
{
    // Replaces the whole list instead of adding to it; a second call in a test therefore simulates
    // modules edited after a record was made.
    auto module = std::make_shared<Textdaten>();
    for (qint64 id : ids)
        module->Anfuegen(
            std::make_shared<TextBaustein>(id, QStringLiteral("Modul %1").arg(id), QStringLiteral("Standard")));
    KUVRADaten::Basistexte = module;
}

// A stored block carries no module ID, only its flag and text. Its one-based position stands for
// the ID.
struct Block
{
    bool vorhanden;
    QString text;
};

// The stored form of any document format version: one-byte lengths up to
// version 5, 16-bit lengths from 6 to 31, no text in any other version.
QByteArray AlteForm(qint64 version, const QList<Block>& bloecke, bool mitWaechter = true)
{
    return Geschrieben([&](Datenstrom& s) {
        // The count precedes the blocks as a 16-bit number, high byte first: two blocks give 0, 2.
        s.SchreibeInt16(bloecke.size());
        for (const Block& b : bloecke) {
            s.SchreibeBool(b.vorhanden);
            if (version >= 1 && version <= 5)
                s.SchreibePString(b.text);
            else if (version >= 6 && version <= 31)
                s.SchreibeText16(b.text);
        }
        // The guard value follows the last block. Reading it back intact shows that the
        // constructor consumed exactly the record's bytes, neither more nor less.
        if (mitWaechter)
            s.SchreibeInt32(Waechter);
    });
}

QStringList Texte(const SchuelerTextdaten& t)
{
    QStringList texte;
    // MaxBausteine is the last index, not a count, hence <=. An empty record gives -1 and the loop
    // does not run.
    for (qint64 i = 0; i <= t.MaxBausteine(); ++i)
        texte.append(t.ZeigeBaustein(i)->derText);
    return texte;
}

QList<qint64> IDs(const SchuelerTextdaten& t)
{
    QList<qint64> ids;
    for (qint64 i = 0; i <= t.MaxBausteine(); ++i)
        ids.append(t.ZeigeBaustein(i)->ID);
    return ids;
}
} // namespace

TEST(SchuelerTextdaten, OhneTextmoduleLeerUndMitAnzahlNullGespeichert)
{
    Dokumentumgebung umgebung;
    SetzeModule({});
    SchuelerTextdaten t;
    EXPECT_EQ(t.MaxBausteine(), -1);
    EXPECT_EQ(t.ZeigeBaustein(0), nullptr);
    EXPECT_EQ(Geschrieben([&](Datenstrom& s) { t.Speichern(s); }), Bytes({0, 0}));
}

TEST(SchuelerTextdaten, NeuerSatzHatEinenLeerenBlockJeModul)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 3, 4});
    SchuelerTextdaten t;
    EXPECT_EQ(IDs(t), (QList<qint64> {1, 3, 4}));
    for (qint64 i = 0; i <= 2; ++i) {
        EXPECT_FALSE(t.ZeigeBaustein(i)->Vorhanden);
        EXPECT_EQ(t.ZeigeBaustein(i)->derText, QString());
    }
}

// Position decides the module: A, B and C belong to IDs 1, 2 and 3. With no module 2, B must still
// be read so that C is found at the right offset, and is then dropped.
TEST(SchuelerTextdaten, BloeckeOhneModulWerdenGelesenUndVerworfen)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 3});
    const QByteArray daten =
        AlteForm(30, {{true, QStringLiteral("A")}, {true, QStringLiteral("B")}, {false, QStringLiteral("C")}});
    Datenstrom s(daten);
    SchuelerTextdaten t(s, 30);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(IDs(t), (QList<qint64> {1, 3}));
    EXPECT_EQ(Texte(t), (QStringList {QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_TRUE(t.ZeigeBaustein(0)->Vorhanden);
    // The text of a block that is switched off survives reading, so C is there although its flag
    // is false.
    EXPECT_FALSE(t.ZeigeBaustein(1)->Vorhanden);
}

TEST(SchuelerTextdaten, UmlauteMitIhrerUtf8Bytelaenge)
{
    Dokumentumgebung umgebung;
    SetzeModule({1});
    SchuelerTextdaten t;
    t.ZeigeBaustein(0)->Vorhanden = true;
    t.ZeigeBaustein(0)->derText = QStringLiteral("ä");
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { t.Speichern(s); });
    // Count 0, 1; flag 1; length 0, 2; then the two UTF-8 bytes of ä. The length counts bytes, not
    // characters.
    EXPECT_EQ(daten, Bytes({0, 1, 1, 0, 2, 0xC3, 0xA4}));
    Datenstrom s(daten);
    SchuelerTextdaten gelesen(s, 30);
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(gelesen.ZeigeBaustein(0)->derText, QStringLiteral("ä"));
}

TEST(SchuelerTextdaten, Version5MitEinbytelaengenWirdNeuMitZweibytelaengenGeschrieben)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 2});
    // Version 5: count 2, then flag 1, length 2, ä, then flag 0, length 1, x, and the four bytes
    // of the guard value.
    const QByteArray alt = Bytes({0, 2, 1, 2, 0xC3, 0xA4, 0, 1, 'x', 0x5A, 0x17, 0xC0, 0xDE});
    Datenstrom s(alt);
    SchuelerTextdaten t(s, 5);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    EXPECT_EQ(Texte(t), (QStringList {QStringLiteral("ä"), QStringLiteral("x")}));
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { t.Speichern(w); }), Bytes({0, 2, 1, 0, 2, 0xC3, 0xA4, 0, 0, 1, 'x'}));
}

TEST(SchuelerTextdaten, AlleVersionsgrenzen)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 2, 3});
    const QList<Block> bloecke = {{true, QStringLiteral("Erster Text")},
                                  {false, QStringLiteral("verborgen")},
                                  {true, QStringLiteral("Dritter\nmit Zeilenumbruch")}};
    // Both sides of each format change: 5 and 6 switch the length width, while 0 and 32 lie
    // outside the range with text. There the flags are still read and the texts stay empty.
    for (qint64 version : {1, 4, 5, 6, 7, 29, 30, 31, 0, 32}) {
        const bool mitText = version >= 1 && version <= 31;
        const QByteArray daten = AlteForm(version, bloecke);
        Datenstrom s(daten);
        SchuelerTextdaten t(s, version);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        ASSERT_TRUE(s.Ok()) << "version " << version;
        ASSERT_EQ(t.MaxBausteine(), 2) << "version " << version;
        for (qint64 i = 0; i <= 2; ++i) {
            EXPECT_EQ(t.ZeigeBaustein(i)->Vorhanden, bloecke.at(i).vorhanden) << version << "/" << i;
            EXPECT_EQ(t.ZeigeBaustein(i)->derText, mitText ? bloecke.at(i).text : QString()) << version << "/" << i;
        }
    }
}

TEST(SchuelerTextdaten, Version30RundwegBytegenau)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 2, 3});
    // No guard value here, because these bytes are compared directly with what Speichern writes.
    const QByteArray daten =
        AlteForm(30, {{true, QStringLiteral("eins")}, {false, QStringLiteral("zwei")}, {true, QString()}}, false);
    Datenstrom s(daten);
    SchuelerTextdaten t(s, 30);
    ASSERT_TRUE(s.AmEnde());
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { t.Speichern(w); }), daten);
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { t.Clone()->Speichern(w); }), daten);
}

TEST(SchuelerTextdaten, KopieFolgtDenAktuellenModulen)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 2});
    SchuelerTextdaten t;
    t.ZeigeBaustein(0)->Vorhanden = true;
    t.ZeigeBaustein(0)->derText = QStringLiteral("eigen");
    t.ZeigeBaustein(1)->derText = QStringLiteral("verborgen");
    // The modules change between filling the record and cloning it. Clone pairs blocks with the
    // new modules by position, not by ID: the first block becomes 5, the second 7, and 9 gets an
    // empty one.
    SetzeModule({5, 7, 9});
    const auto kopie = t.Clone();
    EXPECT_EQ(IDs(*kopie), (QList<qint64> {5, 7, 9}));
    EXPECT_TRUE(kopie->ZeigeBaustein(0)->Vorhanden);
    EXPECT_EQ(Texte(*kopie), (QStringList {QStringLiteral("eigen"), QStringLiteral("verborgen"), QString()}));
    EXPECT_FALSE(kopie->ZeigeBaustein(2)->Vorhanden);
    // The copy owns its blocks; editing one must not reach the original.
    kopie->ZeigeBaustein(0)->derText = QStringLiteral("anders");
    EXPECT_EQ(t.ZeigeBaustein(0)->derText, QStringLiteral("eigen"));
}

// With fewer modules than blocks, the surplus block keeps its old ID 2 and its text, so cloning
// after a module was removed loses nothing.
TEST(SchuelerTextdaten, KopieVerliertKeineUeberzaehligenBloecke)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 2});
    SchuelerTextdaten t;
    t.ZeigeBaustein(1)->derText = QStringLiteral("zweiter");
    SetzeModule({1});
    const auto kopie = t.Clone();
    EXPECT_EQ(IDs(*kopie), (QList<qint64> {1, 2}));
    EXPECT_EQ(kopie->ZeigeBaustein(1)->derText, QStringLiteral("zweiter"));
}

TEST(SchuelerTextdaten, VerschiebenLoeschenAnfuegen)
{
    Dokumentumgebung umgebung;
    SetzeModule({});
    SchuelerTextdaten t;
    // IDs run from 1: an empty record has MaxBausteine -1, and -1 + 2 gives 1.
    for (const char* text : {"A", "B", "C"})
        t.Anfuegen(std::make_shared<SchuelerTextBaustein>(t.MaxBausteine() + 2, false, QString::fromUtf8(text)));
    t.Verschieben(1, 1);
    EXPECT_EQ(Texte(t), (QStringList {"A", "B", "C"}));
    // The second argument is the block's final index: A leaves index 0, B and C move up, and A
    // ends at 2.
    t.Verschieben(0, 2);
    EXPECT_EQ(Texte(t), (QStringList {"B", "C", "A"}));
    t.Verschieben(2, 0);
    EXPECT_EQ(Texte(t), (QStringList {"A", "B", "C"}));
    t.Loeschen(1);
    EXPECT_EQ(Texte(t), (QStringList {"A", "C"}));
    // Two blocks are left, so index 2 is just past the end. The rejected calls must leave the list
    // as it was.
    EXPECT_THROW(t.Loeschen(2), std::out_of_range);
    EXPECT_THROW(t.Verschieben(0, 2), std::out_of_range);
    EXPECT_THROW(t.Verschieben(-1, 0), std::out_of_range);
    EXPECT_EQ(Texte(t), (QStringList {"A", "C"}));
}

TEST(SchuelerTextdaten, BausteinZurID)
{
    Dokumentumgebung umgebung;
    SetzeModule({});
    SchuelerTextdaten t;
    t.Anfuegen(std::make_shared<SchuelerTextBaustein>(4, false, QStringLiteral("erster")));
    t.Anfuegen(std::make_shared<SchuelerTextBaustein>(4, false, QStringLiteral("zweiter")));
    // With a duplicate ID the first block in list order wins; comparing pointers proves it is the
    // same object.
    EXPECT_EQ(t.ZeigeBausteinZurID(4), t.ZeigeBaustein(0));
    EXPECT_EQ(t.ZeigeBausteinZurID(5), nullptr);
}

TEST(SchuelerTextdaten, AbgeschnitteneDatenScheiternSauber)
{
    Dokumentumgebung umgebung;
    SetzeModule({1, 2});
    for (qint64 version : {3, 30}) {
        const QByteArray daten = AlteForm(version, {{true, QStringLiteral("ab")}, {true, QStringLiteral("cd")}}, false);
        // Tries each proper prefix, from no bytes up to one byte short. The guard value is left
        // out, since a cut inside it would not damage the record.
        for (qsizetype laenge = 0; laenge < daten.size(); ++laenge) {
            Datenstrom s(daten.left(laenge));
            SchuelerTextdaten t(s, version);
            EXPECT_TRUE(s.Fehler()) << "version " << version << ", " << laenge << " bytes";
            // Only blocks read completely are kept.
            for (qint64 i = 0; i <= t.MaxBausteine(); ++i)
                EXPECT_EQ(t.ZeigeBaustein(i)->derText.size(), 2) << version << "/" << laenge;
        }
    }
    // The count 0x7FFF announces 32767 blocks, but only three bytes follow. They would form one
    // complete empty block, yet not even that one may be kept.
    const QByteArray gross = Bytes({0x7F, 0xFF, 1, 0, 0});
    Datenstrom s(gross);
    SchuelerTextdaten t(s, 30);
    EXPECT_TRUE(s.Fehler());
    EXPECT_EQ(t.MaxBausteine(), -1);
}

TEST(SchuelerTextdaten, NegativeAnzahlLiestNichts)
{
    Dokumentumgebung umgebung;
    SetzeModule({1});
    // 0xFF, 0xFF is -1 as a signed 16-bit count. Only these two bytes are consumed, and no empty
    // block is created for module 1.
    const QByteArray daten = Bytes({0xFF, 0xFF, 0x5A, 0x17, 0xC0, 0xDE});
    Datenstrom s(daten);
    SchuelerTextdaten t(s, 30);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    EXPECT_EQ(t.MaxBausteine(), -1);
}

TEST(SchuelerTextdaten, ZuLangerTextWirdAnEinerZeichengrenzeGekuerzt)
{
    Dokumentumgebung umgebung;
    SetzeModule({1});
    SchuelerTextdaten t;
    // Each ä takes two bytes, 40000 in all. The expected 16383 characters fill 32766 bytes; one
    // more byte would reach 32767, the largest signed 16-bit length, but split a character.
    t.ZeigeBaustein(0)->derText = QString(20000, QChar(0xE4));
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { t.Speichern(s); });
    Datenstrom s(daten);
    SchuelerTextdaten gelesen(s, 30);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(gelesen.ZeigeBaustein(0)->derText, QString(16383, QChar(0xE4)));
}
