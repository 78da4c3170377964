/*
 * Checks the stored form of a student across document versions. AlteFormen::Schreibe produces the
 * bytes of a given version, the Schueler constructor reads them back, and Speichern writes the
 * record in the form of version 31. The cases follow which identifiers a version contains, when a
 * missing GUID is replaced and whether the document is told, and that reading leaves no change
 * flag behind. Damaged records and unknown version numbers must fail the stream and still yield a
 * usable object.
 */
#include "student/Schueler.h"

#include "SchuelerFixtur.h"

#include <gtest/gtest.h>

namespace
{
class SchuelerSpeicherformTest : public ::testing::Test
{
protected:
    // Reads a student written by the old-form writer; the stream must stop
    // exactly at the sentinel behind the record.
    SchuelerPtr Lies(qint64 version, const AlteFormen::Schueler& x)
    {
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            AlteFormen::Schreibe(s, version, x);
            // Reading too few or too many bytes would go unnoticed with a lone record. With a
            // known number directly behind it, a reader that stops in the wrong place does not
            // find that number.
            s.SchreibeInt32(Waechter);
        });
        Datenstrom s(daten);
        auto schueler = std::make_shared<Schueler>(s, version);
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(s.Ok()) << "version " << version << ": " << s.Fehlermeldung().toStdString();
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        EXPECT_TRUE(s.AmEnde());
        return schueler;
    }

    static AlteFormen::Schueler Beispiel()
    {
        AlteFormen::Schueler x;
        x.person.apoVersion = 7;
        // M carries marking 1 and D none. Reading derives the Abitur subjects from these markings,
        // so M can stand as subject 1 while D cannot hold any place.
        x.faecher = {AlteFormen::Fachzeile(QStringLiteral("M"), QStringLiteral(",1,")),
                     AlteFormen::Fachzeile(QStringLiteral("D"))};
        return x;
    }

    Schuelerumgebung umgebung;
};

bool NurBuchstabenUndZiffern(const QString& t)
{
    // Compared by range because QChar::isLetterOrNumber would also accept umlauts and letters of
    // other scripts.
    for (QChar c : t)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// Every change flag of the record, read one by one.
void KeineFlagge(const Schueler& s, qint64 version)
{
    EXPECT_FALSE(s.zGeaendertAPO || s.zGeaendertBasis || s.zGeaendertLaufbahn || s.zGeaendertAbitur ||
                 s.zGeaendertZeugnis || s.zGeaendertName || s.zGeaendertTexte || s.zGeaendertZusatz)
        << "version " << version;
    EXPECT_FALSE(s.Geaendert()) << "version " << version;
}
} // namespace

TEST_F(SchuelerSpeicherformTest, Version6HatKeineKennungenUndBekommtEineNeueGUIDOhneHinweis)
{
    const SchuelerPtr s = Lies(6, Beispiel());
    EXPECT_EQ(s->GUID.size(), 17);
    EXPECT_TRUE(NurBuchstabenUndZiffern(s->GUID)) << s->GUID.toStdString();
    EXPECT_TRUE(s->BID.isEmpty());
    EXPECT_TRUE(s->SchildKennung.isEmpty());
    EXPECT_EQ(s->internID, 42);
    // This version has no field for a GUID, so drawing one is expected and the document is not
    // told. An empty GUID in a version that does have the field is reported.
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->IDsGeaendert);
    KeineFlagge(*s, 6);
}

TEST_F(SchuelerSpeicherformTest, Version23GibtBeiJedemLesenEineAndereGUID)
{
    // The same bytes are read twice. Differing GUIDs show that the number is drawn at each reading
    // and not derived from the record, so it becomes permanent only by saving.
    const SchuelerPtr a = Lies(23, Beispiel());
    const SchuelerPtr b = Lies(23, Beispiel());
    EXPECT_NE(a->GUID, b->GUID);
    EXPECT_EQ(a->SchildKennung, QStringLiteral("S-0042"));
    EXPECT_TRUE(a->BID.isEmpty());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->IDsGeaendert);
    KeineFlagge(*a, 23);

    // Saved in the current version, the GUID stays.
    const QByteArray gespeichert = Geschrieben([&](Datenstrom& s) { a->Speichern(s, false); });
    Datenstrom s(gespeichert);
    const Schueler wieder(s, 31);
    EXPECT_EQ(wieder.GUID, a->GUID);
}

TEST_F(SchuelerSpeicherformTest, Version24MitGUIDBehaeltSieUndHatKeineBID)
{
    const SchuelerPtr s = Lies(24, Beispiel());
    EXPECT_EQ(s->GUID, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    EXPECT_TRUE(s->BID.isEmpty());
    EXPECT_EQ(s->SchildKennung, QStringLiteral("S-0042"));
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->IDsGeaendert);
    KeineFlagge(*s, 24);
}

TEST_F(SchuelerSpeicherformTest, LeereGUIDAbVersion24WirdErzeugtUndDemDokumentGemeldet)
{
    for (qint64 version : {24, 27, 30}) {
        // The flag belongs to the shared document and stays set once raised, so without this reset
        // the second and third versions would pass on the result of the first.
        KUVRADaten::aktuelleDatei->IDsGeaendert = false;
        AlteFormen::Schueler x = Beispiel();
        x.guid.clear();
        const SchuelerPtr s = Lies(version, x);
        EXPECT_EQ(s->GUID.size(), 17) << "version " << version;
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->IDsGeaendert) << "version " << version;
        // Only the document learns of the new GUID. The student's own flags stay clear, as after
        // any other reading.
        KeineFlagge(*s, version);
    }
}

TEST_F(SchuelerSpeicherformTest, Version27LiestAlleVierKennungen)
{
    const SchuelerPtr s = Lies(27, Beispiel());
    EXPECT_EQ(s->GUID, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(s->BID, QStringLiteral("B-17"));
    EXPECT_EQ(s->internID, 42);
    EXPECT_EQ(s->SchildKennung, QStringLiteral("S-0042"));
    EXPECT_EQ(s->Basis->Name, QStringLiteral("Muster"));
    // Highest index 1, that is both subjects of the sample.
    EXPECT_EQ(s->Laufbahn->FachdatenMax(), 1);
    EXPECT_EQ(s->Zeugnis->BemerkungenLiefern(1), QStringLiteral("Bemerkung"));
    KeineFlagge(*s, 27);
}

TEST_F(SchuelerSpeicherformTest, LesenBringtDieAbiturfaecherMitDerLaufbahnInEinklang)
{
    AlteFormen::Schueler x = Beispiel();
    // Subject 1 is stored as M, which carries marking 1: it keeps its grade.
    // Subject 2 is stored as D, which carries no marking 2: it is cleared.
    x.abiFaecher = {QStringLiteral("M"), QStringLiteral("D"), QString(), QString()};
    x.abiNoten = {QStringLiteral("1"), QStringLiteral("2"), QString(), QString()};
    const SchuelerPtr s = Lies(30, x);
    EXPECT_EQ(s->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
    EXPECT_EQ(s->Abitur->LiefereAbiturfach(1)->NoteSchriftlich, QStringLiteral("1"));
    EXPECT_TRUE(s->Abitur->LiefereAbiturfach(2)->Kuerzel.isEmpty());
    EXPECT_TRUE(s->Abitur->LiefereAbiturfach(2)->NoteSchriftlich.isEmpty());
    // Reading has just cleared subject 2 and its grade, yet the record does not count as changed.
    KeineFlagge(*s, 30);
}

// A record of version 31 is written back byte for byte; one of version 30
// comes out in the form of 31, its confirmation text as a long text.
TEST_F(SchuelerSpeicherformTest, Version31GibtJedesByteWieder)
{
    AlteFormen::Schueler x = Beispiel();
    // Only M as subject 1 agrees with the sample's markings. Any other entry would be cleared on
    // reading, and the bytes written back could not match.
    x.abiFaecher = {QStringLiteral("M"), QString(), QString(), QString()};
    x.abiNoten = {QStringLiteral("1"), QString(), QString(), QString()};
    x.person.geburtstag = QStringLiteral("01.02.2005"); // as the reader normalises it
    // The expected bytes are those of version 31 for both passes, because Speichern writes that
    // form whatever version was read.
    const QByteArray neu = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, 31, x); });
    for (qint64 version : {30, 31}) {
        SCOPED_TRACE(version);
        const QByteArray daten = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, version, x); });
        Datenstrom s(daten);
        Schueler gelesen(s, version);
        ASSERT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
        const QByteArray wieder = Geschrieben([&](Datenstrom& w) { EXPECT_TRUE(gelesen.Speichern(w, false)); });
        // Compared as hex text so that a failure prints both records readably.
        EXPECT_EQ(wieder.toHex().toStdString(), neu.toHex().toStdString());

        // A second round gives the same bytes again.
        Datenstrom s2(wieder);
        // Always read as 31, also in the pass that began with version 30, since the bytes now have
        // the current form.
        Schueler nochmal(s2, 31);
        EXPECT_EQ(Geschrieben([&](Datenstrom& w) { nochmal.Speichern(w, false); }), wieder);
    }
}

TEST_F(SchuelerSpeicherformTest, SchreibenLoeschtDieFlaggen)
{
    Schueler s;
    // A new student counts as changed. Without this check the last line could pass on a record
    // that never had a flag.
    ASSERT_TRUE(s.Geaendert());
    Geschrieben([&](Datenstrom& w) { s.Speichern(w, false); });
    EXPECT_FALSE(s.Geaendert());
}

TEST_F(SchuelerSpeicherformTest, AnonymisiertSchreibtDieselbenKennungen)
{
    Schueler s;
    s.BID = QStringLiteral("B-9");
    s.SchildKennung = QStringLiteral("S-9");
    s.Basis->Name = QStringLiteral("Echtname");
    // The name is replaced only in the bytes written. The four identifiers are kept, so an
    // anonymised record can still be matched to its original.
    const QByteArray anonym = Geschrieben([&](Datenstrom& w) { s.Speichern(w, true); });
    EXPECT_EQ(s.Basis->Name, QStringLiteral("Echtname")) << "the record in memory stays";
    Datenstrom r(anonym);
    const Schueler gelesen(r, 31);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(gelesen.GUID, s.GUID);
    EXPECT_EQ(gelesen.BID, QStringLiteral("B-9"));
    EXPECT_EQ(gelesen.internID, s.internID);
    EXPECT_EQ(gelesen.SchildKennung, QStringLiteral("S-9"));
    EXPECT_NE(gelesen.Basis->Name, QStringLiteral("Echtname"));
}

TEST_F(SchuelerSpeicherformTest, InterneNummerMitDenUnteren32Bit)
{
    Schueler s;
    // 4294967301, one more than 32 bits can hold by far; only the low half is stored, which is 5.
    // The 1 has to be a qint64, because shifting a 32-bit int by 32 is undefined.
    s.internID = (qint64 {1} << 32) + 5;
    const QByteArray daten = Geschrieben([&](Datenstrom& w) { EXPECT_TRUE(s.Speichern(w, false)); });
    Datenstrom r(daten);
    const Schueler gelesen(r, 31);
    EXPECT_EQ(gelesen.internID, 5);
    // A small negative number comes back unchanged, so the field is read as signed. Read as
    // unsigned it would become 4294967293.
    s.internID = -3;
    Datenstrom r2(Geschrieben([&](Datenstrom& w) { s.Speichern(w, false); }));
    EXPECT_EQ(Schueler(r2, 31).internID, -3);
}

TEST_F(SchuelerSpeicherformTest, BeschaedigterSatzScheitertSauber)
{
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, 30, Beispiel()); });
    // Every cut of the record fails the stream and still gives a whole record.
    for (qsizetype laenge = 0; laenge < daten.size(); laenge += 7) {
        Datenstrom s(daten.left(laenge));
        const Schueler gelesen(s, 30);
        EXPECT_TRUE(s.Fehler()) << "cut at " << laenge;
        // The parts exist even after a failed reading, so code that holds such a record may
        // dereference them without a null check.
        EXPECT_TRUE(gelesen.Basis && gelesen.Laufbahn && gelesen.Abitur && gelesen.Zeugnis && gelesen.TextBausteine)
            << "cut at " << laenge;
        // A GUID lost to the cut is no stored empty GUID and must not be reported to the document
        // as a new identifier.
        EXPECT_FALSE(KUVRADaten::aktuelleDatei->IDsGeaendert) << "cut at " << laenge;
    }
}

TEST_F(SchuelerSpeicherformTest, UnbekannteVersionScheitert)
{
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, 30, Beispiel()); });
    for (qint64 version : {0, 32}) {
        // The bytes are a valid record of version 30, so the failure can come only from the
        // version number; 32 is one above the form Speichern writes.
        Datenstrom s(daten);
        const Schueler gelesen(s, version);
        EXPECT_TRUE(s.Fehler()) << "version " << version;
    }
}
