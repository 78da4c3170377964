/*
 * Drives the settings window the way a user does, by toolbar clicks, typed keys and cell clicks,
 * and compares three things afterwards: what the panes show, what the shared objects under
 * KUVRADaten hold, and which questions and messages were recorded. A test opens the window through
 * the menu command, edits a pane, and then saves, switches panes or closes. An answer must be
 * queued in rec->Antworten before the step that raises the question, and rec->Anfragen collects
 * the questions until a test clears it. Where the stored form matters, the document's bytes are
 * read back field by field instead of trusting the objects in memory.
 */
#include "Vorgabenfixtur.h"
#include "support/Feldgrenze.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "document/BasisEinstellungen.h"
#include "placeholders/FormularBausteine.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ZeugnisEinstellungen.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/AllgemeinSeite.h"
#include "ui/settings/FaecherSeite.h"
#include "ui/settings/LernabschnittSeite.h"
#include "ui/settings/MarkierungenSeite.h"
#include "ui/settings/PortavoSeite.h"
#include "ui/settings/StundenSeite.h"
#include "ui/settings/Stundenliste.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

namespace
{
// Adds to the base fixture the opening and closing of the window, the clicks and typing the tests
// share, and a reader for the document's bytes. The helpers are static and take the window, page
// or list they act on, so they keep no state between calls.
class VorgabenfensterTest : public Vorgabendokument
{
protected:
    // The base fixture runs first. The bindings follow before the test body, because Oeffnen
    // starts the window through Menuebefehle and not by constructing it.
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the window goes while the base fixture still stands, so no pane
        // outlives what the base sets up.
        FensterOhneFrageSchliessen<VorgabenProgramm>();
        Vorgabendokument::TearDown();
    }

    // The window as the menu command "Einstellungen" opens it.
    static VorgabenProgramm* Oeffnen()
    {
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a function returning void. A
        // failed opening therefore returns null, and the caller has to check the pointer before
        // using it.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("BearbeitenVorgaben")).has_value());
        VorgabenProgramm* f = Einzelfenster<VorgabenProgramm>::Vorhanden();
        EXPECT_NE(f, nullptr);
        if (f) {
            // The pending events are worked off here, so the window is laid out and visible before
            // a test measures it or clicks into it.
            f->show();
            QCoreApplication::processEvents();
        }
        return f;
    }

    // A click on a toolbar button, as the user gives it.
    static void Klick(VorgabenProgramm* f, QAction* knopf)
    {
        // Goes through the button the toolbar made for the action instead of triggering the
        // action, so the click takes the real mouse path. A failed ASSERT here leaves this helper
        // alone; the calling test runs on.
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr) << knopf->objectName().toStdString();
        QTest::mouseClick(taste, Qt::LeftButton);
    }

    // The first sections of the document as the file holds them: program
    // settings, subjects and the half-years' offer.
    struct Gelesen
    {
        // Objects built from the bytes, separate from those in KUVRADaten. A value that reached
        // memory but not the document shows up as a difference here.
        std::unique_ptr<ProgrammEinstellungen> Programm;
        QList<std::shared_ptr<Fach>> Faecher;
        QList<Menge> Angebot;
    };
    // The stream has no names or offsets, so every part must be consumed in the order it was
    // written, even the parts no test looks at. A field added to the document ahead of the offer
    // has to be read here too, or everything after it is taken from the wrong place.
    static Gelesen Zurueckgelesen()
    {
        QString fehler;
        Datenstrom s(KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler));
        Gelesen g;
        // The leading number is also the one handed to the readers below that take it; if it
        // changes, the literal 31 has to change in each of those calls.
        EXPECT_EQ(s.LeseInt16(), 31);
        s.LesePString();
        g.Programm = std::make_unique<ProgrammEinstellungen>(s, 31);
        // Built just to move the stream past this section, like zeugnis below; neither object is
        // used afterwards.
        PortavoEinstellungen portavo(s, 31);
        for (int i = 0; i < 3; ++i)
            s.LeseInt16();
        ZeugnisEinstellungen zeugnis(s, 31);
        // The list starts with its last index, not its length, hence the <= in the loop: a 3 means
        // four subjects, at 0 to 3. The test of Ok() ends the loop when the stream breaks off, so
        // a damaged index cannot keep it running.
        const qint64 letzter = s.LeseLetzterIndex(4);
        for (qint64 i = 0; i <= letzter && s.Ok(); ++i)
            g.Faecher.append(std::make_shared<Fach>(s));
        // Again a last index: with four half-years it is 4 and gives five sets, the lower stage at
        // 0 and the half-years at 1 to 4. Two texts follow each set and are read to reach the next
        // one.
        const qint64 n = s.LeseInt16();
        for (qint64 i = 0; i <= n && s.Ok(); ++i) {
            g.Angebot.append(Menge(s, 31));
            s.LesePString();
            s.LesePString();
        }
        // The loops above merely stop on a broken stream; this is where it becomes a test failure,
        // together with the text left in fehler.
        EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString() << fehler.toStdString();
        return g;
    }

    // Types into a cell of the hours list, digit by digit; Return leaves it
    // unless offen.
    static void Stundenzelle(StundenSeite* s, qint64 zeile, qint64 spalte, const QString& text, bool offen)
    {
        // Editors closed before are gone first, so that the open one is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The row and column are those of the list's model. A cell that cannot be edited fails
        // here, before any key is sent to the wrong widget.
        ASSERT_TRUE(s->StundenListe->ZelleBearbeiten(zeile, spalte));
        auto* editor = s->StundenListe->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The old content is removed by keys first, so an empty text leaves a truly emptied cell:
        // keyClicks with an empty string sends nothing, and without the Backspace the old number
        // would stay.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        if (!offen) {
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }

    // A click into a cell of a list.
    static void Zellklick(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        // The click goes to the viewport, the widget that receives a list's mouse events, and the
        // rectangle is taken in its coordinates. An empty rectangle means there is no visible cell
        // to hit.
        const QRect r = liste->ZellRechteck(zeile, spalte);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
    }
};
} // namespace

TEST_F(VorgabenfensterTest, WerkzeugleisteUndGeaendertZustand)
{
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Einstellungen");
    // Actions without a text, such as separators, are left out, so the comparison covers the
    // labelled buttons and their order.
    QStringList texte;
    for (QAction* a : f->ToolbarWerkzeuge->actions()) {
        if (!a->text().isEmpty())
            texte << a->text();
    }
    EXPECT_EQ(texte.join(u','),
              "Allgemein,Lernabschnitte,Fächer,Stunden,Markierungen,Stundenplan,Passwort,Portavo,Mail,"
              "Speichern,Hilfe");
    EXPECT_TRUE(f->zToolAllgemein->isChecked());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 0);
    EXPECT_EQ(f->PagePanelEinstellungen->size(), QSize(765, 416));

    // The pressed pane's button stays pressed and changes nothing.
    Klick(f, f->zToolAllgemein);
    EXPECT_TRUE(f->zToolAllgemein->isChecked());
    EXPECT_EQ(f->aktpanel, 0);
    EXPECT_TRUE(rec->Anfragen.isEmpty());

    // The first edit enables "Speichern"; every switch disables it again.
    f->SeiteAllgemein->RadioDialog.at(2)->click();
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    // To a save question Alternativ is "Nein": the switch goes through and the click on the third
    // radio button is dropped. That is why ErsterDialog is still 1 at the end of this test.
    rec->Antworten = {DialogKnopf::Alternativ};
    Klick(f, f->zToolStunden);
    EXPECT_EQ(f->aktpanel, 3);
    EXPECT_TRUE(f->zToolStunden->isChecked());
    EXPECT_FALSE(f->zToolAllgemein->isChecked());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    // Opening again keeps the pane.
    EXPECT_EQ(Oeffnen(), f);
    EXPECT_EQ(f->aktpanel, 3);
    EXPECT_EQ(KUVRADaten::EinstellungProgramm->ErsterDialog, 1);
}

// Saves twice by leaving the pane, first a setting that sends no message, then the deficit limits,
// which do. The last lines find both in the document.
TEST_F(VorgabenfensterTest, AllgemeinFragtBeimWechselnUndSchreibt)
{
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    AllgemeinSeite* s = f->SeiteAllgemein;
    EXPECT_TRUE(s->RadioDialog.at(1)->isChecked());
    EXPECT_TRUE(s->RadioButtonPunkteEPH.at(0)->isChecked());
    EXPECT_TRUE(s->CheckDefizitAnzeigen->isChecked());
    EXPECT_EQ(s->TextFieldDefizitEPH->text(), "3");

    s->RadioDialog.at(2)->click();
    // Standard is "Ja" to a save question, so leaving the pane stores the choice: ErsterDialog
    // goes from 1 to 2.
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolFach);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Vorgaben speichern?");
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Sollen die Änderungen der allgemeinen Vorgaben gespeichert werden?");
    EXPECT_EQ(KUVRADaten::EinstellungProgramm->ErsterDialog, 2);
    // This setting is stored without a message to the other windows, yet it marks the document as
    // changed.
    EXPECT_TRUE(Nachrichten().isEmpty());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    // The limits: typed text as a number, empty as 0.
    Klick(f, f->zToolAllgemein);
    s->TextFieldDefizitEPH->clear();
    QTest::keyClicks(s->TextFieldDefizitEPH, QStringLiteral("3.9"));
    // The page's working copy z follows the field at once, before anything is saved. The limit was
    // 3 when the window opened, so this field ends on its old value and the limit for Q is the one
    // that differs.
    EXPECT_EQ(s->z.DefizitGrenzeEPH, 3);
    s->TextFieldDefizitQ->clear();
    EXPECT_EQ(s->z.DefizitGrenzeQ, 0);
    QTest::keyClicks(s->TextFieldDefizitQ, QStringLiteral("7x12"));
    // Traced key by key: 7 is taken, x is refused, 1 is taken, and 2 no longer fits, which leaves
    // 71.
    EXPECT_EQ(s->TextFieldDefizitQ->text(), "71");
    EXPECT_EQ(s->z.DefizitGrenzeQ, 71);
    // The question from the first switch is still recorded; without clearing, the count below
    // would be 2.
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolStunden);
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(Nachrichten(), QStringList({"MDefizitAnzeigeGeaendert()"}));
    EXPECT_EQ(KUVRADaten::EinstellungProgramm->KursDefizitGrenzeQ, 71);
    EXPECT_EQ(KUVRADaten::EinstellungProgramm->KursDefizitGrenzeEPH, 3);
    const Gelesen g = Zurueckgelesen();
    // The value from the first save must have survived the second one, which was about the limits.
    EXPECT_EQ(g.Programm->ErsterDialog, 2);
    EXPECT_EQ(g.Programm->KursDefizitGrenzeQ, 71);
}

TEST_F(VorgabenfensterTest, DerNameDerSchuleGehtInDieProgrammeinstellungenUndInDenDruck)
{
    // The name is kept by static functions of BasisEinstellungen and not in the document, so a new
    // document does not reset it. It is emptied here and again at the end to keep it out of other
    // tests in the same process.
    BasisEinstellungen::SetzeSchulname(QString());
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    AllgemeinSeite* s = f->SeiteAllgemein;
    EXPECT_EQ(s->LabelSchulname->text(), QStringLiteral("Name der Schule"));
    EXPECT_EQ(s->LabelSchulname->buddy(), s->TextFieldSchulname);
    EXPECT_TRUE(s->TextFieldSchulname->isVisible());
    EXPECT_TRUE(s->TextFieldSchulname->text().isEmpty());
    EXPECT_TRUE(f->PagePanelEinstellungen->rect().contains(s->TextFieldSchulname->geometry()));

    // Typed and saved, the name is the program's at once: "<Schule>" prints
    // it; the document is not changed by it.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    QTest::keyClicks(s->TextFieldSchulname, QStringLiteral("  Gymnasium am Rhein "));
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    // "Speichern" stores without asking, unlike leaving the pane; the button itself is the
    // consent.
    Klick(f, f->zToolSpeichern);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    // Typed with two blanks in front and one behind, stored without them.
    EXPECT_EQ(BasisEinstellungen::Schulname(), QStringLiteral("Gymnasium am Rhein"));
    // The null pointer stands where a student could be given; this placeholder is filled without
    // one.
    EXPECT_EQ(FormularBausteine::ErsetzeBausteineImText(QStringLiteral("Schule: <Schule>"), nullptr),
              QStringLiteral("Schule: Gymnasium am Rhein"));
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);

    // Leaving the pane with a changed name asks as for the other values;
    // "Nein" keeps the stored name.
    s->TextFieldSchulname->clear();
    rec->Antworten = {DialogKnopf::Alternativ};
    Klick(f, f->zToolFach);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(BasisEinstellungen::Schulname(), QStringLiteral("Gymnasium am Rhein"));
    // The pane shows the stored name again when it comes back.
    Klick(f, f->zToolAllgemein);
    EXPECT_EQ(s->TextFieldSchulname->text(), QStringLiteral("Gymnasium am Rhein"));
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    BasisEinstellungen::SetzeSchulname(QString());
}

TEST_F(VorgabenfensterTest, FaecherlisteWirdEinmalSchmalerUndEntfernenFragtEinmal)
{
    Aufbauen(4);
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    FaecherSeite* s = f->SeiteFaecher;
    // Two visits, because the list must be narrowed once and not on each showing: 475 - 90 = 385
    // both times, where a repeated narrowing would give 295 on the second visit.
    for (int mal = 0; mal < 2; ++mal) {
        Klick(f, f->zToolFach);
        EXPECT_EQ(s->FaecherListe->width(), 475 - 90);
        Klick(f, f->zToolAllgemein);
    }
    Klick(f, f->zToolFach);
    // The half-years start at column 2, so column = half-year + 1: with four half-years the last
    // is column 5, Q1.2.
    EXPECT_EQ(s->FaecherInhalt->SpalteBeschreibung(2).Ueberschrift, "EF.1");
    EXPECT_EQ(s->FaecherInhalt->SpalteBeschreibung(5).Ueberschrift, "Q1.2");
    ASSERT_EQ(s->FaecherInhalt->Zeilenzahl(), 4);
    EXPECT_EQ(s->SprachenInhalt->Zeilenzahl(), 1); // E, the one language continued
    // D in every half-year: a click on its name clears the row.
    ASSERT_TRUE(s->alleAn(0));
    Zellklick(s->FaecherListe, 0, 1);
    // Column 2 stands for the whole row here: the click on the name in column 1 changed a
    // half-year's tick that was not itself clicked.
    EXPECT_FALSE(s->FaecherInhalt->Angekreuzt(0, 2));
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    // The removal asks with "Nein" as its default; "Ja" removes.
    rec->Antworten = {DialogKnopf::Alternativ};
    Klick(f, f->zToolSpeichern);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Soll das Fachangebot geändert werden?");
    EXPECT_EQ(rec->Anfragen.first().StandardKnopf, "Nein");
    EXPECT_EQ(rec->Anfragen.first().AlternativKnopf, "Ja");
    EXPECT_TRUE(rec->Anfragen.first().Erklaerung.contains("EF.1, EF.2, Q1.1, Q1.2 für"));
    // One message carries all four half-years, with a comma before the first and after the last,
    // rather than one message per half-year.
    EXPECT_EQ(Nachrichten(), QStringList({"MErlaubteFaecherGeaendert(,1,2,3,4,)"}));
    EXPECT_FALSE(KUVRADaten::APODaten->FachHalbjahrMoeglich(3, QStringLiteral("D")));
    // F, a lower-stage language that is not continued, is not listed and
    // stays in the lower stage's offer.
    EXPECT_TRUE(KUVRADaten::APODaten->FachHalbjahrMoeglich(0, QStringLiteral("F")));
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    const Gelesen g = Zurueckgelesen();
    ASSERT_EQ(g.Angebot.size(), 5); // the lower stage and four half-years
    // Index 1 is the first half-year, since 0 holds the lower stage. M is checked beside D to show
    // that the rest of the offer was written unchanged.
    EXPECT_FALSE(g.Angebot.at(1).Enthalten(QStringLiteral("D")));
    EXPECT_TRUE(g.Angebot.at(1).Enthalten(QStringLiteral("M")));
}

// "Nein" to removing subjects or languages stores none of what it asked
// about: the pane shows the stored offer again with "Speichern" grey, as the
// hours pane does. Like "Nein" to a save question it lets the pane go: the
// switch to another pane and the window's closing go on.
TEST_F(VorgabenfensterTest, AbgelehntesEntfernenZeigtDasGespeicherteAngebot)
{
    // The three ways out of a changed pane. Speichern raises just the removal question; the other
    // two ask first whether to save, so they need one more answer.
    enum class Weg { Speichern, Wechsel, Schliessen };
    struct Fall
    {
        const char* name;
        // D unticked in every half-year, E under "Sek I".
        bool fach;
        bool sprache;
        Weg weg;
        // Every question's answer: "Ja" (Standard) to a save question,
        // "Nein" (Standard) or "Ja" (Alternativ) to a removal.
        std::deque<DialogKnopf> antworten;
        // Whether D is expected to be gone from the stored offer afterwards. No such field exists
        // for the language, because every case refuses its removal.
        bool fachEntfernt;
        QStringList nachrichten;
    };
    const QString frage = QStringLiteral("Soll das Fachangebot geändert werden?");
    // In the third case both edits are saved together and each raises its own question: Alternativ
    // removes D, then Standard keeps E, so one message goes out for the subject alone. In the last
    // two cases the first Standard says "Ja" to saving and the second says "Nein" to removing.
    const QList<Fall> faelle = {
        {"subject, Speichern", true, false, Weg::Speichern, {DialogKnopf::Standard}, false, {}},
        {"language, Speichern", false, true, Weg::Speichern, {DialogKnopf::Standard}, false, {}},
        {"subject removed, language kept", true, true, Weg::Speichern,
         {DialogKnopf::Alternativ, DialogKnopf::Standard}, true, {"MErlaubteFaecherGeaendert(,1,2,3,4,)"}},
        {"subject, switch", true, false, Weg::Wechsel, {DialogKnopf::Standard, DialogKnopf::Standard}, false, {}},
        {"subject, closing", true, false, Weg::Schliessen, {DialogKnopf::Standard, DialogKnopf::Standard}, false,
         {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case needs a fresh window on a fresh document. The window left by the case before
        // must go first, since Einzelfenster would hand out the same one again and its pane would
        // still show the old document's offer.
        FensterOhneFrageSchliessen<VorgabenProgramm>();
        Aufbauen(4);
        // SetUp runs once for the whole table, so questions and messages of the previous case have
        // to be cleared by hand.
        rec->Anfragen.clear();
        protokoll.Eintraege.clear();
        VorgabenProgramm* f = Oeffnen();
        ASSERT_TRUE(f);
        // Becomes null when the window is destroyed, which tells a window that really closed from
        // one that is still there. A plain pointer could not show that.
        QPointer<VorgabenProgramm> offen(f);
        FaecherSeite* s = f->SeiteFaecher;
        Klick(f, f->zToolFach);
        // Preconditions: without D on in all half-years and E ticked, the clicks below would
        // switch on instead of off and the case would test the opposite.
        ASSERT_TRUE(s->alleAn(0));
        ASSERT_EQ(s->SprachenInhalt->Zelle(0, 0), "E");
        ASSERT_TRUE(s->SprachenInhalt->Angekreuzt(0, 2));
        if (fall.fach)
            Zellklick(s->FaecherListe, 0, 1);
        if (fall.sprache)
            Zellklick(s->Sprachenliste, 0, 1);
        ASSERT_TRUE(f->zToolSpeichern->isEnabled());

        rec->Antworten = fall.antworten;
        switch (fall.weg) {
        case Weg::Speichern: Klick(f, f->zToolSpeichern); break;
        case Weg::Wechsel: Klick(f, f->zToolAllgemein); break;
        case Weg::Schliessen:
            // The window is destroyed by a deferred delete; delivering it here makes the check on
            // offen below meaningful.
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        // As many questions as answers: none was asked twice and none left out. It is an ASSERT
        // because last() on an empty list is not allowed. The casts bring the two containers' size
        // types together.
        ASSERT_EQ(qsizetype(rec->Anfragen.size()), qsizetype(fall.antworten.size()));
        EXPECT_EQ(rec->Anfragen.last().Nachricht, frage);
        EXPECT_EQ(Nachrichten(), fall.nachrichten);
        // Half-year 1 stands for the upper stage, index 0 in the next check for the lower stage,
        // where E must still be offered after each case.
        EXPECT_EQ(KUVRADaten::APODaten->FachHalbjahrMoeglich(1, QStringLiteral("D")), !fall.fachEntfernt);
        EXPECT_TRUE(KUVRADaten::APODaten->FachHalbjahrMoeglich(0, QStringLiteral("E")));
        // After closing, f and s point to destroyed objects, so the case has to end before the
        // checks that use them.
        if (fall.weg == Weg::Schliessen) {
            EXPECT_TRUE(offen.isNull());
            continue;
        }
        ASSERT_FALSE(offen.isNull());
        EXPECT_EQ(f->aktpanel, fall.weg == Weg::Wechsel ? VorgabenProgramm::Allgemein : VorgabenProgramm::Fach);
        EXPECT_FALSE(f->zGeaendert);
        EXPECT_FALSE(f->zToolSpeichern->isEnabled());
        if (fall.weg == Weg::Wechsel) {
            EXPECT_TRUE(f->zToolAllgemein->isChecked());
            EXPECT_FALSE(f->zToolFach->isChecked());
            // Back to the subjects, so that the two checks below see what the pane loads when it
            // is shown again.
            Klick(f, f->zToolFach);
        }
        EXPECT_EQ(s->alleAn(0), !fall.fachEntfernt);
        EXPECT_TRUE(s->SprachenInhalt->Angekreuzt(0, 2));
    }
}

TEST_F(VorgabenfensterTest, StundenLeistungskursUndZehnStunden)
{
    // F is offered nowhere in the upper stage: not listed.
    KUVRADaten::APODaten->HalbjahrZeigen(2)->erlaubteFaecher->Entnehmen(QStringLiteral("F"));
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolStunden);
    StundenSeite* s = f->SeiteStunden;
    // Columns used here: 1 holds the subject's abbreviation, 3 the tick for the advanced course, 4
    // its hours, 5 the hours of the basic course. The rows are D, M and E.
    Stundenliste* l = s->StundenInhalt;
    ASSERT_EQ(l->Zeilenzahl(), 3);
    EXPECT_EQ(l->Zelle(2, 1), "E");
    // E's advanced course withdrawn, then offered again: 5 hours.
    Zellklick(s->StundenListe, 2, 3);
    // Without its tick the course shows "-" and its cell is locked; the tick brings back both the
    // number and the editing.
    EXPECT_EQ(l->Zelle(2, 4), "-");
    EXPECT_FALSE(l->Bearbeitbar(2, 4));
    Zellklick(s->StundenListe, 2, 3);
    // Two clicks leave the same hours as stored, and "Speichern" goes grey again: the state comes
    // from comparing with the stored hours, not from counting edits.
    EXPECT_EQ(l->Zelle(2, 4), "5");
    EXPECT_FALSE(f->zToolSpeichern->isEnabled()); // the stored hours again
    // "10" typed into D's basic course, digit by digit; 200 is refused.
    ASSERT_TRUE(s->StundenListe->ZelleBearbeiten(0, 5));
    auto* editor = s->StundenListe->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QStringLiteral("10"));
    EXPECT_EQ(editor->text(), "10");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits after its event
    EXPECT_EQ(l->Zelle(0, 5), "10");
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    // Put straight to the model, past any limit the editor might set: the refusal is the model's
    // own, reported by the return value and one beep.
    EXPECT_FALSE(l->TextSetzen(0, 4, QStringLiteral("200")));
    EXPECT_EQ(rec->Signaltoene, 1);
    // M's advanced course withdrawn: asked even without the question, and
    // announced before the hours.
    Zellklick(s->StundenListe, 1, 3);
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolSpeichern);
    EXPECT_EQ(rec->Anfragen.size(), 1);
    // The list is compared in order, so this also fixes that the withdrawn course is announced
    // before the changed hours.
    EXPECT_EQ(Nachrichten(), QStringList({"MErlaubteKurseGeloescht(,M,)", "MStundenzahlGeaendert()"}));
    // FachZeigen counts from 0, and for these subjects its index matches the row in the list: 0 is
    // D, 1 is M.
    EXPECT_EQ(KUVRADaten::APODaten->FachZeigen(0)->GK, 10);
    EXPECT_EQ(KUVRADaten::APODaten->FachZeigen(1)->LK, 0);

    // Saved, the document carries the hours.
    const Gelesen g = Zurueckgelesen();
    // Stops the test before at() reaches past the end when the document could not be read back.
    ASSERT_GE(g.Faecher.size(), 2);
    EXPECT_EQ(g.Faecher.at(0)->GK, 10);
    EXPECT_EQ(g.Faecher.at(1)->LK, 0);
}

TEST_F(VorgabenfensterTest, NullStundenZiehenDenKursZurueckUndOffeneEingabenZaehlen)
{
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolStunden);
    StundenSeite* s = f->SeiteStunden;
    Stundenliste* l = s->StundenInhalt;
    ASSERT_EQ(l->Zelle(1, 1), "M");
    ASSERT_TRUE(l->Angekreuzt(1, 3));
    // Return is the normal end of an entry; passing true for offen leaves the number in its
    // editor, as when the user clicks elsewhere straight away.
    const auto tippen = [s](qint64 zeile, qint64 spalte, const QString& text, bool offen = false) {
        Stundenzelle(s, zeile, spalte, text, offen);
    };

    // "0" and an emptied cell are no course of that kind: M's advanced
    // course is withdrawn as by its tick, D's basic course shows "-" and
    // stays open to a new number.
    tippen(1, 4, QStringLiteral("0"));
    // One typed 0 changes two cells: the hours in column 4 and the tick in column 3.
    EXPECT_EQ(l->Zelle(1, 4), "-");
    EXPECT_FALSE(l->Angekreuzt(1, 3));
    tippen(0, 5, QString());
    EXPECT_EQ(l->Zelle(0, 5), "-");
    // The basic course has no tick to bring it back, so its cell must take a new number; the
    // advanced course's cell is locked while its tick is off.
    EXPECT_TRUE(l->Bearbeitbar(0, 5));
    tippen(0, 5, QStringLiteral("3"));
    EXPECT_EQ(l->Zelle(0, 5), "3");
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolSpeichern);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_TRUE(rec->Anfragen.at(0).Erklaerung.startsWith(QStringLiteral("Sie haben die Kursart Leistungskurs")));
    EXPECT_EQ(Nachrichten(), QStringList({"MErlaubteKurseGeloescht(,M,)", "MStundenzahlGeaendert()"}));
    // A reference to the live object and not a copy, so the later checks through apo see the
    // result of each further save.
    const auto& apo = *KUVRADaten::APODaten;
    EXPECT_EQ(apo.FachZeigen(1)->LK, 0);
    // The withdrawal has to reach two places, the subject's hours and the set of subjects with an
    // advanced course; they must not disagree.
    EXPECT_FALSE(apo.AlleLKFaecher->Enthalten(QStringLiteral("M")));
    EXPECT_EQ(apo.FachZeigen(0)->GK, 3);

    // A number still in its editor is saved by the toolbar's "Speichern"...
    tippen(2, 4, QStringLiteral("7"), true);
    // The button comes on while the editor is still open, before Return; otherwise the click on
    // the next line would hit a disabled button and the 7 would be lost.
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    Klick(f, f->zToolSpeichern);
    EXPECT_EQ(apo.FachZeigen(2)->LK, 7);
    // ... and offered for saving when the window closes.
    tippen(0, 5, QStringLiteral("4"), true);
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Standard};
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One question proves that the unfinished entry counted as a change. With "Ja" the 4 is stored
    // although Return was not pressed.
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(apo.FachZeigen(0)->GK, 4);
}

TEST_F(VorgabenfensterTest, GrundkursOhneStundenFragtMitDerZahlDerSchueler)
{
    // Students with the subjects of their course paths; a subject marked
    // false is in the path without a course taken, and does not count.
    const auto schueler = [](const QString& name, const QList<QPair<QString, bool>>& faecher) {
        // Builds just as much as the count needs: a name, a course path, and one course per
        // subject entered at index 1, whose vorhanden says whether it is taken.
        auto s = std::make_shared<Schueler>(1);
        s->Basis->Name = name;
        s->Laufbahn = std::make_shared<LaufbahnDaten>();
        for (const auto& [kuerzel, belegt] : faecher) {
            auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = belegt;
            fach->KursEintragen(1, kurs);
            s->Laufbahn->FachdatenAnfuegen(fach);
        }
        // Each call with 0 adds a student and replaces none: the question below counts three for
        // D.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    };
    // The expected counts follow from these three: D is taken by all, so 3; E by Arndt, while
    // Conrad's is marked false, so 1. Berg's M plays no part, as M's basic course is left alone.
    schueler(QStringLiteral("Arndt"), {{QStringLiteral("D"), true}, {QStringLiteral("E"), true}});
    schueler(QStringLiteral("Berg"), {{QStringLiteral("D"), true}, {QStringLiteral("M"), true}});
    schueler(QStringLiteral("Conrad"), {{QStringLiteral("D"), true}, {QStringLiteral("E"), false}});
    KUVRADaten::aktuelleDatei->Geaendert = false;
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolStunden);
    StundenSeite* s = f->SeiteStunden;
    Stundenliste* l = s->StundenInhalt;
    ASSERT_EQ(l->Zelle(0, 1), "D");
    ASSERT_EQ(l->Zelle(2, 1), "E");
    const auto tippen = [s](qint64 zeile, qint64 spalte, const QString& text, bool offen) {
        Stundenzelle(s, zeile, spalte, text, offen);
    };
    // Both forms of the sentence are covered, the plural for 3 and the singular for 1. The
    // subjects stand in list order under their full names.
    const QString grundkurs = QStringLiteral(
        "Sie haben die Kursart Grundkurs aus dem Fachangebot gelöscht: Deutsch (3 Schülerinnen und Schüler belegen "
        "das Fach), Englisch (1 Schülerin oder Schüler belegt das Fach).\n"
        "Die Grundkurse dieser Fächer zählen in den Laufbahnen der Schülerinnen und Schüler dann mit 0 "
        "Wochenstunden!");
    const auto& apo = *KUVRADaten::APODaten;

    // "0" for D's basic course, E's emptied and still in its editor: the
    // toolbar's "Speichern" asks, the editor closed. "Nein" leaves the stored
    // hours, and the list shows them again.
    tippen(0, 5, QStringLiteral("0"), false);
    EXPECT_EQ(l->Zelle(0, 5), "-");
    tippen(2, 5, QString(), true);
    rec->Antworten = {DialogKnopf::Alternativ};
    Klick(f, f->zToolSpeichern);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, "Vorgaben speichern?");
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, "Sollen die Änderungen des Kursangebots gespeichert werden?");
    EXPECT_EQ(rec->Anfragen.at(0).Erklaerung, grundkurs);
    // A closed editor lives until its deferred delete is delivered. After that, finding none
    // proves that saving closed it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s->StundenListe->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(apo.FachZeigen(0)->GK, 3);
    EXPECT_EQ(apo.FachZeigen(2)->GK, 3);
    // Both cells are back at 3, the typed "0" as well as the entry still open when the question
    // came.
    EXPECT_EQ(l->Zelle(0, 5), "3");
    EXPECT_EQ(l->Zelle(2, 5), "3");
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_TRUE(Nachrichten().isEmpty());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);

    // With M's advanced course withdrawn as well, leaving the pane asks one
    // question that explains both; "Ja" writes them.
    tippen(0, 5, QStringLiteral("0"), false);
    tippen(1, 4, QStringLiteral("0"), false);
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolAllgemein);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, "Sollen die Änderungen des Kursangebots gespeichert werden?");
    // Compared from the start and from the end, leaving the middle of the first paragraph open.
    // The order is fixed: the advanced course first, then after an empty line the basic course. E
    // is not named, since the refused edit was undone and its hours are 3 again.
    EXPECT_TRUE(rec->Anfragen.at(0).Erklaerung.startsWith(
        QStringLiteral("Sie haben die Kursart Leistungskurs aus dem Fachangebot gelöscht.\n")));
    EXPECT_TRUE(rec->Anfragen.at(0).Erklaerung.endsWith(
        QStringLiteral("angepasst.\n\nSie haben die Kursart Grundkurs aus dem Fachangebot gelöscht: Deutsch (3 "
                       "Schülerinnen und Schüler belegen das Fach).\nDie Grundkurse dieser Fächer zählen in den "
                       "Laufbahnen der Schülerinnen und Schüler dann mit 0 Wochenstunden!")));
    EXPECT_EQ(apo.FachZeigen(0)->GK, 0);
    EXPECT_EQ(apo.FachZeigen(1)->LK, 0);
    // The refused edit of E must not slip in with this later "Ja".
    EXPECT_EQ(apo.FachZeigen(2)->GK, 3);
    EXPECT_EQ(Nachrichten(), QStringList({"MErlaubteKurseGeloescht(,M,)", "MStundenzahlGeaendert()"}));
}

TEST_F(VorgabenfensterTest, NeuesDokumentZeigtDasFachangebotUndSchliessenFragt)
{
    // Taken directly from Einzelfenster and not through the menu command, because
    // ZeigeFaecherauswahl opens the window on the subjects pane, index 2, instead of the general
    // one.
    VorgabenProgramm* f = Einzelfenster<VorgabenProgramm>::Holen();
    f->ZeigeFaecherauswahl();
    EXPECT_EQ(f->aktpanel, 2);
    EXPECT_TRUE(f->zToolFach->isChecked());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    // A changed pane when the document closes: "Sichern", then nothing more.
    // The edit and its mark stay until the window really closes.
    f->SeiteFaecher->FaecherInhalt->SetzeAngekreuzt(0, 2, false);
    // The tick was set in the model without a click, so the window is told of the change here;
    // without the mark it would have no reason to ask.
    f->Geaendert();
    rec->Antworten = {DialogKnopf::Alternativ};
    // True lets the closing of the document go on. The answer "Nein" is remembered and the edit is
    // not undone yet, as the two checks on zGeaendert and VerwerfenZugesagt show.
    EXPECT_TRUE(f->MFensterGesichert());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Sichern");
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_TRUE(f->VerwerfenZugesagt());
    QPointer<VorgabenProgramm> zu(f);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zu.isNull());
    // Still one question: close() relied on the promise given before and did not ask again.
    EXPECT_EQ(rec->Anfragen.size(), 1);
    // The unticked half-year was dropped with the window; the stored offer still has D.
    EXPECT_TRUE(KUVRADaten::APODaten->FachHalbjahrMoeglich(1, QStringLiteral("D")));
}

TEST_F(VorgabenfensterTest, SchliessenMitGeaenderterSeiteFragtEinmal)
{
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    // The second button of this pair stands for not showing the points, so saving must turn
    // PunkteQZeigen off.
    f->SeiteAllgemein->RadioButtonPunkteQ.at(1)->click();
    rec->Antworten = {DialogKnopf::Standard};
    QPointer<VorgabenProgramm> zu(f);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zu.isNull());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Sollen die Änderungen der allgemeinen Vorgaben gespeichert werden?");
    EXPECT_FALSE(KUVRADaten::EinstellungProgramm->PunkteQZeigen);
    EXPECT_EQ(Nachrichten(), QStringList({"MLeistungsAnzeigeGeaendert()"}));
}

TEST_F(VorgabenfensterTest, LernabschnitteZeigenDasNeueDokumentUndPruefenDasSchuljahr)
{
    // Five half-years, an odd number, so that the last class has one half-year and row 6 is only
    // partly used.
    Aufbauen(5);
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolLernabschnitte);
    ASSERT_EQ(f->aktpanel, 1);
    LernabschnittSeite* s = f->SeiteLernabschnitte;
    EXPECT_TRUE(f->zToolLernabschnitte->isChecked());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_TRUE(s->RadioHalbjahre[1]->isChecked());
    // The group "aktuell" is as wide as its title needs and stays clear of
    // the fields beside it.
    EXPECT_GE(s->GroupHalbjahre->width(),
              QFontMetrics(s->GroupHalbjahre->font()).horizontalAdvance(s->GroupHalbjahre->title()) + 10);
    // The group and the field sit in different parents, so both edges are mapped to the page
    // before comparing: the group's right edge must lie left of the field.
    EXPECT_LT(s->GroupHalbjahre->mapTo(s, QPoint(s->GroupHalbjahre->width(), 0)).x(),
              s->SemesterKurzFelder[1]->mapTo(s, QPoint()).x());
    EXPECT_EQ(s->SemesterKurzFelder[3]->text(), "Q1.1");
    // The field arrays count from 1. Three class and stage fields serve the six rows, one for two
    // half-years: k = 2 gives class "Q1" and stage 12.
    for (qint64 k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s->KlasseFelder[k]->text(), QStringList({"EF", "Q1", "Q2"}).at(k - 1));
        EXPECT_EQ(s->JahrgangFelder[k]->text(), QString::number(10 + k));
    }
    for (qint64 r = 1; r <= 6; ++r) {
        EXPECT_TRUE(s->SchuljahrFelder[r]->text().isEmpty());
        // Odd rows are the first half of a school year, even rows the second: row 5 shows "1", row
        // 6 shows "2".
        EXPECT_EQ(s->LabelHalbjahrFelder[r]->text(), r % 2 ? "1" : "2");
    }
    // Five half-years: row 6 keeps only its period's fields.
    EXPECT_FALSE(s->RadioHalbjahre[6]->isVisible());
    EXPECT_FALSE(s->SemesterKurzFelder[6]->isVisible());
    EXPECT_TRUE(s->SchuljahrFelder[6]->isVisible());
    EXPECT_TRUE(s->JahrgangFelder[3]->isVisible());
    // Places by page coordinates; class 2 beside row 3, stage 2 beside row 4.
    const auto ort = [s](QWidget* w) { return QRect(w->mapTo(s, QPoint()), w->size()); };
    EXPECT_EQ(ort(s->GroupHalbjahre2), QRect(20, 12, 725, 384));
    EXPECT_EQ(ort(s->KlasseFelder[2]), QRect(580, 190, 80, 22));
    EXPECT_EQ(ort(s->JahrgangFelder[2]), QRect(580, 220, 80, 22));
    EXPECT_EQ(ort(s->RadioHalbjahre[4]), QRect(46, 230, 27, 20));
    EXPECT_EQ(ort(s->BezeichnungFelder[6]), QRect(226, 355, 319, 22));
    // The Tab order goes through the rows in pairs: year and name, after row 2 the class and stage
    // of both rows, then on to row 3.
    EXPECT_EQ(s->SchuljahrFelder[1]->nextInFocusChain(), s->BezeichnungFelder[1]);
    EXPECT_EQ(s->BezeichnungFelder[2]->nextInFocusChain(), s->KlasseFelder[1]);
    EXPECT_EQ(s->JahrgangFelder[1]->nextInFocusChain(), s->SemesterKurzFelder[3]);
    EXPECT_EQ(s->LabelHalbjahrFelder[1]->focusPolicy(), Qt::NoFocus);

    // Leaving a year field: refused texts are emptied and keep the focus.
    const qint64 heute = QDate::currentDate().year();
    // The accepted years run from 1980 to three years ahead, and each bound is tried with its
    // neighbour outside. The upper one depends on today's date, so the test does not age: in 2030
    // it accepts 2033 and refuses 2034. An empty text and letters are refused as well.
    const struct
    {
        QString text;
        bool angenommen;
    } faelle[] = {
        {QStringLiteral("1980"), true},
        {QStringLiteral("1979"), false},
        {QString::number(heute + 3), true},
        {QString::number(heute + 4), false},
        {QString(), false},
        {QStringLiteral("abc"), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        // Leaving and coming back loads the pane anew, so the text of the case before does not
        // stay in the field.
        Klick(f, f->zToolAllgemein);
        Klick(f, f->zToolLernabschnitte);
        // focusWidget() gives null while no window of the application is active, and the focus
        // checks below would then mean nothing.
        f->activateWindow();
        QCoreApplication::processEvents();
        s->SchuljahrFelder[2]->setFocus(Qt::TabFocusReason);
        s->SchuljahrFelder[2]->setText(fall.text);
        EXPECT_FALSE(f->zGeaendert); // typing alone marks nothing
        // Moving the focus away is what starts the check. The events are worked off next, so a
        // refusal has put the focus back before it is tested.
        s->BezeichnungFelder[5]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->zGeaendert, fall.angenommen);
        EXPECT_EQ(s->SchuljahrFelder[2]->text(), fall.angenommen ? fall.text : QString());
        EXPECT_EQ(QApplication::focusWidget() == s->SchuljahrFelder[2], !fall.angenommen);
        f->NichtGeaendert(); // the next case starts on an unchanged pane
    }
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

TEST_F(VorgabenfensterTest, LernabschnittBearbeitenSpeichernUndWiederOeffnen)
{
    Aufbauen(6);
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolLernabschnitte);
    LernabschnittSeite* s = f->SeiteLernabschnitte;
    s->BezeichnungFelder[3]->setText(QStringLiteral("Qualifikation 1.1"));
    s->SchuljahrFelder[3]->setText(QStringLiteral("2025"));
    s->KlasseFelder[2]->setText(QStringLiteral("Q1a"));
    // Makes half-year 3 the current one.
    s->RadioHalbjahre[3]->click();
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    Klick(f, f->zToolSpeichern);
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    // Two messages in a fixed order, the new current half-year before the changed periods.
    EXPECT_EQ(Nachrichten(), QStringList({"MNeuesHalbjahr()", "MNeueLernabschnitte()"}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    // The document as saved, opened again: the window shows the period.
    Gelesen g = Zurueckgelesen();
    ASSERT_TRUE(g.Programm);
    ASSERT_TRUE(g.Programm->Lernabschnitte[3]);
    EXPECT_EQ(g.Programm->AktuellesHalbjahr, 3);
    EXPECT_EQ(g.Programm->Lernabschnitte[3]->Bezeichnung, "Qualifikation 1.1");
    EXPECT_EQ(g.Programm->Lernabschnitte[3]->Schuljahr, 2025);
    EXPECT_EQ(g.Programm->Lernabschnitte[3]->Klasse, "Q1a");
    // Class field 2 covers half-years 3 and 4, so the one entry must arrive in both.
    EXPECT_EQ(g.Programm->Lernabschnitte[4]->Klasse, "Q1a");
    // The window has to be gone before the settings object it works on is replaced by the one read
    // from the document. Reopened, it can then show just what was saved, and not what was still in
    // memory. The move leaves g.Programm empty.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KUVRADaten::EinstellungProgramm = std::move(g.Programm);
    f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolLernabschnitte);
    s = f->SeiteLernabschnitte;
    EXPECT_EQ(s->BezeichnungFelder[3]->text(), "Qualifikation 1.1");
    EXPECT_EQ(s->SchuljahrFelder[3]->text(), "2025");
    EXPECT_EQ(s->KlasseFelder[2]->text(), "Q1a");
    EXPECT_TRUE(s->RadioHalbjahre[3]->isChecked());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
}

// The document keeps 255 bytes of the half-years' abbreviations and names and
// of the learning periods' texts: each field refuses more where it is typed
// or pasted and says why, and what it took is stored whole.
TEST_F(VorgabenfensterTest, LernabschnittTexteNehmenHoechstens255Bytes)
{
    Aufbauen(6);
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolLernabschnitte);
    LernabschnittSeite* s = f->SeiteLernabschnitte;
    f->activateWindow();
    // One field for each kind of text: two belonging to the half-year itself, three to the
    // learning period.
    for (QLineEdit* feld : std::initializer_list<QLineEdit*> {s->SemesterKurzFelder[1], s->SemesterBezeichnungFelder[1],
                                                              s->BezeichnungFelder[1], s->KlasseFelder[1],
                                                              s->JahrgangFelder[1]}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        EXPECT_TRUE(NimmtHoechstens(*feld, 255));
    }
    // Relies on the check above leaving each field filled to its limit; the stored texts are
    // compared with that same filling of 255 bytes.
    Klick(f, f->zToolSpeichern);
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_EQ(KUVRADaten::APODaten->HalbjahrKuerzel(1), Gefuellt(255));
    EXPECT_EQ(KUVRADaten::APODaten->HalbjahrBezeichnung(1), Gefuellt(255));
    const auto& abschnitt = KUVRADaten::EinstellungProgramm->Lernabschnitte[1];
    ASSERT_TRUE(abschnitt);
    EXPECT_EQ(abschnitt->Bezeichnung, Gefuellt(255));
    EXPECT_EQ(abschnitt->Klasse, Gefuellt(255));
    EXPECT_EQ(abschnitt->Stufe, Gefuellt(255));
}

TEST_F(VorgabenfensterTest, HilfeZeigtDasThemaDerSeite)
{
    QStringList adressen;
    ASSERT_TRUE(Hilfsmittel::SetzeHilfeBasisadresse(QStringLiteral("https://hilfe.example/")));
    // Stands in for the call that opens a browser: it notes the address and reports success, so
    // nothing is started outside the test.
    Hilfsmittel::SetzeAdressOeffner([&adressen](const QUrl& url) {
        adressen << url.toString();
        return true;
    });
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    // Two panes in turn, to show that the help follows the pane now open and not the first one
    // shown.
    for (QAction* knopf : {f->zToolMarkierung, f->zToolPlan}) {
        Klick(f, knopf);
        Klick(f, f->ToolbarWerkzeuge->ToolItemHilfe);
    }
    // The opener holds a reference to the local list, so it must be taken out before this test
    // ends.
    Hilfsmittel::SetzeAdressOeffner({});
    ASSERT_EQ(adressen.size(), 2);
    EXPECT_TRUE(adressen.at(0).endsWith("einstellung-markierungen.html")) << adressen.at(0).toStdString();
    EXPECT_TRUE(adressen.at(1).endsWith("einstellung-stundenplan.html")) << adressen.at(1).toStdString();
}

// KUVRA_VORGABEN_ANSICHT=/tmp/vorgaben DISPLAY=:64 QT_QPA_PLATFORM=xcb
// build/tests/test_ui_settings --gtest_filter=*Ansicht* keeps a picture of the
// screen per pane, for a look by hand.
TEST_F(VorgabenfensterTest, Ansicht)
{
    const QString ziel = qEnvironmentVariable("KUVRA_VORGABEN_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "only by hand";
    Aufbauen(6);
    VorgabenProgramm* f = Oeffnen();
    ASSERT_TRUE(f);
    // The second entry of each pair becomes part of the picture's file name.
    const std::pair<QAction*, const char*> panes[] = {
        {f->zToolAllgemein, "allgemein"},     {f->zToolLernabschnitte, "lernabschnitte"}, {f->zToolFach, "faecher"},      {f->zToolStunden, "stunden"},
        {f->zToolMarkierung, "markierungen"}, {f->zToolPlan, "stundenplan"},  {f->zToolPasswort, "passwort"},
        {f->zToolPortavo, "portavo"},         {f->zToolMail, "mail"},
    };
    for (const auto& [knopf, name] : panes) {
        Klick(f, knopf);
        if (knopf == f->zToolMarkierung)
            Zellklick(f->SeiteMarkierungen->KursMarkListe, 0, 2);
        // Gives the screen time to show the pane; a picture taken right after the click could
        // still show the one before.
        QTest::qWait(400);
        // Window 0 means the whole screen, including the window frame. The name joins the target
        // and the pane: /tmp/vorgaben with "faecher" gives /tmp/vorgaben_faecher.png.
        QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QLatin1Char('_') + QLatin1String(name) +
                                                             QStringLiteral(".png"));
    }
    // The web-platform pane with a login typed without its password.
    PortavoSeite* portavo = f->SeitePortavo;
    portavo->CheckBoxmitPortavo->click();
    portavo->EditKurz->setText(QStringLiteral("gym1"));
    portavo->EditBenutzer->setText(QStringLiteral("lehrerin"));
    portavo->CheckBoxPasswort->click();
    QTest::mouseClick(portavo->ButtonAnmelden, Qt::LeftButton);
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QStringLiteral("_portavo_fehler.png"));
}
