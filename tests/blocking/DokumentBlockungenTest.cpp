// Documents with blockings: opened, saved and damaged through the document file.

#include "document/DokumentTestbasis.h"

#include "AlteBlockungen.h"
#include "blocking/Blockungen.h"
#include "blocking/BlockungsUmgebung.h"
#include "document/Lehrer.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

namespace
{
// The document's blockings: two blockings of half-year 3 with three
// part-blockings, locked blocks, timetable entries and the teacher MUE.
void FuelleBlockungen()
{
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MUE"), QStringLiteral("Müller")));
    const QByteArray abschnitt = AlteBlockungen::Abschnitt(30);
    Datenstrom s(abschnitt);
    KUVRADaten::alleBlockungen->Laden(s, 30);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
    // whatever was loaded.
    ASSERT_TRUE(s.Ok());
    const BlockungPtr erste = KUVRADaten::alleBlockungen->Zeigen(0);
    // The copy gets its own name and timetable entry, so a reader that mixes up the two
    // part-blockings is noticed.
    const TeilblockungPtr zweite = erste->TeilBlockungZeigen(0)->Clone();
    zweite->Bezeichnung = QStringLiteral("2. Teilblockung");
    zweite->KursgruppeZeigen(1)->ZeigeKurs(1)->Plan->Eintragen(
        StundenplanDaten(2, 1, 5, 6, QStringLiteral("R 12"), QString()));
    erste->TeilBlockungAnfuegen(zweite);
}

// Writes the blockings alone. The truncation test searches for these bytes in the whole document,
// so both must be written the same way.
QByteArray Abschnitt()
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    KUVRADaten::alleBlockungen->Speichern(s, false);
    return bytes;
}

// An older document with the section of its version in place of the empty one.
QByteArray AltesDokumentMitBlockungen(qint64 v)
{
    QByteArray bytes = AltesDokument(v);
    // Students and blockings, both empty, then the overall list's ",2,".
    const qsizetype stelle = bytes.indexOf(QByteArray("\0\0\0\0\0\x03,2,", 9));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns bytes.
    EXPECT_GT(stelle, 0);
    // The first two bytes of the match belong to the empty students and stay; the next two, the
    // empty blockings, give way to the old section.
    bytes.replace(stelle + 2, 2, AlteBlockungen::Abschnitt(v));
    return bytes;
}
} // namespace

TEST_F(DokumentTest, BlockungenOeffnenUndByteGleichSpeichern)
{
    FuelleBlockungen();
    // These bytes are the yardstick for the later save: reading and writing again must give
    // exactly the same document.
    const QByteArray erstes = Bytes();
    ASSERT_TRUE(Oeffne(erstes)) << rec->Meldungen.join("\n").toStdString();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    // MaxBlockung and TeilBlockungMax give the last index, counted from 0, so 1 means two entries.
    ASSERT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 1);
    const BlockungPtr erste = KUVRADaten::alleBlockungen->Zeigen(0);
    EXPECT_EQ(erste->TeilBlockungMax(), 1);
    EXPECT_EQ(erste->TeilBlockungZeigen(1)->Bezeichnung, "2. Teilblockung");
    EXPECT_EQ(KUVRADaten::alleBlockungen->AktuelleBlockung(3), erste);
    const KursDatenPtr d = erste->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(1);
    // Loading a course therefore must not depend on its teacher being known yet; the name has to
    // come out right once the whole document is read.
    EXPECT_EQ(d->LiefereLehrerName(), "Müller") << "the teacher list is read after the blockings";

    KUVRADaten::DateiGeaendert();
    KUVRADaten::DateiSpeichern();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("Abitur 2029.kvd")), erstes);

    // An anonymised copy has no teacher abbreviations, all else as it was.
    QString fehler;
    // Failure shows as empty bytes with the reason in fehler, so emptiness is checked before the
    // content.
    const QByteArray anonym = KUVRADaten::aktuelleDatei->DokumentBytes(true, fehler);
    ASSERT_FALSE(anonym.isEmpty()) << fehler.toStdString();
    EXPECT_FALSE(anonym.contains("MUE"));
    ASSERT_TRUE(Oeffne(anonym, QStringLiteral("kopie.kvd")));
    const BlockungPtr kopie = KUVRADaten::alleBlockungen->Zeigen(0);
    EXPECT_EQ(kopie->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "");
    // The second part-blocking's entry is asked for with the same four numbers it was entered
    // with; rooms and locked blocks survive the anonymising.
    EXPECT_EQ(kopie->TeilBlockungZeigen(1)->KursgruppeZeigen(1)->ZeigeKurs(1)->Plan->ZeigeRaum(2, 1, 5, 6), "R 12");
    EXPECT_EQ(kopie->TeilBlockungZeigen(0)->KursgruppeZeigen(2)->ZeigeKurs(2)->GesperrteBloecke->Ausgeben(), ",3,");
}

TEST_F(DokumentTest, AeltereDokumenteMitBlockungenOeffnen)
{
    // For versions 21 and 22 the course changes are determined anew, which gives the empty set
    // ","; from 23 on the stored ",77," is kept.
    for (qint64 v : {21, 22, 23, 24}) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(Oeffne(AltesDokumentMitBlockungen(v))) << rec->Meldungen.join("\n").toStdString();
        ASSERT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 1);
        const TeilblockungPtr t = KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungZeigen(0);
        // The document has no students: a fresh determination finds nobody.
        EXPECT_EQ(t->Umwahlen->Ausgeben(), v <= 22 ? "," : ",77,");
        EXPECT_EQ(t->KursgruppeZeigen(2)->ZeigeKurs(1)->Bloecke->Ausgeben(), ",1,");
    }
}

TEST_F(DokumentTest, AbgeschnittenerBlockungsabschnittOeffnetNie)
{
    FuelleBlockungen();
    const QByteArray ganz = Bytes();
    const QByteArray abschnitt = Abschnitt();
    const qsizetype anfang = ganz.indexOf(abschnitt);
    ASSERT_GT(anfang, 0);
    // The cuts run from a document ending right before the section to one lacking only the
    // section's last byte, so every possible break inside it is tried.
    for (qsizetype laenge = anfang; laenge < anfang + abschnitt.size(); ++laenge) {
        SCOPED_TRACE(laenge - anfang);
        // Without clearing, the message of an earlier length would satisfy the check for this one.
        rec->Meldungen.clear();
        EXPECT_FALSE(Oeffne(ganz.left(laenge)));
        EXPECT_FALSE(rec->Meldungen.isEmpty());
        // -1 is the last index of an empty list: neither the blockings filled in above nor a
        // partly read section may remain.
        EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), -1);
    }
}

TEST_F(DokumentTest, DieBlockungenNennenSchuelerBeimNamen)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = QStringLiteral("Meier");
    s->Basis->Rufname = QStringLiteral("Anna");
    KUVRADaten::alleSchueler->Ersetzen(0, s);
    const qint64 id = KUVRADaten::alleSchueler->SchuelerID(1);
    EXPECT_EQ(BlockungsUmgebung::Aktuell().SchuelerName(id), "Meier, Anna");
    EXPECT_EQ(BlockungsUmgebung::Aktuell().SchuelerName(id + 1000), QString::number(id + 1000))
        << "a student the document does not know is named by his number";
}

TEST_F(DokumentTest, DieAustauschdokumenteLesenDasDokument)
{
    auto s = std::make_shared<Schueler>();
    s->GUID = QStringLiteral("G-1");
    s->SchildKennung = QStringLiteral("4711");
    s->Basis->Name = QStringLiteral("Meier");
    s->Basis->Vornamen = QStringLiteral("Anna Lena");
    s->Basis->Geburtstag = QStringLiteral("4.3.2005");
    auto fach = std::make_shared<FachDaten>(6);
    fach->Fachkuerzel = QStringLiteral("M");
    // Only half-year 4 gets a course, so the query for half-year 3 below must give null rather
    // than an empty set.
    fach->KursZeigen(4)->vorhanden = true;
    fach->KursZeigen(4)->Markierung->Setzen(QStringLiteral("2,5"));
    s->Laufbahn->FachdatenAnfuegen(fach);
    KUVRADaten::alleSchueler->Ersetzen(0, s);
    const qint64 id = KUVRADaten::alleSchueler->SchuelerID(1);
    const BlockungsUmgebung& u = BlockungsUmgebung::Aktuell();

    const BlockungsUmgebung::Personalien daten = u.SchuelerPersonalien(id);
    EXPECT_EQ(QStringList({daten.GUID, daten.Name, daten.Vornamen, daten.Geburtstag, daten.SchildKennung}),
              QStringList({"G-1", "Meier", "Anna Lena", "4.3.2005", "4711"}));
    EXPECT_TRUE(u.SchuelerPersonalien(id + 1000).GUID.isEmpty());
    ASSERT_TRUE(u.SchuelerMarkierung(id, QStringLiteral("M"), 4));
    EXPECT_EQ(u.SchuelerMarkierung(id, QStringLiteral("M"), 4)->Ausgeben(), ",2,5,");
    EXPECT_EQ(u.SchuelerMarkierung(id, QStringLiteral("M"), 3), nullptr) << "no course in half-year 3";
    EXPECT_EQ(u.SchuelerMarkierung(id + 1000, QStringLiteral("M"), 4), nullptr);

    // The default learning periods; none outside 1 to 6.
    const BlockungsUmgebung::Abschnitt q12 = u.LernabschnittDaten(4);
    // Half-year 4 is the second half of level 12, which is class Q1.
    EXPECT_EQ(q12.Klasse, "Q1");
    EXPECT_EQ(q12.Stufe, "12");
    EXPECT_EQ(q12.Halbjahr, 2);
    EXPECT_TRUE(u.LernabschnittDaten(0).Klasse.isEmpty());
    EXPECT_TRUE(u.LernabschnittDaten(7).Klasse.isEmpty());

    // The rule file's hours and names; French has no advanced course.
    EXPECT_EQ(u.FachStunden(QStringLiteral("M"), true), 5);
    EXPECT_EQ(u.FachStunden(QStringLiteral("F"), false), 4);
    EXPECT_EQ(u.FachStunden(QStringLiteral("XY"), false), 0);
    EXPECT_EQ(u.FachName(QStringLiteral("M")), "Mathematik");
    EXPECT_EQ(u.FachName(QStringLiteral("XY")), "");
}

TEST_F(DokumentTest, DerStundenplanimportUebernimmtLehrer)
{
    FuelleBlockungen();
    const BlockungsUmgebung& u = BlockungsUmgebung::Aktuell();
    // Teachers are numbered from 1, so the loop includes AnzahlLehrer itself.
    const auto liste = [] {
        QStringList texte;
        for (qint64 n = 1; n <= KUVRADaten::alleLehrer->AnzahlLehrer(); ++n)
            texte << KUVRADaten::alleLehrer->Zeigen(n)->Kurz + u'=' + KUVRADaten::alleLehrer->Zeigen(n)->Name;
        return texte;
    };
    // An unset name leaves a known teacher's name alone and enters an unknown teacher without a
    // name; a given name replaces the old one.
    u.LehrerUebernehmen(QStringLiteral("MUE"), std::nullopt);
    u.LehrerUebernehmen(QStringLiteral("ABC"), std::nullopt);
    u.LehrerUebernehmen(QStringLiteral("XY"), QStringLiteral("Xaver"));
    // ABC was entered after MUE but stands before it: the list is ordered by abbreviation, so MUE
    // stays at index 1 below.
    EXPECT_EQ(liste(), QStringList({"ABC=", "MUE=Müller", "XY=Xaver"}));
    u.LehrerUebernehmen(QStringLiteral("MUE"), QStringLiteral("Müller-Lang"));
    EXPECT_EQ(liste()[1], "MUE=Müller-Lang");
}
