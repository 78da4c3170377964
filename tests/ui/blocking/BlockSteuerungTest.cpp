// The blocking window's controller without widgets: working copies, saving,
// the commands of the overview page and the message reactions.

#include "ui/blocking/BlockSteuerung.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Kursname.h"
#include "blocking/Teilblockung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

// Makes failed comparisons print readable text. GoogleTest looks for PrintTo in the namespace of
// the type; QString lives in the global one, so this function must stay outside the unnamed
// namespace.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
// A window that writes down the blocking messages it hears.
class Hoerer : public Nachrichtenempfaenger
{
public:
    // The message centre gets a plain pointer, so the object takes itself out again in its
    // destructor. Declared as a local variable, it hears exactly what is sent during its own
    // lifetime.
    Hoerer() { Nachrichtenzentrum::Anmelden(this); }
    ~Hoerer() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Hörer"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    // Each message adds one entry, the set in its written form such as ",3,5,". The length of the
    // list therefore counts the messages.
    void MBlockungGeaendert(const Menge& halbjahre) override { Gehoert << halbjahre.Ausgeben(); }

    QStringList Gehoert;
};

class BlockSteuerungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The document lives in static members shared by all tests, so it is cleared before it is
        // filled. The settings changed below are available after Init.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        // Half-year 3 is what the tests mean by the current one: it decides the blocking selected
        // at the start and the half-year of new blockings.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // A blocking of the document with part-blockings of two blocks, each with
    // one group "M GK" of two courses; the courses hold the students given.
    static BlockungPtr Blockung(const QString& name, qint64 halbjahr, bool aktuell, int teile = 1,
                                const QString& schueler = QString())
    {
        // The helper has the same name as the class and hides it inside the fixture, hence the
        // leading "::" here and in the tests.
        auto b = std::make_shared<::Blockung>(name, halbjahr);
        b->Aktuell = aktuell;
        for (int t = 1; t <= teile; ++t) {
            auto teil = std::make_shared<Teilblockung>(QStringLiteral("%1. Teilblockung").arg(t), halbjahr, 2);
            auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QString());
            g->KursArt = QStringLiteral("GK");
            for (int k = 0; k < 2; ++k) {
                auto kurs = std::make_shared<KursDaten>();
                // Both courses get the same students. That does no harm until a test puts the two
                // courses into the same block.
                kurs->Schueler->Setzen(Menge::Normalisiert(schueler));
                g->KursAnfuegen(kurs);
            }
            teil->Kursgruppenliste->Anfuegen(g);
            b->TeilBlockungAnfuegen(teil);
        }
        // The controller copies the document when it is constructed, so a blocking has to be added
        // before the BlockSteuerung that is to see it.
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }
    // An exam plan of the half-year with one block holding the exam courses
    // (part-blocking, course of group 0) of the document's current blocking.
    static KlausurplanungPtr Plan(qint64 halbjahr, std::initializer_list<std::pair<qint64, qint64>> kurse,
                                  bool datiert = false)
    {
        auto plan = std::make_shared<Klausurplanung>();
        plan->Semester = halbjahr;
        plan->Bezeichnung = QStringLiteral("Plan %1").arg(halbjahr);
        auto block = std::make_shared<Klausurblock>();
        block->Bezeichnung = QStringLiteral("Block A");
        block->Termin->Gesetzt = datiert;
        // Each exam course keeps a pointer to the blocking that is current at this moment.
        // Blockung(..., true) for the same half-year must therefore be called before Plan.
        for (const auto& [teil, kurs] : kurse)
            block->Einfuegen(std::make_shared<Klausurkurs>(halbjahr, teil, 0, kurs,
                                                           KUVRADaten::alleBlockungen->AktuelleBlockung(halbjahr)));
        plan->Einfuegen(block);
        KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
        return plan;
    }
    static QStringList Namen(const Blockungen& b)
    {
        QStringList namen;
        // MaxBlockung() is the highest index and not a count: 0 for one blocking, -1 for none. The
        // loop needs "<=" and does nothing for an empty list.
        for (qint64 i = 0; i <= b.MaxBlockung(); ++i)
            namen << b.Zeigen(i)->Bezeichnung;
        return namen;
    }
    static QStringList Teile(const ::Blockung& b)
    {
        QStringList namen;
        for (qint64 i = 0; i <= b.TeilBlockungMax(); ++i)
            namen << b.TeilBlockungZeigen(i)->Bezeichnung;
        return namen;
    }
    // The part-blockings named by the exam courses of the half-year's plans.
    static QString Klausurteile(const Klausurplanungen& plaene)
    {
        // Written as part-blocking/course in the order of the plan, for example "2/1 0/1 1/1", so
        // that a renumbering can be read off in one string.
        QStringList teile;
        for (const auto& plan : plaene.zKlausurplanung)
            for (const auto& block : plan->zKlausurblock)
                for (const auto& kurs : block->zKurs)
                    teile << QStringLiteral("%1/%2").arg(kurs->TeilblockungNr).arg(kurs->KursNr);
        return teile.join(QLatin1Char(' '));
    }
    static bool DokumentGeaendert() { return KUVRADaten::aktuelleDatei->Geaendert; }

    // Stands in for the dialogs of the whole test. Answers are taken from Antworten in order; once
    // they are used up a question gets its standard button, which is "Ja" when saving and "Nein"
    // when something would be deleted.
    DialogRecorderGuard rec;
};

TEST_F(BlockSteuerungTest, DieFensterKopienSindVomDokumentGetrennt)
{
    Blockung(QStringLiteral("A"), 3, true);
    Plan(3, {{0, 1}});
    BlockSteuerung s;
    ASSERT_EQ(s.zAlleBlockungen->MaxBlockung(), 0);
    EXPECT_NE(s.zAlleBlockungen->Zeigen(0), KUVRADaten::alleBlockungen->Zeigen(0));
    // The copied plans refer to the copied courses.
    const auto& kurs = s.zAlleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0)->Zeigen(0);
    // A copied plan that still pointed into the document would show the old courses and miss the
    // changes made in the window.
    EXPECT_EQ(kurs->zAktuelleBlockung, s.zAlleBlockungen->Zeigen(0));
    s.BlockungNeu();
    EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 0);
}

TEST_F(BlockSteuerungTest, StartetAufDerAktuellenBlockungDesAktuellenHalbjahres)
{
    Blockung(QStringLiteral("A"), 1, true);
    Blockung(QStringLiteral("B"), 3, false);
    Blockung(QStringLiteral("C"), 3, true, 2);
    BlockSteuerung s;
    // Being current is not enough: A is current too, but for half-year 1. C is the one that is
    // current in half-year 3.
    EXPECT_EQ(s.zAktBlockung, 2);
    EXPECT_EQ(s.zBlockung->Bezeichnung, "C");
    EXPECT_EQ(s.zAktTeilblockung, 0);
    EXPECT_EQ(s.zTeilblockung, s.zBlockung->TeilBlockungZeigen(0));

    // No current blocking in half-year 3: the first one.
    KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
    Blockung(QStringLiteral("D"), 2, true);
    Blockung(QStringLiteral("E"), 3, false);
    BlockSteuerung t;
    // D is current in another half-year and E lies in half-year 3 without being current. Neither
    // fits, so the choice falls back to index 0 and does not look for the half-year alone.
    EXPECT_EQ(t.zAktBlockung, 0);

    KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
    BlockSteuerung leer;
    EXPECT_EQ(leer.zBlockung, nullptr);
    EXPECT_EQ(leer.zTeilblockung, nullptr);
    EXPECT_EQ(leer.zAktBlockung, -1);
    EXPECT_EQ(leer.zAktTeilblockung, -1);
}

TEST_F(BlockSteuerungTest, ErsteAenderungSchaltetSichernEinSichernWiederAus)
{
    Blockung(QStringLiteral("A"), 3, true);
    BlockSteuerung s;
    QList<bool> zustaende;
    // The callback writes down each switch of the save button. One true and one false at the end
    // show that it is called when the state changes.
    s.SichernZustand = [&](bool an) { zustaende << an; };
    EXPECT_FALSE(s.zGeaendertAllgemein);
    s.TeilblockungBenennen(QStringLiteral("Schiene"));
    EXPECT_TRUE(s.zGeaendertAllgemein);
    EXPECT_EQ(s.zGeaenderteSemester.Ausgeben(), ",3,");
    s.Sichern();
    EXPECT_FALSE(s.zGeaendertAllgemein);
    EXPECT_EQ(zustaende, (QList<bool> {true, false}));
    // Nothing left to save: nothing happens.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // The document's flag was cleared by hand just before, so a save that wrote anything would be
    // seen to set it again.
    s.Sichern();
    EXPECT_FALSE(DokumentGeaendert());
}

TEST_F(BlockSteuerungTest, WerInZweiKursenEinesBlockesSitztWirdBeimSichernGenannt)
{
    auto schueler = std::make_shared<Schueler>();
    schueler->Basis->Name = QStringLiteral("Meier");
    schueler->Basis->Rufname = QStringLiteral("Anna");
    // Only student 7 gets a record. Student 8 stays without one, and the list below has to name
    // him by his number.
    schueler->internID = 7;
    KUVRADaten::alleSchueler->Ersetzen(0, schueler);
    Blockung(QStringLiteral("A"), 3, true, 1, QStringLiteral("7,8"));
    BlockSteuerung s;
    // Both M courses in block 2: Anna and student 8 sit in each.
    Teilblockung& t = *s.zTeilblockung;
    // Courses count from 1, groups from 0. The blocks are set directly on the working copy, past
    // the controller.
    for (qint64 k = 1; k <= 2; ++k)
        t.KursgruppeZeigen(0)->ZeigeKurs(k)->Bloecke->Setzen(QStringLiteral(",2,"));
    // The direct changes above are not recorded, and Sichern does nothing without a recorded
    // change. Renaming the part-blocking supplies one.
    s.TeilblockungBenennen(QStringLiteral("Schiene"));
    EXPECT_TRUE(s.Sichern()) << "somebody was taken out";
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    EXPECT_TRUE(rec->ListenWarnungen[0].Warnung.startsWith(
        QStringLiteral("Folgende Schülerinnen und Schüler saßen in zwei Kursen desselben Blockes.")));
    EXPECT_EQ(rec->ListenWarnungen[0].Ueberschriften, "Schüler\tKurs\tBlock");
    // The first course keeps its students and the second gives them up, so both rows name M-GK2.
    EXPECT_EQ(rec->ListenWarnungen[0].Zeilen,
              (QList<QStringList> {{"Meier, Anna", "M-GK2 (A)", "2"}, {"8", "M-GK2 (A)", "2"}}));
    // The window's copy and the document agree: the second course is empty,
    // and the block holds both once.
    EXPECT_TRUE(t.KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Leer());
    EXPECT_EQ(t.SchuelerImBlock(2)->Ausgeben(), ",7,8,");
    // Fetched only now, because saving puts new objects into the document; a pointer taken earlier
    // would show the state before.
    const TeilblockungPtr gesichert = KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungZeigen(0);
    EXPECT_TRUE(gesichert->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Leer());
    EXPECT_EQ(gesichert->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(), ",7,8,");
    // Saved again, nobody is named any more.
    s.TeilblockungBenennen(QStringLiteral("Schiene 2"));
    EXPECT_FALSE(s.Sichern());
    EXPECT_EQ(rec->ListenWarnungen.size(), 1);
}

TEST_F(BlockSteuerungTest, NurEineInaktiveBlockungGeaendertSendetEineLeereMenge)
{
    Blockung(QStringLiteral("A"), 3, true);
    Blockung(QStringLiteral("B"), 3, false);
    // Keeps the old list alive. Otherwise its address could be used again for the new list, and
    // the comparison below would mean nothing.
    const BlockungenPtr vorher = KUVRADaten::alleBlockungen;
    Hoerer hoerer;
    BlockSteuerung s;
    s.BlockungWaehlen(1);
    s.TeilblockungBenennen(QStringLiteral("neu"));
    // The message goes out although no current blocking changed. Listeners learn that something
    // was saved, and the empty set tells them that no half-year's current blocking is affected.
    s.Sichern();
    // The empty set, written as ",".
    EXPECT_EQ(hoerer.Gehoert, QStringList {QStringLiteral(",")});
    // Saving exchanges the whole list and does not edit the old one in place.
    EXPECT_NE(KUVRADaten::alleBlockungen, vorher);
    EXPECT_EQ(KUVRADaten::alleBlockungen->Zeigen(1)->TeilBlockungZeigen(0)->Bezeichnung, "neu");
    EXPECT_TRUE(DokumentGeaendert());
}

TEST_F(BlockSteuerungTest, GeaenderteHalbjahreInDerReihenfolgeIhrerErstenAenderung)
{
    Blockung(QStringLiteral("C"), 5, true);
    Blockung(QStringLiteral("A"), 3, true);
    Hoerer hoerer;
    BlockSteuerung s;
    // Index 1 is the blocking of half-year 3. It changes first, then half-year 5, then 3 again,
    // which neither moves the 3 nor enters it twice.
    s.BlockungWaehlen(1);
    s.TeilblockungNeu();
    s.BlockungWaehlen(0);
    s.TeilblockungNeu();
    s.BlockungWaehlen(1);
    s.TeilblockungBenennen(QStringLiteral("x"));
    s.Sichern();
    ASSERT_EQ(hoerer.Gehoert.size(), 1);
    EXPECT_EQ(hoerer.Gehoert[0], ",3,5,");
}

TEST_F(BlockSteuerungTest, NachDemSichernErreichenWeitereAenderungenDasDokumentNicht)
{
    Blockung(QStringLiteral("A"), 3, true);
    Plan(3, {{0, 1}});
    BlockSteuerung s;
    s.BlockungAendern(3, QStringLiteral("Gesichert"));
    s.Sichern();
    // Saving must hand over a copy. If the document and the window shared objects, the changes
    // below would reach the document unsaved.
    EXPECT_NE(KUVRADaten::alleBlockungen->Zeigen(0), s.zAlleBlockungen->Zeigen(0));
    EXPECT_NE(KUVRADaten::alleKlausurplanungen, s.zAlleKlausurplanungen);
    s.BlockungAendern(3, QStringLiteral("Später"));
    s.TeilblockungNeu();
    s.zAlleKlausurplanungen->KlausurplanungLoeschen(3);
    EXPECT_EQ(KUVRADaten::alleBlockungen->Zeigen(0)->Bezeichnung, "Gesichert");
    EXPECT_EQ(KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungMax(), 0);
    EXPECT_TRUE(KUVRADaten::alleKlausurplanungen->PlanungZumSemesterVorhanden(3));
    // The document's exam courses refer to the document's own blocking.
    const auto& kurs = KUVRADaten::alleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0);
    // The plans were copied as well, so their pointers have to lead to the blocking in the
    // document and not to the one in the window.
    for (const auto& k : kurs->zKurs)
        EXPECT_EQ(k->zAktuelleBlockung, KUVRADaten::alleBlockungen->Zeigen(0));
}

TEST_F(BlockSteuerungTest, WasDiePruefungAusDenPlaenenNimmtStehtDanachInEinerListe)
{
    // Course 1 has writers and a dated block; course 2 has none, so it leaves
    // its block when the plans gather their students again.
    Blockung(QStringLiteral("A"), 3, true);
    Plan(3, {{0, 1}, {0, 2}}, true);
    BlockSteuerung s;
    // Any recorded change will do here; without one Sichern would return before it checks the
    // plans.
    s.TeilblockungNeu();
    s.Sichern();
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    const auto& w = rec->ListenWarnungen[0];
    EXPECT_EQ(w.Ueberschriften, "Klausurplanung\tKlausurblock\tÄnderung");
    ASSERT_FALSE(w.Zeilen.isEmpty());
    // value() gives an empty string for a missing column, so a row that is too short fails the
    // comparison without ending the test program.
    EXPECT_EQ(w.Zeilen[0].value(0), "Plan 3");
    EXPECT_EQ(w.Zeilen[0].value(1), "Block A");
    EXPECT_TRUE(w.Zeilen[0].value(2).startsWith("Klausur entfernt: M GK")) << w.Zeilen[0].value(2).toStdString();
    // What is saved is what the check left.
    const qint64 imDokument = KUVRADaten::alleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0)->Anzahl();
    EXPECT_EQ(imDokument, s.zAlleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0)->Anzahl());
    // Two exam courses were entered, so fewer than two proves that the check took at least one out
    // of the saved plan.
    EXPECT_LT(imDokument, 2);

    // Nothing taken out: no list.
    rec->ListenWarnungen.clear();
    s.TeilblockungBenennen(QStringLiteral("x"));
    s.Sichern();
    EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
}

TEST_F(BlockSteuerungTest, SchliessenMitAenderungenFragtUndNeinLaesstDasDokument)
{
    Blockung(QStringLiteral("A"), 3, true);
    const BlockungenPtr vorher = KUVRADaten::alleBlockungen;
    BlockSteuerung s;
    s.BlockungNeu();
    // "Abbrechen" (Escape) keeps the window and its changes.
    rec->Antworten = {DialogKnopf::Abbrechen};
    // The return value says whether the window may close; false keeps it open.
    EXPECT_FALSE(s.Schliessen(false));
    EXPECT_TRUE(s.zGeaendertAllgemein);
    EXPECT_EQ(rec->Anfragen.value(0).AbbrechenKnopf, "Abbrechen");
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Alternativ};
    // "Nein" lets the window close without touching the document. The working copy still counts as
    // changed, which is why the call further down asks once more.
    EXPECT_TRUE(s.Schliessen(false));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Sichern");
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              "Sollen die geänderten Blockungsdaten vor dem Schließen des Organisationsfensters gesichert werden?");
    EXPECT_EQ(KUVRADaten::alleBlockungen, vorher);
    EXPECT_FALSE(DokumentGeaendert());
    // "Ja" writes back and closes; quitting asks nothing.
    EXPECT_TRUE(s.Schliessen(false));
    EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 1);
    EXPECT_FALSE(s.zGeaendertAllgemein);
    BlockSteuerung t;
    t.BlockungNeu();
    // With true for quitting, the changes of t lead to no question: the count of 2 below comes
    // from s alone.
    t.Schliessen(true);
    EXPECT_EQ(rec->Anfragen.size(), 2);
}

TEST_F(BlockSteuerungTest, DateiSchliessenFragtUndNeinBehaeltDieAenderungenBisZumSchliessen)
{
    using A = BlockSteuerung::Abschluss;
    Blockung(QStringLiteral("A"), 3, true);
    BlockSteuerung s;
    // With nothing changed the answer is already "saved", and no dialog appears.
    EXPECT_EQ(s.FensterGesichert(), A::Gesichert);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    s.BlockungNeu();
    // "Abbrechen" keeps the document open with the window's changes.
    rec->Antworten = {DialogKnopf::Abbrechen};
    EXPECT_EQ(s.FensterGesichert(), A::Abgebrochen);
    EXPECT_TRUE(s.zGeaendertAllgemein);
    rec->Anfragen.clear();
    // "Nein": the changes stay until the window really closes.
    rec->Antworten = {DialogKnopf::Alternativ};
    // Unlike the first answer, this one lets the file be closed, yet the working copy is not
    // reset. If closing stops for another reason, the user still has the changes.
    EXPECT_EQ(s.FensterGesichert(), A::Verworfen);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              "Sollen die geänderten Blockungsdaten vor dem Schließen der Datei gesichert werden?");
    EXPECT_TRUE(s.zGeaendertAllgemein);
    EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 0);
    EXPECT_FALSE(DokumentGeaendert());
    // "Ja" writes back and leaves nothing unsaved.
    rec->Antworten = {DialogKnopf::Standard};
    EXPECT_EQ(s.FensterGesichert(), A::Gesichert);
    EXPECT_FALSE(s.zGeaendertAllgemein);
    EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 1);
    EXPECT_TRUE(DokumentGeaendert());
    // The "Ja" above cleared the recorded changes, so closing afterwards adds no third question.
    EXPECT_TRUE(s.Schliessen(false));
    EXPECT_EQ(rec->Anfragen.size(), 2);
}

// --- names ---

TEST_F(BlockSteuerungTest, NeueBlockungenWerdenDurchgezaehltUndGehoerenZumAktuellenHalbjahr)
{
    BlockSteuerung s;
    for (int i = 0; i < 3; ++i)
        s.BlockungNeu();
    // The first name has no number and the second continues with 2, without a space.
    EXPECT_EQ(Namen(*s.zAlleBlockungen), (QStringList {"Neue Blockung", "Neue Blockung2", "Neue Blockung3"}));
    EXPECT_EQ(s.zAktBlockung, 2);
    const ::Blockung& b = *s.zBlockung;
    EXPECT_EQ(b.Halbjahr, 3);
    EXPECT_FALSE(b.Aktuell);
    ASSERT_EQ(b.TeilBlockungMax(), 0);
    EXPECT_EQ(b.TeilBlockungZeigen(0)->Bezeichnung, "1. Teilblockung");
    EXPECT_EQ(b.TeilBlockungZeigen(0)->Blockzahl, 1);
    // The highest index again: -1 means that the new part-blocking has no course group yet.
    EXPECT_EQ(b.TeilBlockungZeigen(0)->KursgruppenMax(), -1);
    EXPECT_EQ(s.zTeilblockung, b.TeilBlockungZeigen(0));
    // A new blocking is not current: no half-year recorded.
    EXPECT_TRUE(s.zGeaenderteSemester.Leer());
}

TEST_F(BlockSteuerungTest, UmbenennenAufEinenVergebenenNamenHaengtEineZahlAn)
{
    Blockung(QStringLiteral("Alpha"), 3, false);
    Blockung(QStringLiteral("Beta"), 3, false);
    Blockung(QStringLiteral("Gamma"), 3, false);
    BlockSteuerung s;
    s.BlockungWaehlen(1);
    s.BlockungAendern(3, QStringLiteral("alpha"));
    // Names are compared without regard to case, so "alpha" collides with "Alpha". The number is
    // added to the name as it was typed.
    EXPECT_EQ(s.zBlockung->Bezeichnung, "alpha1");
    s.BlockungWaehlen(2);
    s.BlockungAendern(3, QStringLiteral("Alpha"));
    // "Alpha" is taken, and "Alpha1" is taken by "alpha1" in spite of its case, so the first free
    // number is 2.
    EXPECT_EQ(s.zBlockung->Bezeichnung, "Alpha2");
    // The same name in another case changes nothing; an empty one is taken.
    s.zGeaendertAllgemein = false;
    s.BlockungAendern(3, QStringLiteral("ALPHA2"));
    EXPECT_EQ(s.zBlockung->Bezeichnung, "Alpha2");
    EXPECT_FALSE(s.zGeaendertAllgemein);
    s.BlockungAendern(3, QString());
    EXPECT_EQ(s.zBlockung->Bezeichnung, "");
}

TEST_F(BlockSteuerungTest, KopienHeissenKopieUndSindNichtAktuell)
{
    Blockung(QStringLiteral("A"), 3, true, 2);
    BlockSteuerung s;
    s.TeilblockungWaehlen(1);
    s.BlockungKopieren();
    // Copying selects the copy. Going back to A makes the second copy come from the same original.
    s.BlockungWaehlen(0);
    s.TeilblockungWaehlen(1);
    s.BlockungKopieren();
    // In contrast to new and renamed blockings, copies get no number: two may share a name.
    EXPECT_EQ(Namen(*s.zAlleBlockungen), (QStringList {"A", "A Kopie", "A Kopie"}));
    EXPECT_EQ(s.zAktBlockung, 2);
    EXPECT_FALSE(s.zBlockung->Aktuell);
    // The selected part-blocking keeps its position, but it is the copy's own object, as the next
    // two checks show.
    EXPECT_EQ(s.zAktTeilblockung, 1);
    EXPECT_EQ(s.zTeilblockung, s.zBlockung->TeilBlockungZeigen(1));
    EXPECT_NE(s.zBlockung->TeilBlockungZeigen(0), s.zAlleBlockungen->Zeigen(0)->TeilBlockungZeigen(0));
}

TEST_F(BlockSteuerungTest, TeilblockungenHeissenNachIhrerZahlBeimAnlegen)
{
    Blockung(QStringLiteral("A"), 3, false, 2);
    BlockSteuerung s;
    s.TeilblockungWaehlen(0);
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"
    ASSERT_TRUE(s.TeilblockungLoeschen());
    s.TeilblockungNeu();
    // The name comes from the count and not from the numbers in use. After deleting the first of
    // two, one is left, so the new one becomes the second and the name appears twice.
    EXPECT_EQ(Teile(*s.zBlockung), (QStringList {"2. Teilblockung", "2. Teilblockung"}));
    EXPECT_EQ(s.zAktTeilblockung, 1);
    s.TeilblockungNeu();
    EXPECT_EQ(Teile(*s.zBlockung).last(), "3. Teilblockung");
    EXPECT_EQ(s.zTeilblockung->Blockzahl, 1);
    EXPECT_EQ(s.zTeilblockung->Halbjahr, 3);
    // The question of the delete has no explanation for a blocking that is not current.
    EXPECT_EQ(rec->Anfragen[0].Nachricht, "Soll die Teilblockung \"1. Teilblockung\" wirklich gelöscht werden?");
    EXPECT_EQ(rec->Anfragen[0].Erklaerung, "");
}

TEST_F(BlockSteuerungTest, DieLetzteTeilblockungBleibt)
{
    Blockung(QStringLiteral("A"), 3, false, 1);
    BlockSteuerung s;
    // Refused with a message before any question: the user is not asked to confirm something that
    // cannot be done.
    EXPECT_FALSE(s.TeilblockungLoeschen());
    EXPECT_EQ(rec->Meldungen, QStringList {"Mindestens eine Teilblockung muss erhalten bleiben!"});
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

TEST_F(BlockSteuerungTest, LoeschenDerLetztenWaehltDieNeueLetzte)
{
    Blockung(QStringLiteral("A"), 3, false, 3);
    BlockSteuerung s;
    rec->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Alternativ}; // "Ja", "Ja"
    s.TeilblockungWaehlen(2);
    s.TeilblockungLoeschen();
    // Part-blocking 2 was the last of three, so its index no longer exists and the selection moves
    // down to 1.
    EXPECT_EQ(s.zAktTeilblockung, 1);
    s.TeilblockungWaehlen(0);
    s.TeilblockungLoeschen();
    // Deleting the first one leaves index 0 valid. The number stays, but it now stands for the
    // former second part-blocking.
    EXPECT_EQ(s.zAktTeilblockung, 0);
    EXPECT_EQ(s.zTeilblockung->Bezeichnung, "2. Teilblockung");
}

TEST_F(BlockSteuerungTest, TeilblockungenDerAktuellenBlockungNehmenDieKlausurenMit)
{
    Blockung(QStringLiteral("A"), 3, true, 3);
    // One exam course in each part-blocking, so that every renumbering leaves its trace.
    Plan(3, {{0, 1}, {1, 1}, {2, 1}});
    BlockSteuerung s;
    // Moving part-blocking 0 to position 2: 0 becomes 2, 1 and 2 become 0 and 1.
    s.TeilblockungVerschieben(0, 2);
    // The exam courses keep their order in the plan; only the part-blocking in front of the slash
    // is rewritten, because that index is what ties an exam to its course.
    EXPECT_EQ(Klausurteile(*s.zAlleKlausurplanungen), "2/1 0/1 1/1");
    EXPECT_EQ(s.zAktTeilblockung, 2);
    EXPECT_EQ(Teile(*s.zBlockung), (QStringList {"2. Teilblockung", "3. Teilblockung", "1. Teilblockung"}));
    // Deleting part-blocking 0 takes its exam course and renumbers the others.
    s.TeilblockungWaehlen(0);
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"
    ASSERT_TRUE(s.TeilblockungLoeschen());
    EXPECT_EQ(rec->Anfragen.last().Erklaerung, "Vorhandene Klausurplanungen aus  müssen dann angepasst werden.");
    // Of "2/1 0/1 1/1" the middle entry belonged to the deleted part-blocking. The others move
    // down by one: 2 becomes 1 and 1 becomes 0.
    EXPECT_EQ(Klausurteile(*s.zAlleKlausurplanungen), "1/1 0/1");
}

// --- the block count ---

TEST_F(BlockSteuerungTest, BlockzahlEingaben)
{
    const QString keinBlock = QStringLiteral("In jeder Teilblockung muss es mindestens einen Block geben.");
    // Input is read as the whole number at its start: "3.9" gives 3, " 12x" gives 12, and "Block"
    // gives 0 and so the same message as "0". "2.9" gives the 2 that is already set and therefore
    // changes nothing. Negative numbers are put back without a message, also with the typographic
    // minus sign.
    struct Fall
    {
        const char* text;
        BlockSteuerung::Eingabe ergebnis;
        // The block count expected afterwards. Each case begins with 2 blocks, so a 2 here means
        // that the input had no effect.
        qint64 bloecke;
        QString meldung;
    } faelle[] = {
        {"2.9", BlockSteuerung::Eingabe::Keine, 2, {}},
        {"3.9", BlockSteuerung::Eingabe::Uebernommen, 3, {}},
        {"0", BlockSteuerung::Eingabe::Zurueckgesetzt, 2, keinBlock},
        {"Block", BlockSteuerung::Eingabe::Zurueckgesetzt, 2, keinBlock},
        {"-3", BlockSteuerung::Eingabe::Zurueckgesetzt, 2, {}},
        {"\u22123", BlockSteuerung::Eingabe::Zurueckgesetzt, 2, {}},
        {"", BlockSteuerung::Eingabe::Keine, 2, {}},
        {"1", BlockSteuerung::Eingabe::Uebernommen, 1, {}},
        {" 12x", BlockSteuerung::Eingabe::Uebernommen, 12, {}},
        {"40000", BlockSteuerung::Eingabe::Zurueckgesetzt, 2,
         QStringLiteral("Eine Teilblockung kann höchstens 32767 Blöcke haben.")},
    };
    for (const Fall& f : faelle) {
        // A fresh list for each case; otherwise a count accepted in one row would be the starting
        // point of the next.
        KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
        Blockung(QStringLiteral("A"), 3, false);
        BlockSteuerung s;
        rec->Meldungen.clear();
        EXPECT_EQ(s.BlockzahlEingeben(QString::fromUtf8(f.text)), f.ergebnis) << f.text;
        EXPECT_EQ(s.zTeilblockung->Blockzahl, f.bloecke) << f.text;
        EXPECT_EQ(s.zGeaendertAllgemein, f.ergebnis == BlockSteuerung::Eingabe::Uebernommen) << f.text;
        EXPECT_EQ(rec->Meldungen, f.meldung.isEmpty() ? QStringList() : QStringList {f.meldung}) << f.text;
    }
}

TEST_F(BlockSteuerungTest, WenigerBloeckeNehmenDenKursenDieHoeherenBloecke)
{
    Blockung(QStringLiteral("A"), 3, false);
    BlockSteuerung s;
    // The helper makes two blocks only. Blocks 3 and 4 have to exist before the course can be
    // placed or locked in them.
    s.BlockzahlEingeben(QStringLiteral("4"));
    const KursDatenPtr kurs = s.zTeilblockung->KursgruppeZeigen(0)->ZeigeKurs(1);
    kurs->Bloecke->Setzen(QStringLiteral(",1,4,"));
    kurs->GesperrteBloecke->Setzen(QStringLiteral(",3,"));
    s.BlockzahlEingeben(QStringLiteral("2"));
    // Of the blocks 1 and 4 only those up to the new count remain. The lock on block 3 goes the
    // same way.
    EXPECT_EQ(kurs->Bloecke->Ausgeben(), ",1,");
    EXPECT_TRUE(kurs->GesperrteBloecke->Leer());
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << "a course without students goes without a question";

    // A course with students in a block that goes: asked first, "Nein"
    // keeps the count and the course's blocks.
    s.BlockzahlEingeben(QStringLiteral("4"));
    kurs->Bloecke->Setzen(QStringLiteral(",1,4,"));
    kurs->Schueler->Setzen(Menge::Normalisiert(QStringLiteral("7,8")));
    // No answer is prepared, so the question gets its standard button, "Nein".
    EXPECT_EQ(s.BlockzahlEingeben(QStringLiteral("2")), BlockSteuerung::Eingabe::Zurueckgesetzt);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Mit 2 Blöcken verliert der Kurs %1 seinen Block. 2 Schülerinnen und Schüler verlieren "
                             "damit ihren Kurs und müssen umwählen.\nSoll die Blockzahl dennoch gesenkt werden?")
                  .arg(Kursname::Von(*s.zTeilblockung->KursgruppeZeigen(0), 1)));
    EXPECT_EQ(s.zTeilblockung->Blockzahl, 4);
    EXPECT_EQ(kurs->Bloecke->Ausgeben(), ",1,4,");
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_EQ(s.BlockzahlEingeben(QStringLiteral("2")), BlockSteuerung::Eingabe::Uebernommen);
    EXPECT_EQ(kurs->Bloecke->Ausgeben(), ",1,");
}

TEST_F(BlockSteuerungTest, WenigerKurseFragenVorDemLoeschenVonKursenMitSchuelern)
{
    Blockung(QStringLiteral("A"), 3, false);
    BlockSteuerung s;
    const KursgruppePtr gruppe = s.zTeilblockung->KursgruppeZeigen(0);
    gruppe->AendereKurszahl(3);
    // Student 2 sits in both courses that are to go. The question speaks of 3 students because it
    // counts people, {1, 2} and {2, 3} together, and not the 4 places.
    gruppe->ZeigeKurs(2)->Schueler->Setzen(Menge::Normalisiert(QStringLiteral("1,2")));
    gruppe->ZeigeKurs(3)->Schueler->Setzen(Menge::Normalisiert(QStringLiteral("2,3")));
    rec->Anfragen.clear();
    // Going from three courses to one removes courses 2 and 3; courses are taken from the end.
    EXPECT_FALSE(s.KurszahlSetzen(0, 1));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Die Kurse %1 und %2 werden gelöscht. 3 Schülerinnen und Schüler verlieren damit ihren "
                             "Kurs und müssen umwählen.\nSollen die Kurse gelöscht werden?")
                  .arg(Kursname::Von(*gruppe, 2), Kursname::Von(*gruppe, 3)));
    EXPECT_EQ(gruppe->Kurszahl(), 3);
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(s.KurszahlSetzen(0, 2));
    EXPECT_EQ(gruppe->Kurszahl(), 2);
    // An empty course goes without a question.
    gruppe->ZeigeKurs(2)->Schueler->Leeren();
    EXPECT_TRUE(s.KurszahlSetzen(0, 1));
    // Course 3 still had students and brought the second question. The emptied course 2 adds none.
    EXPECT_EQ(rec->Anfragen.size(), 2);
}

// --- current blockings ---

TEST_F(BlockSteuerungTest, AblageAufDemFeldEinesAnderenHalbjahresWirdAbgewiesen)
{
    Blockung(QStringLiteral("A"), 3, false);
    BlockSteuerung s;
    // The dragged text is the index of the blocking, a star and its half-year.
    EXPECT_EQ(BlockSteuerung::SlotDaten(0, 3), "0*3");
    // Fields count from 0 and half-years from 1, so field 3 belongs to half-year 4 and field 2 to
    // half-year 3.
    EXPECT_FALSE(s.SlotAblegen(3, QStringLiteral("0*3")));
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Blockung ist einem anderen Halbjahr zugeordnet!"});
    EXPECT_FALSE(s.zBlockung->Aktuell);
    EXPECT_FALSE(s.zGeaendertAllgemein);
    // Damaged data is not taken.
    EXPECT_FALSE(s.SlotAblegen(2, QStringLiteral("x*3")));
    // The text is well formed, but the list has no blocking with index 7, so the index is checked
    // before it is used.
    EXPECT_FALSE(s.SlotAblegen(2, QStringLiteral("7*3")));
    EXPECT_TRUE(s.SlotAblegen(2, QStringLiteral("0*3")));
    EXPECT_TRUE(s.zBlockung->Aktuell);
    EXPECT_EQ(s.zGeaenderteSemester.Ausgeben(), ",3,");
    // Again: nothing to do, nothing asked.
    EXPECT_FALSE(s.SlotAblegen(2, QStringLiteral("0*3")));
}

TEST_F(BlockSteuerungTest, EineAktuelleBlockungMitKlausurplanungenZuErsetzenFragtErst)
{
    Blockung(QStringLiteral("Alt"), 3, true);
    Blockung(QStringLiteral("Neu"), 3, false);
    Plan(3, {{0, 1}});
    BlockSteuerung s;
    // The plans would be deleted: "Nein" is the default, "Ja" the other one.
    rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Alternativ};
    EXPECT_FALSE(s.SlotAblegen(2, QStringLiteral("1*3")));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Blockung ersetzen");
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, "Nein");
    EXPECT_EQ(rec->Anfragen[0].AlternativKnopf, "Ja");
    EXPECT_EQ(rec->Anfragen[0].Nachricht, "Soll die vorhandene Blockung ersetzt werden?");
    EXPECT_TRUE(s.zAlleBlockungen->Zeigen(0)->Aktuell);
    EXPECT_TRUE(s.zAlleKlausurplanungen->PlanungZumSemesterVorhanden(3));
    EXPECT_FALSE(s.zGeaendertAllgemein);

    // The double click leads to the same replacement as the drop, with its own wording of the
    // question. It takes the second prepared answer, "Ja".
    EXPECT_TRUE(s.DoppelKlick(1));
    EXPECT_EQ(rec->Anfragen[1].Nachricht, "Soll die bisherige aktuelle Blockung ersetzt werden?");
    // A half-year has one current blocking, so the old one has to give up the mark when the new
    // one gets it.
    EXPECT_FALSE(s.zAlleBlockungen->Zeigen(0)->Aktuell);
    EXPECT_TRUE(s.zAlleBlockungen->Zeigen(1)->Aktuell);
    // The exam plans name courses by their position in the old blocking and mean nothing in the
    // new one.
    EXPECT_FALSE(s.zAlleKlausurplanungen->PlanungZumSemesterVorhanden(3));
    EXPECT_EQ(s.zBlockung, s.zAlleBlockungen->Zeigen(1));
    EXPECT_EQ(s.zTeilblockung, s.zBlockung->TeilBlockungZeigen(0));
}

TEST_F(BlockSteuerungTest, LoeschenDerAktuellenBlockungLoeschtDieKlausurplanungenIhresHalbjahres)
{
    Blockung(QStringLiteral("A"), 3, true);
    Plan(3, {{0, 1}});
    BlockSteuerung s;
    rec->Antworten = {DialogKnopf::Standard};
    // The standard button is "Nein": the blocking and its plans stay.
    EXPECT_FALSE(s.BlockungLoeschen());
    EXPECT_EQ(rec->Anfragen[0].Nachricht, "Soll die Blockung \"A\" wirklich gelöscht werden?");
    EXPECT_EQ(rec->Anfragen[0].Erklaerung,
              "Danach sind keine Blockungen mehr vorhanden. Die gelöschte Blockung ist die aktuelle Blockung für das "
              "Halbjahr . Wenn diese Blockung gelöscht wird, werden auch die zugehörigen Klausurplanungen gelöscht.");
    EXPECT_EQ(s.zAlleBlockungen->MaxBlockung(), 0);
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(s.BlockungLoeschen());
    EXPECT_EQ(s.zAlleBlockungen->MaxBlockung(), -1);
    EXPECT_FALSE(s.zAlleKlausurplanungen->PlanungZumSemesterVorhanden(3));
    // The half-year is recorded although its blocking is gone, so that a save can still report it
    // as changed.
    EXPECT_EQ(s.zGeaenderteSemester.Ausgeben(), ",3,");
    EXPECT_EQ(s.zBlockung, nullptr);
    EXPECT_EQ(s.zAktBlockung, -1);
}

TEST_F(BlockSteuerungTest, HalbjahrWechselDerAktuellenBlockungLoeschtDieAltenPlaene)
{
    Blockung(QStringLiteral("A"), 3, true);
    Plan(3, {{0, 1}});
    BlockSteuerung s;
    // The buttons have the opposite roles from those when deleting: here the alternative button
    // refuses, and the second call, with no answer prepared, gets the agreeing standard button.
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_FALSE(s.BlockungAendern(4, QStringLiteral("A")));
    EXPECT_EQ(s.zBlockung->Halbjahr, 3);
    EXPECT_FALSE(s.zGeaendertAllgemein);
    EXPECT_TRUE(s.BlockungAendern(4, QStringLiteral("A")));
    EXPECT_EQ(rec->Anfragen[1].Erklaerung,
              "In diesem Fall wird die Blockung an die Vorgaben des neuen Halbjahres angepasst. Außerdem müssen die "
              "Klausurplanungen in dem alten Halbjahr gelöscht werden.");
    EXPECT_EQ(s.zBlockung->Halbjahr, 4);
    // The blocking arrives in the new half-year without the mark and so cannot displace a current
    // blocking there.
    EXPECT_FALSE(s.zBlockung->Aktuell);
    EXPECT_FALSE(s.zAlleKlausurplanungen->PlanungZumSemesterVorhanden(3));
    // Only the old half-year lost its current blocking; half-year 4 gained none and is not
    // recorded.
    EXPECT_EQ(s.zGeaenderteSemester.Ausgeben(), ",3,");
}

TEST_F(BlockSteuerungTest, VerschiebenUndSortierenOrdnenDieArbeitskopie)
{
    Blockung(QStringLiteral("b"), 4, false);
    Blockung(QStringLiteral("C"), 2, false);
    Blockung(QStringLiteral("a"), 5, false);
    BlockSteuerung s;
    s.BlockungVerschieben(0, 2);
    // The blocking is taken out and put in at index 2, so the two behind it move up. The selection
    // goes with it.
    EXPECT_EQ(Namen(*s.zAlleBlockungen), (QStringList {"C", "a", "b"}));
    EXPECT_EQ(s.zBlockung->Bezeichnung, "b");
    EXPECT_EQ(s.zAktBlockung, 2);
    EXPECT_TRUE(s.zGeaendertAllgemein);
    // The move set the flag. It is cleared here so that the last check speaks for sorting alone.
    s.GeaendertReset();
    s.BlockungenSortieren(1, true);
    // Column 1 is the name, compared without regard to case; by character code "C" would stand
    // before "a".
    EXPECT_EQ(Namen(*s.zAlleBlockungen), (QStringList {"a", "b", "C"}));
    EXPECT_EQ(s.zAktBlockung, 1);
    s.BlockungenSortieren(2, false);
    // Column 2 is the half-year, here descending: a has 5, b has 4 and C has 2.
    EXPECT_EQ(Namen(*s.zAlleBlockungen), (QStringList {"a", "b", "C"}));
    s.BlockungenSortieren(2, true);
    EXPECT_EQ(Namen(*s.zAlleBlockungen), (QStringList {"C", "b", "a"}));
    // "b" is in the middle in both directions, and the selection follows the blocking and not the
    // row.
    EXPECT_EQ(s.zAktBlockung, 1);
    // Sorting is no change of its own.
    EXPECT_FALSE(s.zGeaendertAllgemein);
}

// --- the message reactions ---

TEST_F(BlockSteuerungTest, KurslistenaenderungFragtNurBeiGeaendertemAktuellemHalbjahr)
{
    Blockung(QStringLiteral("A"), 3, true, 1, QStringLiteral("7,8"));
    Blockung(QStringLiteral("B"), 4, true);
    BlockSteuerung s;
    // Only half-year 4's blocking changed: no question, the copy follows.
    s.BlockungWaehlen(1);
    s.TeilblockungNeu();
    const Menge weg(QStringLiteral("7"));
    // The document is changed first, then the controller makes the same change in its copy. Both
    // must agree, or a later save would bring student 7 back.
    KUVRADaten::alleBlockungen->MListeSchuelerMengeGeaendert(weg, 0, 0, 1);
    EXPECT_EQ(s.MListeSchuelerMengeGeaendert(weg, 0, 0, 1), BlockSteuerung::Reaktion::SeiteNeu);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_EQ(
        s.zAlleBlockungen->Zeigen(0)->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(),
        ",8,");
    // The unsaved part-blocking of half-year 4 survives, since the change to the course list was
    // carried over into the copy and the copy was not rebuilt.
    EXPECT_EQ(s.zAlleBlockungen->Zeigen(1)->TeilBlockungMax(), 1);

    // Now the current half-year's blocking changed too: the question; "Nein"
    // keeps everything.
    s.BlockungWaehlen(0);
    s.TeilblockungNeu();
    rec->Antworten = {DialogKnopf::Alternativ};
    // The alternative button means "Nein" here. Neither the course list nor the unsaved changes
    // are touched.
    EXPECT_EQ(s.MListeSchuelerMengeGeaendert(Menge(QStringLiteral("8")), 0, 0, 1), BlockSteuerung::Reaktion::Nichts);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Organisationsdaten anpassen?");
    EXPECT_EQ(s.zAlleBlockungen->Zeigen(0)->TeilBlockungMax(), 1);
    // "Ja" drops the changes of every half-year.
    EXPECT_EQ(s.MListeSchuelerMengeGeaendert(Menge(QStringLiteral("8")), 0, 0, 1), BlockSteuerung::Reaktion::Neuaufbau);
    // Both blockings are back to the one part-blocking that the document holds. The copy is
    // rebuilt as a whole, so half-year 4 loses its changes as well.
    EXPECT_EQ(s.zAlleBlockungen->Zeigen(0)->TeilBlockungMax(), 0);
    EXPECT_EQ(s.zAlleBlockungen->Zeigen(1)->TeilBlockungMax(), 0);
    EXPECT_FALSE(s.zGeaendertAllgemein);
    EXPECT_EQ(s.zBlockung->Bezeichnung, "A");
}

TEST_F(BlockSteuerungTest, ImportOhneBlockungAendertNurDieKopien)
{
    BlockSteuerung s;
    // Without a blocking there is no page to draw again.
    EXPECT_EQ(s.MSchuelerImportiert(Menge(QStringLiteral("1"))), BlockSteuerung::Reaktion::Nichts);
    Blockung(QStringLiteral("A"), 3, true);
    BlockSteuerung t;
    EXPECT_EQ(t.MSchuelerImportiert(Menge(QStringLiteral("1"))), BlockSteuerung::Reaktion::SeiteNeu);
    // An import carried over into the copies is not the user's change, so it must not switch
    // saving on or lead to a question on closing.
    EXPECT_FALSE(t.zGeaendertAllgemein);
    EXPECT_EQ(t.MErlaubteFaecherGeaendert(Menge(QStringLiteral("4"))), BlockSteuerung::Reaktion::Nichts);
}

TEST_F(BlockSteuerungTest, SchuelerProKurs)
{
    Blockung(QStringLiteral("A"), 3, false, 2);
    BlockSteuerung s;
    // "##.0": no digit before the separator that the value does not have.
    const QString punkt = QLocale().decimalPoint();
    // No students in two courses give 0, written without the leading zero. The separator comes
    // from the locale, so the test also holds where it is a comma.
    EXPECT_EQ(s.SchuelerDurchschnitt(true), punkt + "0");
    s.zBlockung->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->FachSchueler->Setzen(QStringLiteral(",1,2,3,4,5,6,"));
    // True asks for the selected part-blocking: 6 students in 2 courses are 3.0. False takes the
    // whole blocking, where the second part-blocking adds 2 courses without students: 6 / 4 = 1.5.
    EXPECT_EQ(s.SchuelerDurchschnitt(true), "3" + punkt + "0");
    EXPECT_EQ(s.SchuelerDurchschnitt(false), "1" + punkt + "5");
    s.TeilblockungNeu();
    // The new part-blocking is selected and has no courses. There is no average to show, so the
    // text stays empty and nothing is divided by zero.
    EXPECT_EQ(s.SchuelerDurchschnitt(true), "");
}
} // namespace

namespace
{
// --- the courses page's locks and groups ---

TEST_F(BlockSteuerungTest, GruppensperrenSperrenJedenKursUndNehmenNurDieBelegtenHeraus)
{
    Blockung(QStringLiteral("A"), 3, false);
    BlockSteuerung s;
    const KursgruppePtr g = s.Gruppe(0);
    // The first number is the group and the second the course; course 0 stands for the row of the
    // group itself.
    const BlockSteuerung::Kurszeile gruppe {0, 0};
    // One of two courses locked: the group is not; a click locks both.
    g->ZeigeKurs(1)->SperreBlock(1);
    // A group counts as locked only when every one of its courses is.
    EXPECT_FALSE(s.Gesperrt(gruppe, 1));
    EXPECT_EQ(s.SperreUmschalten(gruppe, 1), BlockSteuerung::Sperre::Geaendert);
    EXPECT_TRUE(s.Gesperrt(gruppe, 1));
    EXPECT_EQ(s.SperreUmschalten(gruppe, 1), BlockSteuerung::Sperre::Geaendert);
    // The second click frees the whole group, including course 1, which was locked on its own
    // before.
    EXPECT_FALSE(g->ZeigeKurs(2)->IstBlockGesperrt(1));
    // A course in block 2: the question; "Ja" locks both and takes out only it.
    g->ZeigeKurs(2)->Bloecke->Einfuegen(2);
    // A placement is kept twice, in the course's own set and in the part-blocking, so the test has
    // to enter both to get a consistent state.
    s.zTeilblockung->KursInBlockEintragen(*g->ZeigeKurs(2), 2);
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_EQ(s.SperreUmschalten(gruppe, 2), BlockSteuerung::Sperre::Herausgenommen);
    EXPECT_EQ(rec->Anfragen.last().Nachricht, "Sollen diese Kurse aus dem Block entfernt werden?");
    EXPECT_EQ(rec->Anfragen.last().Erklaerung, "Mindestens ein Kurs des Faches befindet sich bereits im Block 2!");
    EXPECT_TRUE(g->IstBlockGesperrt(2));
    // Only course 2 was in the block, so it alone is taken out, while the lock holds for both
    // courses.
    EXPECT_TRUE(g->ZeigeKurs(2)->Bloecke->Leer());
    // A group without courses cannot lock.
    g->AendereKurszahl(0);
    EXPECT_EQ(s.SperreUmschalten(gruppe, 1), BlockSteuerung::Sperre::Nichts);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.last(),
              "Für das Fach existieren noch keine Kurse. Somit ist eine Sperrung von Blöcken nicht sinnvoll.");
}

TEST_F(BlockSteuerungTest, DieDefinitionZeigtWasDieGruppenTeilen)
{
    Blockung(QStringLiteral("A"), 3, false);
    BlockSteuerung s;
    auto zweite = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
    zweite->KursArt = QStringLiteral("GK");
    s.zTeilblockung->Kursgruppenliste->Anfuegen(zweite);
    s.Gruppe(0)->KursBezeichnung = QStringLiteral("Mathe");
    s.Gruppe(0)->APOMenge->Setzen(QStringLiteral(",1,2,"));
    zweite->APOMenge->Setzen(QStringLiteral(",2,3,"));
    // Three rows are selected, but they belong to two groups: the third is a course of the second
    // group, and its subject must not be counted again.
    const BlockSteuerung::Definition d = s.DefinitionAus({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(d.Ausgewaehlt, 3);
    // "Mathe" and an empty name differ, so nothing is shown. The abbreviation "GK" is the same in
    // both groups and stays.
    EXPECT_EQ(d.Bezeichnung, "");
    EXPECT_EQ(d.Kuerzel, "GK");
    EXPECT_EQ(d.Bloecke, 1);
    // The versions show what the groups have in common, {1, 2} and {2, 3} giving 2, while the
    // subjects below are gathered from all of them.
    EXPECT_EQ(d.Versionen.Ausgeben(), ",2,");
    EXPECT_EQ(d.Faecher.Ausgeben(), ",M,D,");
    const BlockSteuerung::Definition keine = s.DefinitionAus({});
    // With nothing selected there is no shared block count; -1 keeps that apart from a real
    // number.
    EXPECT_EQ(keine.Bloecke, -1);
    EXPECT_TRUE(keine.Faecher.Leer());
}

// A name taken gets a number; at the full 255 bytes the name gives way to it,
// as the writer cannot cut a blocking's name.
TEST_F(BlockSteuerungTest, FreierNameBleibtImFeld)
{
    Blockungen alle;
    // 254 times "a" and one "b" are exactly 255 bytes, since each of these letters takes one byte.
    const QString voll = QString(254, u'a') + QLatin1Char('b');
    alle.Anfuegen(std::make_shared<::Blockung>(voll, 1));
    alle.Anfuegen(std::make_shared<::Blockung>(QStringLiteral("A"), 1));
    EXPECT_EQ(BlockSteuerung::FreierName(alle, QStringLiteral("A")), QStringLiteral("A1"));
    // The digit needs one byte, so the last letter makes room for it and the result is again 255
    // bytes long.
    EXPECT_EQ(BlockSteuerung::FreierName(alle, voll), QString(254, u'a') + QLatin1Char('1'));
}
} // namespace
