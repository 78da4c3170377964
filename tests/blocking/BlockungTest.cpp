/*
 * Tests the collection of blockings and the single blocking: order, copies, the active blocking of
 * a half-year, and reading and writing of the stored section. Small helpers turn a collection or a
 * blocking into a string of names, so that one comparison covers both content and order. The
 * reading tests take section bytes from AlteBlockungen for several format versions, load them
 * through a Datenstrom and save them again. Each test first creates an UmgebungGuard, through
 * which it sets the students and the half-year the blockings work with.
 */
#include "blocking/Blockungen.h"

#include "AlteBlockungen.h"
#include "TestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
BlockungPtr Benannt(const char* name, qint64 halbjahr = 1, bool aktuell = false)
{
    auto b = std::make_shared<Blockung>(QString::fromUtf8(name), halbjahr);
    b->Aktuell = aktuell;
    return b;
}

std::string Namen(const Blockungen& alle)
{
    QStringList n;
    // MaxBlockung is the highest index, not a count. It is -1 for an empty collection, so the loop
    // then does not run and the text is empty.
    for (qint64 i = 0; i <= alle.MaxBlockung(); ++i)
        n << alle.Zeigen(i)->Bezeichnung;
    return n.join(QLatin1Char(' ')).toStdString();
}

std::string Teile(const Blockung& b)
{
    QStringList n;
    for (qint64 i = 0; i <= b.TeilBlockungMax(); ++i)
        n << b.TeilBlockungZeigen(i)->Bezeichnung;
    return n.join(QLatin1Char(' ')).toStdString();
}

Blockungen Gelesen(const QByteArray& bytes, qint64 v)
{
    Blockungen alle;
    Datenstrom s(bytes);
    alle.Laden(s, v);
    EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    // The section must be used up to its last byte; a field read too short or too long for version
    // v would otherwise go unnoticed.
    EXPECT_TRUE(s.AmEnde());
    return alle;
}
} // namespace

TEST(Blockungen, VerschiebenKopierenLoeschen)
{
    UmgebungGuard u;
    const auto vier = [] {
        Blockungen alle;
        for (const char* n : {"A", "B", "C", "D"})
            alle.Anfuegen(Benannt(n));
        return alle;
    };
    Blockungen alle = vier();
    // The target is the index after removal: A is taken out of A B C D, leaving B C D, and put in
    // at 2, which gives B C A D.
    alle.BlockungVerschieben(0, 2);
    EXPECT_EQ(Namen(alle), "B C A D");
    alle = vier();
    alle.BlockungVerschieben(3, 0);
    EXPECT_EQ(Namen(alle), "D A B C");
    alle.BlockungVerschieben(1, 1);
    EXPECT_EQ(Namen(alle), "D A B C");
    alle.BlockungVerschieben(9, 0);
    EXPECT_EQ(Namen(alle), "D A B C") << "no blocking there, nothing moves";

    // Names are compared without regard to case, so "d" finds D.
    EXPECT_TRUE(alle.NameVorhanden(QStringLiteral("d")));
    EXPECT_FALSE(alle.NameVorhanden(QStringLiteral("E")));

    alle.Zeigen(0)->Aktuell = true;
    // A copy goes to the end and is inactive even if its source is active. The name is not made
    // unique: copying twice gives "D Kopie" twice.
    alle.Kopieren(0);
    alle.Kopieren(0);
    EXPECT_EQ(Namen(alle), "D A B C D Kopie D Kopie");
    EXPECT_TRUE(alle.Zeigen(0)->Aktuell);
    EXPECT_FALSE(alle.Zeigen(4)->Aktuell);

    const BlockungenPtr kopie = alle.Clone();
    kopie->Loeschen(0);
    EXPECT_EQ(alle.MaxBlockung(), 5);
    EXPECT_EQ(kopie->MaxBlockung(), 4);
    // After the deletion, index 0 of the clone corresponds to index 1 of the original. Different
    // pointers there show that the clone holds blockings of its own.
    EXPECT_NE(kopie->Zeigen(0), alle.Zeigen(1));
    // An index past the end deletes nothing.
    alle.Loeschen(7);
    EXPECT_EQ(alle.MaxBlockung(), 5);
}

// The writer cannot cut a blocking's name: a copy's or a template's " Kopie"
// shortens a name at the full 255 bytes, so that the document still saves.
TEST(Blockungen, KopienEinesLangenNamensBleibenImFeld)
{
    UmgebungGuard u;
    Blockungen alle;
    // 127 two-byte characters and one single byte make exactly 255 bytes. The addition needs 6,
    // which leaves 249 for the name: 124 characters take 248 and a 125th would need 250.
    alle.Anfuegen(std::make_shared<Blockung>(QString(127, u'ä') + QLatin1Char('x'), 1));
    alle.Kopieren(0);
    // 248 bytes of the name, as a character is not split, and the addition.
    const QString kurz = QString(124, u'ä') + QStringLiteral(" Kopie");
    EXPECT_EQ(alle.Zeigen(1)->Bezeichnung, kurz);
    EXPECT_EQ(alle.Zeigen(0)->Vorlage()->Bezeichnung, kurz);
    QByteArray bytes;
    Datenstrom s(&bytes);
    EXPECT_TRUE(alle.Speichern(s, false)) << s.Fehlermeldung().toStdString();
}

TEST(Blockungen, AktiveBlockungDesHalbjahrs)
{
    UmgebungGuard u;
    Blockungen alle;
    EXPECT_EQ(alle.MaxBlockung(), -1);
    EXPECT_FALSE(alle.AktuellVorhanden());
    EXPECT_EQ(alle.Aktuell(), nullptr);
    for (const BlockungPtr& b :
         {Benannt("A", 3), Benannt("B", 3, true), Benannt("C", 2, true), Benannt("D", 5), Benannt("E", 3, true)})
        alle.Anfuegen(b);
    EXPECT_TRUE(alle.AktuellVorhanden());
    // D belongs to half-year 5 but is not active, so the half-year counts as having none.
    EXPECT_FALSE(alle.AktuellVorhanden(5));
    EXPECT_EQ(alle.AktuelleBlockung(3)->Bezeichnung, "B") << "the first of two";
    // Without an argument the half-year comes from the environment, here 2, where C is the active
    // one.
    u->Halbjahr = 2;
    EXPECT_EQ(alle.Aktuell()->Bezeichnung, "C");

    const BlockungPtr neu = Benannt("Neu", 3, true);
    // The new blocking takes the place of the first active one of its half-year, B at index 1. E,
    // also active in half-year 3, is left alone.
    alle.ErsetzeAktuelleBlockung(neu);
    EXPECT_EQ(alle.Zeigen(1), neu);
    EXPECT_TRUE(alle.Zeigen(4)->Aktuell);
    // Without an active blocking to replace, the new one is dropped rather than appended.
    alle.ErsetzeAktuelleBlockung(Benannt("F", 5, true));
    EXPECT_EQ(Namen(alle), "A Neu C D E") << "half-year 5 has no active blocking";
}

TEST(Blockung, TeilblockungenUndKopien)
{
    UmgebungGuard u;
    const Blockung neu(QStringLiteral("Neue Blockung"), 2);
    EXPECT_EQ(neu.TeilBlockungMax(), -1);
    EXPECT_FALSE(neu.Aktuell);
    EXPECT_EQ(neu.PlanVersionen, 1);
    EXPECT_TRUE(neu.Plan1GeradeWochen);

    Blockung b(QStringLiteral("Plan"), 3);
    for (const char* n : {"A", "B", "C", "D"})
        b.TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QString::fromUtf8(n), 3, 2));
    b.TeilBlockungVerschieben(0, 2);
    EXPECT_EQ(Teile(b), "B C A D");
    b.TeilBlockungVerschieben(3, 0);
    EXPECT_EQ(Teile(b), "D B C A");
    EXPECT_EQ(b.TeilblockungNummer(QStringLiteral("d")), 0);
    EXPECT_EQ(b.TeilblockungNummer(QStringLiteral("c")), 2);
    EXPECT_EQ(b.TeilblockungNummer(QStringLiteral("X")), -1) << "not found is no position";
    EXPECT_EQ(b.TeilblockungZeigen(QStringLiteral("X")), nullptr);
    EXPECT_EQ(b.TeilblockungZeigen(QStringLiteral("b")), b.TeilBlockungZeigen(1));
    EXPECT_EQ(b.TeilBlockungZeigen(4), nullptr);

    b.Aktuell = true;
    b.PlanVersionen = 2;
    b.Plan1GeradeWochen = false;
    b.TeilBlockungZeigen(0)->BlockBezeichnungSetzen(1, QStringLiteral("Mo"));
    // A clone keeps the active flag, the plan settings and the block identifiers, but owns
    // separate part-blockings, groups and change lists, so that changing the clone leaves the
    // original as it was.
    const BlockungPtr kopie = b.Clone();
    EXPECT_TRUE(kopie->Aktuell);
    EXPECT_EQ(kopie->PlanVersionen, 2);
    EXPECT_FALSE(kopie->Plan1GeradeWochen);
    EXPECT_EQ(Teile(*kopie), "D B C A");
    EXPECT_NE(kopie->TeilBlockungZeigen(0), b.TeilBlockungZeigen(0));
    EXPECT_NE(kopie->TeilBlockungZeigen(0)->AktuelleBlockVerteilung, b.TeilBlockungZeigen(0)->AktuelleBlockVerteilung);
    EXPECT_NE(kopie->TeilBlockungZeigen(0)->Kursgruppenliste, b.TeilBlockungZeigen(0)->Kursgruppenliste);
    EXPECT_NE(kopie->TeilBlockungZeigen(0)->Umwahlen, b.TeilBlockungZeigen(0)->Umwahlen);
    EXPECT_EQ(kopie->TeilBlockungZeigen(0)->BlockID(1), b.TeilBlockungZeigen(0)->BlockID(1));

    // A template is a fresh start from the same layout: it keeps half-year and block labels, but
    // becomes inactive, returns to the default plan settings and gets new block identifiers.
    const BlockungPtr vorlage = b.Vorlage();
    EXPECT_EQ(vorlage->Bezeichnung, "Plan Kopie");
    EXPECT_FALSE(vorlage->Aktuell);
    EXPECT_EQ(vorlage->PlanVersionen, 1);
    EXPECT_TRUE(vorlage->Plan1GeradeWochen);
    EXPECT_EQ(vorlage->Halbjahr, 3);
    EXPECT_EQ(vorlage->TeilBlockungZeigen(0)->BlockBezeichnung(1), "Mo");
    EXPECT_NE(vorlage->TeilBlockungZeigen(0)->BlockID(1), b.TeilBlockungZeigen(0)->BlockID(1));

    // The replacement takes index 1, giving D Ersatz C A; deleting index 0 then removes D.
    b.TeilblockungSetzen(1, std::make_shared<Teilblockung>(QStringLiteral("Ersatz"), 3, 2));
    b.TeilBlockungLoeschen(0);
    EXPECT_EQ(Teile(b), "Ersatz C A");

    b.HalbjahrAendern(3);
    EXPECT_FALSE(b.Aktuell) << "inactive, also in the same half-year";
    EXPECT_EQ(b.Halbjahr, 3);
}

TEST(Blockungen, AbschnittAlterFormatversionen)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    for (qint64 v : {21, 22, 23, 24}) {
        SCOPED_TRACE(v);
        const Blockungen alle = Gelesen(AlteBlockungen::Abschnitt(v), v);
        ASSERT_EQ(Namen(alle), "Erste Zweite");
        const BlockungPtr b = alle.Zeigen(0);
        EXPECT_EQ(b->Halbjahr, 3);
        EXPECT_TRUE(b->Aktuell);
        EXPECT_FALSE(alle.Zeigen(1)->Aktuell);
        // The plan settings are read from version 24 on. Older sections give the same defaults as
        // a newly created blocking: one plan version, with plan 1 in the even weeks.
        EXPECT_EQ(b->PlanVersionen, v >= 24 ? 2 : 1);
        EXPECT_EQ(b->Plan1GeradeWochen, v < 24);
        const TeilblockungPtr t = b->TeilBlockungZeigen(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Halbjahr, 3);
        // Up to version 22 the change list holds students of the environment set above. From
        // version 23 on it holds 77, a number that none of these students has.
        EXPECT_EQ(t->Umwahlen->Ausgeben(), v <= 22 ? ",2,3," : ",77,");

        // Saved, the section holds the current form and reads back equal.
        const QByteArray neu = Gespeichert([&](Datenstrom& s) { EXPECT_TRUE(alle.Speichern(s, false)); });
        const Blockungen wieder = Gelesen(neu, 30);
        // Writing the reread collection must reproduce the same bytes, so nothing is lost or
        // altered between reading and writing.
        EXPECT_EQ(Gespeichert([&](Datenstrom& s) { wieder.Speichern(s, false); }), neu);
        EXPECT_EQ(wieder.Zeigen(0)->TeilBlockungZeigen(0)->BlockID(1), t->BlockID(1));
    }
    // The courses of both blockings are found by designation and identifier.
    Blockungen alle = Gelesen(AlteBlockungen::Abschnitt(24), 24);
    // Gathers the courses before the search by designation; the search by identifier also works
    // without this, as the next test shows.
    alle.SammleAlleKurse();
    const BlockungPtr erste = alle.Zeigen(0);
    const KursDatenPtr m2 = erste->LiefereKursDatenZurBezeichnung(QStringLiteral("m-gk2"));
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->ID, AlteBlockungen::KursIDs[3]);
    EXPECT_EQ(m2->Bezeichnung, "M-GK2");
    EXPECT_EQ(m2->zTeilblockung.lock(), erste->TeilBlockungZeigen(0));
    EXPECT_EQ(erste->LiefereKursDatenByID(AlteBlockungen::KursIDs[0])->Bezeichnung, "D-GK1");
    EXPECT_EQ(erste->LiefereKursDatenZurBezeichnung(QStringLiteral("M-GK3")), nullptr);
}

// The absences import asks a blocking just read, which has gathered nothing.
TEST(Blockung, KursNachKennungOhneSammeln)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    const Blockungen alle = Gelesen(AlteBlockungen::Abschnitt(24), 24);
    const BlockungPtr erste = alle.Zeigen(0);
    for (qsizetype i = 0; i < 4; ++i) {
        // The identifier is looked up in lower case and still found, while the course keeps its
        // original spelling.
        const KursDatenPtr kurs = erste->LiefereKursDatenByID(AlteBlockungen::KursIDs[i].toLower());
        ASSERT_NE(kurs, nullptr) << i;
        EXPECT_EQ(kurs->ID, AlteBlockungen::KursIDs[i]);
        EXPECT_EQ(kurs->Fach, QString(AlteBlockungen::KursIDs[i].at(0))) << i;
    }
    EXPECT_EQ(erste->LiefereKursDatenByID(QStringLiteral("XXXXXXXXXXXXXXXX1")), nullptr);
    EXPECT_EQ(erste->LiefereKursDatenByID(QString()), nullptr);
}

TEST(Blockungen, BeschaedigterAbschnittLiestNichts)
{
    UmgebungGuard u;
    const QByteArray ganz = AlteBlockungen::Abschnitt(30);
    // Every proper prefix of a valid section is tried, from no bytes to all but the last. Each
    // must end in an error and an empty collection, in which the blocking "alt" added beforehand
    // is gone too.
    for (qsizetype laenge = 0; laenge < ganz.size(); ++laenge) {
        Blockungen alle;
        alle.Anfuegen(Benannt("alt"));
        Datenstrom s(ganz.left(laenge));
        alle.Laden(s, 30);
        EXPECT_TRUE(s.Fehler()) << laenge;
        EXPECT_EQ(alle.MaxBlockung(), -1) << laenge;
    }
    // A count far beyond the data is refused before anything is read.
    QByteArray gross = ganz;
    // The count stands at the start with its high byte first, so this single byte makes it huge.
    gross[0] = 0x7f;
    Datenstrom s(gross);
    Blockungen alle;
    alle.Laden(s, 30);
    EXPECT_TRUE(s.Fehler());
}

TEST(Blockungen, VerfaelschteZahlenBringenDasLesenNichtZuFall)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    // Every two bytes of the section in turn turned into the largest and the
    // smallest 16-bit number: counts, lengths, block numbers and half-years
    // beyond any sense. Reading either fails or gives a collection that
    // saves again.
    for (qint64 v : {21, 30}) {
        const QByteArray ganz = AlteBlockungen::Abschnitt(v);
        // The pairs overlap, moving on by one byte at a time, so a 16-bit field is hit at whatever
        // offset it begins.
        for (qsizetype stelle = 0; stelle + 1 < ganz.size(); ++stelle) {
            // The second value contains a zero byte. Both bytes are fetched by index and not as a
            // C string, so the zero is not taken for the end.
            for (const char* wert : {"\x7f\xff", "\x80\x00"}) {
                QByteArray bytes = ganz;
                bytes[stelle] = wert[0];
                bytes[stelle + 1] = wert[1];
                Blockungen alle;
                Datenstrom s(bytes);
                alle.Laden(s, v);
                if (s.Fehler()) {
                    EXPECT_EQ(alle.MaxBlockung(), -1);
                    continue;
                }
                QByteArray neu;
                Datenstrom z(&neu);
                // A section that still reads goes on to the writer, so that odd values accepted by
                // the reader are exercised there as well.
                alle.Speichern(z, false);
            }
        }
    }
}
