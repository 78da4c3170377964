/*
 * Checks the reduced student record exchanged with the light edition. LiteDatenSpeichern writes
 * the record, and LiteDatenEinlesen merges it into another student, steered by a leading flag. For
 * a new student the name, the regulation version, the languages and the course path are taken
 * over; for an existing one name and version stay. The Abitur subjects are rebuilt from the
 * imported course path in both cases. Reading is all or nothing: a record cut short leaves the
 * target as it was.
 */
#include "student/Schueler.h"

#include "document/Security.h"

#include "SchuelerFixtur.h"

#include <gtest/gtest.h>

namespace
{
class SchuelerLiteTest : public ::testing::Test
{
protected:
    // A student as the light edition returns it: version 7, a name with
    // umlauts, the language E and a course path of M (Abitur subject 1) and D.
    static SchuelerPtr Quelle()
    {
        auto s = std::make_shared<Schueler>(qint64 {7});
        s->Basis->Name = QStringLiteral("Größe");
        s->Basis->Vornamen = QStringLiteral("Jürgen Ömer");
        auto e = std::make_shared<SprachKurs>(QStringLiteral("E"));
        e->Von = 5;
        e->Bis = 16;
        s->Basis->Sprachen->Anfuegen(e);
        s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2, 3, 4, 5, 6}, 1));
        s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {1, 2}));
        return s;
    }

    // The flag goes in front of the record because LiteDatenSpeichern does not write it, yet
    // LiteDatenEinlesen expects it first. The sentinel behind the record shows whether the reader
    // stops at exactly the right byte.
    static QByteArray Datei(const Schueler& s, bool neu)
    {
        return Geschrieben([&](Datenstrom& w) {
            w.SchreibeBool(neu);
            s.LiteDatenSpeichern(w);
            w.SchreibeInt32(Waechter);
        });
    }

    Schuelerumgebung umgebung;
};

} // namespace

TEST_F(SchuelerLiteTest, NeuerSchuelerUebernimmtNamenVersionSprachenUndLaufbahn)
{
    const SchuelerPtr quelle = Quelle();
    const QByteArray daten = Datei(*quelle, true);
    EXPECT_FALSE(daten.contains(QStringLiteral("Größe").toUtf8())) << "the name is scrambled";

    SchuelerPtr ziel = std::make_shared<Schueler>(quelle->GUID);
    // Clears the flags of the newly created student, so that zGeaendertBasis at the end can only
    // come from the import.
    ziel->GeaendertReset();
    // The target must start with another version than the source's 7, or the takeover would prove
    // nothing.
    ASSERT_EQ(ziel->AktuelleAPO()->APOVersion, 3);
    Datenstrom r(daten);
    ziel->LiteDatenEinlesen(r);
    ASSERT_TRUE(r.Ok()) << r.Fehlermeldung().toStdString();
    EXPECT_EQ(r.LeseInt32(), Waechter);

    EXPECT_EQ(ziel->Basis->Name, QStringLiteral("Größe"));
    EXPECT_EQ(ziel->Basis->Vornamen, QStringLiteral("Jürgen Ömer"));
    EXPECT_EQ(ziel->Basis->APOVersion, 7);
    ASSERT_TRUE(ziel->AktuelleAPO());
    EXPECT_EQ(ziel->AktuelleAPO()->APOVersion, 7);
    // Switching the version also has to reach the statistics, which hold a version of their own.
    EXPECT_EQ(ziel->AbiturStatistik->APO(), ziel->AktuelleAPO());
    // The import derives the languages from the course path, as the source does.
    quelle->ErmittleFremdsprachen();
    // Comparing the saved bytes covers the whole content of both lists without naming each field.
    EXPECT_EQ(Gespeichert(*ziel->Basis->Sprachen), Gespeichert(*quelle->Basis->Sprachen));
    EXPECT_EQ(Gespeichert(*ziel->Laufbahn), Gespeichert(*quelle->Laufbahn));
    // M carries marking 1 in the course path, which makes it Abitur subject 1.
    EXPECT_EQ(ziel->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
    EXPECT_TRUE(ziel->zGeaendertBasis);
}

TEST_F(SchuelerLiteTest, VorhandenerSchuelerBehaeltNameUndVersion)
{
    const SchuelerPtr quelle = Quelle();
    const QByteArray daten = Datei(*quelle, false);

    // The test relies on the clone starting without change flags: zGeaendertBasis is expected to
    // be false below, and no reset is made.
    SchuelerPtr ziel = Schueler().Clone();
    ziel->Basis->Name = QStringLiteral("Bleibt");
    ziel->Basis->Vornamen = QStringLiteral("Auch");
    ziel->Basis->Rufname = QStringLiteral("Rufname");
    ziel->BID = QStringLiteral("B-3");
    // Subject 3 is planted because no imported row carries marking 3, so the rebuild has to empty
    // it.
    ziel->Abitur->LiefereAbiturfach(3)->Kuerzel = QStringLiteral("PH");
    ziel->Abitur->LiefereAbiturfach(3)->NoteSchriftlich = QStringLiteral("1");
    // The report card is not part of the record and must survive the import.
    ziel->Zeugnis->BemerkungenSpeichern(QStringLiteral("bleibt"), 1);
    Datenstrom r(daten);
    ziel->LiteDatenEinlesen(r);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(ziel->Basis->Name, QStringLiteral("Bleibt"));
    EXPECT_EQ(ziel->Basis->Vornamen, QStringLiteral("Auch"));
    EXPECT_EQ(ziel->Basis->Rufname, QStringLiteral("Rufname"));
    EXPECT_EQ(ziel->Basis->APOVersion, 3);
    EXPECT_EQ(ziel->AktuelleAPO()->APOVersion, 3);
    EXPECT_EQ(ziel->BID, QStringLiteral("B-3"));
    EXPECT_EQ(Gespeichert(*ziel->Laufbahn), Gespeichert(*quelle->Laufbahn));
    // The import derives the languages from the course path, as the source does.
    quelle->ErmittleFremdsprachen();
    EXPECT_EQ(Gespeichert(*ziel->Basis->Sprachen), Gespeichert(*quelle->Basis->Sprachen));
    EXPECT_EQ(ziel->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
    EXPECT_TRUE(ziel->Abitur->LiefereAbiturfach(3)->Kuerzel.isEmpty()) << "earlier Abitur results are gone";
    EXPECT_EQ(ziel->Zeugnis->BemerkungenLiefern(1), QStringLiteral("bleibt"));
    EXPECT_FALSE(ziel->zGeaendertBasis);
}

TEST_F(SchuelerLiteTest, DieGUIDDesSatzesWirdNichtVerglichen)
{
    const SchuelerPtr quelle = Quelle();
    SchuelerPtr ziel = Schueler().Clone();
    // Source and target have different identifiers, so the caller has to pick the right student;
    // the reader neither rejects the record nor copies its GUID.
    const QString eigene = ziel->GUID;
    Datenstrom r(Datei(*quelle, false));
    ziel->LiteDatenEinlesen(r);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(ziel->GUID, eigene);
}

TEST_F(SchuelerLiteTest, SchreibenAendertNichts)
{
    const SchuelerPtr quelle = Quelle();
    // Without a flag raised beforehand, the check after writing would pass even if saving cleared
    // the flags.
    ASSERT_TRUE(quelle->Geaendert());
    const QByteArray daten = Datei(*quelle, true);
    EXPECT_TRUE(quelle->Geaendert()) << "no flag is cleared";
    // Fields 2 to 5: GUID, version, the two scrambled names.
    Datenstrom r(daten);
    // The fields have no names in the stream and must be read in the order written, starting with
    // the flag that Datei puts in front.
    r.LeseBool();
    EXPECT_EQ(r.LesePString(), quelle->GUID);
    EXPECT_EQ(r.LeseInt16(), 7);
    const Security sicherheit;
    EXPECT_EQ(r.LesePString(), sicherheit.Chiffre(QStringLiteral("Größe")));
    EXPECT_EQ(r.LesePString(), sicherheit.Chiffre(QStringLiteral("Jürgen Ömer")));
}

TEST_F(SchuelerLiteTest, UnvollstaendigerSatzLaesstDenSchuelerUnveraendert)
{
    const QByteArray daten = Datei(*Quelle(), true);
    // The sentinel is a 32-bit number, hence 4 bytes. The loop stops before this length, so the
    // longest cut lacks just the record's last byte.
    const qsizetype ganz = daten.size() - 4; // without the sentinel
    for (qsizetype laenge = 0; laenge < ganz; ++laenge) {
        // Each cut gets its own target, so a change made at one length cannot carry over to the
        // next.
        SchuelerPtr ziel = Schueler().Clone();
        ziel->Basis->Name = QStringLiteral("Bleibt");
        ziel->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("PH"), {1}));
        ziel->Abitur->LiefereAbiturfach(2)->Kuerzel = QStringLiteral("PH");
        const BasisdatenPtr basis = ziel->Basis;
        const FremdsprachenPtr sprachen = ziel->Basis->Sprachen;
        const LaufbahnDatenPtr laufbahn = ziel->Laufbahn;
        Datenstrom r(daten.left(laenge));
        ziel->LiteDatenEinlesen(r);
        EXPECT_TRUE(r.Fehler()) << "cut at " << laenge;
        EXPECT_EQ(ziel->Basis->Name, QStringLiteral("Bleibt")) << "cut at " << laenge;
        EXPECT_EQ(ziel->Basis->APOVersion, 3) << "cut at " << laenge;
        // Compares pointers: the reader must not have put new lists in place before the stream
        // turned out to be complete.
        EXPECT_EQ(ziel->Basis->Sprachen, sprachen) << "cut at " << laenge;
        EXPECT_EQ(ziel->Laufbahn, laufbahn) << "cut at " << laenge;
        EXPECT_EQ(ziel->Abitur->LiefereAbiturfach(2)->Kuerzel, QStringLiteral("PH")) << "cut at " << laenge;
        EXPECT_FALSE(ziel->Geaendert()) << "cut at " << laenge;
    }
}
