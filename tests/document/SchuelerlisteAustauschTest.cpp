/*
 * Checks the JSON exchange of the global student list: storing the BIDs that a reply assigns to
 * students, booking absence records to their courses, and exporting the list for Velko. The
 * absence import finds students by BID and courses through the current blocking, so its fixture
 * sets up both first. Faulty input surfaces as an AustauschFehler whose number names the kind of
 * fault. The imports leave marking the document as changed to their caller, except when
 * identifiers were already stored before a fault. The tests hold pointers to the listed students
 * and read the results straight from them.
 */
#include "document/Schuelerliste.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/AustauschFehler.h"
#include "document/Datei.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "support/DialogRecorder.h"

#include "student/SchuelerFixtur.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace
{
QJsonArray Array(const char* text)
{
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(QByteArray(text), &fehler);
    // A typing error in a test's JSON would otherwise give an empty array, which an import accepts
    // without complaint.
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << text;
    return dokument.array();
}

class SchuelerlisteAustauschTest : public ::testing::Test
{
protected:
    Schuelerliste& Liste() { return *KUVRADaten::alleSchueler; }

    SchuelerPtr Dazu(const QString& name, const QString& vornamen, const QString& geburtstag, qint64 id,
                     const QString& bid = QString())
    {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Geburtstag = geburtstag;
        s->internID = id;
        s->BID = bid;
        // Position 0 adds a new student. The name has to be set by now because the student is
        // sorted in here: Adam, added after Zöller, is exported first. The list keeps this very
        // object, so the returned pointer shows what an import changes.
        Liste().Ersetzen(0, s);
        return s;
    }

    static bool Geaendert() { return KUVRADaten::aktuelleDatei->Geaendert; }
    static void Unveraendert() { KUVRADaten::aktuelleDatei->Geaendert = false; }

    // As members of the base class, these two exist before the constructor of a derived fixture
    // calls Dazu, and they outlive that fixture's own members.
    Schuelerumgebung umgebung;
    DialogRecorderGuard rec;
};

// --- student identifiers ----------------------------------------------------------

class SchuelerIDTest : public SchuelerlisteAustauschTest
{
protected:
    SchuelerIDTest()
    {
        // Lena and Lena Marie share surname and birth date, so only the complete first names tell
        // them apart. Tom starts with a BID so that a replacement can be seen.
        lena = Dazu(QStringLiteral("Meyer"), QStringLiteral("Lena"), QStringLiteral("02.11.2006"), 1);
        marie = Dazu(QStringLiteral("Meyer"), QStringLiteral("Lena Marie"), QStringLiteral("02.11.2006"), 2);
        tom = Dazu(QStringLiteral("Becker"), QStringLiteral("Tom"), QStringLiteral("05.03.2007"), 3,
                   QStringLiteral("alt"));
        Unveraendert();
    }

    // The BIDs of Lena, Lena Marie and Tom, joined by "|".
    std::string BIDs() const { return (lena->BID + u'|' + marie->BID + u'|' + tom->BID).toStdString(); }

    SchuelerPtr lena, marie, tom;
};
} // namespace

TEST_F(SchuelerIDTest, FindetNachNameVornamenUndGeburtsdatum)
{
    struct Fall
    {
        const char* name;
        const char* json;
        const char* bids;
    };
    // The document keeps "02.11.2006" while the reply sends "2006-11-02", so a match depends on
    // the date being converted first. In bids the three places are Lena, Lena Marie and Tom:
    // "||alt" means that nothing was stored. When two entries name the same student, the second
    // overwrites the first, which is why Tom ends with "b".
    const Fall faelle[] = {
        {"leere Liste", "[]", "||alt"},
        {"Groß- und Kleinschreibung zählt nicht",
         R"([{"_id":"p1","nachname":"MEYER","vorname":"lena","geburtsdatum":"2006-11-02","klasse":"Q1"}])", "p1||alt"},
        {"Lena findet nicht Lena Marie",
         R"([{"_id":"p2","nachname":"Meyer","vorname":"Lena Marie","geburtsdatum":"2006-11-02"}])", "|p2|alt"},
        {"eine vorhandene BID wird ersetzt",
         R"([{"_id":"neu","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"}])", "||neu"},
        {"der spätere Eintrag gewinnt",
         R"([{"_id":"a","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"},
             {"_id":"b","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"}])",
         "||b"},
        {"eine Zahl als Kennung, null als leerer Text",
         R"([{"_id":42,"nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"},
             {"_id":null,"nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"}])",
         "||42"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The same three students serve all cases, so the BIDs are set back; otherwise "p1" from
        // an earlier case would still be there in the next.
        lena->BID.clear();
        marie->BID.clear();
        tom->BID = QStringLiteral("alt");
        Liste().JSONImportSchuelerID(Array(fall.json));
        EXPECT_EQ(BIDs(), fall.bids);
        EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
        EXPECT_FALSE(Geaendert()) << "the caller marks the document changed";
    }
}

TEST_F(SchuelerIDTest, UnbekannteSchuelerInEinerWarnungInEingangsreihenfolge)
{
    // x2 differs from Lena by a single day and must therefore count as unknown, while p1 is stored
    // and stays out of the warning.
    Liste().JSONImportSchuelerID(Array(R"([
        {"_id":"x1","nachname":"Zeller","vorname":"Ute","geburtsdatum":"2006-01-31"},
        {"_id":"p1","nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"},
        {"_id":"x2","nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-03"},
        {"_id":"x3","nachname":"Adam","vorname":"Eva","geburtsdatum":"2007-1-5"}])"));
    EXPECT_EQ(lena->BID, "p1");
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    const DialogRecorder::ListenWarnung& w = rec->ListenWarnungen.first();
    EXPECT_EQ(w.Warnung,
              "Einige Schülerdaten konnten nicht synchronisiert werden, weil sie in KUVRA nicht bekannt "
              "sind!\nDas betrifft folgende 3 Schüler:");
    EXPECT_EQ(w.Ueberschriften, "Name\tVornamen\tGeburtsdatum");
    // The date is shown with its parts turned round and not padded: "2007-1-5" becomes "5.1.2007",
    // whereas "2006-01-31" keeps its zero as "31.01.2006".
    const QList<QStringList> zeilen = {
        {"Zeller", "Ute", "31.01.2006"}, {"Meyer", "Lena", "03.11.2006"}, {"Adam", "Eva", "5.1.2007"}};
    EXPECT_EQ(w.Zeilen, zeilen);
}

TEST_F(SchuelerIDTest, FehlerhafteAntwortBrichtAbUndBehaeltDieFruherenKennungen)
{
    struct Fall
    {
        const char* name;
        const char* json;
        const char* bids;
        AustauschFehler::Art art;
    };
    // Entries are stored one by one until the fault. In the first case Lena receives "p1", the
    // entry with the empty date stops the run, and Tom keeps "alt" because his entry comes later.
    // In the other cases the fault lies in the first entry, so nothing is stored.
    const Fall faelle[] = {
        {"leeres Geburtsdatum nach einem Treffer",
         R"([{"_id":"p1","nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"},
             {"_id":"x","nachname":"Zeller","vorname":"Ute","geburtsdatum":""},
             {"_id":"p3","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"}])",
         "p1||alt", AustauschFehler::UngueltigesDatum},
        {"fehlender Schlüssel gleich am Anfang", R"([{"_id":"p1","nachname":"Meyer","vorname":"Lena"}])", "||alt",
         AustauschFehler::SchluesselFehlt},
        {"ein Element ist kein Objekt", R"([17])", "||alt", AustauschFehler::KeinObjekt},
        {"ein Objekt statt eines Textes",
         R"([{"_id":{"a":1},"nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"}])", "||alt",
         AustauschFehler::KeinText},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        lena->BID.clear();
        tom->BID = QStringLiteral("alt");
        // The first case leaves the document marked, which would spoil the check of the flag in
        // the cases after it.
        Unveraendert();
        try {
            Liste().JSONImportSchuelerID(Array(fall.json));
            ADD_FAILURE() << "no failure";
        } catch (const AustauschFehler& f) {
            EXPECT_EQ(f.Nummer(), fall.art) << f.Meldung().toStdString();
            EXPECT_FALSE(f.Meldung().isEmpty());
        }
        EXPECT_EQ(BIDs(), fall.bids);
        // Identifiers stored before the fault must reach the file.
        EXPECT_EQ(Geaendert(), lena->BID == "p1");
        EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
    }
    // A reply whose list is no array at all.
    EXPECT_THROW(Liste().JSONImportSchuelerID(QJsonValue(QJsonObject())), AustauschFehler);
    // A default QJsonValue is null and counts as a fault, unlike the empty array, which is a valid
    // reply.
    EXPECT_THROW(Liste().JSONImportSchuelerID(QJsonValue()), AustauschFehler);
}

// --- absences -------------------------------------------------------------------------

namespace
{
// Half-year 3 is current and has a current blocking with the courses DK1 (D),
// MK1 (M) and PHK1 (PH). Anna (BID "b1") takes D and M in half-year 3 and PH
// only in 4; Ben (BID "b2") takes D in 3.
class FehlstundenImportTest : public SchuelerlisteAustauschTest
{
protected:
    FehlstundenImportTest()
    {
        // The current half-year and the blocking's half-year have to agree with the 3 that Buche
        // passes.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
        auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 3);
        blockung->Aktuell = true;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Teil"), 3, 4);
        for (const char* fach : {"D", "M", "PH"}) {
            auto gruppe = std::make_shared<Kursgruppe>(QString::fromUtf8(fach), QStringLiteral(","));
            gruppe->KursAnfuegen(std::make_shared<KursDaten>(QString::fromUtf8(fach) + QStringLiteral("K1"), 1,
                                                             QString::fromUtf8(fach)));
            teil->Kursgruppenliste->Anfuegen(gruppe);
        }
        blockung->TeilBlockungAnfuegen(teil);
        // This blocking has the same half-year and comes first in the list, but it is not marked
        // Aktuell and holds no courses. An import that took the first blocking of the half-year
        // would not find DK1.
        KUVRADaten::alleBlockungen->Anfuegen(std::make_shared<Blockung>(QStringLiteral("alt"), 3));
        KUVRADaten::alleBlockungen->Anfuegen(blockung);

        // The birth dates stay empty because the absences are matched by BID alone.
        anna = Dazu(QStringLiteral("Arndt"), QStringLiteral("Anna"), QString(), 1, QStringLiteral("b1"));
        anna->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {1, 2, 3, 4}));
        anna->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {3}));
        anna->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("PH"), {4}));
        ben = Dazu(QStringLiteral("Brandt"), QStringLiteral("Ben"), QString(), 2, QStringLiteral("b2"));
        ben->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {3}));
        Unveraendert();
    }

    // The start of the day in the computer's local zone at the moment of the call, so a test that
    // changes the zone has to do so before calling this.
    static QDateTime Tag(int tag) { return QDate(2024, 5, tag).startOfDay(); }

    // Books the page for 13 to 17 May 2024 in half-year 3.
    void Buche(const QJsonArray& seite, QDateTime ab = Tag(13), QDateTime bis = Tag(17))
    {
        Liste().JSONFehlStundenImport(seite, 3, ab, bis);
    }

    // "Fehl/UnentFehl" of the student's course of the subject in half-year h.
    static std::string Stand(const SchuelerPtr& s, const char* fach, qint64 h = 3)
    {
        // A course record exists even for a half-year in which the subject is not taken, as with
        // Anna's PH in half-year 3. Callers must name a subject that the student has.
        const KursPtr k = s->Laufbahn->FindeFachdaten(QString::fromUtf8(fach))->KursZeigen(h);
        return std::to_string(k->Fehl) + "/" + std::to_string(k->UnentFehl);
    }

    SchuelerPtr anna, ben;
};

// One record of Anna's D course on 15 May 2024 with the given excuse entry
// (a JSON member text with its leading comma, or nothing).
QJsonArray Eintrag(const QString& datum, const QString& bid, const QString& kurs, const QString& entschuldigung)
{
    const QString text =
        QStringLiteral(R"([{"datum":"%1","schueler":{"_id":"%2"},"stundeneintrag":{"kurs":{"kursID":"%3"}}%4}])")
            .arg(datum, bid, kurs, entschuldigung);
    return Array(text.toUtf8().constData());
}
} // namespace

TEST_F(FehlstundenImportTest, BuchungNachEntschuldigungsstatus)
{
    struct Fall
    {
        const char* name;
        const char* entschuldigung;
        const char* stand;
    };
    // The hour goes to Fehl, and also to UnentFehl unless the status is "entschuldigt" in either
    // spelling. A missing, null or unknown status therefore counts as unexcused, "1/1".
    // "beurlaubt" books no hour at all.
    const Fall faelle[] = {
        {"ohne Entschuldigung", "", "1/1"},
        {"Entschuldigung ohne Status", R"(,"fehlstundenEntschuldigung":{})", "1/1"},
        {"unentschuldigt", R"(,"fehlstundenEntschuldigung":{"status":"unentschuldigt"})", "1/1"},
        {"entschuldigt", R"(,"fehlstundenEntschuldigung":{"status":"entschuldigt"})", "1/0"},
        {"Entschuldigt groß", R"(,"fehlstundenEntschuldigung":{"status":"Entschuldigt"})", "1/0"},
        {"beurlaubt", R"(,"fehlstundenEntschuldigung":{"status":"beurlaubt"})", "0/0"},
        {"unbekannter Status", R"(,"fehlstundenEntschuldigung":{"status":"krank"})", "1/1"},
        {"Status null", R"(,"fehlstundenEntschuldigung":{"status":null})", "1/1"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Bookings add to what the course already has, so without clearing the second case would
        // read "2/2".
        Liste().LoescheAlleFehlstunden(3);
        Buche(Eintrag(QStringLiteral("2024-05-15"), QStringLiteral("b1"), QStringLiteral("DK1"),
                      QString::fromUtf8(fall.entschuldigung)));
        EXPECT_EQ(Stand(anna, "D"), fall.stand);
        // Ben takes the same course DK1, so his zero shows that the student is chosen by BID and
        // not by course.
        EXPECT_EQ(Stand(ben, "D"), "0/0");
    }
    EXPECT_FALSE(Geaendert()) << "the exchange window's message marks the document";
}

TEST_F(FehlstundenImportTest, WelcheEintraegeGebuchtWerden)
{
    struct Fall
    {
        const char* name;
        const char* json;
        const char* annaD;
        const char* annaM;
        const char* benD;
    };
    // A record is judged by date, then student, then lesson, and one that drops out early needs
    // none of the later keys: {"datum":"2024-05-12"} alone is accepted because it lies before the
    // 13th. Date texts that give no valid day, such as "15.05.2024" or "2024-02-30", are passed
    // over without a fault. A leave entry ends before the lesson is looked up. BIDs and course
    // identifiers match regardless of case, so "B1" with "dk1" is the one booking in the case
    // about subjects without a course.
    const Fall faelle[] = {
        {"erster und letzter Tag zählen",
         R"([{"datum":"2024-05-13","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"DK1"}}},
             {"datum":"2024-05-17T10:15:00Z","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"DK1"}}}])",
         "2/2", "0/0", "0/0"},
        {"vor und nach dem Zeitraum braucht nichts weiter", R"([{"datum":"2024-05-12"},{"datum":"2024-05-18"}])", "0/0",
         "0/0", "0/0"},
        {"Datum mit Punkten und ohne Datum", R"([{"datum":"15.05.2024"},{"datum":""},{"datum":"2024-02-30"}])", "0/0",
         "0/0", "0/0"},
        {"unbekannte oder leere Kennung braucht keine Stunde",
         R"([{"datum":"2024-05-15","schueler":{"_id":"zz"}},{"datum":"2024-05-15","schueler":{"_id":""}},
             {"datum":"2024-05-15","schueler":{"_id":"b2"},"stundeneintrag":{"kurs":{"kursID":"DK1"}}}])",
         "0/0", "0/0", "1/1"},
        {"zwei gleiche Einträge zählen zweimal",
         R"([{"datum":"2024-05-15","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"MK1"}}},
             {"datum":"2024-05-15","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"MK1"}}}])",
         "0/0", "2/2", "0/0"},
        {"ein Fach ohne Kurs im Halbjahr oder ohne Fach bekommt nichts",
         R"([{"datum":"2024-05-15","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"PHK1"}}},
             {"datum":"2024-05-15","schueler":{"_id":"b2"},"stundeneintrag":{"kurs":{"kursID":"MK1"}}},
             {"datum":"2024-05-16","schueler":{"_id":"B1"},"stundeneintrag":{"kurs":{"kursID":"dk1"}}}])",
         "1/1", "0/0", "0/0"},
        {"Beurlaubung braucht keine Stunde",
         R"([{"datum":"2024-05-15","schueler":{"_id":"b1"},"fehlstundenEntschuldigung":{"status":"beurlaubt"}}])",
         "0/0", "0/0", "0/0"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Liste().LoescheAlleFehlstunden(3);
        // Uses the default period of 13 to 17 May, to which both boundary days belong.
        Buche(Array(fall.json));
        EXPECT_EQ(Stand(anna, "D"), fall.annaD);
        EXPECT_EQ(Stand(anna, "M"), fall.annaM);
        EXPECT_EQ(Stand(ben, "D"), fall.benD);
    }
}

TEST_F(FehlstundenImportTest, GleicheBIDBuchtBeimErstenInDerListe)
{
    // Both students now answer to "b1". Arndt stands before Brandt in the list, so Anna receives
    // the hour and Ben nothing.
    ben->BID = QStringLiteral("b1");
    Liste().LoescheAlleFehlstunden(3);
    Buche(Eintrag(QStringLiteral("2024-05-15"), QStringLiteral("b1"), QStringLiteral("DK1"), QString()));
    EXPECT_EQ(Stand(anna, "D"), "1/1");
    EXPECT_EQ(Stand(ben, "D"), "0/0");
}

TEST_F(FehlstundenImportTest, LoeschenLaesstAndereHalbjahreUndNichtBelegteKurseStehen)
{
    // Five courses receive 7/2, and only D and M in half-year 3 may be cleared. PH in half-year 3
    // is the telling one: the half-year fits, but Anna does not take the subject then, so its
    // numbers stay.
    for (const auto& [fach, h] : {std::pair {"D", 3}, {"D", 4}, {"M", 3}, {"M", 4}, {"PH", 3}}) {
        const KursPtr k = anna->Laufbahn->FindeFachdaten(QString::fromUtf8(fach))->KursZeigen(h);
        k->Fehl = 7;
        k->UnentFehl = 2;
    }
    Liste().LoescheAlleFehlstunden(3);
    EXPECT_EQ(Stand(anna, "D", 3), "0/0");
    EXPECT_EQ(Stand(anna, "M", 3), "0/0");
    EXPECT_EQ(Stand(anna, "D", 4), "7/2");
    EXPECT_EQ(Stand(anna, "M", 4), "7/2") << "M is not taken in half-year 4";
    EXPECT_EQ(Stand(anna, "PH", 3), "7/2") << "PH is not taken in half-year 3";
    EXPECT_FALSE(Geaendert());
}

TEST_F(FehlstundenImportTest, FehlerhafteSeiteBuchtNichtsUndDasHalbjahrKommtZurueck)
{
    // Starting values that no booking in this test produces, so that a restored 9/4 cannot be
    // mistaken for a booked result.
    for (const KursPtr& k : {anna->LiefereKurs(QStringLiteral("D"), 3), ben->LiefereKurs(QStringLiteral("D"), 3)}) {
        k->Fehl = 9;
        k->UnentFehl = 4;
    }
    const QDateTime ab = Tag(13);
    const QDateTime bis = Tag(17);

    // The exchange window's run: snapshot, clear, pages, restore on failure.
    const FehlstundenSicherung sicherung = Liste().SichereFehlstunden(3);
    EXPECT_EQ(sicherung.Halbjahr(), 3);
    Liste().LoescheAlleFehlstunden(3);
    // A page that succeeds before the failing one. It raises Ben's course from the cleared 0/0 to
    // 1/1, which the restore later has to undo as well.
    Buche(Eintrag(QStringLiteral("2024-05-14"), QStringLiteral("b2"), QStringLiteral("DK1"), QString()), ab, bis);
    EXPECT_EQ(Stand(ben, "D"), "1/1");
    // The first record is valid and the second names a course that the blocking does not have.
    // Anna's course must still read 0/0 afterwards, so a page has to be checked as a whole before
    // any of it is booked.
    const QJsonArray zweite = Array(R"([
        {"datum":"2024-05-15","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"DK1"}}},
        {"datum":"2024-05-15","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":{"kursID":"FREMD"}}}])");
    try {
        Buche(zweite, ab, bis);
        ADD_FAILURE() << "no failure";
    } catch (const AustauschFehler& f) {
        EXPECT_EQ(f.Nummer(), AustauschFehler::UnbekannterKurs);
        EXPECT_TRUE(f.Meldung().contains("FREMD")) << f.Meldung().toStdString();
    }
    EXPECT_EQ(Stand(anna, "D"), "0/0") << "the failing page books nothing";
    // Restoring sets the saved numbers instead of adding them: Ben goes from 1/1 back to 9/4, not
    // to 10/5.
    Liste().StelleFehlstundenWieder(sicherung);
    EXPECT_EQ(Stand(anna, "D"), "9/4");
    EXPECT_EQ(Stand(ben, "D"), "9/4");
    EXPECT_EQ(Stand(anna, "M"), "0/0");
}

TEST_F(FehlstundenImportTest, FehlerhafteEintraegeWerdenGemeldet)
{
    struct Fall
    {
        const char* name;
        const char* json;
        AustauschFehler::Art art;
    };
    // Here a missing key is a fault, where an empty or unreadable date text merely skips the
    // record. Likewise an excuse entry that is null is a fault, although a missing entry or a null
    // status inside one counts as unexcused.
    const Fall faelle[] = {
        {"Element ist kein Objekt", R"([null])", AustauschFehler::KeinObjekt},
        {"ohne Datum", R"([{"schueler":{"_id":"b1"}}])", AustauschFehler::SchluesselFehlt},
        {"Schüler ist kein Objekt", R"([{"datum":"2024-05-15","schueler":"b1"}])", AustauschFehler::KeinObjekt},
        {"Entschuldigung ist null",
         R"([{"datum":"2024-05-15","schueler":{"_id":"b1"},"fehlstundenEntschuldigung":null,
              "stundeneintrag":{"kurs":{"kursID":"DK1"}}}])",
         AustauschFehler::KeinObjekt},
        {"ohne Stundeneintrag", R"([{"datum":"2024-05-15","schueler":{"_id":"b1"}}])",
         AustauschFehler::SchluesselFehlt},
        {"Kurs ist eine Liste", R"([{"datum":"2024-05-15","schueler":{"_id":"b1"},"stundeneintrag":{"kurs":[]}}])",
         AustauschFehler::KeinObjekt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Liste().LoescheAlleFehlstunden(3);
        try {
            Buche(Array(fall.json));
            ADD_FAILURE() << "no failure";
        } catch (const AustauschFehler& f) {
            EXPECT_EQ(f.Nummer(), fall.art) << f.Meldung().toStdString();
        }
        // The records that fail name Anna or no student, so her course is the one that could show
        // a partial booking.
        EXPECT_EQ(Stand(anna, "D"), "0/0");
    }
    EXPECT_THROW(Liste().JSONFehlStundenImport(QJsonValue(QStringLiteral("x")), 3, Tag(13), Tag(17)), AustauschFehler);

    // Without a current blocking a record fails only once it looks for its course.
    KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
    // The first record lies after the period and the second has an unknown BID, so neither reaches
    // the search for a course and the call returns normally.
    Buche(Array(R"([{"datum":"2024-05-20"},{"datum":"2024-05-15","schueler":{"_id":"zz"}}])"));
    try {
        Buche(Eintrag(QStringLiteral("2024-05-15"), QStringLiteral("b1"), QStringLiteral("DK1"), QString()));
        ADD_FAILURE() << "no failure";
    } catch (const AustauschFehler& f) {
        EXPECT_EQ(f.Nummer(), AustauschFehler::KeineBlockung);
    }
}

namespace
{
// Sets the computer's time zone for the lifetime of the guard.
class Zeitzone
{
public:
    explicit Zeitzone(const char* zone)
        : zAlt(qgetenv("TZ"))
        , zHatteAlt(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Setting the variable alone is not enough: tzset makes the C library take over the new
        // zone, and the destructor needs it for the same reason.
        tzset();
    }
    ~Zeitzone()
    {
        if (zHatteAlt)
            qputenv("TZ", zAlt);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray zAlt;
    bool zHatteAlt;
};
} // namespace

TEST_F(FehlstundenImportTest, UhrzeitUndZoneDesDatumsZaehlenNicht)
{
    // Offsets in mid-May: New York is on summer time, four hours behind UTC, and Auckland is on
    // standard time, twelve hours ahead.
    for (const auto& [zone, versatz] :
         {std::pair {"America/New_York", -4 * 3600}, {"Pacific/Auckland", 12 * 3600}, {"UTC", 0}}) {
        SCOPED_TRACE(zone);
        // Has to stand before the calls of Tag below, which work out midnight in the zone then in
        // force.
        const Zeitzone z(zone);
        // If the system did not know the zone, the case would run with another offset and prove
        // nothing, so the test stops here.
        ASSERT_EQ(Tag(17).offsetFromUtc(), versatz) << "the zone took effect";
        // 22:00 UTC on the 17th is 10:00 on the 18th in Auckland. Converted to local time the
        // record would move to the next day there, but it has to count for the 17th as written.
        const QJsonArray seite =
            Eintrag(QStringLiteral("2024-05-17T22:00:00Z"), QStringLiteral("b1"), QStringLiteral("DK1"), QString());
        Liste().LoescheAlleFehlstunden(3);
        // The period begins and ends at the same midnight, so a comparison by time would drop the
        // record from 22:00. It is booked because only the days are compared.
        Buche(seite, Tag(17), Tag(17));
        EXPECT_EQ(Stand(anna, "D"), "1/1");
        // The neighbouring days must add nothing, so the count stays at the 1/1 of the first page.
        Buche(seite, Tag(18), Tag(18));
        Buche(seite, Tag(16), Tag(16));
        EXPECT_EQ(Stand(anna, "D"), "1/1");
    }
}

// --- Velko ----------------------------------------------------------------------------

TEST_F(SchuelerlisteAustauschTest, VelkoOhneSchuelerHatEineLeereListe)
{
    // Comparing the text also fixes the order of the keys. An nlohmann::json, which sorts its
    // keys, would put "Schueler" before "stufe".
    EXPECT_EQ(Liste().AlsJSON2Velko().dump(), R"({"Klasse":"EF","stufe":"11","Schueler":[]})")
        << "the defaults of the first learning section";
}

TEST_F(SchuelerlisteAustauschTest, VelkoInDerReihenfolgeUndAlsTexte)
{
    ProgrammEinstellungen& einstellung = *KUVRADaten::EinstellungProgramm;
    einstellung.AktuellesHalbjahr = 3;
    // Class and stage come from the section whose index is the current half-year, so section 3 is
    // the one filled here.
    einstellung.Lernabschnitte[3]->Klasse = QStringLiteral("Q1a");
    einstellung.Lernabschnitte[3]->Stufe = QStringLiteral("Q1");
    // Zöller is added first to show that the export follows the order of the list and not that of
    // adding. The BID given here must not turn up in the text, since "kennung" is taken from the
    // GUID.
    const SchuelerPtr z = Dazu(QStringLiteral("Zöller"), QStringLiteral("Jana Maria"), QStringLiteral("05.03.2007"), 1,
                               QStringLiteral("nicht-exportiert"));
    z->Basis->Rufname = QStringLiteral("Jana");
    z->SchildKennung = QStringLiteral("0042");
    z->GUID = QStringLiteral("AAAAAAAAAAAAAAAAA");
    const SchuelerPtr a = Dazu(QStringLiteral("Adam"), QStringLiteral("Eva"), QString(), 2);
    a->GUID = QStringLiteral("BBBBBBBBBBBBBBBBB");

    // Fields without a value appear as empty texts and are not left out. "0042" is exported as
    // text and so keeps its leading zeros.
    const std::string erwartet = R"({"Klasse":"Q1a","stufe":"Q1","Schueler":[)"
                                 R"({"kennung":"BBBBBBBBBBBBBBBBB","Name":"Adam","Vorname":"Eva","Rufname":"",)"
                                 R"("Geburtsdatum":"","Schildkennung":""},)"
                                 R"({"kennung":"AAAAAAAAAAAAAAAAA","Name":"Zöller","Vorname":"Jana Maria",)"
                                 R"("Rufname":"Jana","Geburtsdatum":"05.03.2007","Schildkennung":"0042"}]})";
    EXPECT_EQ(Liste().AlsJSON2Velko().dump(), erwartet);

    // Another half-year changes the class and stage and nothing else.
    einstellung.AktuellesHalbjahr = 4;
    einstellung.Lernabschnitte[4]->Klasse = QStringLiteral("Q1b");
    einstellung.Lernabschnitte[4]->Stufe = QStringLiteral("Q1.2");
    const nlohmann::ordered_json anders = Liste().AlsJSON2Velko();
    EXPECT_EQ(anders["Klasse"], "Q1b");
    EXPECT_EQ(anders["stufe"], "Q1.2");
    // Parsed back from the text above, so the students are compared with the first export without
    // being written out again.
    EXPECT_EQ(anders["Schueler"], nlohmann::ordered_json::parse(erwartet)["Schueler"]);
}

// A page that would give a course more hours than the document keeps is
// booked nowhere, and says so; one that reaches the bound exactly is booked.
TEST_F(FehlstundenImportTest, MehrStundenAlsEinKursHaeltWerdenNichtGebucht)
{
    const KursPtr d = anna->Laufbahn->FindeFachdaten(QStringLiteral("D"))->KursZeigen(3);
    const KursPtr m = anna->Laufbahn->FindeFachdaten(QStringLiteral("M"))->KursZeigen(3);
    QJsonArray seite;
    // DK1 comes first and MK1 second. Eintrag returns an array with one record, so at(0) takes the
    // record out; appending the array itself would nest it.
    for (const char* kurs : {"DK1", "MK1"})
        seite.append(Eintrag(QStringLiteral("2024-05-15T08:00:00.000Z"), QStringLiteral("b1"), QString::fromUtf8(kurs),
                             QString())
                         .at(0));
    // D stands at the bound, so one more hour exceeds it, while UnentFehl at 3 has plenty of room.
    // M could take its hour, which makes its 0/0 below the proof that the page is refused as a
    // whole.
    d->Fehl = Feldgrenzen::Stunden;
    d->UnentFehl = 3;
    try {
        Buche(seite);
        ADD_FAILURE() << "booked beyond the bound";
    } catch (const AustauschFehler& fehler) {
        EXPECT_EQ(fehler.Nummer(), AustauschFehler::ZuVieleStunden);
        // The message has to name student, course, half-year and bound, since the page alone does
        // not show where the hours would overflow.
        EXPECT_EQ(fehler.Meldung().toStdString(),
                  QStringLiteral("Mit diesen Fehlstunden hätte Arndt, Anna im Kurs D (H3) mehr als "
                                 "32767 Fehlstunden; so viele kann das Dokument nicht speichern. "
                                 "Es wurde nichts übernommen.")
                      .toStdString());
    }
    EXPECT_EQ(Stand(anna, "D"), std::to_string(Feldgrenzen::Stunden) + "/3");
    EXPECT_EQ(Stand(anna, "M"), "0/0") << "the page is booked nowhere";
    // One below the bound: 32766 and one hour make exactly 32767, which still fits. The same page
    // is now booked in full, with UnentFehl going from 3 to 4 and M to 1/1.
    d->Fehl = Feldgrenzen::Stunden - 1;
    Buche(seite);
    EXPECT_EQ(Stand(anna, "D"), std::to_string(Feldgrenzen::Stunden) + "/4");
    EXPECT_EQ(Stand(anna, "M"), "1/1");
}
