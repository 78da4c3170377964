/*
 * Exercises a document from filling through saving, opening, copying and closing, and checks the
 * bytes, the messages and the state left behind. The document lives in the static members of
 * KUVRADaten, so a test fills these first, takes their saved form with Bytes(), and hands it to
 * Oeffne(), which replaces them with what was read. Dialogs are played by rec: answers are queued
 * before the call that needs them, and requests and messages are recorded for checking afterwards.
 * An open or save dialog or a password request with no queued answer counts as cancelled. Many
 * tests compare whole byte arrays, so a change in what is written or in its order shows up at
 * once.
 */
#include "DokumentTestbasis.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Kursgruppe.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "exams/Klausurblock.h"
#include "exams/Klausurkurs.h"
#include "exams/Klausurplanung.h"
#include "exams/Klausurplanungen.h"
#include "settings/WennDannDaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachFeststellung.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/SprachKurs.h"
#include "student/Fremdsprachen.h"
#include "student/Zeugnisdaten.h"
#include "core/Nachrichtenempfaenger.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Zufall.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>

#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
// Compared whole where a refusal gives no reason, and as a prefix where a blank line and the
// reason follow. It names the file that Oeffne() uses by default, so it does not fit an opening
// under another name.
const QString kNichtGeoeffnet = QStringLiteral("Die Datei »Abitur 2029.kvd« konnte nicht geöffnet werden!");

// Fills every collection the document file holds besides students.
void FuelleDokument()
{
    // The teacher list sorts on insertion, and capitals come before small letters: "MUE" is
    // expected at position 1 and "ab" behind it. An order that ignored case would turn them round.
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MUE"), QStringLiteral("Müller")));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("ab"), QStringLiteral("Abel")));
    // The tests for excessive lengths and counts find this record by its length byte 6 followed by
    // "Schule". Renaming it, or putting another global text in front of it, would make them patch
    // the wrong place.
    KUVRADaten::Globaltexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Schule"), QStringLiteral("Gymnasium")));
    // The line break and the letters outside ASCII are there for the round trip, which must give
    // back the text exactly.
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QStringLiteral("Liebe\nGrüße")));
    // The import list gets a table with a name and a row, the export list a table left as
    // constructed, so both a filled and an empty record are written.
    auto tabelle = std::make_shared<Transfertabelle>();
    tabelle->Bezeichnung = QStringLiteral("Noten");
    tabelle->ZeileAnhaengen(QStringLiteral("1*sehr gut"));
    KUVRADaten::KonverterImport->Anfuegen(tabelle);
    KUVRADaten::KonverterExport->Anfuegen(std::make_shared<Transfertabelle>());
    auto baustein = std::make_shared<WennDannBaustein>();
    baustein->Bezeichnung = QStringLiteral("Anrede");
    // A new block already comes with one condition, which is changed here. The appended one makes
    // two, the number the round-trip test expects.
    baustein->WDBedingungen.first()->Vergleicher = QStringLiteral("weiblich");
    baustein->WDBedingungen.append(std::make_shared<WennDannBedingung>(QStringLiteral("<Name>")));
    baustein->bSonst = true;
    KUVRADaten::WDBausteine->Anfuegen(baustein);
    // "Mitarbeit" has to stay the first additional grade: the test for excessive counts steps back
    // from its name to the count that stands before the first record.
    KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Mitarbeit")));
    KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Klausur")));
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    KUVRADaten::EinstellungProgramm->PlanVon[2] = QStringLiteral("09:40");
    // This token and the date below are the values that the anonymised copy is later searched for,
    // so they must be texts that occur nowhere else in the document.
    KUVRADaten::EinstellungPortavo->bearerToken = QStringLiteral("geheimes-token");
    KUVRADaten::EinstellungPortavo->bearerTermin = QStringLiteral("01.01.2099");
    KUVRADaten::EinstellungZeugnis->DefaultBemerkungen = QStringLiteral("keine");
    KUVRADaten::alleKlausurplanungen->SperrterminSetzen(QDateTime(QDate(2025, 12, 24), QTime(0, 0)));
}
} // namespace

// The basic round trip: what was filled in is written, read into fresh globals and written again,
// and the two byte arrays must be equal. The single values are checked as well, because equal
// bytes alone would not show that they landed in the right fields.
TEST_F(DokumentTest, Version31SpeichernOeffnenSpeichernIstByteGleich)
{
    FuelleDokument();
    const QByteArray erstes = Bytes();
    ASSERT_TRUE(Oeffne(erstes)) << rec->Meldungen.join("\n").toStdString();
    // Reading the current version converts nothing, so the document must come up unchanged and
    // without a message. Older versions do both, as the next test shows.
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Kurz, "MUE");
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue, "Liebe\nGrüße");
    EXPECT_EQ(KUVRADaten::WDBausteine->ZeigeBaustein(0)->WDBedingungen.size(), 2);
    EXPECT_EQ(KUVRADaten::BasisZusatzNoten->Anzahl(), 2);

    // Saved in place, the file holds exactly the same bytes.
    KUVRADaten::DateiGeaendert();
    // Saving in place goes through the real file, whereas Bytes() only gives the saved form. The
    // file must end up with the same bytes, and the changed mark must be gone.
    KUVRADaten::DateiSpeichern();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("Abitur 2029.kvd")), erstes);
}

// Opens one document for each listed version and checks, field by field, from which version on the
// file supplies the value and below which a default stands in. Each conversion is then saved and
// read again.
TEST_F(DokumentTest, AeltereVersionenOeffnenMitDenVorgabenUndSpeichernAlsVersion31)
{
    // Versions 2 to 4, 12, 17 and 20 are left out, so a limit that falls on one of them is first
    // met by the next in the list: the condition v >= 17 turns true at 18.
    for (qint64 v : {1, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
        SCOPED_TRACE(v);
        // The recorder collects messages across rounds. Without clearing, first() below would
        // still be the message of the version before.
        rec->Meldungen.clear();
        ASSERT_TRUE(Oeffne(AltesDokument(v))) << rec->Meldungen.join("\n").toStdString();
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
        ASSERT_FALSE(rec->Meldungen.isEmpty());
        EXPECT_TRUE(rec->Meldungen.first().startsWith("Die Datei stammt von einer älteren KUVRA-Version."));

        EXPECT_EQ(KUVRADaten::AktuellesHalbjahr(), 2);
        // In these conditional expectations the limit is the first version whose own value is
        // expected; below it the default applies. Version 16 therefore gives 3 here, version 18
        // gives 2.
        EXPECT_EQ(KUVRADaten::EinstellungProgramm->KursDefizitGrenzeEPH, v >= 17 ? 2 : 3);
        EXPECT_EQ(KUVRADaten::EinstellungProgramm->KursDefizitGrenzeQ, v >= 9 ? 5 : 4);
        EXPECT_EQ(KUVRADaten::EinstellungProgramm->PlanLetzteStunde, v >= 23 ? 9 : 12);
        EXPECT_EQ(KUVRADaten::EinstellungProgramm->Lernabschnitte[3]->Klasse, v >= 26 ? "K" : "Q1");
        EXPECT_EQ(KUVRADaten::EinstellungPortavo->mitPortavo, v >= 25);
        EXPECT_EQ(KUVRADaten::EinstellungZeugnis->DefaultUnterricht, "Z0");
        EXPECT_EQ(KUVRADaten::EinstellungZeugnis->DefaultSozialverhalten, "Z5");
        EXPECT_EQ(KUVRADaten::APODaten->FachZeigen(0)->Bezeichnung, v >= 16 ? "Deutsch neu" : "Deutsch");
        EXPECT_EQ(KUVRADaten::APODaten->AlleLKFaecher->Enthalten(QStringLiteral("D")), v >= 16);
        EXPECT_EQ(KUVRADaten::APODaten->HalbjahrZeigen(0)->Kuerzel, v >= 5 ? "Sek" : "SI");
        // The Max methods give the highest index, not a count: -1 means an empty list and 0 means
        // one entry.
        EXPECT_EQ(KUVRADaten::Globaltexte->MaxBausteine(), -1);
        EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue, "Lieber");
        EXPECT_EQ(KUVRADaten::KonverterImport->MaxTabellen(), v >= 15 ? 0 : -1);
        EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), -1);
        EXPECT_EQ(KUVRADaten::WDBausteine->MaxBausteine(), v >= 19 ? 0 : -1);
        // Below version 19 the list is empty, so there is no block 0 whose condition could be
        // looked at.
        if (v >= 19) {
            // Documents up to version 21 are expected to keep the short wording, those from 22 on
            // to have the longer one.
            EXPECT_EQ(KUVRADaten::WDBausteine->ZeigeBaustein(0)->WDBedingungen.first()->Vergleicher,
                      v <= 21 ? "weiblich" : "ist weiblich");
        }
        // Documents below version 26 get one additional grade made while opening, with a freshly
        // drawn identifier of 17 characters. From 26 on the list is taken as stored, and here it
        // is empty.
        if (v < 26) {
            ASSERT_EQ(KUVRADaten::BasisZusatzNoten->Anzahl(), 1);
            EXPECT_EQ(KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->Bezeichnung, "Note");
            EXPECT_EQ(KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->ID.size(), 17);
        } else {
            EXPECT_EQ(KUVRADaten::BasisZusatzNoten->Anzahl(), 0);
        }
        EXPECT_EQ(KUVRADaten::EinstellungGesamtliste->SchriftArt, v >= 13 ? "Helvetica" : "Arial");
        EXPECT_EQ(KUVRADaten::EinstellungGesamtliste->Schriftgroesse, 11);
        EXPECT_EQ(KUVRADaten::EinstellungGesamtliste->horizontal, v >= 14);
        EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), v >= 10 ? 1 : 0);
        EXPECT_EQ(KUVRADaten::alleKlausurplanungen->SperrterminMax(), v >= 18 ? 0 : -1);

        // Saved, it is a version-31 document with an empty password hash,
        // and it reads back to the same bytes.
        const QByteArray gespeichert = Bytes();
        // The version is stored high byte first: 0x00 0x1f is 31. The third byte is the length of
        // the password hash, here 0. The size 3 must be given, because a plain C string would end
        // at the leading zero byte.
        EXPECT_EQ(gespeichert.left(3), QByteArray("\x00\x1f\x00", 3));
        // Opened under another name, the converted document must now count as current: not marked
        // as changed, and written back byte for byte. This works because the drawn identifier was
        // stored by the first save.
        ASSERT_TRUE(Oeffne(gespeichert, QStringLiteral("neu.kvd")));
        EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
        EXPECT_EQ(Bytes(), gespeichert);
    }
}

// A version 25 file has no identifier for the additional grade, so each opening draws one. Two
// openings of the same bytes therefore differ until the document is saved in the current version.
TEST_F(DokumentTest, Version25BekommtBeiJedemOeffnenEineNeueKennungDerZusatznote)
{
    const QByteArray alt = AltesDokument(25);
    ASSERT_TRUE(Oeffne(alt));
    // Kept as a copy of its own, because the second opening replaces the global list.
    const QString erste = KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->ID;
    ASSERT_TRUE(Oeffne(alt));
    EXPECT_NE(KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->ID, erste);
}

// Covers both sides of each limit for the version number: from one above the current version up to
// 1000 the file counts as made by a newer program, while 1001 and above, zero and negative numbers
// mean that it is no document at all.
TEST_F(DokumentTest, UnlesbareVersionenWerdenAbgewiesenOhneDokument)
{
    struct Fall
    {
        // The value written into the first two bytes. It is signed, so that -5 can be listed as it
        // is read back.
        qint64 version;
        // The start of the first message only; the text that may follow is not checked.
        const char* meldung;
    };
    for (const Fall& fall : {Fall {Datei::kVersion + 1,
                                   "Die Datei kann von diesem KUVRA-Programm nicht bearbeitet werden. Sie "
                                   "benötigen eine neuere KUVRA-Version!"},
                             Fall {1000,
                                   "Die Datei kann von diesem KUVRA-Programm nicht bearbeitet werden. Sie "
                                   "benötigen eine neuere KUVRA-Version!"},
                             // The first bytes of a text, CSV or PDF file.
                             Fall {1001, "Die Datei »Abitur 2029.kvd« ist keine KUVRA-Datei."},
                             Fall {0x4e61, "Die Datei »Abitur 2029.kvd« ist keine KUVRA-Datei."},
                             Fall {0x2550, "Die Datei »Abitur 2029.kvd« ist keine KUVRA-Datei."},
                             Fall {0, "Die Datei »Abitur 2029.kvd« ist keine KUVRA-Datei."},
                             Fall {-5, "Die Datei »Abitur 2029.kvd« ist keine KUVRA-Datei."}}) {
        SCOPED_TRACE(fall.version);
        // Filled anew in each round, since a refused opening leaves empty globals behind.
        FuelleDokument();
        QByteArray bytes = Bytes();
        // Puts the version into the first two bytes, high byte first, and leaves the rest of a
        // valid document alone, so that the version alone decides. 1001 becomes 0x03 0xE9, and -5
        // becomes 0xFF 0xFB, which is -5 again when read as a signed 16-bit number.
        bytes[0] = char((fall.version >> 8) & 0xFF);
        bytes[1] = char(fall.version & 0xFF);
        rec->Meldungen.clear();
        EXPECT_FALSE(Oeffne(bytes));
        // A refused version gives two messages, first the reason and then the general one. Damage
        // further inside the file gives a single message that holds both.
        ASSERT_EQ(rec->Meldungen.size(), 2) << rec->Meldungen.join("\n").toStdString();
        EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QString::fromUtf8(fall.meldung)))
            << rec->Meldungen.at(0).toStdString();
        EXPECT_EQ(rec->Meldungen.at(1), kNichtGeoeffnet);
        // The globals held two teachers and half-year 3 before the opening. No teacher and
        // half-year 1 show that they were replaced by fresh ones rather than left as they were.
        EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 0);
        EXPECT_EQ(KUVRADaten::AktuellesHalbjahr(), 1);
    }
}

// Tries each possible cut of a filled document, from no byte at all to one byte short. Wherever
// the reading breaks off, the opening must fail with a message and leave nothing of the document
// behind.
TEST_F(DokumentTest, AbgeschnitteneDateiLaesstNieEinDokumentOffen)
{
    FuelleDokument();
    const QByteArray ganz = Bytes();
    // Cuts that break off inside a record say so once, without the stream's
    // repetition of the same words.
    int abgebrochen = 0;
    // The full length is left out on purpose, since that document would open.
    for (qsizetype laenge = 0; laenge < ganz.size(); ++laenge) {
        SCOPED_TRACE(laenge);
        rec->Meldungen.clear();
        EXPECT_FALSE(Oeffne(ganz.left(laenge)));
        ASSERT_FALSE(rec->Meldungen.isEmpty());
        // Only the last message is examined, because a cut can also give an earlier one of its
        // own.
        EXPECT_TRUE(rec->Meldungen.last().startsWith(kNichtGeoeffnet)) << rec->Meldungen.last().toStdString();
        EXPECT_LE(rec->Meldungen.last().count(QStringLiteral("unvollständig oder beschädigt")), 1)
            << rec->Meldungen.last().toStdString();
        // Counts the cuts whose message has the damage as its one reason, word for word. The check
        // after the loop needs this number.
        if (rec->Meldungen.last() == kNichtGeoeffnet + "\n\nDie Datei ist unvollständig oder beschädigt.")
            ++abgebrochen;
        // Fresh globals: nothing of the partly read document stays reachable.
        EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 0);
        EXPECT_EQ(KUVRADaten::Basistexte->MaxBausteine(), -1);
        EXPECT_EQ(KUVRADaten::AktuellesHalbjahr(), 1);
        // A later save has nothing to write over the file.
        KUVRADaten::DateiGeaendert();
        // No document is open now, so marking and saving must do nothing. The file must still hold
        // exactly the cut bytes, not an empty document written over them.
        KUVRADaten::DateiSpeichern();
        EXPECT_EQ(Lies(Pfad("Abitur 2029.kvd")), ganz.left(laenge));
    }
    // Without this the limit of one repetition could hold merely because no cut ever gave that
    // message.
    EXPECT_GT(abgebrochen, 0);
}

// A stored length that reaches beyond the end of the data must be noticed while reading and
// refused like a cut file.
TEST_F(DokumentTest, ZuGrosseLaengeImTextWirdAbgewiesen)
{
    FuelleDokument();
    QByteArray bytes = Bytes();
    // The text length of the global module "Schule" points far beyond the data.
    const qsizetype stelle = bytes.indexOf("\x06Schule") + 7;
    // The name takes 7 bytes, one for the length and six letters, so the position is that of the
    // two-byte text length behind it. If the name were missing, indexOf would give -1 and the sum
    // 6, which this check catches.
    ASSERT_GT(stelle, 7);
    // 0x7F 0xFF is 32767, the largest value a signed 16-bit length can have and far more than the
    // document holds.
    bytes[stelle] = char(0x7F);
    bytes[stelle + 1] = char(0xFF);
    EXPECT_FALSE(Oeffne(bytes));
    ASSERT_FALSE(rec->Meldungen.isEmpty());
    EXPECT_TRUE(rec->Meldungen.last().startsWith(kNichtGeoeffnet + "\n\nDie Datei ist unvollständig"));
}

// Makes the entry count of one section at a time far too large. The reader then runs out of its
// section, and this must end in one message, not in one for each entry that cannot be read.
TEST_F(DokumentTest, ZuGrosseAnzahlInEinemEinstellungsabschnittWirdMitEinerMeldungAbgewiesen)
{
    FuelleDokument();
    const QByteArray ganz = Bytes();
    // Where each count stands: just before the first record of its section.
    const qsizetype mitarbeit = ganz.indexOf("\x09Mitarbeit");
    // A count takes the two bytes before its first record. An additional grade starts with its
    // identifier, one length byte and 17 characters, hence 18 more bytes back from the name.
    // "Anrede" is joined to its length byte because in "\x06Anrede" the A would be read as a
    // further hex digit.
    const std::pair<const char*, qsizetype> stellen[] = {
        {"Transfertabellen", ganz.indexOf("\x05Noten") - 2},
        {"bedingte Bausteine", ganz.indexOf(QByteArray(1, 6) + "Anrede") - 2},
        {"Zusatznoten", mitarbeit - 18 - 2},
        {"globale Texte", ganz.indexOf("\x06Schule") - 2},
    };
    for (const auto& [abschnitt, stelle] : stellen) {
        SCOPED_TRACE(abschnitt);
        // A text that was not found would give a negative position, and writing there would be out
        // of range.
        ASSERT_GT(stelle, 0);
        QByteArray bytes = ganz;
        // Also a check of the position itself: with only a few entries, the high byte of the count
        // has to be zero.
        ASSERT_EQ(bytes.at(stelle), 0); // a small count, now made 32767
        bytes[stelle] = char(0x7F);
        bytes[stelle + 1] = char(0xFF);
        rec->Meldungen.clear();
        EXPECT_FALSE(Oeffne(bytes));
        // Exactly one message, with the reason inside it, however many entries the count promises.
        ASSERT_EQ(rec->Meldungen.size(), 1) << rec->Meldungen.join("\n").toStdString();
        EXPECT_TRUE(rec->Meldungen.first().startsWith(kNichtGeoeffnet + "\n\nDie Datei ist unvollständig"))
            << rec->Meldungen.first().toStdString();
        // The global texts were filled before. An empty list shows that the sections read ahead of
        // the damage are gone too.
        EXPECT_EQ(KUVRADaten::Basistexte->MaxBausteine(), -1);
    }
}

// Students are entered in reverse order and must come back sorted by name and byte for byte the
// same. The anonymised copy and a cut inside a student record are tried on the same document.
TEST_F(DokumentTest, SchuelerWerdenSortiertGelesenUndByteGleichGespeichert)
{
    FuelleDokument();
    for (const auto& [name, vorname] : std::initializer_list<std::pair<const char*, const char*>> {
             {"Zanderwick", "Ute"}, {"Meierquist", "Anna"}, {"Ärgerlof", "Bernd"}}) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromUtf8(name);
        s->Basis->Vornamen = QString::fromUtf8(vorname);
        s->Basis->Rufname = QString::fromUtf8(vorname);
        s->Basis->Strasse = QStringLiteral("Hauptstraße 1");
        // Position 0 means "insert as a new student": after three such calls the list holds three
        // students, and none has replaced another.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    const QByteArray erstes = Bytes();
    ASSERT_TRUE(Oeffne(erstes)) << rec->Meldungen.join("\n").toStdString();
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    // The umlaut sorts with its base letter, so "Ärgerlof" comes first. By plain character codes
    // it would stand behind "Zanderwick". Positions count from 1.
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Name, "Ärgerlof");
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(3)->Basis->Name, "Zanderwick");
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Bytes(), erstes);

    // The anonymised copy holds none of the real names or streets.
    const QByteArray anonym = Bytes(true);
    for (const char* echt : {"Zanderwick", "Meierquist", "Hauptstraße"})
        EXPECT_FALSE(anonym.contains(QByteArray(echt))) << echt;
    // Making the copy must work on the output alone. The record in memory still has its real name.
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(3)->Basis->Name, "Zanderwick");

    // A student record cut short fails the whole document.
    EXPECT_FALSE(Oeffne(erstes.left(erstes.indexOf("Zanderwick") + 3)));
    // The cut falls three letters into the name of the last student. The two students read
    // completely before it must not remain either.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
}

// The bytes of a document with students of every kind of field, pinned by
// their digest: putting the document together never changes a byte of the
// file format.
TEST_F(DokumentTest, DokumentBytesBleibenByteGleich)
{
    // The identifiers the document draws come from the seeded generator.
    MyRandom().Seed(1);
    // The generator has to be seeded before this call, because filling already makes objects with
    // drawn identifiers. The order in which objects are made is thus part of the expected digest.
    FuelleDokument();
    // The values follow from the loop counters instead of from chance, so that each run builds the
    // same twelve students. Every third one has a name that starts with an umlaut.
    for (qint64 i = 1; i <= 12; ++i) {
        auto s = std::make_shared<Schueler>();
        s->internID = i;
        s->Basis->Name = i % 3 == 0 ? QStringLiteral("Ärgerlof%1").arg(i) : QStringLiteral("Name%1").arg(i);
        s->Basis->Vornamen = QStringLiteral("Jörg Maria");
        s->Basis->Rufname = QStringLiteral("Jörg");
        s->Basis->Strasse = QStringLiteral("Hauptstraße %1").arg(i);
        // A set long enough for its directory, and a short one.
        QString fehler;
        // The set grows with the student: the first gets the five codes 100, 107, 114, 121 and
        // 128, the twelfth 52 codes up to 457. Short and long sets are both written.
        for (qint64 code = 100; code < 100 + 30 * i; code += 7)
            fehler += QString::number(code) + QLatin1Char(',');
        s->Basis->Fehlermenge->Setzen(fehler);
        s->Basis->GeprueftMenge->Setzen(QStringLiteral("1,2,3"));
        for (const char* kuerzel : {"D", "M", "E"}) {
            auto fach = std::make_shared<FachDaten>(6);
            fach->Fachkuerzel = QString::fromUtf8(kuerzel);
            for (qint64 h = 1; h <= 6; ++h) {
                // KursZeigen counts from 1 and gives a shared pointer, so the assignments below
                // change the course held by the subject and not a copy of it.
                const KursPtr k = fach->KursZeigen(h);
                // Runs through the values 0 to 15; for student 12 in half-year 4 it is 16 % 16,
                // that is 0.
                k->Note = QString::number((i + h) % 16);
                k->Fehl = (i * h) % 5;
                k->ZusatzInfo = h == 2 ? QStringLiteral("Attest über %1 Tage").arg(i) : QString();
                if (h >= 3)
                    k->Markierung->Einfuegen(5);
            }
            s->Laufbahn->FachdatenAnfuegen(fach);
        }
        s->Zeugnis->BemerkungenSpeichern(QStringLiteral("Nimmt regelmäßig an der AG teil."), 1);
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    const QByteArray bytes = Bytes();
    // A change to the test data, to the order of these calls or to the format changes the digest.
    // The size printed on failure gives a first hint: a different size points to added or missing
    // bytes, the same size to changed values.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
              "cfbf50f662425fc06b16a0827fe27394e7b3d9955ce7bb5c337efd369967e728")
        << bytes.size();
}

// The document stores a hash and not the password. The opening must ask until the typed password
// fits, and must give up without a document when the request is cancelled.
TEST_F(DokumentTest, PasswortSchuetztDasDokument)
{
    FuelleDokument();
    Security::Instanz().PasswortNeu(QStringLiteral("abc"));
    const QByteArray bytes = Bytes();
    EXPECT_TRUE(Security::Instanz().PasswortZeigen().startsWith("pbkdf2-sha256$100000$"));
    // Forgets the hash held in memory, so that the password can only come from the bytes and the
    // request.
    Security::Instanz().PasswortMerken(QString());

    // Cancelled: nothing opens.
    EXPECT_FALSE(Oeffne(bytes));
    // No text answer is queued, which counts as cancelling. The general message stands alone here,
    // as there is no damage to report.
    EXPECT_EQ(rec->Meldungen.last(), kNichtGeoeffnet);
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 0);

    // Wrong, empty and differently cased passwords are refused until "abc".
    rec->TextAnfragen.clear();
    // The cancelled request of the first attempt was recorded too, which is why the list is
    // emptied above: exactly the four requests for these four answers are counted.
    rec->TextAntworten = {QStringLiteral("xyz"), QString(), QStringLiteral("ABC"), QStringLiteral("abc")};
    ASSERT_TRUE(Oeffne(bytes));
    ASSERT_EQ(rec->TextAnfragen.size(), 4);
    EXPECT_TRUE(rec->TextAnfragen.at(0).Verdeckt);
    EXPECT_EQ(rec->TextAnfragen.at(0).Titel, "Passwort");
    EXPECT_EQ(rec->TextAnfragen.at(0).Nachricht, "Geben Sie das Passwort für die Datei ein");
    // The first request shows no error, since nothing has been typed yet. Later ones repeat the
    // question with the error text.
    EXPECT_TRUE(rec->TextAnfragen.at(0).Fehler.isEmpty());
    EXPECT_EQ(rec->TextAnfragen.at(3).Fehler, "Das eingegebene Passwort ist nicht korrekt!");
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    // Equal bytes show that the stored hash was kept as it was. Hashing the typed password again
    // would draw a new salt and change the document.
    EXPECT_EQ(Bytes(), bytes);
}

// Documents with the older MD5 form of the hash must still open with the same password. Since that
// password is typed on opening, the next save can replace the old hash by the current form.
TEST_F(DokumentTest, AlterMD5HashOeffnetUndWirdBeimSpeichernErsetzt)
{
    // The old form is the MD5 digest in capital hex digits, split by hyphens into four groups of
    // eight.
    EXPECT_EQ(Security::HexIt(QStringLiteral("abc")), "90015098-3CD24FB0-D6963F7D-28E17F72");
    // PasswortMerken takes a finished hash text, unlike PasswortNeu, which takes the password.
    // This is how a document in the old form can be made here.
    Security::Instanz().PasswortMerken(Security::HexIt(QStringLiteral("abc")));
    const QByteArray alt = Bytes();
    Security::Instanz().PasswortMerken(QString());

    rec->TextAntworten = {QStringLiteral("abc")};
    ASSERT_TRUE(Oeffne(alt));
    KUVRADaten::DateiGeaendert();
    KUVRADaten::DateiSpeichern();
    const QByteArray neu = Lies(Pfad("Abitur 2029.kvd"));
    EXPECT_FALSE(neu.contains("90015098-3CD24FB0"));
    EXPECT_TRUE(neu.contains("pbkdf2-sha256$100000$"));

    // The wrong password comes first, to show that the replaced hash really checks. The empty
    // queue at the end proves that both answers were used.
    rec->TextAntworten = {QStringLiteral("abd"), QStringLiteral("abc")};
    ASSERT_TRUE(Oeffne(neu));
    EXPECT_TRUE(rec->TextAntworten.empty());
}

// A stored hash with an iteration count the program never writes would make
// every typed password cost seconds: the document is refused as damaged,
// before any password is asked for.
TEST_F(DokumentTest, FremdeIterationszahlGiltAlsBeschaedigt)
{
    FuelleDokument();
    Security::Instanz().PasswortNeu(QStringLiteral("abc"));
    const QByteArray echt = Bytes();
    Security::Instanz().PasswortMerken(QString());
    ASSERT_TRUE(echt.contains("pbkdf2-sha256$100000$"));

    // Counts of the same length keep the stored text's length byte right.
    for (const char* zahl : {"999999", "100001", "010000"}) {
        // One count is higher, one is off by a single round and one is lower with a leading zero.
        // All have six digits, so the text keeps its stored length and the count alone is what
        // differs.
        QByteArray feindlich = echt;
        feindlich.replace(QByteArray("pbkdf2-sha256$100000$"), QByteArray("pbkdf2-sha256$") + zahl + "$");
        rec->TextAnfragen.clear();
        // The right password is queued, so a refusal cannot be the result of a cancelled request.
        // The empty list of requests then shows that nobody was asked.
        rec->TextAntworten = {QStringLiteral("abc")};
        EXPECT_FALSE(Oeffne(feindlich)) << zahl;
        EXPECT_TRUE(rec->TextAnfragen.empty()) << zahl;
        EXPECT_TRUE(rec->Meldungen.last().contains("beschädigt")) << rec->Meldungen.last().toStdString();
    }
    // The same check called directly: the current form with the program's own count, the old MD5
    // form and the empty text for "no password" are readable, a hash with another count is not.
    const QString gut = Security::Hash(QStringLiteral("x"));
    EXPECT_TRUE(Security::HashLesbar(gut));
    EXPECT_FALSE(Security::HashLesbar(QString(gut).replace(QStringLiteral("$100000$"), QStringLiteral("$10000000$"))));
    EXPECT_TRUE(Security::HashLesbar(Security::HexIt(QStringLiteral("x"))));
    EXPECT_TRUE(Security::HashLesbar(QString()));
}

TEST_F(DokumentTest, PasswortHashIstGesalzenUndPrueftUtf8)
{
    // The salt makes two hashes of one password differ, so hashes cannot be compared as texts.
    // PasswortFalsch has to be asked, and it gives true when the password does not fit.
    const QString a = Security::Hash(QStringLiteral("Größe"));
    const QString b = Security::Hash(QStringLiteral("Größe"));
    EXPECT_NE(a, b);
    EXPECT_FALSE(Security::PasswortFalsch(a, QStringLiteral("Größe")));
    EXPECT_TRUE(Security::PasswortFalsch(a, QStringLiteral("Grösse")));
    EXPECT_TRUE(Security::PasswortFalsch(a, QString()));
    // An empty hash stands for a document without a password. It fits the empty password and
    // refuses any typed text.
    EXPECT_FALSE(Security::PasswortFalsch(QString(), QString()));
    EXPECT_TRUE(Security::PasswortFalsch(QString(), QStringLiteral("x")));
    // A damaged hash text never matches.
    EXPECT_TRUE(Security::PasswortFalsch(QStringLiteral("pbkdf2-sha256$x$$"), QStringLiteral("x")));
}

namespace
{
// None of the names, as written, in capitals or in small letters, is in the
// bytes, in UTF-8, Latin-1 or UTF-16 of either byte order.
void OhneNamen(const QByteArray& bytes, std::initializer_list<const char*> namen)
{
    // A search for the plain spelling alone would miss a name that was stored in another case or
    // encoding, so each combination is built and looked for.
    for (const char* name : namen) {
        const QString text = QString::fromUtf8(name);
        // Upper case can change the length: the ß in "Ößwald" becomes SS.
        for (const QString& form : {text, text.toUpper(), text.toLower()}) {
            // Takes the characters in the byte order of the machine, and swapping each pair gives
            // the other order, so both are covered on either kind of machine. The size must be
            // given, since UTF-16 text of ASCII letters is full of zero bytes.
            const QByteArray utf16le(reinterpret_cast<const char*>(form.utf16()), form.size() * 2);
            QByteArray utf16be = utf16le;
            for (qsizetype i = 0; i + 1 < utf16be.size(); i += 2)
                std::swap(utf16be[i], utf16be[i + 1]);
            for (const QByteArray& form8 : {form.toUtf8(), form.toLatin1(), utf16le, utf16be})
                EXPECT_FALSE(bytes.contains(form8)) << form.toStdString();
        }
    }
}
} // namespace

// The anonymised copy replaces the student's names in his free texts too:
// report-card remarks, course notes, his own module texts and the
// confirmation of his language assessment.
TEST_F(DokumentTest, AnonymeKopieErsetztNamenInFreienTexten)
{
    FuelleDokument();
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = QStringLiteral("Zanderwick");
    s->Basis->Vornamen = QStringLiteral("Yolanda Marie-Luise");
    s->Basis->Rufname = QStringLiteral("Yolanda");
    // The surname stands here in capitals and one part of the first names stands alone, so
    // replacing the exact full name would not be enough.
    s->Zeugnis->BemerkungenSpeichern(QStringLiteral("Yolanda nimmt an der AG teil; Marie-Luise ZANDERWICK hilft."), 1);
    // "Luise" is only the second half of "Marie-Luise". The parts of a hyphenated name have to be
    // replaced on their own as well.
    s->Zeugnis->AusserunterrichtSpeichern(QStringLiteral("Luise leitet die Theatergruppe."), 2);
    // The student must already have a text module at index 0, since the next lines change it
    // through the pointer.
    ASSERT_GE(s->TextBausteine->MaxBausteine(), 0);
    s->TextBausteine->ZeigeBaustein(0)->Vorhanden = true;
    s->TextBausteine->ZeigeBaustein(0)->derText = QStringLiteral("Liebe yolanda, ...");
    s->Basis->Feststellung->IstFestgestellt = true;
    s->Basis->Feststellung->Ergebnis = QStringLiteral("Yolanda Zanderwick hat in der Sprache Türkisch bestanden.");
    KUVRADaten::alleSchueler->Ersetzen(0, s);

    const QByteArray echt = Bytes();
    // Makes sure that the names are in the ordinary bytes. Otherwise their absence from the copy
    // would prove nothing.
    ASSERT_TRUE(echt.contains("Yolanda nimmt an der AG teil"));
    const QByteArray anonym = Bytes(true);
    ASSERT_FALSE(anonym.isEmpty());
    OhneNamen(anonym, {"Zanderwick", "Yolanda", "Marie", "Luise"});
    // The rest of the texts stays, and the record itself keeps its names.
    EXPECT_TRUE(anonym.contains("nimmt an der AG teil;"));
    EXPECT_TRUE(anonym.contains("leitet die Theatergruppe."));
    EXPECT_TRUE(anonym.contains(QStringLiteral("hat in der Sprache Türkisch bestanden.").toUtf8()));
    // The replacement happens on the way out; the remark in memory must still be the one entered.
    EXPECT_EQ(s->Zeugnis->BemerkungenLiefern(1), "Yolanda nimmt an der AG teil; Marie-Luise ZANDERWICK hilft.");
}

// The anonymised copy replaces every student's and teacher's names in every
// student's free texts: classmates, genitives, apostrophes, hyphenated
// names, any letter case; the names are searched for in UTF-8, Latin-1 and
// UTF-16.
TEST_F(DokumentTest, AnonymeKopieErsetztAlleNamenDesDokuments)
{
    FuelleDokument();
    // Inserts the student and returns him, so that a remark can be added to the result directly,
    // even after he is in the list.
    const auto schueler = [](const char* name, const char* vornamen, const char* rufname) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromUtf8(name);
        s->Basis->Vornamen = QString::fromUtf8(vornamen);
        s->Basis->Rufname = QString::fromUtf8(rufname);
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    };
    // This remark names a classmate who is added only afterwards. The names therefore have to be
    // gathered from the whole list when the copy is made.
    schueler("Zwetschkenbaum", "Quirina Adelheid", "Quirina")
        ->Zeugnis->BemerkungenSpeichern(QStringLiteral("Quirina Zwetschkenbaum nimmt an der AG teil. Quirinas Referat "
                                                       "war gut. Partner: Bodomir Zwetschkenbaum."),
                                        1);
    // No calling name is given, so "Bodomir" can be found through the first names alone.
    schueler("Zwetschkenbaum", "Bodomir", "");
    // Both names are double ones, and the remark uses their halves singly and in different case.
    // It also has a genitive with a straight apostrophe and one with a typographic apostrophe.
    schueler("Ößwald-Tränkler", "Ilvy-Maren", "Ilvy-Maren")
        ->Zeugnis->BemerkungenSpeichern(QStringLiteral("Mit Xerxes' Hilfe und Bodomirs Plan; Frau Ößwald und Herr "
                                                       "Pfefferkorn, MAREN und ilvy, Tränkler’s Garten."),
                                        2);
    const std::shared_ptr<Schueler> xerxes = schueler("Wendelgard", "Xerxes", "Xerxes");
    ASSERT_GE(xerxes->TextBausteine->MaxBausteine(), 0);
    xerxes->TextBausteine->ZeigeBaustein(0)->Vorhanden = true;
    xerxes->TextBausteine->ZeigeBaustein(0)->derText =
        QStringLiteral("Liebe Quirina-Adelheid, Hieronymus Pfefferkorns Brief an Wendelgards Eltern.");
    // The teacher's first and last name are in one field, while the texts above use the surname
    // alone with a genitive s. Each word of the field has to count as a name.
    KUVRADaten::alleLehrer->Einfuegen(
        std::make_shared<Lehrer>(QStringLiteral("PF"), QStringLiteral("Hieronymus Pfefferkorn")));

    const QByteArray anonym = Bytes(true);
    ASSERT_FALSE(anonym.isEmpty());
    // Halves of double names are listed separately, so that one half left standing is noticed.
    OhneNamen(anonym,
              {"Zwetschkenbaum", "Quirina", "Adelheid", "Bodomir", "Ößwald", "Tränkler", "Ilvy", "Maren", "Wendelgard",
               "Xerxes", "Hieronymus", "Pfefferkorn"});
    // The rest of the texts stays, the endings too.
    for (const char* rest : {"nimmt an der AG teil.", "s Referat war gut. Partner: ", "' Hilfe und ", "s Plan; Frau ",
                             "’s Garten.", "s Brief an "})
        EXPECT_TRUE(anonym.contains(rest)) << rest;
}

// Texts that belong to no single student name people too: a language's
// remark, the names of blockings, part-blockings and courses, of exam plans
// and their blocks. The anonymised copy replaces every student's and
// teacher's name in them; the rest of each text stays.
TEST_F(DokumentTest, AnonymeKopieErsetztNamenAuchAusserhalbDerSchuelertexte)
{
    FuelleDokument();
    const auto schueler = [](const char* name, const char* vornamen) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromUtf8(name);
        s->Basis->Vornamen = QString::fromUtf8(vornamen);
        s->Basis->Rufname = s->Basis->Vornamen;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    };
    // The remark sits with a language of one student but names another, so replacing only the
    // student's own names would leave it readable.
    auto sprache = std::make_shared<SprachKurs>(QStringLiteral("F"));
    sprache->Sonstiges = QStringLiteral("wie Ermentrud Quastenberg befreit");
    schueler("Quastenberg", "Ottilie")->Basis->Sprachen->Anfuegen(sprache);
    schueler("Zwiebelhuber", "Ermentrud");
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MW"), QStringLiteral("Mückenwitz")));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("HI"), QStringLiteral("Hieronymus")));

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1 ohne Zwiebelhuber"), 3);
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("Teil Mückenwitz"), 3, 4);
    // The course group has the teacher's name in its designation, one level below the
    // part-blocking, whose own name contains it too.
    teil->Kursgruppenliste->Anfuegen(
        std::make_shared<Kursgruppe>(QStringLiteral("D"), QStringLiteral("GK"), QStringLiteral("GK Mückenwitz"),
                                     QString(), std::make_shared<Menge>(), 3, std::make_shared<Menge>(), 4));
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    auto plan = std::make_shared<Klausurplanung>();
    plan->Bezeichnung = QStringLiteral("Nachschreiben Ottilie Quastenberg");
    auto block = std::make_shared<Klausurblock>();
    block->Bezeichnung = QStringLiteral("Aufsicht Hieronymus, Mückenwitz");
    plan->Einfuegen(block);
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);

    const QByteArray echt = Bytes();
    // Each text must be found in the ordinary bytes first. A text that was never written would
    // pass the search in the copy for the wrong reason.
    for (const char* text : {"wie Ermentrud Quastenberg befreit", "Q1 ohne Zwiebelhuber", "Teil Mückenwitz",
                             "GK Mückenwitz", "Nachschreiben Ottilie Quastenberg", "Aufsicht Hieronymus, Mückenwitz"})
        ASSERT_TRUE(echt.contains(text)) << text;
    const QByteArray anonym = Bytes(true);
    ASSERT_FALSE(anonym.isEmpty());
    // (Names no sample list holds: the copy's sample names are drawn.)
    OhneNamen(anonym, {"Quastenberg", "Ottilie", "Zwiebelhuber", "Ermentrud", "Mückenwitz", "Hieronymus"});
    for (const char* rest : {" befreit", "Q1 ohne ", "Teil ", "GK ", "Nachschreiben ", "Aufsicht "})
        EXPECT_TRUE(anonym.contains(rest)) << rest;
    // The document itself keeps its names, and a save after the copy
    // writes them unfiltered.
    EXPECT_EQ(plan->Bezeichnung, QStringLiteral("Nachschreiben Ottilie Quastenberg"));
    // After the copy an ordinary save must give the earlier bytes again, so no replaced text and
    // no filter setting may stay behind.
    EXPECT_EQ(Bytes(), echt);
}

// Texts typed into a part-blocking's block names, an exam's room and a
// course's timetable (room and course note) name people too: the anonymised
// copy replaces the names there, each timetable field on its own, and keeps
// the identifiers and the timetable's key fields; a longer sample name never
// carries a field past what it holds.
TEST_F(DokumentTest, AnonymeKopieErsetztNamenInBloeckenRaeumenUndStundenplaenen)
{
    FuelleDokument();
    // "Qy" is shorter than the sample names that replace it, which makes a completely filled field
    // overflow when the name is exchanged.
    for (const auto& [name, vorname] : {std::pair {"Quastenberg", "Ottilie"}, std::pair {"Zwiebelhuber", "Ermentrud"},
                                        std::pair {"Xaverhof", "Qy"}}) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromUtf8(name);
        s->Basis->Vornamen = QString::fromUtf8(vorname);
        s->Basis->Rufname = s->Basis->Vornamen;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MW"), QStringLiteral("Mückenwitz")));

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 3);
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("Teil"), 3, 2);
    // The number of blocks is set before the blocks are named, so that numbers 1 and 2 exist.
    // Blocks count from 1 here.
    teil->AktuelleBlockVerteilung->SetzeBlockZahl(2);
    teil->AktuelleBlockVerteilung->BlockInformation(1)->Bezeichnung = QStringLiteral("Block Zwiebelhuber");
    // Filled up to its field: the longer sample name in place of "Qy" must
    // not make it longer.
    const QString voll = QStringLiteral("Qy ") + QString(252, u'x');
    // Three characters and 252 times x give 255 bytes, the most that a one-byte length can
    // describe.
    ASSERT_EQ(voll.toUtf8().size(), 255);
    teil->AktuelleBlockVerteilung->BlockInformation(2)->Bezeichnung = voll;
    // So are the blocking's, the part-blocking's and the course group's names.
    blockung->Bezeichnung = voll;
    teil->Bezeichnung = voll;
    // Remembered to show later that the identifier passes through the copy unchanged, although the
    // name beside it is replaced.
    const QString blockID = teil->AktuelleBlockVerteilung->BlockInformation(1)->ID;
    auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("D"), QStringLiteral("GK"), QStringLiteral("GK"),
                                               QString(), std::make_shared<Menge>(), 3, std::make_shared<Menge>(), 2);
    auto kurs = std::make_shared<KursDaten>(QStringLiteral("KURSID"), 2, QStringLiteral("D"));
    // An entry is stored as one text with six fields joined by asterisks, here "1*1*2*3*Raum
    // Quastenberg*bei Mückenwitz". A replacement over the whole text could shift the fields, so
    // the room and the note have to be treated singly.
    ASSERT_TRUE(kurs->Plan->Eintragen(
        StundenplanDaten(1, 1, 2, 3, QStringLiteral("Raum Quastenberg"), QStringLiteral("bei Mückenwitz"))));
    // The second entry has a room without a name and a note that is just a name in the genitive,
    // so one field must stay as it is while its neighbour changes.
    ASSERT_TRUE(kurs->Plan->Eintragen(StundenplanDaten(1, 2, 4, 5, QStringLiteral("A101"), QStringLiteral("Ottilies"))));
    gruppe->KursBezeichnung = voll;
    gruppe->KursAnfuegen(kurs);
    teil->Kursgruppenliste->Anfuegen(gruppe);
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    auto plan = std::make_shared<Klausurplanung>();
    auto block = std::make_shared<Klausurblock>();
    // The exam is linked to the blocking built above; its room is a free text that names a
    // student.
    auto klausur = std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung);
    klausur->Raum = QStringLiteral("Aula bei Ottilie Quastenberg");
    block->Einfuegen(klausur);
    plan->Einfuegen(block);
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);

    const QByteArray echt = Bytes();
    for (const QString& text : {QStringLiteral("Block Zwiebelhuber"), voll, QStringLiteral("Aula bei Ottilie Quastenberg"),
                                QStringLiteral("1*1*2*3*Raum Quastenberg*bei Mückenwitz"),
                                QStringLiteral("1*2*4*5*A101*Ottilies")})
        ASSERT_TRUE(echt.contains(text.toUtf8())) << text.toStdString();
    const QByteArray anonym = Bytes(true);
    ASSERT_FALSE(anonym.isEmpty());
    // "Qy" is searched with the blank behind it, as the two letters alone could turn up by chance
    // in drawn identifiers.
    OhneNamen(anonym, {"Quastenberg", "Ottilie", "Zwiebelhuber", "Ermentrud", "Mückenwitz", "Qy "});
    // The rest of each text stays, and so do the identifiers and the
    // timetable's key fields, each entry with its six fields.
    for (const char* rest : {"Block ", "Aula bei ", "1*1*2*3*Raum ", "1*2*4*5*A101*", "KURSID"})
        EXPECT_TRUE(anonym.contains(rest)) << rest;
    EXPECT_TRUE(anonym.contains(blockID.toUtf8()));
    // Read back, the copy holds the blocks and the timetable entries whole.
    ASSERT_TRUE(Oeffne(anonym, QStringLiteral("Kopie.kvd"))) << rec->Meldungen.join("\n").toStdString();
    // Zeigen counts from 0 in this list, as does TeilBlockungZeigen. Both results are checked
    // before use, so that an unreadable copy fails here and not through a null pointer.
    const BlockungPtr gelesen = KUVRADaten::alleBlockungen->Zeigen(0);
    ASSERT_NE(gelesen, nullptr);
    const TeilblockungPtr gelesenerTeil = gelesen->TeilBlockungZeigen(0);
    ASSERT_NE(gelesenerTeil, nullptr);
    EXPECT_EQ(gelesenerTeil->AktuelleBlockVerteilung->BlockInformation(1)->ID, blockID);
    EXPECT_TRUE(gelesenerTeil->AktuelleBlockVerteilung->BlockInformation(1)->Bezeichnung.startsWith(QStringLiteral("Block ")));
    for (const QString& gekuerzt :
         {gelesenerTeil->AktuelleBlockVerteilung->BlockInformation(2)->Bezeichnung, gelesen->Bezeichnung,
          gelesenerTeil->Bezeichnung, gelesenerTeil->Kursgruppenliste->LiefereKursgruppe(0)->KursBezeichnung}) {
        // Still exactly 255 bytes: the longer sample name pushed the text past the limit, and the
        // surplus x at the end was cut off.
        EXPECT_EQ(gekuerzt.toUtf8().size(), 255) << gekuerzt.toStdString();
        EXPECT_FALSE(gekuerzt.startsWith(QStringLiteral("Qy "))) << gekuerzt.toStdString();
    }
    const StundenplanPtr gelesenerPlan = gelesenerTeil->Kursgruppenliste->LiefereKursgruppe(0)->ZeigeKurs(1)->Plan;
    // The numbers were entered as 1, 1, 2, 3. Reading day 2 and hour 3 shows that the fields did
    // not move although the room and the note have new texts.
    const StundenplanDaten eintrag = gelesenerPlan->ZeigePlandaten(1);
    EXPECT_EQ(eintrag.BlockNr, 1);
    EXPECT_EQ(eintrag.Tag, 2);
    EXPECT_EQ(eintrag.Stunde, 3);
    EXPECT_TRUE(eintrag.Raum.startsWith(QStringLiteral("Raum "))) << eintrag.Raum.toStdString();
    EXPECT_TRUE(eintrag.KursInfo.startsWith(QStringLiteral("bei "))) << eintrag.KursInfo.toStdString();
    EXPECT_EQ(gelesenerPlan->ZeigePlandaten(2).Raum, QStringLiteral("A101"));
}

// The copy leaves out the access data and the teacher list, while the open document keeps both and
// stays tied to its own file.
TEST_F(DokumentTest, AnonymeKopieOhneZugangUndOhneLehrer)
{
    FuelleDokument();
    ASSERT_TRUE(Oeffne(Bytes()));
    // Added after the opening and not saved, so that the copy must be made from the data in memory
    // and not from the file.
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("XY"), QStringLiteral("Xaver")));
    KUVRADaten::DateiGeaendert();

    // The name has no extension; the copy is expected as "kopie.kvd".
    rec->SpeicherAntworten = {Pfad("kopie")};
    KUVRADaten::DateiSpeichernUnter(true);
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(rec->SpeicherAnfragen.first().VorgeschlagenerName, "Abitur 2029 (anonymisiert).kvd");
    // The open document stays bound to its file, changed as before.
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Abitur 2029.kvd");
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 3);

    const QByteArray kopie = Lies(Pfad("kopie.kvd"));
    ASSERT_FALSE(kopie.isEmpty());
    // The token and its date, both teachers' names and an abbreviation. They are looked for in the
    // raw bytes, so a value hidden in another field would be found too.
    for (const char* geheim : {"geheimes-token", "01.01.2099", "Müller", "MUE", "Xaver"})
        EXPECT_FALSE(kopie.contains(QByteArray(geheim))) << geheim;

    // Init gives fresh globals first, so that the checks below cannot pass on data left from the
    // original document.
    KUVRADaten::Init();
    KUVRADaten::aktuelleDatei->OeffneDatei(Pfad("kopie.kvd"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 0);
    EXPECT_TRUE(KUVRADaten::EinstellungPortavo->bearerToken.isEmpty());
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->Bezeichnung, "Brief");
}

// An anonymised copy never goes over the open document's file: not under its
// name (with or without the extension), not through a link to it or through
// a linked folder. The refusal says why, the dialog comes again with the
// copy's own name, and the document keeps its bytes, its file and its
// changed mark; another name gets the copy.
TEST_F(DokumentTest, AnonymeKopieErsetztNieDasDokumentSelbst)
{
    FuelleDokument();
    const QByteArray echt = Bytes();
    ASSERT_TRUE(Oeffne(echt));
    const QString dokument = Pfad("Abitur 2029.kvd");
    // The link target is a bare file name, which is resolved from the link's own folder. The next
    // link points to the folder itself, so the document has a second path through it.
    ASSERT_TRUE(QFile::link(QStringLiteral("Abitur 2029.kvd"), Pfad("Verweis.kvd")));
    ASSERT_TRUE(QFile::link(zOrdner.path(), Pfad("Ordnerverweis")));
    // Each of the four targets is tried with and without unsaved changes, because the refusal must
    // leave the changed mark as it found it, whichever value it has.
    for (const bool geaendert : {false, true}) {
        KUVRADaten::aktuelleDatei->Geaendert = geaendert;
        for (const QString& ziel : {dokument, Pfad("Abitur 2029"), Pfad("Verweis.kvd"),
                                    Pfad("Ordnerverweis/Abitur 2029.kvd")}) {
            SCOPED_TRACE(ziel.toStdString() + (geaendert ? " geändert" : " ungeändert"));
            rec->Meldungen.clear();
            rec->SpeicherAnfragen.clear();
            // The single answer is used up by the first dialog, and the one that comes after the
            // refusal is cancelled. This makes exactly two requests and ends the loop.
            rec->SpeicherAntworten = {ziel}; // then cancelled
            KUVRADaten::DateiSpeichernUnter(true);
            ASSERT_EQ(rec->SpeicherAnfragen.size(), 2);
            for (const DateiAnfrage& anfrage : rec->SpeicherAnfragen)
                EXPECT_EQ(anfrage.VorgeschlagenerName, "Abitur 2029 (anonymisiert).kvd");
            ASSERT_EQ(rec->Meldungen.size(), 1);
            // The message shows the name with its extension, also where it was typed without one,
            // since the extension is what makes "Abitur 2029" the same file.
            EXPECT_EQ(rec->Meldungen.first(),
                      QStringLiteral("Die anonymisierte Kopie kann nicht unter »%1« gespeichert werden: Das ist die "
                                     "geöffnete Datei selbst, deren echte Daten sie ersetzen würde. Bitte wählen Sie "
                                     "einen anderen Namen.")
                          .arg(ziel.endsWith(".kvd") ? ziel : ziel + ".kvd"));
            EXPECT_EQ(Lies(dokument), echt);
            // The link must still be a link. Replacing it by a regular file would leave the
            // document intact and still be wrong.
            EXPECT_TRUE(QFileInfo(Pfad("Verweis.kvd")).isSymLink());
            EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Abitur 2029.kvd");
            EXPECT_EQ(KUVRADaten::aktuelleDatei->Geaendert, geaendert);
        }
    }

    rec->Meldungen.clear();
    rec->SpeicherAntworten = {Pfad("Abitur 2029 (anonymisiert)")};
    KUVRADaten::DateiSpeichernUnter(true);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    const QByteArray kopie = Lies(Pfad("Abitur 2029 (anonymisiert).kvd"));
    ASSERT_FALSE(kopie.isEmpty());
    // The same document under a free name, to show that the refusals above did not block the copy
    // as such.
    EXPECT_NE(kopie, echt);
    EXPECT_FALSE(kopie.contains("Müller"));
    EXPECT_EQ(Lies(dokument), echt);
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Abitur 2029.kvd");
}

// An ordinary "save as" moves the document to the new file and clears the changed mark, in
// contrast to the anonymised copy, which does neither.
TEST_F(DokumentTest, SpeichernUnterNeuemNamenBindetDasDokumentDorthin)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    KUVRADaten::DateiGeaendert();
    rec->SpeicherAntworten = {Pfad("Zweit.kvd")};
    KUVRADaten::DateiSpeichernUnter(false);
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Zweit.kvd");
    EXPECT_EQ(KUVRADaten::aktuelleDatei->Name(), "Zweit");
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_FALSE(Lies(Pfad("Zweit.kvd")).isEmpty());
}

TEST_F(DokumentTest, ZuVieleEintraegeVerweigernDasSpeichernUndLassenDieDateiHeil)
{
    const QByteArray vorher = Bytes();
    ASSERT_TRUE(Oeffne(vorher));
    // A count is stored as a signed 16-bit number, so 32767 entries are the most that fit. These
    // are one more.
    for (int i = 0; i < 32768; ++i)
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("L"), QString()));
    KUVRADaten::DateiGeaendert();
    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().startsWith("Die Datei konnte nicht gespeichert werden.\n\n("));
    // The failed save must leave the changed mark set, so that closing still asks. The file must
    // hold the old bytes, not a half-written document.
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("Abitur 2029.kvd")), vorher);
}

TEST_F(DokumentTest, FehlgeschlagenesSchreibenMeldetUndAendertNichts)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    KUVRADaten::DateiGeaendert();
    // A regular file takes the place of the folder, so the path below it cannot be written to,
    // whatever rights the account has.
    Schreibe(Pfad("keinordner"), "x");
    rec->SpeicherAntworten = {Pfad("keinordner/x.kvd")};
    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichernUnter(false);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().startsWith("Die Datei konnte nicht gespeichert werden.\n\n("));
    // The document is tied to the new name only after a successful save. Here it keeps its old
    // file and its changed mark.
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Abitur 2029.kvd");
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(DokumentTest, TexteWerdenAnZeichengrenzenGekuerzt)
{
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QString(300, QChar(0xE4)), QString(20000, QChar(0xE4))));
    ASSERT_TRUE(Oeffne(Bytes()));
    const TextBausteinPtr b = KUVRADaten::Basistexte->ZeigeBaustein(0);
    ASSERT_NE(b, nullptr);
    // Each ä takes two bytes. The name holds 255 bytes, so 127 letters with 254 bytes fit, and a
    // 128th would be cut in half.
    EXPECT_EQ(b->Bezeichnung, QString(127, QChar(0xE4)));
    // The same with the long text: 16383 letters make 32766 bytes, and one more would pass the
    // limit of 32767.
    EXPECT_EQ(b->TextValue, QString(16383, QChar(0xE4)));
}

TEST_F(DokumentTest, SchliessenFragtNurBeiAenderungen)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    // An unchanged document closes without a question.
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    EXPECT_TRUE(rec->Anfragen.isEmpty());

    ASSERT_TRUE(Oeffne(Bytes()));
    KUVRADaten::DateiGeaendert();
    // "Alternativ" is the answer "Nein": the document closes and its changes are dropped.
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Datei sichern?");
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Soll die aktuell geöffnete Datei gesichert werden?");

    // "Abbrechen" leaves the changed document open; a new one does not come.
    ASSERT_TRUE(Oeffne(Bytes()));
    KUVRADaten::DateiGeaendert();
    // Holds the open document itself, so that it can be compared after the call. An equal name
    // would not show that it is still the same object.
    const DateiPtr offen = KUVRADaten::aktuelleDatei;
    rec->Antworten = {DialogKnopf::Abbrechen};
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    EXPECT_TRUE(offen->Geoeffnet());
    EXPECT_TRUE(offen->Geaendert);
    // Each question uses up one answer, so the next attempt needs its own.
    rec->Antworten = {DialogKnopf::Abbrechen};
    KUVRADaten::DateiNeu();
    EXPECT_EQ(KUVRADaten::aktuelleDatei, offen);
    EXPECT_TRUE(offen->Geoeffnet());
    // The new document must stop before its save dialog, since the old one was never closed.
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
}

namespace
{
// A window with unsaved work that answers the closing question as it is told.
struct VerwerfenderEmpfaenger : Nachrichtenempfaenger
{
    bool Gesichert = true; // the answer; "Nein" promises to drop the work
    // Counts how often the window was told that a closing did not take place.
    int Abgebrochen = 0;
    QString FensterTitel() const override { return QStringLiteral("F"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    bool MFensterGesichert() override
    {
        // The promise is given together with the answer "yes" and stays with the base class, where
        // VerwerfenZugesagt reads it. A refusing window promises nothing.
        if (Gesichert)
            VerwerfenZusagen();
        return Gesichert;
    }
    void MSchliessenAbgebrochen() override { ++Abgebrochen; }
};
} // namespace

// A window's "Nein" holds only if the closing happens: the document's own
// "Abbrechen" or another window's refusal takes the promise back, and the
// windows hear that the closing was stopped.
TEST_F(DokumentTest, EinAbgebrochenesSchliessenNimmtDasVerwerfenDerFensterZurueck)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    VerwerfenderEmpfaenger erstes;
    VerwerfenderEmpfaenger zweites;
    // The centre gets plain pointers to local objects, so both must be signed off before the test
    // ends. The checks after this line use EXPECT, because an ASSERT would leave the test early
    // and skip that.
    Nachrichtenzentrum::Anmelden(&erstes);
    Nachrichtenzentrum::Anmelden(&zweites);
    KUVRADaten::DateiGeaendert();
    // Both windows agree and give their promise; only then does the document's own question stop
    // the closing. Both promises have to be taken back.
    rec->Antworten = {DialogKnopf::Abbrechen};
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    EXPECT_FALSE(erstes.VerwerfenZugesagt());
    EXPECT_FALSE(zweites.VerwerfenZugesagt());
    EXPECT_EQ(erstes.Abgebrochen, 1);

    // Now a window is the one that stops the closing. The first window must again end up without a
    // promise and hear of it a second time.
    zweites.Gesichert = false;
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    EXPECT_FALSE(erstes.VerwerfenZugesagt());
    EXPECT_EQ(erstes.Abgebrochen, 2);

    zweites.Gesichert = true;
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    // The closing succeeds, so the promises must stand, and the count of stopped closings must not
    // go up.
    EXPECT_TRUE(erstes.VerwerfenZugesagt());
    EXPECT_TRUE(zweites.VerwerfenZugesagt());
    EXPECT_EQ(erstes.Abgebrochen, 2);
    Nachrichtenzentrum::Abmelden(&erstes);
    Nachrichtenzentrum::Abmelden(&zweites);
}

// The name is cut at the last dot only: "a.kvd.alt" keeps its inner ".kvd", and a name without a
// dot stays whole.
TEST_F(DokumentTest, NameOhneEndung)
{
    Datei d;
    for (const auto& [name, erwartet] : std::initializer_list<std::pair<const char*, const char*>> {
             {"Abitur 2029.kvd", "Abitur 2029"}, {"Liste", "Liste"}, {"a.kvd.alt", "a.kvd"}}) {
        d.DateiName = QString::fromUtf8(name);
        EXPECT_EQ(d.Name(), QString::fromUtf8(erwartet));
    }
}

TEST_F(DokumentTest, RegeldateiMitKennungUndHoechstemReleaseWirdGeladen)
{
    // Two more rule files are put into the folder: a newer release with the document's identifier,
    // and a still higher release with another identifier, which must not be chosen.
    SchreibeRegeldatei(QStringLiteral("neuer.apo"), 126, 5);
    SchreibeRegeldatei(QStringLiteral("fremd.apo"), 127, 9);
    // Saved under release 3: the folder's release 5 is loaded, and the check
    // results stored under release 3 are cleared, which marks the document changed.
    const QByteArray bytes = Bytes();
    ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(KUVRADaten::APODaten->APOKennung, 126);
    EXPECT_EQ(KUVRADaten::APODaten->APODateiRelease, 5);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    // Saved again, the document names the release it was opened with.
    const QByteArray neu = Bytes();
    // The release now agrees with the stored one, so nothing is cleared and the document opens
    // unchanged. Otherwise it would count as changed after each opening.
    ASSERT_TRUE(Oeffne(neu));
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(DokumentTest, FehlendeRegeldateiLaesstKeinDokumentOffen)
{
    // No rule file in the folder has this identifier. From 100 on no replacement is offered, and
    // the document simply does not open.
    KUVRADaten::APODaten->APOKennung = 140;
    const QByteArray bytes = Bytes();
    EXPECT_FALSE(Oeffne(bytes));
    ASSERT_FALSE(rec->Meldungen.isEmpty());
    EXPECT_EQ(rec->Meldungen.last(), kNichtGeoeffnet);
}

TEST_F(DokumentTest, AlteKennungUnter100FragtNachEinerNeuenRegeldatei)
{
    // Identifiers below 100 belong to no rule file in the folder that could be loaded by itself.
    // The user is asked for one, and the same bytes are opened twice to try both answers.
    KUVRADaten::APODaten->APOKennung = 99;
    const QByteArray bytes = Bytes();

    // "Nein": no document.
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_FALSE(Oeffne(bytes));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Neue APO-Datei wählen");
    EXPECT_EQ(rec->Anfragen.first().Nachricht,
              "Soll für diese Jahrgangsstufe eine neue geeignete APO-Datei gewählt werden?");

    // "Ja" and a chosen rule file: the document opens under it, changed.
    rec->Anfragen.clear();
    // Only the file dialog gets an answer here. The question itself has none queued, and that the
    // opening goes on shows that rec then answers with "Ja".
    rec->DateiAntworten = {zOrdner.filePath(QStringLiteral("APO/abi.apo"))};
    ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(KUVRADaten::APODaten->APOKennung, 126);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    // The chosen identifier is also taken over into the program's settings, not only into the
    // document's rules.
    EXPECT_EQ(BasisEinstellungen::AktuelleAPOKennung, 126);

    // Identifier 100 is loaded from the folder without a question.
    rec->Anfragen.clear();
    // The limit itself: 100 is no longer an old identifier, so no question may come.
    KUVRADaten::APODaten->APOKennung = 100;
    SchreibeRegeldatei(QStringLiteral("hundert.apo"), 100, 1);
    ASSERT_TRUE(Oeffne(Bytes()));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

// The password is held outside the document, so a new document has to clear it. Otherwise the new
// file would ask for the password of the one before.
TEST_F(DokumentTest, NeuesDokumentOhneDasPasswortDesVorigen)
{
    Security::Instanz().PasswortNeu(QStringLiteral("alt"));
    rec->SpeicherAntworten = {Pfad("Neu")};
    rec->DateiAntworten = {zOrdner.filePath(QStringLiteral("APO/abi.apo"))};
    KUVRADaten::DateiNeu();
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << rec->Meldungen.join("\n").toStdString();
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    // The suggestion is worked out from today's date, so the expectation is too: three years after
    // the current one.
    EXPECT_EQ(rec->SpeicherAnfragen.first().VorgeschlagenerName,
              QStringLiteral("Abitur %1").arg(QDate::currentDate().year() + 3));
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Neu.kvd");
    const QByteArray datei = Lies(Pfad("Neu.kvd"));
    ASSERT_GE(datei.size(), 3);
    // Version 31 in the first two bytes and then a length of zero, so the file holds no password
    // hash.
    EXPECT_EQ(datei.left(3), QByteArray("\x00\x1f\x00", 3));
    EXPECT_TRUE(Security::Instanz().PasswortZeigen().isEmpty());

    // Without a rule file nothing is created.
    rec->SpeicherAntworten = {Pfad("Leer")};
    // The earlier rule file answer is used up, so this dialog is cancelled. The name was already
    // given, and still no file may appear on the disk.
    KUVRADaten::DateiNeu();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(rec->Meldungen.last(),
              "Es gab ein Problem beim Anlegen der Datei: Die APO-Datei konnte nicht geladen werden.");
    EXPECT_FALSE(QFile::exists(Pfad("Leer.kvd")));
}

// The list of possible advanced courses is worked out from the rules. Making a document and
// reading one are two ways to it, and both must give the same list.
TEST_F(DokumentTest, EinNeuesDokumentBietetDieLeistungskurseWieNachDemLesen)
{
    rec->SpeicherAntworten = {Pfad("Neu")};
    rec->DateiAntworten = {zOrdner.filePath(QStringLiteral("APO/abi.apo"))};
    KUVRADaten::DateiNeu();
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << rec->Meldungen.join("\n").toStdString();
    // The subjects with advanced-course hours; French has none.
    EXPECT_EQ(KUVRADaten::APODaten->AlleLKFaecher->Ausgeben(), QStringLiteral(",D,M,E,"));
    // Read before the next opening, which replaces the rules by new ones.
    const QString neu = KUVRADaten::APODaten->AlleLKFaecher->Ausgeben();
    ASSERT_TRUE(Oeffne(Lies(Pfad("Neu.kvd")), QStringLiteral("Wieder.kvd")));
    EXPECT_EQ(KUVRADaten::APODaten->AlleLKFaecher->Ausgeben(), neu);
}

TEST_F(DokumentTest, ErzeugteKennungenGebenEinenSignaltonOhneAenderung)
{
    // A student with an empty identifier stands for a document whose records lack one. Opening it
    // has to fill the gap.
    auto ohne = std::make_shared<Schueler>(QString());
    ohne->Basis->Name = QStringLiteral("Ohnekennung");
    KUVRADaten::alleSchueler->Ersetzen(0, ohne);
    ASSERT_TRUE(ohne->GUID.isEmpty());
    ASSERT_TRUE(Oeffne(Bytes()));
    // Filled identifiers give a beep and a mark of their own instead of the changed mark, so
    // closing does not ask to save.
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->IDsGeaendert);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->GUID.size(), 17);
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

// A document that holds one internal number for three students and another
// for two opens with each number kept by the first in list order; one notice,
// in place of the beep, names for each number who kept it and who was given
// a new one. The new numbers are a change of the document, as the notice
// asks to save it: saved, the document opens again without a notice, each
// student with the number he was given.
TEST_F(DokumentTest, DoppelteNummernWerdenEinmalMitNamenGemeldet)
{
    // The names are already in the order of the list, so the position in this array fits the
    // position in the list. The expected message relies on this order too.
    const std::pair<const char*, qint64> schueler[] = {
        {"Adam", 1}, {"Berg", 1}, {"Cordes", 1}, {"Dorn", 2}, {"Ernst", 2}};
    for (const auto& [name, nummer] : schueler) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromLatin1(name);
        s->Basis->Vornamen = QStringLiteral("Kim");
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    // The list counts from 1, the array from 0: position 1 gets the number of "Adam", position 4
    // that of "Dorn".
    for (qint64 p = 1; p <= 5; ++p)
        KUVRADaten::alleSchueler->Zeigen(p)->internID = schueler[p - 1].second;
    ASSERT_TRUE(Oeffne(Bytes())) << rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral(
                  "Die Schüler „Adam, Kim“, „Berg, Kim“ und „Cordes, Kim“ hatten dieselbe interne Nummer; „Berg, "
                  "Kim“ und „Cordes, Kim“ haben je eine neue erhalten.\nDie Schüler „Dorn, Kim“ und „Ernst, Kim“ "
                  "hatten dieselbe interne Nummer; „Ernst, Kim“ hat eine neue erhalten.\n\nDie Daten der Schüler "
                  "bleiben unverändert. In den Kursen der Blockungen und Klausurplanungen bleibt jeweils der zuerst "
                  "genannte Schüler; wer eine neue Nummer erhalten hat, ist dort noch in keinem Kurs und steht bei "
                  "den nicht verteilten Schülern. Sichern Sie die Datei, damit die neuen Nummern erhalten bleiben.")});
    // The notice takes the place of the beep, so the user is not told twice.
    EXPECT_EQ(rec->Signaltoene, 0);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    // The first holder of each number keeps it: "Adam" at position 1 has 1, and "Dorn" at position
    // 4 has 2.
    EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(1), 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(4), 2);
    // A set holds a number once, so five entries for five students mean that the new numbers clash
    // neither with each other nor with the kept ones.
    EXPECT_EQ(KUVRADaten::alleSchueler->Schuelermenge()->Anzahl(), 5) << "a number carried twice";
    std::vector<qint64> nummern;
    for (qint64 p = 1; p <= 5; ++p)
        nummern.push_back(KUVRADaten::alleSchueler->SchuelerID(p));

    KUVRADaten::DateiSpeichern();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    rec->Meldungen.clear();
    // The second opening must find nothing left to repair: no notice, no change, and at each
    // position the number noted above.
    ASSERT_TRUE(Oeffne(Lies(Pfad(QStringLiteral("Abitur 2029.kvd")))));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(rec->Signaltoene, 0);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    for (qint64 p = 1; p <= 5; ++p)
        EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(p), nummern[static_cast<size_t>(p - 1)]);
}

namespace
{
// A window with unsaved data of its own.
class UngesichertesFenster : public Nachrichtenempfaenger
{
public:
    // Signs on in the constructor and off in the destructor, so the centre holds the pointer
    // exactly as long as the window lives, even if a test ends early.
    UngesichertesFenster() { Nachrichtenzentrum::Anmelden(this); }
    ~UngesichertesFenster() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Schüler"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return false; }
    // Refuses, which must be enough to stop the closing.
    bool MFensterGesichert() override { return false; }
};
} // namespace

TEST_F(DokumentTest, EinFensterMitUngesichertenDatenHaeltDasDokumentOffen)
{
    FuelleDokument();
    ASSERT_TRUE(Oeffne(Bytes()));
    UngesichertesFenster fenster;
    // Opening a file has to close the open document first. The window refuses, so the document
    // stays, even though the file asked for is its own.
    KUVRADaten::DateiOeffnen(Pfad("Abitur 2029.kvd"));
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    // The windows are asked before the document's question comes up, and after a refusal that
    // question is not put at all.
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

TEST_F(DokumentTest, FehlgeschlagenesSichernBeimSchliessenHaeltDasDokumentOffen)
{
    QDir(zOrdner.path()).mkpath(QStringLiteral("ordner"));
    FuelleDokument();
    // The document lies in a folder of its own, which can be removed without touching the test's
    // other files.
    ASSERT_TRUE(Oeffne(Bytes(), QStringLiteral("ordner/Abitur 2029.kvd")));
    KUVRADaten::DateiGeaendert();
    // The folder of the file is gone: saving in place cannot succeed.
    ASSERT_TRUE(QDir(Pfad("ordner")).removeRecursively());
    // A file now has the folder's name, so saving cannot succeed by making the folder again.
    Schreibe(Pfad("ordner"), "kein Ordner");
    rec->Meldungen.clear();
    // "Standard" is the answer to save. The save fails, so the closing must fail as well, or the
    // changes would be lost.
    rec->Antworten = {DialogKnopf::Standard};
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().startsWith("Die Datei konnte nicht gespeichert werden.\n\n("));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
}

TEST_F(DokumentTest, NurEinGeoeffnetesDokumentZeigtSeinHauptfenster)
{
    FuelleDokument();
    const QByteArray bytes = Bytes();
    int gezeigt = 0;
    // The callback is called after a successful opening. It refers to the local counter and is
    // kept beyond this test, so it has to be taken out again at the end.
    KUVRADaten::SetzeNachDemOeffnen([&gezeigt] { ++gezeigt; });
    EXPECT_TRUE(Oeffne(bytes));
    EXPECT_EQ(gezeigt, 1);
    // A damaged file and one that does not exist: the first fails while being read, the second
    // before that, and neither may show the main window.
    Oeffne(QByteArray("kaputt"), QStringLiteral("kaputt.kvd"));
    KUVRADaten::DateiOeffnen(Pfad("fehlt.kvd"));
    EXPECT_EQ(gezeigt, 1);
    KUVRADaten::SetzeNachDemOeffnen({});
}

TEST_F(DokumentTest, FremdeOderFehlendeDateiWirdMitNamenGemeldetUndDasDokumentBleibt)
{
    FuelleDokument();
    ASSERT_TRUE(Oeffne(Bytes()));
    // The wrong kind of file and the missing file are recognised before the open document is
    // closed, so the document survives both attempts.
    Schreibe(Pfad("formular.kvf"), "x");
    rec->Meldungen.clear();
    KUVRADaten::DateiOeffnen(Pfad("formular.kvf"));
    KUVRADaten::DateiOeffnen(Pfad("fehlt.kvd"));
    KUVRADaten::DateiOeffnen(QString());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    // Three calls and two messages: the empty path is passed over without a word.
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Die Datei »formular.kvf« konnte nicht geöffnet werden!\n\nDie Datei ist keine "
                           "KUVRA-Datei.",
                           "Die Datei »fehlt.kvd« konnte nicht geöffnet werden!\n\nDie Datei existiert nicht."}));
}

TEST_F(DokumentTest, UnlesbareDateiWirdAlsUnlesbarGemeldetNichtAlsSchreibgeschuetzt)
{
    FuelleDokument();
    const QByteArray bytes = Bytes();
    // What cannot be read as a file (here a folder of that name) is named.
    ASSERT_TRUE(QDir(Pfad(QString())).mkdir(QStringLiteral("ordner.kvd")));
    rec->Meldungen.clear();
    KUVRADaten::aktuelleDatei->OeffneDatei(Pfad("ordner.kvd"));
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Die Datei »ordner.kvd« konnte nicht geöffnet werden!\n\nDie Datei "
                           "kann nicht gelesen werden."}));

    const QString pfad = Pfad("gesperrt.kvd");
    Schreibe(pfad, bytes);
    // Only the right to write is left, so the file exists and could be changed but not read. The
    // message must name the reading as the problem.
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
    // Some accounts read a file whatever its permissions say. The case cannot be set up there, so
    // the rest is skipped and does not fail.
    if (QFileInfo(pfad).isReadable())
        GTEST_SKIP() << "the account reads every file (root)";
    rec->Meldungen.clear();
    KUVRADaten::DateiOeffnen(pfad);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Die Datei »gesperrt.kvd« konnte nicht geöffnet werden!\n\nDie Datei "
                           "kann nicht gelesen werden."}));
}

TEST_F(DokumentTest, AbgebrochenerOeffnenDialogZeigtNichts)
{
    // Called without a path, this asks for a file. With no answer queued the dialog is cancelled,
    // which is no error and gives no message.
    KUVRADaten::DateiOeffnen();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(rec->DateiAnfragen.size(), 1);
    EXPECT_EQ(rec->DateiAnfragen.first().Titel, "KUVRA-Datei öffnen");
    EXPECT_EQ(rec->DateiAnfragen.first().Nachricht, "Bitte wählen Sie eine KUVRA-Datei aus.");
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // The rule file of the document before stays loaded.
    EXPECT_NE(KUVRADaten::APODaten, nullptr);
}

namespace
{
// A year group of 1,000 students with six half-years of twelve subjects:
// names beyond ASCII, empty and set grades, markings, absences, additional
// grades and remarks, one remark longer than a PString holds.
void FuelleJahrgang()
{
    const QStringList faecher = {"D", "E", "F", "L", "M", "PH", "CH", "BI", "GE", "EK", "KR", "SP"};
    // Besides numbers there is an empty grade and one with an umlaut, since a grade is stored as
    // text and must come back unchanged whatever it holds.
    const QStringList noten = {"", "15", "12", "09", "05", "00", "ä1"};
    for (qint64 i = 1; i <= 1000; ++i) {
        // The identifiers are given, not drawn, so the students are the same in each run.
        auto s = std::make_shared<Schueler>(QStringLiteral("guid-%1").arg(i));
        s->Basis->Name = QStringLiteral("Nächname%1").arg(i);
        s->Basis->Vornamen = i % 3 ? QStringLiteral("Jörg Peter") : QString();
        s->Basis->Ort = QStringLiteral("Köln");
        s->Basis->Fehlermenge->Setzen(QStringLiteral("101,205"));
        for (qsizetype f = 0; f < faecher.size(); ++f) {
            auto fach = std::make_shared<FachDaten>(6);
            fach->Fachkuerzel = faecher.at(f);
            for (qint64 h = 1; h <= 6; ++h) {
                const KursPtr k = fach->KursZeigen(h);
                // The sum of student, subject and half-year makes neighbouring courses differ, yet
                // only seven values occur, so many courses have the same text.
                k->Note = noten.at((i + f + h) % noten.size());
                k->vorhanden = (i + f * h) % 5 != 0;
                k->Fehl = (i + h) % 7;
                if (f < 3)
                    k->Markierung->Setzen(QStringLiteral("0,5"));
                if (f == 0)
                    k->ZusatzInfo = QStringLiteral("Kurs %1").arg(h);
                // A course may have no additional grade at index 0; it is then left out.
                if (const KursZusatzNotePtr z = k->ZusatzNoten->ZeigeZusatzNote(0))
                    z->Note = noten.at(h % noten.size());
            }
            s->Laufbahn->FachdatenAnfuegen(fach);
        }
        // Student 7 gets 300 letters of two bytes each, 600 bytes in all, where one length byte
        // can describe 255.
        s->Zeugnis->BemerkungenSpeichern(i == 7 ? QString(300, QChar(0x00E4)) : QStringLiteral("Nimmt teil."), 1);
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
}
} // namespace

// A large document, opened and saved again, gives its bytes back unchanged,
// and the texts that many courses share after reading are still each course's
// own: changing one course changes no other.
TEST_F(DokumentTest, TausendSchuelerBleibenBeimOeffnenUndSpeichernByteGleich)
{
    FuelleDokument();
    FuelleJahrgang();
    const QByteArray erstes = Bytes();
    ASSERT_TRUE(Oeffne(erstes)) << rec->Meldungen.join("\n").toStdString();
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1000);
    EXPECT_EQ(Bytes(), erstes);

    // Gives the first course of a student's first subject, or a null pointer if there is no
    // subject. The caller checks this before use.
    const auto kurs = [](qint64 schueler) {
        const FachDatenPtr fach = KUVRADaten::alleSchueler->Zeigen(schueler)->Laufbahn->FachdatenZeigen(0);
        return fach ? fach->KursZeigen(1) : KursPtr();
    };
    const KursPtr a = kurs(1);
    const KursPtr b = kurs(2);
    ASSERT_TRUE(a && b);
    // Equal contents are what the test needs: only then could the two courses be sharing one
    // stored value.
    ASSERT_EQ(a->Markierung->Ausgeben(), b->Markierung->Ausgeben());
    // Only the first course is changed from here on. The second must still show ",0,5," and its
    // old grade; a 7 appearing there would mean that both use the same set.
    a->Markierung->Einfuegen(qint64(7));
    a->Note += QStringLiteral("x");
    EXPECT_EQ(b->Markierung->Ausgeben(), QStringLiteral(",0,5,"));
    EXPECT_NE(a->Note, b->Note);
}
