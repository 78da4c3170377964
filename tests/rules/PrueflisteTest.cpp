/*
 * Builds check lists and expands the calls in them. An entry with the condition PRUEFE?(n) or
 * PRUEFE!(n) is followed by the entries of list n and an entry ende with ID 0, and
 * AufrufUeberspringen later relies on these ends to skip a nested call. Lists must be registered
 * in an APOGost object first, because the expansion looks them up there by number. Calls that are
 * malformed, lead nowhere, run in a circle or grow without limit raise APOFehler. The remaining
 * tests cover editing, cloning and the stored bytes of lists and of calculations.
 */
#include "core/Datenstrom.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
// A stored list: entry k of list L carries L × 100 + k.
PrueflistePtr Liste(qint64 nummer, std::initializer_list<QString> bedingungen, bool anzeigen = true,
                    const QString& name = {})
{
    auto liste = std::make_shared<Pruefliste>(name.isEmpty() ? QStringLiteral("Liste %1").arg(nummer) : name, nummer);
    liste->Anzeigen = anzeigen;
    qint64 k = 0;
    for (const auto& b : bedingungen) {
        // The counter is raised before use, so the first entry of list 5 gets 501. 500 stays free
        // for the call entry that the expansion puts in front of a start list.
        auto p = std::make_shared<Pruefung>(nummer * 100 + ++k);
        p->Pruefbedingung = b;
        p->Fehlermeldung = QStringLiteral("• Meldung %1").arg(p->ID);
        liste->PruefungEintragen(p);
    }
    return liste;
}

APOGost Version(std::initializer_list<PrueflistePtr> listen)
{
    APOGost apo;
    // The order of registration sets the positions seen by PrueflistenZeigen; calls between lists
    // go by number and do not depend on it.
    for (const auto& l : listen)
        apo.PrueflistenEintragen(l);
    return apo;
}

// "ID Text" for every entry, joined by "|".
QString Inhalt(const Pruefliste& liste)
{
    QStringList teile;
    // PruefungMax is the last position, hence the <=. For an empty list it is -1, the loop does
    // not run and the result is an empty text.
    for (qint64 i = 0; i <= liste.PruefungMax(); ++i)
        teile << QStringLiteral("%1 %2").arg(liste.PruefungZeigen(i)->ID).arg(liste.PruefungZeigen(i)->Pruefbedingung);
    return teile.join(QLatin1Char('|'));
}
} // namespace

TEST(Pruefliste, HauptlisteErweitertAufrufeMitEndeEintraegen)
{
    APOGost apo = Version({Liste(5, {"A", "PRUEFE?(7)", "B"}), Liste(7, {"C"}, false)});
    Pruefliste haupt(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge("5"), apo);
    EXPECT_EQ(haupt.Bezeichnung, "Hauptliste");
    EXPECT_EQ(haupt.Id, 9999);
    EXPECT_FALSE(haupt.Anzeigen);
    // The start list gets a call entry 500 in front and an end of its own. Entry 502 stays in
    // place and is followed by 701 from list 7 and by the inner end, then list 5 goes on with 503.
    // List 7 is expanded although its Anzeigen is false.
    EXPECT_EQ(Inhalt(haupt), "500 PRUEFE?(5)|501 A|502 PRUEFE?(7)|701 C|0 ende|503 B|0 ende");
    // The stored entries are shared, not copied.
    EXPECT_EQ(haupt.PruefungZeigen(1), apo.PrueflistenZeigenByID(5)->PruefungZeigen(0));
    // The set keeps each ID once, at its first place: 0 belongs to both ends but appears a single
    // time, before 503.
    EXPECT_EQ(haupt.Fehlermenge()->Ausgeben(), ",500,501,502,701,0,503,");

    // The overload with a single list number must give the same result as a set holding just that
    // number.
    Pruefliste einzeln("Hauptliste", 9999, 5, apo);
    EXPECT_EQ(Inhalt(einzeln), Inhalt(haupt));
}

TEST(Pruefliste, AuswertenHaengtDieErweiterungOhneRahmenAn)
{
    APOGost apo = Version({Liste(5, {"A", "PRUEFE?(7)", "B"}), Liste(7, {"C"}, false)});
    Pruefliste liste("Teil", 1);
    // Here the start list gets neither a call entry nor an end, and each run appends to what is
    // already there. A call inside the list is still closed: 701 has no end after the first run,
    // but one after the second, where entry 502 calls list 7.
    liste.PruefungAuswerten(7, apo);
    liste.PruefungAuswerten(5, apo);
    EXPECT_EQ(Inhalt(liste), "701 C|501 A|502 PRUEFE?(7)|701 C|0 ende|503 B");
}

TEST(Pruefliste, MehrereListenUndMehrfachAufrufe)
{
    APOGost apo = Version({Liste(1, {"PRUEFE!(3)", "X", "PRUEFE?(3)"}), Liste(2, {}), Liste(3, {"Y"})});
    // The set keeps its given order, so list 2 comes before list 1. List 2 has no entries and
    // leaves only its call and end. List 3 is called twice and expanded both times; such a repeat
    // is not a circle, and both call forms expand alike.
    Pruefliste haupt("Hauptliste", 9999, Menge("2,1"), apo);
    EXPECT_EQ(
        Inhalt(haupt),
        "200 PRUEFE?(2)|0 ende|100 PRUEFE?(1)|101 PRUEFE!(3)|301 Y|0 ende|102 X|103 PRUEFE?(3)|301 Y|0 ende|0 ende");
    EXPECT_EQ(haupt.Fehlermenge()->Ausgeben(), ",200,0,100,101,301,102,103,");
}

TEST(Pruefliste, LeereMengeGibtLeereListe)
{
    APOGost apo = Version({Liste(5, {"A"})});
    Pruefliste haupt("Hauptliste", 9999, Menge(), apo);
    // Without a start list there is no call entry and no end either, unlike a start list without
    // entries, which leaves both.
    EXPECT_EQ(haupt.PruefungMax(), -1);
    EXPECT_TRUE(haupt.Fehlermenge()->Leer());
    EXPECT_EQ(haupt.PruefungZeigen(0), nullptr);
    EXPECT_EQ(haupt.PruefungZeigen(-1), nullptr);
}

TEST(Pruefliste, AufrufUeberspringenLandetVorDemPassendenEnde)
{
    APOGost apo = Version({Liste(1, {"PRUEFE?(2)", "A", "PRUEFE?(3)"}), Liste(2, {"PRUEFE?(3)", "B"}), Liste(3, {})});
    Pruefliste haupt("Hauptliste", 9999, 1, apo);
    // The positions below count these ten entries from 0, so the test stops if the expansion
    // differs.
    ASSERT_EQ(Inhalt(haupt),
              "100 PRUEFE?(1)|101 PRUEFE?(2)|201 PRUEFE?(3)|0 ende|202 B|0 ende|102 A|103 PRUEFE?(3)|0 "
              "ende|0 ende");
    // From the call at 1 the call at 2 opens a deeper level, the end at 3 closes it and the end at
    // 5 closes the first, so the position becomes 4. Callers thus stand just before the matching
    // end and reach it with the next step. For a call without entries, as at 2, the position stays
    // unchanged.
    const std::pair<qint64, qint64> faelle[] = {{0, 8}, {1, 4}, {2, 2}, {7, 7}};
    for (const auto& [von, nach] : faelle) {
        qint64 position = von;
        haupt.AufrufUeberspringen(position);
        EXPECT_EQ(position, nach) << "von " << von;
    }
}

TEST(Pruefliste, NichtGeschachtelteListeWirdAbgewiesen)
{
    // A stored list: its call has no end entry.
    auto liste = Liste(4, {"PRUEFE?(2)", "A"});
    qint64 position = 0;
    // The search for the matching end runs out of entries and throws. The position belongs to the
    // caller and must keep its old value in that case.
    EXPECT_THROW(liste->AufrufUeberspringen(position), APOFehler);
    EXPECT_EQ(position, 0);
}

TEST(Pruefliste, BeschaedigteAufrufeWerdenAbgewiesen)
{
    // The arrays behind the initializer_list members live as long as faelle, because aggregate
    // initialisation extends their lifetime. A constructor that stored such a list would leave it
    // dangling.
    struct Fall
    {
        const char* was;
        std::initializer_list<PrueflistePtr> listen;
        qint64 start;
    };
    // In the two bracket cases list 2 exists, so only the way the call is written can be the
    // reason for the refusal. The circle case passes through a second list, so comparing a call
    // with its own list alone would not catch it.
    const Fall faelle[] = {
        {"direkter Selbstaufruf", {Liste(1, {"PRUEFE?(1)"})}, 1},
        {"Kreis über zwei Listen", {Liste(1, {"A", "PRUEFE?(2)"}), Liste(2, {"PRUEFE!(1)"})}, 1},
        {"unbekannte Liste", {Liste(1, {"PRUEFE?(8)"})}, 1},
        {"unbekannte Startliste", {Liste(1, {"A"})}, 6},
        {"Klammer nicht geschlossen", {Liste(1, {"PRUEFE?(2"}), Liste(2, {})}, 1},
        {"Nummer ohne Klammer", {Liste(1, {"PRUEFE?2"}), Liste(2, {})}, 1},
    };
    for (const auto& f : faelle) {
        APOGost apo = Version(f.listen);
        // EXPECT_THROW could not look at the message, hence the explicit try. Any other exception
        // type passes this handler and fails the test.
        try {
            Pruefliste haupt("Hauptliste", 9999, f.start, apo);
            ADD_FAILURE() << f.was << ": keine Ablehnung, " << Inhalt(haupt).toStdString();
        } catch (const APOFehler& fehler) {
            EXPECT_TRUE(fehler.Meldung().startsWith("Die Regeldaten sind beschädigt.")) << f.was;
        }
    }
}

TEST(Pruefliste, ExponentielleErweiterungEndetInBeschraenkterZeit)
{
    // Each of 30 lists calls the next one twice: 2^30 entries without a bound.
    APOGost apo;
    // No list reaches itself, so the refusal of circles does not apply here. Only a limit on the
    // size of the expansion can stop it.
    for (qint64 n = 1; n <= 30; ++n) {
        if (n < 30)
            apo.PrueflistenEintragen(
                Liste(n, {QStringLiteral("PRUEFE?(%1)").arg(n + 1), QStringLiteral("PRUEFE?(%1)").arg(n + 1)}));
        else
            apo.PrueflistenEintragen(Liste(n, {"A"}));
    }
    // steady_clock is not moved by changes to the system time. The wide limit only has to separate
    // an early stop from a run through the full expansion.
    const auto anfang = std::chrono::steady_clock::now();
    EXPECT_THROW(Pruefliste("Hauptliste", 9999, 1, apo), APOFehler);
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(30));
}

TEST(Pruefliste, VersionFuehrtListenUndAllePruefungen)
{
    APOGost apo =
        Version({Liste(5, {"A"}, true, "Zulassung"), Liste(6, {}, false, "Teil"), Liste(7, {}, true, "zulassung")});
    EXPECT_EQ(apo.PruefListenMax(), 2);
    // Only lists with Anzeigen set enter this collection, so list 6 is missing although it can be
    // found by number and by name.
    EXPECT_EQ(apo.AllePruefungen->Ausgeben(), ",5,7,");
    EXPECT_EQ(apo.PrueflistenZeigen(0)->Id, 5);
    EXPECT_EQ(apo.PrueflistenZeigenByID(6)->Bezeichnung, "Teil");
    EXPECT_EQ(apo.PrueflistenZeigenByID(8), nullptr);
    // Names are compared without case and the first match wins: lists 5 and 7 both fit, and 5 was
    // registered earlier. An unknown name gives 0.
    EXPECT_EQ(apo.PruefIDZeigenByBezeichnung("ZULASSUNG"), 5);
    EXPECT_EQ(apo.PruefIDZeigenByBezeichnung("teil"), 6);
    EXPECT_EQ(apo.PruefIDZeigenByBezeichnung("fehlt"), 0);
    // Access by position throws outside the list, while the lookup by number above returns
    // nullptr.
    EXPECT_THROW(apo.PrueflistenZeigen(3), std::out_of_range);
    // After the move the order is 6, 7, 5, so deleting position 2 removes list 5. AllePruefungen
    // still names 5 afterwards, since deleting does not touch it.
    apo.Prueflisteverschieben(0, 2);
    EXPECT_EQ(apo.PrueflistenZeigen(2)->Id, 5);
    apo.PrueflisteLoeschen(2);
    EXPECT_EQ(apo.PruefListenMax(), 1);
    EXPECT_EQ(apo.AllePruefungen->Ausgeben(), ",5,7,");
}

TEST(Pruefliste, VerschiebenLoeschenUndClone)
{
    auto liste = Liste(3, {"A", "B", "C"});
    // Moving takes the entry out and inserts it at the target, so the others close up to B, C, A.
    // An exchange of two places would give C, B, A.
    liste->PruefungVerschieben(0, 2);
    EXPECT_EQ(Inhalt(*liste), "302 B|303 C|301 A");
    liste->PruefungLoeschen(1);
    EXPECT_EQ(Inhalt(*liste), "302 B|301 A");
    // Two entries remain, so 2 is one past the end. Both refused calls must leave the list as it
    // was.
    EXPECT_THROW(liste->PruefungLoeschen(2), std::out_of_range);
    EXPECT_THROW(liste->PruefungVerschieben(0, 2), std::out_of_range);
    EXPECT_EQ(Inhalt(*liste), "302 B|301 A");
    auto kopie = liste->Clone();
    EXPECT_EQ(Inhalt(*kopie), Inhalt(*liste));
    EXPECT_TRUE(kopie->Anzeigen);
    // Clone makes new entries, unlike the expansion, which shares the stored ones. Editing the
    // copy therefore leaves the original condition B alone.
    EXPECT_NE(kopie->PruefungZeigen(0), liste->PruefungZeigen(0));
    kopie->PruefungZeigen(0)->Pruefbedingung = "X";
    EXPECT_EQ(liste->PruefungZeigen(0)->Pruefbedingung, "B");
}

TEST(Pruefliste, GespeicherteFormUndUtf8Laengen)
{
    Pruefliste liste("Prüf", 12);
    liste.Anzeigen = true;
    auto p = std::make_shared<Pruefung>(1201);
    p->Pruefbedingung = QStringLiteral("ä");
    p->Fehlermeldung = QStringLiteral("W x");
    liste.PruefungEintragen(p);
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    ASSERT_TRUE(liste.Speichern(schreiben));
    // Numbers are stored with the high byte first: 000c is 12 and 04b1 is 1201. The name has a
    // one-byte length, the entry texts a two-byte length, and both count UTF-8 bytes: Prüf has
    // four characters but length 05, and ä has length 0002. The 0000 before the entry ID is the
    // last index, here one entry.
    EXPECT_EQ(bytes.toHex(),
              QByteArray::fromHex("000c"
                                  "055072c3bc66"
                                  "01"
                                  "0000"
                                  "04b1"
                                  "0002c3a4"
                                  "0003572078")
                  .toHex());

    Datenstrom lesen(bytes);
    Pruefliste gelesen(lesen);
    EXPECT_TRUE(lesen.Ok());
    EXPECT_TRUE(lesen.AmEnde());
    EXPECT_EQ(gelesen.Id, 12);
    EXPECT_EQ(gelesen.Bezeichnung, QStringLiteral("Prüf"));
    EXPECT_TRUE(gelesen.Anzeigen);
    ASSERT_EQ(gelesen.PruefungMax(), 0);
    EXPECT_EQ(gelesen.PruefungZeigen(0)->ID, 1201);
    EXPECT_EQ(gelesen.PruefungZeigen(0)->Pruefbedingung, QStringLiteral("ä"));
    EXPECT_EQ(gelesen.PruefungZeigen(0)->Fehlermeldung, QStringLiteral("W x"));
}

TEST(Pruefliste, BeschaedigteGespeicherteFormSchlaegtFehl)
{
    // ID 12, an empty name and the display flag set. The cases below continue with the last index.
    const QByteArray kopf = QByteArray::fromHex("000c"
                                                "00"
                                                "01");
    struct Fall
    {
        const char* was;
        QByteArray bytes;
        // Holds the expected PruefungMax. -2 means that reading must fail; it cannot be mistaken
        // for a result, because an empty list gives -1.
        qint64 eintraege;
    };
    // 7fff announces 32768 entries with 20 bytes behind it. Length 0010 asks for 16 bytes where
    // one is left, and ffff is -1 as a signed length. In the last case the index 0001 promises two
    // entries, and the second breaks off halfway through its first text length.
    const Fall faelle[] = {
        {"leere Liste -1", kopf + QByteArray::fromHex("ffff"), -1},
        {"Letzter Index -2 liest leer", kopf + QByteArray::fromHex("fffe"), -1},
        {"zu viele Einträge", kopf + QByteArray::fromHex("7fff") + QByteArray(20, '\0'), -2},
        {"Text länger als die Daten",
         kopf +
             QByteArray::fromHex("0000"
                                 "0001"
                                 "0010"
                                 "41"),
         -2},
        {"negative Textlänge",
         kopf +
             QByteArray::fromHex("0000"
                                 "0001"
                                 "ffff"
                                 "0000"),
         -2},
        {"zweiter Eintrag abgeschnitten",
         kopf +
             QByteArray::fromHex("0001"
                                 "0001"
                                 "0000"
                                 "0000"
                                 "0002"
                                 "00"),
         -2},
    };
    for (const auto& f : faelle) {
        Datenstrom lesen(f.bytes);
        Pruefliste gelesen(lesen);
        if (f.eintraege == -2) {
            EXPECT_TRUE(lesen.Fehler()) << f.was;
        } else {
            EXPECT_TRUE(lesen.Ok()) << f.was;
            EXPECT_EQ(gelesen.PruefungMax(), f.eintraege) << f.was;
        }
    }
}

TEST(Berechnung, GespeicherteFormUndVersion)
{
    Berechnung b(3, "Summe", QStringLiteral("punkte{1-4,?,?,?}ä"));
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    ASSERT_TRUE(b.Speichern(schreiben));
    const QByteArray formel = QStringLiteral("punkte{1-4,?,?,?}ä").toUtf8();
    // The formula has 18 characters, but ä takes two bytes, so the stored length is 19, or hex 13.
    // The name before it carries a one-byte length.
    EXPECT_EQ(bytes.toHex(),
              (QByteArray::fromHex("0003"
                                   "05") +
               "Summe" + QByteArray::fromHex("0013") + formel)
                  .toHex());
    Datenstrom lesen(bytes);
    Berechnung gelesen(lesen);
    EXPECT_TRUE(lesen.Ok());
    EXPECT_EQ(gelesen.ID, 3);
    EXPECT_EQ(gelesen.Bezeichnung, "Summe");
    EXPECT_EQ(gelesen.Formel, QStringLiteral("punkte{1-4,?,?,?}ä"));
    // Without its last byte the formula is shorter than its stored length says, and the read must
    // fail rather than return the shorter text.
    Datenstrom kurz(bytes.left(bytes.size() - 1));
    Berechnung abgeschnitten(kurz);
    EXPECT_TRUE(kurz.Fehler());

    APOGost apo;
    apo.BerechnungAnfuegen(std::make_shared<Berechnung>(7, "erste", "1"));
    apo.BerechnungAnfuegen(b.Clone());
    // Calculations are counted from 1, not from 0, and by position rather than ID: the one with ID
    // 7 is number 1. Positions 0 and 3 lie outside the two entries and throw.
    EXPECT_EQ(apo.BerechnungZeigen(1)->Bezeichnung, "erste");
    EXPECT_EQ(apo.BerechnungZeigen(2)->Formel, b.Formel);
    EXPECT_THROW(apo.BerechnungZeigen(0), std::out_of_range);
    EXPECT_THROW(apo.BerechnungZeigen(3), std::out_of_range);
}

TEST(Pruefung, CloneUndNeuerEintrag)
{
    Pruefung p(707);
    // A new entry has only its ID; both texts start out empty.
    EXPECT_EQ(p.Pruefbedingung, QString());
    EXPECT_EQ(p.Fehlermeldung, QString());
    p.Pruefbedingung = "A";
    p.Fehlermeldung = "• B";
    auto kopie = p.Clone();
    EXPECT_EQ(kopie->ID, 707);
    EXPECT_EQ(kopie->Pruefbedingung, "A");
    EXPECT_EQ(kopie->Fehlermeldung, "• B");
}
