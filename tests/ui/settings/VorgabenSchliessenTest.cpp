/*
 * Drives two settings windows through the moments at which unsaved work on a pane could be lost
 * and checks what is kept, dropped or stored. Two tables say how a pane is changed, how the change
 * is read back and which question it raises; Pruefen runs one such case from a fresh document to
 * the destroyed window. The document sits in static members of KUVRADaten, so Dokument has to run
 * before a window opens. Answers to questions are prepared before the action that raises them,
 * either for real message boxes or in a recorder. Two more tests follow the version pane on routes
 * of its own.
 */
#include "Vorgabenfixtur.h"

#include "document/Schuelerliste.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/Meldungsfenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/AllgemeinSeite.h"
#include "ui/settings/FaecherSeite.h"
#include "ui/settings/LernabschnittSeite.h"
#include "ui/settings/MarkierungenSeite.h"
#include "ui/settings/PortavoSeite.h"
#include "ui/settings/StundenSeite.h"
#include "ui/settings/StundenplanSeite.h"
#include "ui/settings/Stundenliste.h"
#include "ui/settings/VorgabenAPOSeite.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenDatenOeffner.h"
#include "ui/settings/VorgabenKennungSeite.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/settings/VorgabenTextSeite.h"
#include "ui/settings/VorgabenWennDannSeite.h"
#include "ui/settings/VorgabenZeugnisSeite.h"
#include "ui/settings/VorgabenZusatzSeite.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{
// Pruefen expects this as the second question of a closing, after the window's own; its text is
// compared whole, so a changed wording fails the tests.
const QString kDateiFrage = QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?");

// An open document that asks "Datei sichern?" when it closes changed.
class SchliessbareDatei : public Datei
{
public:
    // No file is read here: the flag alone makes the document count as open, and Pruefen relies on
    // DateiGeschlossen asking kDateiFrage for it.
    SchliessbareDatei() { zDateiOffen = true; }
};

// A pane of a window, how the user changes it, what of its work shows, and
// the question leaving it asks.
template <class Fenster>
struct Seitenfall
{
    // Goes into SCOPED_TRACE, so a failure inside the shared Pruefen names the pane it belongs to.
    const char* name;
    // The tables are built before a window exists, so the buttons are held as pointers to members
    // and resolved with f->*knopf once Pruefen has its window.
    QAction* Fenster::*knopf;
    // A pane to turn to.
    QAction* Fenster::*anderer;
    // Has to leave zGeaendert set, which Pruefen asserts right afterwards; an unchanged pane would
    // raise no question and the case would test nothing.
    std::function<void(Fenster*)> aendern;
    // Gives the work as a string, so that row counts, check marks and typed text compare alike. It
    // is called again after each refusal and must therefore only read.
    std::function<QString(Fenster*)> arbeit;
    // Compared with the full text of the box and also used to pick the box that the prepared
    // answer is meant for.
    QString frage;
};

// Supplies the document, the simulated user actions and the shared run through one case. The
// helpers use ASSERT macros, which leave only the helper itself on failure; the calling test goes
// on.
class VorgabenSchliessenTest : public Vorgabendokument
{
protected:
    // The menu commands are bound after the base has set up its document, and before a test calls
    // Oeffnen, which reaches the windows by command name alone.
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        Vorgabenbefehle::Binden();
    }
    // The quitting flag is reset first, so the windows close as in a running program whatever a
    // test left behind. Both windows go before the base tears down the document they show.
    void TearDown() override
    {
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        FensterOhneFrageSchliessen<VorgabenDaten>();
        FensterOhneFrageSchliessen<VorgabenProgramm>();
        Vorgabendokument::TearDown();
    }

    // A fresh document that asks before it closes: four half-years, two
    // regulation versions, a subject and a course marking, two students.
    void Dokument()
    {
        // The rule source is built for the same four half-years as the document and then given its
        // own versions and markings before it is read.
        Aufbauen(4);
        APOTestdaten::Json q = Regelquelle(4);
        q["Versionen"] =
            APOTestdaten::Json::array({APOTestdaten::JVersion(1, "APO 2024"), APOTestdaten::JVersion(2, "APO 2025")});
        APOTestdaten::Json fach = APOTestdaten::JDarstellung(2);
        fach["FachMarkierung"] = true;
        APOTestdaten::Json kurs = APOTestdaten::JDarstellung(1);
        kurs["FachMarkierung"] = false;
        q["Darstellungen"] = APOTestdaten::Json::array({fach, kurs});
        KUVRADaten::APODaten = APOTestdaten::Lesen(q);
        // A failure here returns from Dokument alone, leaving the document without its open file
        // and its students.
        ASSERT_TRUE(KUVRADaten::APODaten);
        KUVRADaten::aktuelleDatei = std::make_shared<SchliessbareDatei>();
        // Both students are handed in at 0, yet the second does not replace the first: the tests
        // look them up later by internID, 1 and 2.
        for (qint64 i = 1; i <= 2; ++i) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QStringLiteral("Name%1").arg(i);
            s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Anna");
            // Both start on "APO 2024", so entering the second version for one of them is a real
            // change.
            s->Basis->APOVersion = 1;
            s->internID = i;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; the result may
    // be null and callers check it. Events are processed after show, so the window is laid out
    // before anything clicks at positions in it.
    template <class Fenster>
    static Fenster* Oeffnen(const char* befehl)
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QLatin1String(befehl)).has_value());
        Fenster* f = Einzelfenster<Fenster>::Vorhanden();
        if (f) {
            f->show();
            QCoreApplication::processEvents();
        }
        return f;
    }
    // Presses the real toolbar button instead of triggering the action, so the button's own
    // checked state takes part. That matters where a refused switch has to restore it.
    template <class Fenster>
    static void Klick(Fenster* f, QAction* knopf)
    {
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr) << knopf->objectName().toStdString();
        QTest::mouseClick(taste, Qt::LeftButton);
    }
    // An empty rectangle means that there is no such cell on screen; its centre would send the
    // click somewhere else, so the helper stops there.
    static void Zellklick(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        const QRect r = liste->ZellRechteck(zeile, spalte);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    // Types into a cell of a list and leaves it with Return.
    static void Zelltippen(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& text)
    {
        // An editor closed earlier may still be waiting for its deferred deletion and be a child
        // of the list. Without this flush, findChild could return that old editor instead of the
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(liste->ZelleBearbeiten(zeile, spalte));
        auto* editor = liste->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The old content is removed first, so the cell ends up holding exactly the given text and
        // not a mixture of both.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The pane's question through the real message box, in each of the ways
    // a user leaves a changed pane: Escape at the switch to another pane and
    // at Strg+W keeps the pane and its work; "Nein" at the document's
    // closing followed by "Abbrechen" at "Datei sichern?" keeps them too;
    // after "Nein" to a closing that goes through (another file opened) the
    // window closes without asking again.
    template <class Fenster>
    void Pruefen(const Seitenfall<Fenster>& fall, const char* befehl, const QString& fensterfrage)
    {
        SCOPED_TRACE(fall.name);
        Dokument();
        Fenster* f = Oeffnen<Fenster>(befehl);
        ASSERT_TRUE(f);
        // Becomes null when the window is destroyed, whereas f would dangle. It is the only way to
        // tell below whether the window still exists.
        QPointer<Fenster> offen(f);
        // The pane is still unchanged here, so turning to it raises no question that would be
        // counted below.
        Klick(f, f->*fall.knopf);
        const int seite = f->PagePanelEinstellungen->currentIndex();
        fall.aendern(f);
        ASSERT_TRUE(f->zGeaendert);
        // Taken after the change: each refusal below has to bring back this state, not the one the
        // pane opened with.
        const QString arbeit = fall.arbeit(f);
        // The button checks are not implied by the page index: a click may already have moved the
        // check mark to the other button, and a refused switch has to move it back.
        const auto behalten = [&](const char* wo) {
            SCOPED_TRACE(wo);
            EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), seite);
            EXPECT_TRUE((f->*fall.knopf)->isChecked());
            EXPECT_FALSE((f->*fall.anderer)->isChecked());
            EXPECT_TRUE(f->zGeaendert);
            EXPECT_TRUE(f->zToolSpeichern->isEnabled());
            EXPECT_EQ(fall.arbeit(f), arbeit);
        };
        {
            // The inner block ends the life of boxen before the recorder below takes over the
            // answers.
            Meldungsfenster boxen;
            // Queued before the click, because the box holds up Klick until somebody answers it.
            boxen.TasteSpaeter(fall.frage, Qt::Key_Escape);
            Klick(f, f->*fall.anderer);
            ASSERT_EQ(boxen.Texte, QStringList {fall.frage});
            EXPECT_TRUE(boxen.Knoepfe.first().contains(QStringLiteral("Abbrechen")));
            behalten("Escape at the switch");

            boxen.TasteSpaeter(fall.frage, Qt::Key_Escape);
            // Looked up by object name; "template" is needed because the type of f depends on the
            // template parameter.
            QAction* schliessen = f->template findChild<QAction*>(QStringLiteral("AblageSchliessen"));
            ASSERT_NE(schliessen, nullptr);
            schliessen->trigger();
            // A closed window may be deleted only on a later pass of the event loop. Forcing that
            // now makes offen null if Escape had let the window close, so the next check cannot
            // pass on a window about to vanish.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(offen.isNull()) << "closed on Escape";
            EXPECT_EQ(boxen.Texte, QStringList({fall.frage, fall.frage}));
            behalten("Escape at Strg+W");

            // Marks the document itself as changed, so that its own question follows the window's.
            KUVRADaten::DateiGeaendert();
            Nachrichtenfenster::SetzeAnwendungWirdBeendet(true);
            // Both answers are queued together, as the two boxes come up one after the other
            // within the single DateiGeschlossen call.
            boxen.KnopfSpaeter(fensterfrage, QStringLiteral("Nein"));
            boxen.KnopfSpaeter(kDateiFrage, QStringLiteral("Abbrechen"));
            EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
            Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
            // Texte keeps growing over the block: the first two entries are the pane's questions
            // from the two Escapes, so mid(2) leaves those of the closing.
            EXPECT_EQ(boxen.Texte.mid(2), QStringList({fensterfrage, kDateiFrage}));
            // The "Nein" held only for the closing that was then cancelled. If the promise to
            // discard outlived it, a later close could drop the work without a question.
            EXPECT_FALSE(f->VerwerfenZugesagt());
            behalten("\"Nein\", then the quit cancelled");
        }
        // From here the recorder answers in order of asking: "Nein" to the window, then "Nein" to
        // the document. This time nothing cancels, so DateiGeschlossen returns true.
        const std::shared_ptr<DialogRecorder> antworten = DialogRecorder::Installieren();
        antworten->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Alternativ};
        EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
        EXPECT_TRUE(f->zGeaendert) << "the work stays until the window closes";
        // The pane is still marked changed, so a close without the earlier "Nein" would ask.
        // Exactly two recorded questions below show that it did not.
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(offen.isNull());
        ASSERT_EQ(antworten->Anfragen.size(), 2);
        EXPECT_EQ(antworten->Anfragen.at(0).Nachricht, fensterfrage);
        EXPECT_EQ(antworten->Anfragen.at(1).Nachricht, kDateiFrage);
    }
};

// Also takes the bool of isChecked, so a check mark becomes "1" or "0" and fits the string that
// arbeit returns.
QString Zahl(qint64 n)
{
    return QString::number(n);
}
} // namespace

// Every pane of "Vorgaben - Daten", among them the "Wenn..Dann" pane with two
// new blocks and Strg+W.
TEST_F(VorgabenSchliessenTest, DatenvorgabenBehaltenDieArbeitBeiAbbrechen)
{
    using F = VorgabenDaten;
    // Each row turns to the texts pane as the other pane, except the texts pane itself, which uses
    // the global one. Where a click adds a row, the row count serves as the work; elsewhere it is
    // the text of a field or cell.
    const QList<Seitenfall<F>> faelle = {
        {"Texte", &F::zToolText, &F::zToolGlobal, [](F* f) { f->SeiteTexte->BevelNeu->click(); },
         [](F* f) { return Zahl(f->SeiteTexte->ListBox->Modell()->Zeilenzahl()); },
         QStringLiteral("Sollen die Änderungen der Standardtexte gespeichert werden?")},
        {"Global", &F::zToolGlobal, &F::zToolText, [](F* f) { f->SeiteGlobal->BevelNeu->click(); },
         [](F* f) { return Zahl(f->SeiteGlobal->ListBox->Modell()->Zeilenzahl()); },
         QStringLiteral("Sollen die Änderungen der globalen Texte gespeichert werden?")},
        {"Zeugnis", &F::zToolZeugnis, &F::zToolText,
         [](F* f) { QTest::keyClicks(f->SeiteZeugnis->KNBemerkungen, QStringLiteral("AG Chor")); },
         [](F* f) { return f->SeiteZeugnis->KNBemerkungen->toPlainText(); },
         QStringLiteral("Sollen die Änderungen der Vorgaben für die Zeugnistexte gespeichert werden?")},
        {"Wenn..Dann", &F::zToolWennDann, &F::zToolText,
         [](F* f) {
             f->SeiteWennDann->BevelWennNeu->click();
             f->SeiteWennDann->BevelWennNeu->click();
         },
         [](F* f) { return Zahl(f->SeiteWennDann->ListboxWDBausteine->Modell()->Zeilenzahl()); },
         QStringLiteral("Sollen die Änderungen der bedingten Bausteine gespeichert werden?")},
        {"APO-Versionen", &F::zToolAPO, &F::zToolText,
         [](F* f) {
             // Index 1 is the second version, "APO 2025", and row 0 is a student still on version
             // 1. The entered version is read back from column 2 of that row.
             VorgabenAPOSeite* s = f->SeiteAPO;
             s->popAktuelleAPO->setCurrentIndex(1);
             s->APOListe->ZeileAuswaehlen(0);
             s->BevelButtonAPOEintragen->click();
         },
         [](F* f) { return f->SeiteAPO->Inhalt->Zelle(0, 2); },
         QStringLiteral("Sollen die Änderungen der APO-Vorgaben gespeichert werden?")},
        {"Kennung", &F::zToolKennung, &F::zToolText,
         [](F* f) {
             f->SeiteKennung->CheckKennungAendern->click();
             Zelltippen(f->SeiteKennung->ListboxKennung, 0, 2, QStringLiteral("K7"));
         },
         [](F* f) { return f->SeiteKennung->ListboxKennung->Modell()->Text(0, 2); },
         QStringLiteral("Sollen die Änderungen der Schüler-Kennungen gespeichert werden?")},
        {"Zusatznoten", &F::zToolZusatz, &F::zToolText, [](F* f) { f->SeiteZusatz->BevelZusatzNeu->click(); },
         [](F* f) { return Zahl(f->SeiteZusatz->Inhalt->Zeilenzahl()); },
         QStringLiteral("Sollen die Änderungen der Zusatzdaten gespeichert werden?")},
    };
    // Pruefen builds a new document for each case and ends with the window destroyed, so the next
    // case opens a new one. A case stopped by an ASSERT does not end the loop; the next one may
    // then meet a window left open.
    for (const Seitenfall<F>& fall : faelle)
        Pruefen(fall, "DatenVorgaben",
                QStringLiteral("Sollen die geänderten Vorgaben zu den Schülerdaten vor dem Schließen der Datei "
                               "gesichert werden?"));
}

// Every pane of "Einstellungen" with a save question; the hours pane asks
// one of two questions, with or without a withdrawn course kind.
TEST_F(VorgabenSchliessenTest, EinstellungenBehaltenDieArbeitBeiAbbrechen)
{
    using F = VorgabenProgramm;
    // The two hours cases share a pane but not a question: typing "4" into a cell asks about the
    // hours, a click in row 1 asks about the courses on offer. A radio button at index 1 has to
    // start unselected, or clicking it would change nothing and the assertion on zGeaendert would
    // stop the case.
    const QList<Seitenfall<F>> faelle = {
        {"Allgemein", &F::zToolAllgemein, &F::zToolFach,
         [](F* f) { f->SeiteAllgemein->RadioButtonPunkteQ.at(1)->click(); },
         [](F* f) { return Zahl(f->SeiteAllgemein->RadioButtonPunkteQ.at(1)->isChecked()); },
         QStringLiteral("Sollen die Änderungen der allgemeinen Vorgaben gespeichert werden?")},
        {"Lernabschnitte", &F::zToolLernabschnitte, &F::zToolAllgemein,
         [](F* f) { QTest::keyClicks(f->SeiteLernabschnitte->KlasseFelder[1], QStringLiteral("a")); },
         [](F* f) { return f->SeiteLernabschnitte->KlasseFelder[1]->text(); },
         QStringLiteral("Sollen die Änderungen der Lernabschnitte gespeichert werden?")},
        {"Fächer", &F::zToolFach, &F::zToolAllgemein, [](F* f) { Zellklick(f->SeiteFaecher->FaecherListe, 0, 1); },
         [](F* f) { return Zahl(f->SeiteFaecher->FaecherInhalt->Angekreuzt(0, 2)); },
         QStringLiteral("Sollen die Änderungen des Fachangebots gespeichert werden?")},
        {"Stunden", &F::zToolStunden, &F::zToolAllgemein,
         [](F* f) { Zelltippen(f->SeiteStunden->StundenListe, 0, 5, QStringLiteral("4")); },
         [](F* f) { return f->SeiteStunden->StundenInhalt->Zelle(0, 5); },
         QStringLiteral("Sollen die Änderungen der Stundenzahlen gespeichert werden?")},
        {"Stunden, Leistungskurs zurückgezogen", &F::zToolStunden, &F::zToolAllgemein,
         [](F* f) { Zellklick(f->SeiteStunden->StundenListe, 1, 3); },
         [](F* f) { return f->SeiteStunden->StundenInhalt->Zelle(1, 4); },
         QStringLiteral("Sollen die Änderungen des Kursangebots gespeichert werden?")},
        {"Markierungen", &F::zToolMarkierung, &F::zToolAllgemein,
         [](F* f) {
             // Dokument supplies a marking that is not for a subject, so the course list has a row
             // to click before the bold box is switched.
             Zellklick(f->SeiteMarkierungen->KursMarkListe, 0, 2);
             f->SeiteMarkierungen->Checkfett->click();
         },
         [](F* f) { return Zahl(f->SeiteMarkierungen->Checkfett->isChecked()); },
         QStringLiteral("Sollen die Änderungen der Darstellung gespeichert werden?")},
        {"Stundenplan", &F::zToolPlan, &F::zToolAllgemein, [](F* f) { f->SeitePlan->RadioTage.at(1)->click(); },
         [](F* f) { return Zahl(f->SeitePlan->RadioTage.at(1)->isChecked()); },
         QStringLiteral("Sollen die Änderungen der Stundenplandaten gespeichert werden?")},
        {"Portavo", &F::zToolPortavo, &F::zToolAllgemein, [](F* f) { f->SeitePortavo->CheckBoxmitPortavo->click(); },
         [](F* f) { return Zahl(f->SeitePortavo->CheckBoxmitPortavo->isChecked()); },
         QStringLiteral("Sollen die neuen Anmeldedaten gespeichert werden?")},
    };
    for (const Seitenfall<F>& fall : faelle)
        Pruefen(fall, "BearbeitenVorgaben",
                QStringLiteral("Sollen die geänderten Programmvorgaben vor dem Schließen der Datei gesichert "
                               "werden?"));
}

// Giving up a rule-file change that left a student without a version drops
// it: Return answers "Nein" and keeps the change and the pane.
TEST_F(VorgabenSchliessenTest, VerzichtAufDieAPOAenderungNurMitJa)
{
    Dokument();
    // Version 9 is neither of the two that Dokument defines. It is set before the window opens, so
    // the pane finds the student without a valid version when it fills its list.
    KUVRADaten::alleSchueler->ZeigenbyID(2)->Basis->APOVersion = 9;
    VorgabenDaten* f = Oeffnen<VorgabenDaten>("DatenVorgaben");
    ASSERT_TRUE(f);
    Klick(f, f->zToolAPO);
    VorgabenAPOSeite* s = f->SeiteAPO;
    ASSERT_EQ(s->Inhalt->Zelle(1, 2), "APO-VERSION fehlt!");
    // Only student 1 gets a new version. Student 2 still lacks one, so leaving the pane asks
    // whether to give up the change instead of whether to save it.
    s->popAktuelleAPO->setCurrentIndex(1);
    s->APOListe->ZeileAuswaehlen(0);
    s->BevelButtonAPOEintragen->click();
    ASSERT_EQ(s->Inhalt->Zelle(0, 2), "APO 2025");

    const QString verzichten = QStringLiteral("Wollen Sie auf eine Änderung der APO-Datei verzichten?");
    Meldungsfenster boxen;
    // Return presses the default button. That it is "Nein" shows in the next checks: the pane
    // stays and the entered version is still there.
    boxen.TasteSpaeter(verzichten, Qt::Key_Return);
    Klick(f, f->zToolKennung);
    ASSERT_EQ(boxen.Texte, QStringList {verzichten});
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::APO);
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_EQ(s->Inhalt->Zelle(0, 2), "APO 2025");

    // Giving up lets the switch go ahead to the pane that was asked for.
    boxen.KnopfSpaeter(verzichten, QStringLiteral("Ja"));
    Klick(f, f->zToolKennung);
    EXPECT_EQ(boxen.Texte.size(), 2);
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::Kennung);
    // The new version had reached only the pane's contents, so after giving up the student in the
    // document is still on version 1.
    EXPECT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(1)->Basis->APOVersion, 1);
}

// The import window's request for the version pane leaves a changed pane as a
// click on a pane button does: Escape keeps the pane and its work, "Nein"
// drops the work and shows the versions, "Ja" stores it first.
TEST_F(VorgabenSchliessenTest, APOAuswahlFragtVorDemVerlassen)
{
    Dokument();
    VorgabenDaten* f = Oeffnen<VorgabenDaten>("DatenVorgaben");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::Texte);
    // Reads the names from the document, not from the pane's list, so it shows what was really
    // stored. MaxBausteine is the highest index, hence the <=; without a collection the list stays
    // empty.
    const auto module = [] {
        QStringList namen;
        if (const auto& texte = KUVRADaten::Basistexte)
            for (qint64 i = 0; i <= texte->MaxBausteine(); ++i)
                namen << texte->ZeigeBaustein(i)->Bezeichnung;
        return namen;
    };
    const QStringList vorher = module();
    // Counts the rows before the change: one more has to survive Escape, and exactly this number
    // has to return after "Nein".
    const qint64 zeilen = f->SeiteTexte->ListBox->Modell()->Zeilenzahl();
    const QString frage = QStringLiteral("Sollen die Änderungen der Standardtexte gespeichert werden?");

    Meldungsfenster boxen;
    f->SeiteTexte->BevelNeu->click();
    ASSERT_TRUE(f->zGeaendert);
    boxen.TasteSpaeter(frage, Qt::Key_Escape);
    // No button is clicked here, so the check mark has to be right without any help from the
    // toolbar.
    VorgabenDatenOeffner::APOauswahl();
    ASSERT_EQ(boxen.Texte, QStringList {frage});
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::Texte);
    EXPECT_TRUE(f->zToolText->isChecked());
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    EXPECT_EQ(f->SeiteTexte->ListBox->Modell()->Zeilenzahl(), zeilen + 1);

    boxen.KnopfSpaeter(frage, QStringLiteral("Nein"));
    VorgabenDatenOeffner::APOauswahl();
    EXPECT_EQ(boxen.Texte.size(), 2);
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::APO);
    EXPECT_FALSE(f->zGeaendert);
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    // "Nein" clears the changed mark without storing: the document has the same modules as before.
    EXPECT_EQ(module(), vorher);
    // Going back raises no further question and shows the list filled from the document again,
    // without the dropped row.
    Klick(f, f->zToolText);
    EXPECT_EQ(boxen.Texte.size(), 2) << "the versions pane was left unchanged";
    EXPECT_EQ(f->SeiteTexte->ListBox->Modell()->Zeilenzahl(), zeilen);

    // The same change once more, since the first was dropped; this time "Ja" has to carry it into
    // the document.
    f->SeiteTexte->BevelNeu->click();
    boxen.KnopfSpaeter(frage, QStringLiteral("Ja"));
    VorgabenDatenOeffner::APOauswahl();
    ASSERT_EQ(boxen.Texte, QStringList({frage, frage, frage}));
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::APO);
    EXPECT_FALSE(f->zGeaendert);
    // The new module is appended after the existing ones, under the name that "Neu" gives it.
    EXPECT_EQ(module(), vorher + QStringList {QStringLiteral("Neuer Baustein")});
}
