// The transfer of students from another document, headless: the other
// document's records are built in code beside the open document of the
// light-edition fixture, and the conflicts are answered as the pages would.

#include "LiteFixtur.h"

#include "core/Datenstrom.h"
#include "rules/Notensystem.h"

#include "document/Dateiextern.h"
#include "exchange/DokumentImport.h"
#include "exchange/TextZuordnung.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannBedingung.h"
#include "settings/WennDannDaten.h"
#include "student/KursZusatzNoten.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "support/Nachrichtenprotokoll.h"
#include "support/VolleSchuelerliste.h"

#include <set>
#include <type_traits>

namespace
{
// Sets an open document with two students beside a second one, andere, which starts without
// students. The import reports through callbacks: Ausgewaehlt reads gewaehlt, Protokoll fills log
// and Beendet counts in beendet. A test adds students with Fremd, chooses their rows and calls
// Starten. It then answers with Antworten as long as Wartet names a conflict.
class DokumentImportTest : public LiteTest
{
protected:
    void SetUp() override
    {
        LiteTest::SetUp();
        // The rule version knows D and E only, which lets a test bring along a subject F that has
        // to be dropped.
        KUVRADaten::APODaten->APO[0]->APOFaecher = std::make_shared<Menge>(QStringLiteral(",D,E,"));
        // Grade systems for every half-year and the Abitur, which the
        // adaptation of the course path evaluates.
        Roh r;
        // Notensystem is built from a stream, so its bytes are written by hand in the order it
        // reads them: a system "Punkte" with two grades, 15 and 00. Changing the order or leaving
        // a field out breaks the reading, which the check of Ok() below reports.
        r.I16(1).P(QStringLiteral("Punkte")).I16(1);
        r.P(QStringLiteral("15")).P(QStringLiteral("sehr gut")).P(QStringLiteral("15")).I16(15);
        r.P(QStringLiteral("00")).P(QStringLiteral("ungenügend")).P(QStringLiteral("00")).I16(0);
        Datenstrom strom(r.b);
        const auto system = std::make_shared<Notensystem>(strom);
        ASSERT_TRUE(strom.Ok());
        // All half-years share one grade system object. A test that wants one missing has to clear
        // the pointer of that half-year and not alter the object.
        for (const auto& hj : KUVRADaten::APODaten->zHalbjahre)
            hj->dasNotensystem = system;
        andere = std::make_shared<Dateiextern>();
        // These collections start empty and are filled by the tests that need them. The students
        // and text modules of andere are used as its constructor leaves them.
        andere->meineBasisZusatzNoten = std::make_shared<ZusatzNoten>();
        andere->meinKonverterImport = std::make_shared<Transfertabellen>();
        andere->meinKonverterExport = std::make_shared<Transfertabellen>();
        andere->meineWDBausteine = std::make_shared<WennDannDaten>();
        import = std::make_unique<DokumentImport>(andere);
        import->Ausgewaehlt = [this](qint64 zeile) { return gewaehlt.count(zeile) > 0;
    };
    import->Protokoll = [this](const QString& zeile) { log << zeile;
};
import->Beendet = [this] { ++beendet;
};
import->standardAPOversion = 4;
// The open document: Adam (GUID A, SchILD S1) and Zoe (GUID Z).
Eigen(10, QStringLiteral("Adam"), QStringLiteral("GUIDADAM000000000"), QStringLiteral("S1"));
// Zoe has no SchILD identifier, so she can be met by her GUID alone.
Eigen(11, QStringLiteral("Zoe"), QStringLiteral("GUIDZOE0000000000"), QString());
}
// The import goes before the base class clears up, the reverse of the order in SetUp.
void TearDown() override
{
    import.reset();
    LiteTest::TearDown();
}
// Everybody is called Kim, which is why the messages read "Adam, Kim". Version 4 is also the
// import's standard version, so a question about the rule version comes up only if a test sets
// another one.
static std::shared_ptr<Schueler> Person(qint64 id, const QString& name, const QString& guid, const QString& kennung)
{
    auto s = std::make_shared<Schueler>(guid);
    s->internID = id;
    s->SchildKennung = kennung;
    s->Basis->Name = name;
    s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Kim");
    s->Basis->APOVersion = 4;
    return s;
}
void Eigen(qint64 id, const QString& name, const QString& guid, const QString& kennung)
{
    // Students count from 1, so position 0 stands for nobody and Ersetzen adds the student instead
    // of replacing one.
    KUVRADaten::alleSchueler->Ersetzen(0, Person(id, name, guid, kennung));
}
// The returned pointer is the record held by the other document. Changes a test makes afterwards
// are therefore part of what the next run transfers.
std::shared_ptr<Schueler> Fremd(qint64 id, const QString& name, const QString& guid, const QString& kennung)
{
    auto s = Person(id, name, guid, kennung);
    andere->meineSchueler->Ersetzen(0, s);
    return s;
}
// Gives the student a subject without markings and an empty course in half-year h.
static void Fach(Schueler& s, const QString& kuerzel, qint64 h)
{
    auto daten = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
    s.Laufbahn->FachdatenAnfuegen(daten);
    daten->KursEintragen(h, std::make_shared<::Kurs>());
}
QStringList Namen() const
{
    QStringList n;
    for (qint64 i = 1; i <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++i)
        n << KUVRADaten::alleSchueler->Zeigen(i)->Basis->Name;
    return n;
}

DateiexternPtr andere;
std::unique_ptr<DokumentImport> import;
// Rows of the other document's list, counted from 0, while the students in a list count from 1.
// The callback reads the set during the run, so it has to be filled before Starten.
std::set<qint64> gewaehlt;
QStringList log;
int beendet = 0;
}
;
} // namespace

TEST_F(DokumentImportTest, GUIDUndKennungskonfliktWerdenBeantwortet)
{
    // Adam again (same GUID), Bea without GUID and with Adam's SchILD
    // identifier, Carl new.
    Fremd(1, QStringLiteral("Adam"), QStringLiteral("GUIDADAM000000000"), QStringLiteral("S1"))->Basis->Rufname =
        QStringLiteral("Kai");
    auto bea = Fremd(2, QStringLiteral("Bea"), QString(), QStringLiteral("S1"));
    Fremd(3, QStringLiteral("Carl"), QStringLiteral("GUIDCARL000000000"), QString());
    // All three rows are chosen, so one run meets each outcome: a replacement, an addition after a
    // question and an addition without one.
    gewaehlt = {0, 1, 2};
    Protokoll protokoll;
    // Records the messages sent while it exists, each with the prefix "F:", and so has to be
    // created before the run.
    Protokollfenster fenster(QStringLiteral("F"), protokoll);
    // Read from the list, to compare after the replacement: the record changes, the internal
    // number must not.
    const qint64 adamID = KUVRADaten::alleSchueler->Zeigen(1)->internID;

    import->Starten();
    // Starten returns at the first conflict. The student in question stays pending until
    // Antworten, which then carries on with the remaining rows up to the next conflict.
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::GUID);
    EXPECT_EQ(import->Konflikttext(),
              QStringLiteral("Beim Import gibt es ein Problem:\nDie eindeutige ID des zu importierenden Schülers Adam, "
                             "Kai stimmt mit der des vorhandenen Schülers  Adam, Kim überein."));
    EXPECT_TRUE(protokoll.Eintraege.isEmpty()) << "nothing changes before the answer";
    // Cleared before the first answer, so that the check further down proves that the import
    // itself marks the document as changed.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    import->Antworten(2, false);
    // Answer 2 has replaced Adam, and the run has gone on to Bea. The text below already names
    // "Adam, Kai", the new record.
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::Kennung);
    EXPECT_EQ(import->Konflikttext(),
              QStringLiteral("Beim Import von Bea, Kim gibt es ein Problem:\nDie "
                             "SchILD-Kennung stimmt mit der von Adam, Kai überein."));
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Rufname, QStringLiteral("Kai")) << "Adam replaced";
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->internID, adamID);
    import->Antworten(1, false);
    EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::Keiner);
    // Carl needed no answer. The new students are sorted in by name and not put at the end.
    EXPECT_EQ(Namen(), QStringList({"Adam", "Bea", "Carl", "Zoe"}));
    const auto neuBea = KUVRADaten::alleSchueler->Zeigen(2);
    // Answer 1 takes Bea in as a new student and clears the shared identifier, so it stays with
    // Adam alone.
    EXPECT_TRUE(neuBea->SchildKennung.isEmpty());
    std::set<qint64> ids;
    for (qint64 i = 1; i <= 4; ++i)
        ids.insert(KUVRADaten::alleSchueler->Zeigen(i)->internID);
    EXPECT_EQ(ids.size(), 4u) << "every internal number once";
    EXPECT_NE(neuBea.get(), bea.get()) << "a copy, not the other document's record";
    // A replacement names the place as both old and new, (1,1). For an addition the first number
    // is 0 and the second the place in the sorted list: Bea 2, Carl 3.
    EXPECT_EQ(protokoll.Eintraege,
              QStringList({"F:MSchuelerGeaendert(1,1)", "F:MSchuelerGeaendert(0,2)", "F:MSchuelerGeaendert(0,3)"}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(beendet, 1);
    // The result is one entry of two lines: the adjacent literals form a single string. Replaced
    // students are counted apart from new ones.
    EXPECT_EQ(log, QStringList {"Der Import der ausgewählten Schülerinnen oder Schüler ist abgeschlossen.\n"
                                "2 neu aufgenommen (Bea, Kim; Carl, Kim), 1 ersetzt (Adam, Kai), 0 nicht importiert."});
    EXPECT_EQ(andere->meineSchueler->AnzahlSchueler(), 3) << "the other document keeps its students";

    // The same again, answers remembered for GUIDs: replaced without a page;
    // the SchILD conflict is still asked, and a second run asks again.
    gewaehlt = {0};
    import->Starten();
    EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::GUID);
    import->Antworten(3, true);
    // Answer 3 takes Adam in a second time as a student of his own, so four students become five.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 5);
    EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::Keiner);
    import->Starten();
    // The remembered answer was valid for its own run only.
    EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::GUID) << "a new run asks again";
    import->Antworten(1, false);
    // Answer 1 to a GUID conflict adds nobody: the number stays at five.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 5);
}

TEST_F(DokumentImportTest, ErsetzenAufSeiteDreiBehaeltPlatzUndNummer)
{
    // Without a GUID the identifier S1 is the one link to Adam, so the GUID question does not come
    // up and the run goes straight to the SchILD one.
    Fremd(1, QStringLiteral("Xaver"), QString(), QStringLiteral("S1"));
    gewaehlt = {0};
    const qint64 adamID = KUVRADaten::alleSchueler->Zeigen(1)->internID;
    import->Starten();
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::Kennung) << log.join(QStringLiteral("|")).toStdString();
    import->Antworten(2, false);
    EXPECT_EQ(Namen(), QStringList({"Xaver", "Zoe"})) << "position kept, list not sorted again";
    // The replacing record takes over Adam's internal number although it was number 1 in its own
    // document.
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->internID, adamID);
}

TEST_F(DokumentImportTest, FehlendeAPOVersion)
{
    auto a = Fremd(1, QStringLiteral("Anton"), QStringLiteral("GUIDANTON00000000"), QString());
    auto b = Fremd(2, QStringLiteral("Berta"), QStringLiteral("GUIDBERTA00000000"), QString());
    auto c = Fremd(3, QStringLiteral("Cäsar"), QStringLiteral("GUIDCAESAR0000000"), QString());
    // The rule file has no version 9, so each of the three raises the question.
    for (const auto& s : {a, b, c})
        s->Basis->APOVersion = 9;
    gewaehlt = {0, 1, 2};
    Protokoll protokoll;
    Protokollfenster fenster(QStringLiteral("F"), protokoll);
    import->Starten();
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::APO);
    EXPECT_EQ(import->Konflikttext(),
              QStringLiteral("Beim Import von Anton, Kim gibt es ein Problem:\nDie APO-Datei "
                             "enthält nicht die APO-Version, die Anton, Kim für die Laufbahn "
                             "benötigt."));
    // "nicht importieren": nothing changes, nothing is logged for Anton.
    import->Antworten(2, false);
    // The first answer was not to be remembered, so Berta raises the same question again.
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::APO);
    EXPECT_TRUE(protokoll.Eintraege.isEmpty());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
    // A new version for all that follow, without a page.
    import->Antworten(1, true);
    // With true the answer also covers Cäsar, and the run reaches its end without stopping again.
    EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::Keiner);
    EXPECT_EQ(Namen(), QStringList({"Adam", "Berta", "Cäsar", "Zoe"}));
    // Version 9 gave way to the import's standardAPOversion, which SetUp put at 4.
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->APOVersion, 4);
    // Anton was turned down and is missing from the list of students taken in.
    EXPECT_EQ(import->Eingetragen(), QStringList({"Berta, Kim", "Cäsar, Kim"}));
}

TEST_F(DokumentImportTest, TexteZusatznotenUndLaufbahn)
{
    // Texts: the open document's modules "Brief" and "Lob"; the other has
    // "Brief" under another identifier.
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QString()));
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Lob"), QString()));
    // The name differs in case and the identifier is 7 instead of 1: the modules have to be
    // matched by name, ignoring case, and not by number.
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(7, QStringLiteral("brief"), QString()));
    auto s = Fremd(1, QStringLiteral("Anton"), QStringLiteral("GUIDANTON00000000"), QString());
    s->TextBausteine = std::make_shared<SchuelerTextdaten>();
    s->TextBausteine->Anfuegen(std::make_shared<SchuelerTextBaustein>(7, true, QStringLiteral("Liebe Anna")));
    // Subjects: D allowed, a subject F the version does not know.
    Fach(*s, QStringLiteral("D"), 1);
    Fach(*s, QStringLiteral("F"), 1);
    gewaehlt = {0};

    // The callback holds a reference, so changing this variable changes the behaviour of the next
    // run without setting the callback again.
    bool texte = false;
    import->TexteUebernehmen = [&] { return texte;
};
import->Starten();
auto neu = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDANTON00000000"));
ASSERT_TRUE(neu);
// MaxBausteine is the highest index and not the number: 1 means two entries, for "Brief" and
// "Lob". They exist even if no texts are taken over.
ASSERT_EQ(neu->TextBausteine->MaxBausteine(), 1) << "one entry per module of the open document";
EXPECT_FALSE(neu->TextBausteine->ZeigeBaustein(0)->Vorhanden);
EXPECT_TRUE(neu->TextBausteine->ZeigeBaustein(0)->derText.isEmpty());
// Again the highest index: 0 means that D alone is left and F was dropped.
EXPECT_EQ(neu->Laufbahn->FachdatenMax(), 0);
EXPECT_EQ(neu->Laufbahn->FachdatenZeigen(0)->Fachkuerzel, QStringLiteral("D"));

texte = true;
import->Starten();
import->Antworten(2, false);
// Answer 2 replaced the student, so the earlier pointer would still show the old record; it has to
// be fetched again.
neu = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDANTON00000000"));
EXPECT_TRUE(neu->TextBausteine->ZeigeBaustein(0)->Vorhanden);
EXPECT_EQ(neu->TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("Liebe Anna"));
// The entry came with identifier 7, and the match by name translated it to 1. Keeping 7 would
// point to no module here.
EXPECT_EQ(neu->TextBausteine->ZeigeBaustein(0)->ID, 1) << "under the open document's identifier";
EXPECT_FALSE(neu->TextBausteine->ZeigeBaustein(1)->Vorhanden);

// Additional grades: none mapped writes none, a mapping rewrites.
KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("K1"), QStringLiteral("Mdl")));
// The course belongs to the student of the other document, so the grade entered below is what the
// following runs read.
const KursPtr quelle = s->Laufbahn->FachdatenZeigen(0)->KursZeigen(1);
// The other document's kind "X" in the source course.
quelle->ZusatzNoten = std::make_shared<KursZusatzNoten>();
quelle->ZusatzNoten->ZeigeZusatzNote(0)->ID = QStringLiteral("X");
quelle->ZusatzNoten->ZeigeZusatzNote(0)->Note = QStringLiteral("13");
// One entry, where -1 means not mapped and 0 names the first kind. The callback reads the variable
// by reference, so the second run sees the new value.
QList<qint64> zuordnung {-1};
import->ZusatznotenUebernehmen = [] { return true;
}
;
import->Zuordnung = [&] { return zuordnung;
}
;
// Looks the student up on each call, because each run replaces the record. A missing course or
// grade gives "-", so a comparison does not fall over a null pointer.
const auto note = [&] {
    auto kurs = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDANTON00000000"))
                    ->LiefereKurs(QStringLiteral("D"), 1);
    return kurs && kurs->ZusatzNoten && kurs->ZusatzNoten->ZeigeZusatzNote(0)
        ? kurs->ZusatzNoten->ZeigeZusatzNote(0)->Note
        : QStringLiteral("-");
};
import->Starten();
import->Antworten(2, false);
// Only rules out that the 13 came along without a mapping; what stands there instead is left open.
EXPECT_NE(note(), QStringLiteral("13"));
zuordnung = {0};
import->Starten();
import->Antworten(2, false);
// The grade of kind "X" now stands in the open document's first kind, "K1".
EXPECT_EQ(note(), QStringLiteral("13"));
}

TEST_F(DokumentImportTest, EinFehlerBeendetDenLaufUndNenntDieImportierten)
{
    Fremd(1, QStringLiteral("Anton"), QStringLiteral("GUIDANTON00000000"), QString());
    Fremd(2, QStringLiteral("Berta"), QStringLiteral("GUIDBERTA00000000"), QString());
    Fremd(3, QStringLiteral("Carl"), QStringLiteral("GUIDCARL000000000"), QString());
    // Before the second student the rule file loses its Abitur grade system,
    // which the adaptation of the course path needs.
    import->Ausgewaehlt = [](qint64 zeile) {
        // The question for row 1 serves as the moment to interfere. Only the pointer of the last
        // entry is cleared; the grade system the others share stays intact, and Anton in row 0 is
        // already through.
        if (zeile == 1) KUVRADaten::APODaten->zHalbjahre.back()->dasNotensystem = nullptr;
    return true;
};
import->Starten();
EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::Keiner);
EXPECT_FALSE(import->Ausstehend()) << "the pending student is dropped";
// What was taken in before the error stays: Anton is kept, Berta is not half entered, and Carl is
// no longer tried.
EXPECT_EQ(Namen(), QStringList({"Adam", "Anton", "Zoe"}));
ASSERT_EQ(log.size(), 1);
EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen")));
EXPECT_TRUE(log.at(0).endsWith(QStringLiteral("Importiert: Anton, Kim.")));
// Beendet is called after an aborted run as well, so whoever waits for the end is told in both
// cases.
EXPECT_EQ(beendet, 1);
}

namespace
{
// Builds a converter from rows of the form "input*result". Row numbers start at 1, as the check
// with ZeigeReihe(1) below shows.
TransfertabellePtr Tabelle(const QString& name, std::initializer_list<const char*> zeilen)
{
    auto t = std::make_shared<Transfertabelle>();
    t->Bezeichnung = name;
    for (const char* z : zeilen)
        t->ZeileAnhaengen(QString::fromUtf8(z));
    return t;
}

WennDannBausteinPtr Baustein(const QString& name, std::initializer_list<const char*> bedingungen)
{
    auto b = std::make_shared<WennDannBaustein>();
    b->Bezeichnung = name;
    for (const char* inhalt : bedingungen)
        b->WDBedingungen.append(std::make_shared<WennDannBedingung>(QString::fromUtf8(inhalt)));
    return b;
}

QStringList Tabellennamen(const Transfertabellen& t)
{
    QStringList n;
    // MaxTabellen is the last valid index, so the loop includes it.
    for (qint64 i = 0; i <= t.MaxTabellen(); ++i)
        n << t.ZeigeTabelle(i)->Bezeichnung;
    return n;
}
} // namespace

TEST_F(DokumentImportTest, KonverterUndWennDannOhneDoppelte)
{
    KUVRADaten::KonverterImport->Anfuegen(Tabelle(QStringLiteral("Noten"), {"1*sehr gut"}));
    // Occupies the first number on purpose, so that the import has to look for the next free one.
    KUVRADaten::KonverterImport->Anfuegen(Tabelle(QStringLiteral("Noten1"), {"9*x"}));
    andere->meinKonverterImport->Anfuegen(Tabelle(QStringLiteral("noten"), {"1*sehr gut"})); // equal: left out
    // The name is taken and the content differs. "Noten1" exists already, so the number becomes 2.
    andere->meinKonverterImport->Anfuegen(Tabelle(QStringLiteral("Noten"), {"1*gut"}));      // differs: Noten2
    andere->meinKonverterImport->Anfuegen(Tabelle(QStringLiteral("NOTEN"), {"2*gut"}));      // Noten3, its case
    andere->meinKonverterExport->Anfuegen(Tabelle(QStringLiteral("Noten"), {"1*sehr gut"})); // another direction
    // Works on the collections of both documents without a student run. The result tells for each
    // direction whether anything was added.
    const DokumentImport::Filteruebernahme genommen = DokumentImport::FilterImportieren(*andere);
    EXPECT_TRUE(genommen.Import);
    EXPECT_TRUE(genommen.Export);
    EXPECT_EQ(Tabellennamen(*KUVRADaten::KonverterImport), QStringList({"Noten", "Noten1", "Noten2", "NOTEN3"}));
    // Import and export are separate collections: "Noten" was free in this one and comes over
    // without a number, although its row equals one in the other.
    EXPECT_EQ(Tabellennamen(*KUVRADaten::KonverterExport), QStringList {"Noten"});
    EXPECT_EQ(KUVRADaten::KonverterImport->ZeigeTabelle(0)->ZeigeReihe(1), QStringLiteral("1*sehr gut"))
        << "existing ones never change";
    EXPECT_EQ(Tabellennamen(*andere->meinKonverterImport), QStringList({"noten", "Noten", "NOTEN"}))
        << "the other document's records keep their names";
    // A second time: compared with the first of each name again, so the
    // equal one stays out and the changed ones come under the next numbers.
    DokumentImport::FilterImportieren(*andere);
    EXPECT_EQ(Tabellennamen(*KUVRADaten::KonverterImport),
              QStringList({"Noten", "Noten1", "Noten2", "NOTEN3", "Noten4", "NOTEN5"}));

    KUVRADaten::WDBausteine->Anfuegen(Baustein(QStringLiteral("Anrede"), {"a", "b"}));
    // The name differs in case and the conditions stand in another order; both still count as the
    // same module, so nothing is added.
    andere->meineWDBausteine->Anfuegen(Baustein(QStringLiteral("anrede"), {"b", "a"}));
    EXPECT_FALSE(DokumentImport::WDBausteineImportieren(*andere)) << "the same conditions in another order";
    andere->meineWDBausteine->Anfuegen(Baustein(QStringLiteral("Anrede"), {"a", "b", "c"}));
    EXPECT_TRUE(DokumentImport::WDBausteineImportieren(*andere));
    // Highest index 1, so two modules: the own "Anrede" and the one with a third condition, which
    // received a number.
    ASSERT_EQ(KUVRADaten::WDBausteine->MaxBausteine(), 1);
    EXPECT_EQ(KUVRADaten::WDBausteine->ZeigeBaustein(1)->Bezeichnung, QStringLiteral("Anrede1"));
}

namespace
{
// The names of a collection as the document file gives them back.
template <class Sammlung>
QStringList Gespeichert(const Sammlung& sammlung)
{
    // Writes the collection and reads it back, so that the names compared are those that survive
    // saving and not those held in memory.
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    EXPECT_TRUE(sammlung.Speichern(schreiben));
    Datenstrom lesen(bytes);
    // Transfertabellen is built from the stream alone, the other collections take a second
    // argument. The branch that does not fit is discarded at compile time, so neither class needs
    // the other's constructor.
    const Sammlung gelesen = [&] {
        if constexpr (std::is_same_v<Sammlung, Transfertabellen>)
            return Sammlung(lesen);
        else
            return Sammlung(lesen, 30);
    }();
    EXPECT_TRUE(lesen.Ok());
    QStringList namen;
    for (qint64 i = 0; i <= gelesen.Letzte(); ++i)
        namen << gelesen.Bezeichnung(i);
    return namen;
}
} // namespace

// A name the import numbers keeps within the 255 bytes the document stores:
// the number takes the place of the name's last characters, so the
// numbered name stays distinct once saved and read again.
TEST_F(DokumentImportTest, NummerierteNamenBleibenNachDemSpeichernVerschieden)
{
    // 254 times "n" and one "m" make exactly 255 bytes. The different last letter shows whether
    // the number replaces it: appended, the number would be byte 256 and lie outside what is
    // stored.
    const QString name = QString(254, u'n') + u'm';
    const QString eins = name.left(254) + u'1';
    const QString zwei = name.left(254) + u'2';
    const QStringList erwartet {name, eins, zwei};
    KUVRADaten::KonverterImport->Anfuegen(Tabelle(name, {"1*a"}));
    // The name with 1 is taken too, so the import has to shorten, find it occupied and go on to 2.
    KUVRADaten::KonverterImport->Anfuegen(Tabelle(eins, {"1*b"}));
    // Same name but another result, since an equal table would be left out.
    andere->meinKonverterImport->Anfuegen(Tabelle(name, {"1*c"}));
    DokumentImport::FilterImportieren(*andere);
    EXPECT_EQ(Gespeichert(*KUVRADaten::KonverterImport), erwartet) << "converters";

    KUVRADaten::WDBausteine->Anfuegen(Baustein(name, {"a"}));
    KUVRADaten::WDBausteine->Anfuegen(Baustein(eins, {"b"}));
    andere->meineWDBausteine->Anfuegen(Baustein(name, {"c"}));
    DokumentImport::WDBausteineImportieren(*andere);
    EXPECT_EQ(Gespeichert(*KUVRADaten::WDBausteine), erwartet) << "if-then modules";

    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, name, QStringLiteral("a")));
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(2, eins, QStringLiteral("b")));
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(1, name, QStringLiteral("c")));
    TextZuordnung z;
    // Pairs the two modules by their equal name, so the pair has to be withdrawn before the module
    // can count as new.
    z.Fuellen(*KUVRADaten::Basistexte, *andere->meineBasistexte, *KUVRADaten::Globaltexte, *andere->meineGlobalTexte);
    // The other document's module taken as a new one, not as the own of its name.
    TextZuordnung::Zurueckziehen(z.Basis, 0);
    TextZuordnung::AlleAlsNeu(z.Basis);
    z.Anwenden(*KUVRADaten::Basistexte, *andere->meineBasistexte, *KUVRADaten::Globaltexte);
    EXPECT_EQ(Gespeichert(*KUVRADaten::Basistexte), erwartet) << "text modules";
}

TEST_F(DokumentImportTest, TextbausteineNachNamenZuordnenUndUebernehmen)
{
    // The other document's student with its entries for the modules 1 and 2.
    auto s = Fremd(1, QStringLiteral("Anton"), QStringLiteral("GUIDANTON00000000"), QString());
    s->TextBausteine = std::make_shared<SchuelerTextdaten>();
    s->TextBausteine->Anfuegen(std::make_shared<SchuelerTextBaustein>(1, true, QStringLiteral("Antons A")));
    s->TextBausteine->Anfuegen(std::make_shared<SchuelerTextBaustein>(2, true, QStringLiteral("Antons b")));
    // Same name as the other document's "A" except for case, but another text, to show that
    // assigning does not overwrite the own text.
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("a"), QStringLiteral("eigen")));
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("A"), QStringLiteral("x")));
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("b"), QStringLiteral("bee")));
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(3, QStringLiteral("c"), QStringLiteral("cee")));
    andere->meineGlobalTexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Schule"), QStringLiteral("G")));

    TextZuordnung z;
    z.Fuellen(*KUVRADaten::Basistexte, *andere->meineBasistexte, *KUVRADaten::Globaltexte, *andere->meineGlobalTexte);
    ASSERT_EQ(z.Basis.Vorhandene.size(), 1);
    // Index is the module's place in the other document's list, counted from 0; -1 would mean that
    // nothing is assigned.
    EXPECT_EQ(z.Basis.Vorhandene.at(0).Index, 0) << "A assigned to a";
    EXPECT_EQ(z.Basis.Vorhandene.at(0).Zugeordnet, QStringLiteral("a"));
    ASSERT_EQ(z.Basis.Neue.size(), 2);
    EXPECT_EQ(z.Basis.Neue.at(0).Name, QStringLiteral("b"));
    // b dropped below the last row becomes a new module; c stays unassigned.
    TextZuordnung::Zuordnen(z.Basis, 1, 5, QStringLiteral("b"));
    ASSERT_EQ(z.Basis.Neue.size(), 1);
    // Row 5 lies beyond the end, so b became a new row directly behind the last one, at 1, and
    // left the list of unassigned modules.
    EXPECT_EQ(z.Basis.Vorhandene.at(1).Zugeordnet, QStringLiteral("b"));
    TextZuordnung::AlleAlsNeu(z.Global);
    // Read before Anwenden, which hands this number to the first new module.
    const qint64 neueID = KUVRADaten::Basistexte->neueID;

    // Has to come before the run below: it adds b here and adjusts the other document's list, and
    // the transfer then finds its modules by name.
    const TextZuordnung::Ergebnis e =
        z.Anwenden(*KUVRADaten::Basistexte, *andere->meineBasistexte, *KUVRADaten::Globaltexte);
    EXPECT_TRUE(e.BasisNeu);
    EXPECT_TRUE(e.GlobalNeu);
    ASSERT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 1);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue, QStringLiteral("eigen")) << "unchanged";
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(1)->Bezeichnung, QStringLiteral("b"));
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(1)->TextValue, QStringLiteral("bee"));
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(1)->ID, neueID);
    // The highest index again: two modules are left, a and b.
    ASSERT_EQ(andere->meineBasistexte->MaxBausteine(), 1) << "c removed from the other list in memory";
    // "A" took the spelling of the own module it was assigned to.
    EXPECT_EQ(andere->meineBasistexte->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("a"));
    // One global module, as index 0 is the last.
    ASSERT_EQ(KUVRADaten::Globaltexte->MaxBausteine(), 0);
    EXPECT_TRUE(KUVRADaten::Globaltexte->ZeigeBaustein(0)->TextValue.isEmpty()) << "new global ones come empty";

    // The transfer then carries Anton's text of A under a, and of b under b.
    gewaehlt = {0};
    import->TexteUebernehmen = [] { return true;
};
import->Starten();
auto neu = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDANTON00000000"));
ASSERT_TRUE(neu);
// Two entries for the two modules. The texts reached them although b has received a new number
// here.
ASSERT_EQ(neu->TextBausteine->MaxBausteine(), 1);
EXPECT_EQ(neu->TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("Antons A"));
EXPECT_EQ(neu->TextBausteine->ZeigeBaustein(1)->derText, QStringLiteral("Antons b"));
}

TEST_F(DokumentImportTest, TextlistenZuruecklegenUndNamenZaehlen)
{
    TextZuordnung::Paar paar;
    // One row of the open document with nothing assigned to it, marked by index -1.
    paar.Vorhandene = {{QStringLiteral("Info"), -1, QString()}};
    for (const qint64 k : {5, 2, 9})
        TextZuordnung::Zuruecklegen(paar, k, QString::number(k));
    QList<qint64> reihe;
    for (const auto& n : paar.Neue)
        reihe << n.Index;
    // Put back in the order 5, 2, 9, yet listed as 2, 5, 9: the unassigned modules stay sorted by
    // their place in the other list.
    EXPECT_EQ(reihe, QList<qint64>({2, 5, 9}));
    // A drop onto an assigned row sends the earlier module back.
    TextZuordnung::Zuordnen(paar, 5, 0, QStringLiteral("5"));
    TextZuordnung::Zuordnen(paar, 2, 0, QStringLiteral("2"));
    // 2 has pushed 5 out of the row, and 5 has returned in front of 9.
    EXPECT_EQ(paar.Vorhandene.at(0).Index, 2);
    reihe.clear();
    for (const auto& n : paar.Neue)
        reihe << n.Index;
    EXPECT_EQ(reihe, QList<qint64>({5, 9}));
    // Withdrawing keeps an open-document row, removes a new-module row.
    TextZuordnung::Zuordnen(paar, 9, 7, QStringLiteral("9"));
    // Row 7 does not exist, so the drop appended a second row, which stands for a new module.
    ASSERT_EQ(paar.Vorhandene.size(), 2);
    // The new row goes first; withdrawing it removes it from the list. Row 0 belongs to the open
    // document and remains, with its index back at -1.
    TextZuordnung::Zurueckziehen(paar, 1);
    TextZuordnung::Zurueckziehen(paar, 0);
    ASSERT_EQ(paar.Vorhandene.size(), 1);
    EXPECT_EQ(paar.Vorhandene.at(0).Index, -1);
    // Nothing is lost on the way: 2, 5 and 9 are all unassigned again.
    EXPECT_EQ(paar.Neue.size(), 3);

    Textdaten liste;
    liste.Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Bemerkung"), QString()));
    liste.Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("bemerkung1"), QString()));
    // Case is ignored when looking for a free name: "BEMERKUNG" meets the first module and
    // "BEMERKUNG1" the second, so 2 is the first free number. The spelling asked for is kept, and
    // a free name such as "Info" comes back unchanged.
    EXPECT_EQ(TextZuordnung::FreierName(liste, QStringLiteral("BEMERKUNG")), QStringLiteral("BEMERKUNG2"));
    EXPECT_EQ(TextZuordnung::FreierName(liste, QStringLiteral("Info")), QStringLiteral("Info"));
}

TEST_F(DokumentImportTest, DieBilanzNenntHoechstensZehnNamen)
{
    // The two-digit numbers make the order by name equal to the order by number. None has a GUID
    // or an identifier, and empty ones do not count as equal, so twelve students pass without a
    // question.
    for (qint64 i = 1; i <= 12; ++i)
        Fremd(i, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QString(), QString());
    for (qint64 i = 0; i < 12; ++i)
        gewaehlt.insert(i);
    import->Starten();
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::Keiner);
    ASSERT_EQ(log.size(), 1);
    // The first ten names are listed and the other two only counted, while the total stays 12.
    EXPECT_TRUE(log.at(0).endsWith(QStringLiteral(
        "12 neu aufgenommen (N01, Kim; N02, Kim; N03, Kim; N04, Kim; N05, Kim; N06, Kim; N07, Kim; N08, Kim; N09, "
        "Kim; N10, Kim; und 2 weitere), 0 ersetzt, 0 nicht importiert.")))
        << log.at(0).toStdString();
}

// Chosen students that the open document could not hold: the run is refused
// before it begins, naming the limit; students found by GUID or SchILD
// identifier are not counted. Answers that add more all the same end the run
// at the limit, before the document holds more than it can save.
TEST_F(DokumentImportTest, DieGrenzeDesDokumentsWirdVorDemLaufGeprueft)
{
    // Leaves exactly one free place.
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl - 1);
    Fremd(1, QStringLiteral("Adam"), QStringLiteral("GUIDADAM000000000"), QStringLiteral("S1"));
    Fremd(2, QStringLiteral("Bea"), QString(), QStringLiteral("S1"));
    Fremd(3, QStringLiteral("Carl"), QStringLiteral("GUIDCARL000000000"), QString());
    Fremd(4, QStringLiteral("Dora"), QStringLiteral("GUIDDORA000000000"), QString());
    gewaehlt = {0, 1, 2, 3};
    import->Starten();
    // Carl and Dora are surely new, two for one place. Adam and Bea are found by GUID and by
    // SchILD identifier and do not count. The refusal comes as a message, not as a line in the
    // log.
    EXPECT_EQ(rec->Meldungen, QStringList {Schuelerliste::ImportZuGrossText(1)});
    EXPECT_EQ(import->Wartet(), DokumentImport::Konflikt::Keiner);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl - 1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(beendet, 0) << "the rows stay chosen";

    // Without Dora only Carl is surely new; Bea's answer makes her new too.
    rec->Meldungen.clear();
    gewaehlt = {0, 1, 2};
    import->Starten();
    // One new student fits, so the run now begins and stops at Adam's GUID as usual.
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::GUID);
    import->Antworten(2, false);
    ASSERT_EQ(import->Wartet(), DokumentImport::Konflikt::Kennung);
    import->Antworten(1, false);
    // Replacing Adam needed no place. Bea, answered as new, took the last one, which leaves none
    // for Carl.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
    ASSERT_EQ(log.size(), 1);
    // The line names Adam and Bea, who stay in the document, and gives the full list as the
    // reason.
    EXPECT_EQ(log[0], QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen (") + Schuelerliste::VollText() +
                          QStringLiteral("). Importiert: Adam, Kim, Bea, Kim."));
    // Once a run has begun, its end at the limit is reported in the log alone, without the message
    // used for a refusal.
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}
