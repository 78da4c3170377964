/*
 * Drives the window VorgabenDaten as a user would: it is opened through its menu command, worked
 * through toolbar buttons and page controls, and checked both for what it shows and for what
 * reaches the shared state in KUVRADaten. The pages hold edits of their own until a save writes
 * them back, so many checks come in pairs, before and after saving. Answers are queued in
 * rec->Antworten before the step that asks; rec->Anfragen then tells what was asked and
 * Nachrichten() what was sent. One fixture works on data in memory, the other also writes the
 * document to bytes and opens it again. A closed window is gone only once its deferred deletion
 * has been delivered, so tests send those events before they look for it.
 */
#include "Vorgabenfixtur.h"

#include "core/Menge.h"
#include "document/BasisEinstellungen.h"
#include "document/APOAuswahlAnzeige.h"
#include "document/Schuelerliste.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "support/Feldgrenze.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/VorgabenAPOSeite.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenKennungSeite.h"
#include "ui/settings/VorgabenZeugnisSeite.h"
#include "ui/settings/VorgabenZusatzSeite.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace
{
// The rule file of the fixture with a second regulation version.
APOTestdaten::Json ZweiVersionen()
{
    APOTestdaten::Json q = Regelquelle(2);
    // The whole array is replaced, so the rule file has exactly the versions 1 and 2. In the
    // version pop-up index 0 is therefore version 1 and index 1 is version 2, "APO 2025".
    q["Versionen"] = APOTestdaten::Json::array(
        {APOTestdaten::JVersion(1, "APO 2024"), APOTestdaten::JVersion(2, "APO 2025")});
    return q;
}

// Fixture for the tests in memory. Its helpers open the window, click toolbar buttons, read which
// pane button is pressed and select list rows.
class VorgabenDatenTest : public Vorgabendokument
{
protected:
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        // Set after the base set-up, so that the two-version rule file is the one in force when
        // the window reads it.
        KUVRADaten::APODaten = APOTestdaten::Lesen(ZweiVersionen());
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // rule file.
        ASSERT_TRUE(KUVRADaten::APODaten);
        // Oeffnen goes through the command "DatenVorgaben", so the commands have to be bound
        // before a test calls it.
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        // The window goes first, while the document data it displays is still there; the base
        // class is torn down last.
        FensterOhneFrageSchliessen<VorgabenDaten>();
        BasisEinstellungen::Init();
        Vorgabendokument::TearDown();
    }

    // Students "Name1, Anna" ... with internal numbers 1 to n, all of
    // version 1 unless given.
    static void Schueler_(qint64 n, const QMap<qint64, qint64>& versionen = {})
    {
        // Numbers start at 1 while list rows start at 0: the student with number i is found in row
        // i - 1. The tests rely on this when they select rows and then check S(id).
        for (qint64 i = 1; i <= n; ++i) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QStringLiteral("Name%1").arg(i);
            s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Anna");
            // A number missing from the map gets version 1. With {{2, 9}} student 2 gets version
            // 9, which the rule file with versions 1 and 2 does not have.
            s->Basis->APOVersion = versionen.value(i, 1);
            s->internID = i;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }
    static std::shared_ptr<Schueler> S(qint64 id) { return KUVRADaten::alleSchueler->ZeigenbyID(id); }

    static VorgabenDaten* Oeffnen()
    {
        // EXPECT is used because ASSERT cannot return from a function with a result. The window
        // may thus come back null, and a caller has to check it before use.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
        VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
        EXPECT_NE(f, nullptr);
        if (f) {
            f->show();
            // Lets the pending show and layout events run, so that sizes, visibility and mouse
            // clicks are those of a window on screen.
            QCoreApplication::processEvents();
        }
        return f;
    }
    static void Klick(VorgabenDaten* f, QAction* knopf)
    {
        // The click goes to the visible button and does not trigger the action directly, so a
        // disabled button ignores it as it would for a user. A failed ASSERT here leaves only this
        // helper, not the calling test.
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr) << knopf->objectName().toStdString();
        QTest::mouseClick(taste, Qt::LeftButton);
    }
    static QStringList Gedrueckt(VorgabenDaten* f)
    {
        // Collects the texts of the pressed pane buttons in toolbar order. Returning a list shows
        // two pressed buttons as well as none; the save and help buttons are left out because they
        // stand for no pane.
        QStringList n;
        for (QAction* a : {f->zToolText, f->zToolGlobal, f->zToolZeugnis, f->zToolWennDann, f->zToolZusatz,
                           f->zToolAPO, f->zToolKennung}) {
            if (a->isChecked())
                n << a->text();
        }
        return n;
    }
    static void Zeilen(Listenfeld* liste, const QList<qint64>& zeilen)
    {
        // Clearing first makes the selection exactly the given rows, since Select only adds to
        // what is there.
        liste->AuswahlAufheben();
        for (qint64 z : zeilen)
            liste->selectionModel()->select(liste->model()->index(int(z), 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};
} // namespace

TEST_F(VorgabenDatenTest, RahmenWerkzeugleisteUndSeitenwechsel)
{
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    // Opening again gives the same window, not a second one.
    EXPECT_EQ(Oeffnen(), f);
    EXPECT_EQ(f->windowTitle(), "Vorgaben - Daten");
    EXPECT_EQ(f->width(), 765);
    EXPECT_EQ(f->minimumWidth(), 765);
    // Minimum and maximum are equal, so only the height can be changed; the resize at the end of
    // this test depends on that.
    EXPECT_EQ(f->maximumWidth(), 765);
    QStringList texte;
    for (QAction* a : f->ToolbarWerkzeuge->actions()) {
        if (!a->text().isEmpty())
            texte << a->text();
    }
    EXPECT_EQ(texte.join(u','), "Texte,Global,Zeugnis,Wenn..Dann,Zusatznoten,APO-Versionen,Kennung,Speichern,Hilfe");
    EXPECT_EQ(Gedrueckt(f), QStringList {"Texte"});
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());

    // The current pane's button stays pressed and changes nothing.
    Klick(f, f->zToolText);
    EXPECT_EQ(Gedrueckt(f), QStringList {"Texte"});
    // aktpanel is the index of the page and does not follow the order of the buttons: Zeugnis is
    // 2, APO-Versionen 4, Kennung 5 and Zusatznoten 6, although the Zusatznoten button stands
    // before the last two.
    EXPECT_EQ(f->aktpanel, 0);
    // From an unchanged pane nothing is asked.
    Klick(f, f->zToolZeugnis);
    EXPECT_EQ(f->aktpanel, 2);
    EXPECT_EQ(Gedrueckt(f), QStringList {"Zeugnis"});
    EXPECT_TRUE(rec->Anfragen.isEmpty());

    // From a changed pane its question; "Nein" drops the edit and switches.
    QTest::keyClicks(f->SeiteZeugnis->KNBemerkungen, QStringLiteral("Gut"));
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    // Standard and Alternativ name a button's role, not yes or no. In the save question Alternativ
    // is "Nein"; in the rule-file question further below "Nein" is Standard.
    rec->Antworten = {DialogKnopf::Alternativ};
    Klick(f, f->zToolZusatz);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Vorgaben speichern?");
    EXPECT_EQ(rec->Anfragen.first().Nachricht,
              "Sollen die Änderungen der Vorgaben für die Zeugnistexte gespeichert werden?");
    EXPECT_EQ(f->aktpanel, 6);
    EXPECT_EQ(Gedrueckt(f), QStringList {"Zusatznoten"});
    // The dropped edit leaves nothing to save on the new pane, and the settings of the document
    // still have no remark.
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_TRUE(KUVRADaten::EinstellungZeugnis->DefaultBemerkungen.isEmpty());
    // The version pane on request: no question, no pane button pressed.
    f->ZeigeAPOauswahl();
    EXPECT_EQ(f->aktpanel, 4);
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 4);
    EXPECT_TRUE(Gedrueckt(f).isEmpty());

    // Taller, the lists grow; the buttons keep their places.
    const int hoehe = f->SeiteAPO->APOListe->height();
    f->resize(765, f->height() + 100);
    QCoreApplication::processEvents();
    // The whole 100 pixels go to the list, while the button beside it keeps its exact rectangle.
    EXPECT_EQ(f->SeiteAPO->APOListe->height(), hoehe + 100);
    EXPECT_EQ(f->SeiteAPO->BevelButtonNeueAPO->geometry(), QRect(485, 26, 182, 22));
}

// Covers the way in which the reader of a document asks for the version pane: one call that shows
// it and returns only after the window is closed.
TEST_F(VorgabenDatenTest, DokumentleserZeigtDieVersionenModal)
{
    Schueler_(2, {{2, 9}});
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    // The start values are ones the checks below reject, so the test also fails if the timer's
    // function never ran.
    qint64 seite = -1;
    bool modal = false;
    QStringList gedrueckt {"?"};
    QString fehlt;
    // The timer has to be started before the blocking call. Its function runs inside the event
    // loop of that call, and closing the window there is what lets the call return; without the
    // close the test would hang.
    QTimer::singleShot(0, f, [&] {
        seite = f->aktpanel;
        modal = f->isModal();
        gedrueckt = Gedrueckt(f);
        // Row 1 is student 2 with version 9, and column 2 holds the name of the version or the
        // notice that it is missing.
        fehlt = f->SeiteAPO->Inhalt->Zelle(1, 2);
        f->close();
    });
    // The reader's display waits until the window is closed.
    APOAuswahlAnzeige::Ausfuehren();
    // No event loop is running at this point, so the deferred deletion has to be delivered by hand
    // before the window can be reported as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(seite, 4);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(gedrueckt.isEmpty());
    EXPECT_EQ(fehlt, "APO-VERSION fehlt!");
    EXPECT_FALSE(Einzelfenster<VorgabenDaten>::Vorhanden());
}

// Follows an assignment of versions from the pop-up through the page's own list to the students,
// including the messages sent at the save.
TEST_F(VorgabenDatenTest, VersionenEintragenUndSpeichern)
{
    Schueler_(6);
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolAPO);
    VorgabenAPOSeite* s = f->SeiteAPO;
    EXPECT_EQ(s->StaticTextAPOVersion->text(), "Version:   10-1");
    ASSERT_EQ(s->Inhalt->Zeilenzahl(), 6);
    EXPECT_EQ(s->Inhalt->Zelle(0, 0), "Name1, Anna");
    EXPECT_EQ(s->Inhalt->Zelle(0, 2), "APO 2024");
    EXPECT_EQ(s->popAktuelleAPO->count(), 2);
    EXPECT_FALSE(s->BevelButtonAPOEintragen->isEnabled());

    s->popAktuelleAPO->setCurrentIndex(1);
    // Choosing another current version already counts as a change, before it has been entered for
    // any student.
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    // Rows 0, 2 and 4 are the students 1, 3 and 5, the numbers expected in the message after the
    // save.
    Zeilen(s->APOListe, {0, 2, 4});
    EXPECT_TRUE(s->BevelButtonAPOEintragen->isEnabled());
    s->BevelButtonAPOEintragen->click(); // no current blocking: no question
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_EQ(s->Inhalt->Zelle(2, 2), "APO 2025");
    // Entering clears the selection, so a further entry needs rows to be selected again.
    EXPECT_TRUE(s->APOListe->AusgewaehlteZeilen().isEmpty());
    EXPECT_EQ(S(3)->Basis->APOVersion, 1); // nothing reached the students yet

    // Two selected rows copy two lines of name and version.
    Zeilen(s->APOListe, {0, 1});
    EXPECT_TRUE(f->_EditCopySpezial_Action());
    // Name and version are parted by a tab and each row ends with a line break, the last one too.
    // Row 0 already shows the new version because the copy takes the page's list, not the
    // students.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name1, Anna\tAPO 2025\nName2, Anna\tAPO 2024\n");

    // Saved: the course-group question, then only the three changed students.
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolSpeichern);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Blockungen anpassen?");
    // The message about the course groups goes out before the one about the students. The list of
    // numbers has a comma at both ends, so ",1,3,5," stands for three students.
    EXPECT_EQ(Nachrichten(), QStringList({"MKursgruppenAnAPOAnpassen()", "MSchuelerAPOGeaendert(,1,3,5,)"}));
    // Odd numbers were selected and now have version 2; even ones keep 1.
    for (qint64 id = 1; id <= 6; ++id)
        EXPECT_EQ(S(id)->Basis->APOVersion, id % 2 ? 2 : 1) << id;
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_FALSE(s->ProgressBalken->isVisible());
}

// A student whose version is not in the rule file blocks the save of the whole pane, including
// assignments that are valid by themselves.
TEST_F(VorgabenDatenTest, FehlendeVersionSperrtDasSpeichern)
{
    Schueler_(3, {{2, 9}});
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolAPO);
    VorgabenAPOSeite* s = f->SeiteAPO;
    EXPECT_EQ(s->Inhalt->Zelle(1, 2), "APO-VERSION fehlt!");
    s->popAktuelleAPO->setCurrentIndex(1);
    Zeilen(s->APOListe, {0});
    // Student 1 now has version 2 on the page, but student 2 is still at 9, so the list is not
    // complete.
    s->BevelButtonAPOEintragen->click();

    // "Nein", the question's default: nothing changes, and the window stays
    // on the pane.
    rec->Antworten = {DialogKnopf::Standard};
    // Leaving a changed pane tries to save it. The question about the rule file comes instead of
    // the usual save question and decides whether the pane may be left at all.
    Klick(f, f->zToolKennung);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "APO-Datei");
    EXPECT_EQ(f->aktpanel, 4);
    // The click alone would leave a checkable button pressed, so a refused switch has to release
    // it again.
    EXPECT_FALSE(f->zToolKennung->isChecked());
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_EQ(S(1)->Basis->APOVersion, 1);
    EXPECT_TRUE(Nachrichten().isEmpty());

    // Once assigned, the save goes through; the rule-file question first
    // asked, cancelled, changed nobody.
    Zeilen(s->APOListe, {1});
    s->BevelButtonAPOEintragen->click();
    rec->Anfragen.clear();
    // Only the first answer is used, as the check for a single question shows; the second would
    // serve a further question if one were asked.
    rec->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Alternativ};
    Klick(f, f->zToolKennung);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Vorgaben speichern?");
    EXPECT_EQ(f->aktpanel, 5);
    EXPECT_EQ(S(1)->Basis->APOVersion, 1);
    // "Nein" drops both assignments made on the page. Student 2 goes back to the missing version
    // 9, not to the one chosen in the list.
    EXPECT_EQ(S(2)->Basis->APOVersion, 9);
    EXPECT_TRUE(Nachrichten().isEmpty());
}

TEST_F(VorgabenDatenTest, KopieErsetztTabulatorUndZeilenumbruch)
{
    Schueler_(1);
    // A tab or line break inside a name would split the copied row into further cells or lines.
    // Each is copied as one space, so "Mei\ter\nhof" becomes "Mei er hof" and the student stays
    // one line of two columns.
    S(1)->Basis->Name = QStringLiteral("Mei\ter\nhof");
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolAPO);
    Klick(f, f->zToolText);
    // The copy acts on the version list whatever pane is shown.
    EXPECT_TRUE(f->_EditSelectAllSpezial_Action());
    EXPECT_TRUE(f->_EditCopySpezial_Action());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Mei er hof, Anna\tAPO 2024\n");
}

TEST_F(VorgabenDatenTest, KennungenDoppeltOderNicht)
{
    // One case of the table: the identifiers typed, the error expected and the row in which
    // editing is to go on.
    struct Fall
    {
        // One identifier for each student; the length of the list sets how many students are
        // created.
        QStringList kennungen;
        QString fehler; // empty: saved
        // Counted from 0. The cases that save carry -1, and for them the value is not checked.
        qint64 editorZeile;
    };
    // Empty identifiers may repeat. "A1" and "a1" count as equal because case is ignored, but "A1
    // " with a trailing space is different. In the last case rows 2, 5 and 7 share K; the pair
    // reported is students 3 and 6, the first repetition, and the editor goes to row 5.
    const QList<Fall> faelle = {
        {{"", "", ""}, {}, -1},
        {{"A1", "a1"}, "Die Kennungen von Name1, Anna und Name2, Anna sind identisch!", 1},
        {{"A1", "A1 "}, {}, -1},
        {{"x", "y", "K", "z", "w", "k", "v", "K"}, "Die Kennungen von Name3, Anna und Name6, Anna sind identisch!", 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kennungen.join(u'|').toStdString());
        // A new list for each case, because Schueler_ starts again at number 1 and the cases
        // differ in size.
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        Schueler_(fall.kennungen.size());
        VorgabenDaten* f = Oeffnen();
        ASSERT_TRUE(f);
        Klick(f, f->zToolKennung);
        VorgabenKennungSeite* s = f->SeiteKennung;
        EXPECT_TRUE(s->LabelWarnung->isVisible());
        // Column 2 is locked until the check box is ticked, and the warning is visible for just as
        // long.
        EXPECT_FALSE(s->Inhalt->Bearbeitbar(0, 2));
        s->CheckKennungAendern->click();
        EXPECT_TRUE(s->Inhalt->Bearbeitbar(0, 2));
        EXPECT_FALSE(s->LabelWarnung->isVisible());
        for (qint64 z = 0; z < fall.kennungen.size(); ++z) {
            ASSERT_TRUE(s->ListboxKennung->ZelleBearbeiten(z, 2));
            auto* editor = s->ListboxKennung->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, fall.kennungen.at(z));
            // Escape ends the editor, and the next line puts the text into the model. The row then
            // holds exactly the text of the case, with a trailing space if it has one.
            QTest::keyClick(editor, Qt::Key_Escape);
            s->Inhalt->SetzeZelle(z, 2, fall.kennungen.at(z));
        }
        // The cells were written through the model, so the handler for a changed cell is called by
        // hand. It marks the pane as changed even where the texts are the same as before, which is
        // why the case with three empty identifiers also asks and saves.
        s->ListboxKennung_CellTextChanged(0, 2);
        // Questions and messages so far are cleared, so that the counts below come from the close
        // alone.
        rec->Anfragen.clear();
        protokoll.Eintraege.clear();
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (fall.fehler.isEmpty()) {
            EXPECT_FALSE(Einzelfenster<VorgabenDaten>::Vorhanden()) << "closed after the question";
            EXPECT_EQ(rec->Anfragen.size(), 1);
            EXPECT_EQ(Nachrichten(), QStringList({"MNeueKennungen()"}));
            // The identifiers are stored as entered: neither case nor the trailing space is
            // altered, although case is ignored in the comparison.
            for (qint64 z = 0; z < fall.kennungen.size(); ++z)
                EXPECT_EQ(S(z + 1)->SchildKennung, fall.kennungen.at(z));
            continue;
        }
        // Refused: no question, the window stays open, the later row edits.
        ASSERT_EQ(Einzelfenster<VorgabenDaten>::Vorhanden(), f);
        EXPECT_TRUE(rec->Anfragen.isEmpty());
        EXPECT_EQ(s->LabelFehler->text(), fall.fehler);
        EXPECT_EQ(s->ListboxKennung->AusgewaehlteZeile(), fall.editorZeile);
        EXPECT_EQ(s->ListboxKennung->currentIndex().row(), fall.editorZeile);
        EXPECT_TRUE(S(1)->SchildKennung.isEmpty());
        // Unticking the switch restores the stored identifiers.
        s->CheckKennungAendern->click();
        EXPECT_EQ(s->Inhalt->Zelle(1, 2), "");
        EXPECT_FALSE(f->zGeaendert);
        // With the edits taken back this close is not refused, and the next case starts with a new
        // window.
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Grades are stored as digits and shown as words, so this test follows the translation both ways.
TEST_F(VorgabenDatenTest, ZeugnisKopfnotenAlsWorte)
{
    ZeugnisEinstellungen& z = *KUVRADaten::EinstellungZeugnis;
    // "2" is shown as "gut". "7" has no word and leaves its field empty, which does not by itself
    // count as a change.
    z.DefaultLeistung = QStringLiteral("2");
    z.DefaultSorgfalt = QStringLiteral("7");
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolZeugnis);
    VorgabenZeugnisSeite* s = f->SeiteZeugnis;
    EXPECT_EQ(s->KNLeistung->text(), "gut");
    EXPECT_EQ(s->KNSorgfalt->text(), "");
    EXPECT_TRUE(s->KNLeistung->isReadOnly());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    // The pop-up menu's choice, as the field's text.
    s->KNSozialverhalten->setText(QStringLiteral("unbefriedigend"));
    QTest::keyClicks(s->KNterrichtsveranstaltungen, QStringLiteral("AG Chor"));
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    Klick(f, f->zToolSpeichern);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    // The word is translated back into its digit at the save: "unbefriedigend" becomes "4", and
    // "gut", which was not touched, stays "2".
    EXPECT_EQ(z.DefaultSozialverhalten, "4");
    EXPECT_EQ(z.DefaultLeistung, "2");
    // The save writes the fields as they are displayed. The empty field replaces the stored "7"
    // although nobody edited it.
    EXPECT_EQ(z.DefaultSorgfalt, "");
    EXPECT_EQ(z.DefaultUnterricht, "AG Chor");
    EXPECT_EQ(Nachrichten(), QStringList({"MZeugnisVorgabenGeaendert()"}));
}

// The identity of a kind of grade is its ID, not its name. A renamed kind keeps the grades entered
// under it; one removed and added again under the same name loses them.
TEST_F(VorgabenDatenTest, ZusatznotenUmbenennenUndNeuAnlegen)
{
    auto arten = std::make_shared<ZusatzNoten>();
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("ID-Muendlich"), QStringLiteral("Mündlich")));
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("ID-Projekt"), QStringLiteral("Projekt")));
    KUVRADaten::BasisZusatzNoten = arten;
    Schueler_(1);
    auto fach = std::make_shared<FachDaten>(6);
    fach->Fachkuerzel = QStringLiteral("D");
    S(1)->Laufbahn->FachdatenAnfuegen(fach);
    const KursPtr kurs = fach->KursZeigen(1);
    // The course has a grade for both kinds, so the test can see that one is kept and the other
    // dropped.
    kurs->ZusatzNoten->NoteEinfuegen(KursZusatzNote(QStringLiteral("ID-Muendlich"), QStringLiteral("2")));
    kurs->ZusatzNoten->NoteEinfuegen(KursZusatzNote(QStringLiteral("ID-Projekt"), QStringLiteral("1")));

    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolZusatz);
    VorgabenZusatzSeite* s = f->SeiteZusatz;
    ASSERT_EQ(s->Inhalt->Zeilenzahl(), 2);
    // Nothing is selected yet, so there is no kind to which a name could be written.
    EXPECT_FALSE(s->BevelZusatzSichern->isEnabled());
    // "Mündlich" renamed; "Projekt" removed and added again under its name.
    s->ListBoxZusatzdaten->ZeileAuswaehlen(0);
    EXPECT_EQ(s->EditZusatz->text(), "Mündlich");
    s->EditZusatz->clear();
    s->BevelZusatzSichern->click();
    EXPECT_EQ(s->EditZusatz->text(), "Mündlich"); // an empty name is refused
    EXPECT_FALSE(f->zGeaendert);
    s->EditZusatz->setText(QStringLiteral("Sonstige Mitarbeit"));
    s->BevelZusatzSichern->click();
    s->ListBoxZusatzdaten->ZeileAuswaehlen(1);
    s->BevelZusatzLoeschen->click();
    // After the removal no kind is selected, so there is nothing further to delete.
    EXPECT_FALSE(s->BevelZusatzLoeschen->isEnabled());
    s->BevelZusatzNeu->click();
    // The new kind is selected at once with the name "Neu", so the text set next goes to it.
    EXPECT_EQ(s->EditZusatz->text(), "Neu");
    s->EditZusatz->setText(QStringLiteral("Projekt"));
    s->BevelZusatzSichern->click();
    // The document's kinds are untouched until saved.
    EXPECT_EQ(KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->Bezeichnung, "Mündlich");

    rec->Antworten = {DialogKnopf::Standard};
    // Closing a changed pane asks whether to save; the queued Standard answer saves and lets the
    // window go.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Einzelfenster<VorgabenDaten>::Vorhanden());
    const ZusatzNotenPtr neu = KUVRADaten::BasisZusatzNoten;
    // MaxZusatzNoten gives the highest index, not the number of kinds: 1 stands for two kinds, at
    // 0 and 1.
    ASSERT_EQ(neu->MaxZusatzNoten(), 1);
    EXPECT_EQ(neu->ZeigeZusatzNote(0)->ID, "ID-Muendlich");
    EXPECT_EQ(neu->ZeigeZusatzNote(0)->Bezeichnung, "Sonstige Mitarbeit");
    EXPECT_EQ(neu->ZeigeZusatzNote(1)->Bezeichnung, "Projekt");
    // The name is the old one but the ID is new. The course's grade "1" under "ID-Projekt" is
    // therefore gone, and an entry without a grade stands under the new ID.
    EXPECT_NE(neu->ZeigeZusatzNote(1)->ID, "ID-Projekt");
    EXPECT_EQ(neu->ZeigeZusatzNote(1)->ID.size(), 17);
    EXPECT_EQ(kurs->ZusatzNoten->SucheZusatzNote(QStringLiteral("ID-Muendlich"))->Note, "2");
    EXPECT_EQ(kurs->ZusatzNoten->SucheZusatzNote(QStringLiteral("ID-Projekt")), nullptr);
    const auto neuNote = kurs->ZusatzNoten->SucheZusatzNote(neu->ZeigeZusatzNote(1)->ID);
    ASSERT_NE(neuNote, nullptr);
    EXPECT_TRUE(neuNote->Note.isEmpty());
    EXPECT_EQ(Nachrichten(), QStringList({"MZusatzdatenGeaendert()"}));
}

#include "document/DokumentTestbasis.h"

namespace
{
// Fixture for tests that write the document to bytes and read it back, which shows whether the
// settings survive in the stored form and not only in memory.
class VorgabenDatenDokumentTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        APOTestdaten::Json q = APOTestdaten::Quelle(126, 4);
        q["Versionen"] = APOTestdaten::Json::array(
            {APOTestdaten::JVersion(1, "APO 2024"), APOTestdaten::JVersion(2, "APO 2025")});
        // The same rule file is written to the folder and loaded into memory, so both know the
        // versions 1 and 2.
        Schreibe(Pfad(QStringLiteral("APO/zwei.apo")), APOTestdaten::Bytes(q));
        KUVRADaten::APODaten = APOTestdaten::Lesen(q);
        // The same release number as given to Quelle above; the two have to agree.
        BasisEinstellungen::AktuelleAPODateiRelease = 4;
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        FensterOhneFrageSchliessen<VorgabenDaten>();
        DokumentTest::TearDown();
    }
};
} // namespace

TEST_F(VorgabenDatenDokumentTest, GesichertesDokumentBehaeltDieVorgaben)
{
    for (qint64 i = 1; i <= 2; ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("Name%1").arg(i);
        s->Basis->Rufname = QStringLiteral("Ute");
        s->Basis->APOVersion = 1;
        s->internID = i;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    // The first round trip turns the students into a document that has been read. It comes before
    // the window is opened, so the window works on the students of that document.
    ASSERT_TRUE(Oeffne(Bytes()));
    ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
    VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
    ASSERT_TRUE(f);
    f->show();
    // Five answers for four changed panes, because saving the versions can ask about the course
    // groups in addition to the save question.
    rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Standard, DialogKnopf::Standard, DialogKnopf::Standard,
                      DialogKnopf::Standard};

    // Switching the pane is also what saves here: leaving a changed page asks, and the queued
    // answer writes it.
    const auto zeigen = [f](QAction* knopf) {
        QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(knopf), Qt::LeftButton);
    };
    zeigen(f->zToolAPO);
    f->SeiteAPO->popAktuelleAPO->setCurrentIndex(1);
    f->SeiteAPO->APOListe->ZeileAuswaehlen(1);
    f->SeiteAPO->BevelButtonAPOEintragen->click();
    zeigen(f->zToolKennung);
    f->SeiteKennung->CheckKennungAendern->click();
    f->SeiteKennung->Inhalt->SetzeZelle(0, 2, QStringLiteral("K-17"));
    f->SeiteKennung->ListboxKennung_CellTextChanged(0, 2);
    zeigen(f->zToolZeugnis);
    f->SeiteZeugnis->KNLeistung->setText(QStringLiteral("befriedigend"));
    f->SeiteZeugnis->KNBemerkungen->setPlainText(QStringLiteral("Versetzt."));
    zeigen(f->zToolZusatz);
    f->SeiteZusatz->BevelZusatzNeu->click();
    // The ID is read while the pane is still shown, to be compared with the one that comes back
    // from the document.
    const QString id = f->SeiteZusatz->zAktZusatz->ID;
    zeigen(f->zToolText);
    // The last switch saved the Zusatznoten pane, so no edit is left that the bytes could miss.
    EXPECT_FALSE(f->zGeaendert);

    // The second round trip replaces the data in memory, so the values checked from here on come
    // from the written bytes.
    ASSERT_TRUE(Oeffne(Bytes()));
    EXPECT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(1)->Basis->APOVersion, 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(2)->Basis->APOVersion, 2);
    EXPECT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(1)->SchildKennung, "K-17");
    EXPECT_EQ(KUVRADaten::EinstellungZeugnis->DefaultLeistung, "3");
    EXPECT_EQ(KUVRADaten::EinstellungZeugnis->DefaultBemerkungen, "Versetzt.");
    // The highest index is 0, so exactly one kind came back.
    ASSERT_EQ(KUVRADaten::BasisZusatzNoten->MaxZusatzNoten(), 0);
    EXPECT_EQ(KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->ID, id);
    EXPECT_EQ(KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(0)->Bezeichnung, "Neu");
}

// The document keeps an identifier in 255 bytes: its cell refuses more as it
// is typed or pasted, so that two identifiers never become equal by being
// cut at the save; one of 255 bytes comes back whole.
TEST_F(VorgabenDatenDokumentTest, DieKennungszelleNimmtHoechstens255Bytes)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = QStringLiteral("Name1");
    s->internID = 1;
    KUVRADaten::alleSchueler->Ersetzen(0, s);
    ASSERT_TRUE(Oeffne(Bytes()));
    ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
    VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
    ASSERT_TRUE(f);
    f->show();
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolKennung), Qt::LeftButton);
    VorgabenKennungSeite* seite = f->SeiteKennung;
    seite->CheckKennungAendern->click();
    ASSERT_TRUE(seite->ListboxKennung->ZelleBearbeiten(0, 2));
    // The editor is a child of the list's viewport and exists only while a cell is being edited,
    // so it is looked up after ZelleBearbeiten.
    auto* editor = seite->ListboxKennung->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The check leaves the editor filled to the limit; that text is what Return takes over and
    // what the comparisons below expect.
    EXPECT_TRUE(NimmtHoechstens(*editor, 255));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(seite->Inhalt->Zelle(0, 2), Gefuellt(255));
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolSpeichern), Qt::LeftButton);
    EXPECT_FALSE(f->zGeaendert);
    // Compared once in memory after the save and once more after reading the document again, so a
    // cut at either step would be noticed.
    EXPECT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(1)->SchildKennung, Gefuellt(255));

    ASSERT_TRUE(Oeffne(Bytes()));
    EXPECT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(1)->SchildKennung, Gefuellt(255));
}

TEST_F(VorgabenDatenTest, KennungseditorWandertMitDenTasten)
{
    Schueler_(3);
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolKennung);
    VorgabenKennungSeite* s = f->SeiteKennung;
    s->CheckKennungAendern->click();
    // Tab after the last row to the first, up before the first to the last,
    // Return on the same row; the typed identifier stays in its row.
    const struct {
        // von is the row being edited and nach the row in which the editor opens next. With three
        // rows, Tab in row 2 wraps to 0 and Up in row 0 wraps to 2.
        Qt::Key taste;
        qint64 von, nach;
    } faelle[] = {{Qt::Key_Tab, 2, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Up, 0, 2}, {Qt::Key_Return, 1, 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.von);
        s->AktiviereEditZelle(fall.von);
        // The editor of the previous case may still be waiting for its deletion. Without this step
        // findChild could return that one instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* editor = s->ListboxKennung->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Row 0 is edited twice, by Down and later by Up; selecting the text first makes the
        // typing replace "K0" instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("K%1").arg(fall.von));
        QTest::keyClick(editor, fall.taste);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s->Inhalt->Zelle(fall.von, 2), QStringLiteral("K%1").arg(fall.von));
        EXPECT_EQ(s->ListboxKennung->currentIndex().row(), fall.nach);
        // Moving on also opens an editor in the target row, so typing can go on without a click.
        EXPECT_NE(s->ListboxKennung->viewport()->findChild<QLineEdit*>(), nullptr);
    }
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
}

TEST_F(VorgabenDatenTest, NeueRegeldateiWirdMitDemSpeichernDieDesDokuments)
{
    // Student 3 has version 2, which exists in the present rule file but not in the new one with
    // versions 1 and 5.
    Schueler_(3, {{3, 2}});
    QTemporaryDir ordner;
    // The two numbers are the file's APOKennung and its release; after the save both are expected
    // in BasisEinstellungen.
    APOTestdaten::Json q = APOTestdaten::Quelle(127, 2);
    q["Versionen"] = APOTestdaten::Json::array(
        {APOTestdaten::JVersion(1, "APO 2026"), APOTestdaten::JVersion(5, "APO 2027")});
    const QString pfad = ordner.filePath(QStringLiteral("neu.apo"));
    APOTestdaten::Schreiben(pfad, APOTestdaten::Bytes(q));
    // Holding the old file keeps it alive, so the new one cannot get its address and comparing the
    // pointers is reliable.
    const std::shared_ptr<APODatei> alt = KUVRADaten::APODaten;

    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolAPO);
    VorgabenAPOSeite* s = f->SeiteAPO;
    // The file dialog takes its answer from here, so the path has to be set before the click.
    rec->DateiAntworten = {pfad};
    s->BevelButtonNeueAPO->click();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Neue APO-Datei wählen!");
    EXPECT_TRUE(f->zAPOGeaendert);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().startsWith("Den Schülern wurde automatisch"));
    // Version 1 exists in both files, so the student keeps the number and only the name shown
    // changes, from "APO 2024" to "APO 2026".
    EXPECT_EQ(s->Inhalt->Zelle(0, 2), "APO 2026");
    EXPECT_EQ(s->Inhalt->Zelle(2, 2), "APO-VERSION fehlt!");
    EXPECT_EQ(KUVRADaten::APODaten, alt); // not before the save

    // Version 5 for the third student; the new file needs no question.
    s->popAktuelleAPO->setCurrentIndex(1);
    // Index 1 of the pop-up is now version 5: the index is the place in the file, not the version
    // number. Row 2 is the third student.
    Zeilen(s->APOListe, {2});
    rec->Anfragen.clear();
    s->BevelButtonAPOEintragen->click();
    Klick(f, f->zToolSpeichern);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_NE(KUVRADaten::APODaten, alt);
    EXPECT_EQ(KUVRADaten::APODaten->APOKennung, 127);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPOKennung, 127);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiRelease, 2);
    EXPECT_EQ(S(1)->Basis->APOVersion, 1);
    EXPECT_EQ(S(3)->Basis->APOVersion, 5);
    // Replacing the file sends this single message; the messages for course groups and for changed
    // students, as in the save without a new file, do not appear.
    EXPECT_EQ(Nachrichten(), QStringList({"MAPODateiGeaendert()"}));
    EXPECT_FALSE(f->zAPOGeaendert);
}

TEST_F(VorgabenDatenTest, DokumentschliessenFragtSichern)
{
    Schueler_(2);
    // The students already share an identifier. That does no harm while the pane is unchanged, but
    // it makes a save fail.
    S(1)->SchildKennung = S(2)->SchildKennung = QStringLiteral("gleich");
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->MFensterGesichert()); // unchanged: nothing asked
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    Klick(f, f->zToolKennung);
    f->SeiteKennung->CheckKennungAendern->click();
    // Marks the pane as changed without altering a text, so the next request to close has
    // something to save.
    f->SeiteKennung->ListboxKennung_CellTextChanged(0, 2);
    // "Ja" saves without a second question; the refusal keeps the document open.
    rec->Antworten = {DialogKnopf::Standard};
    // False means that the document must stay open: the answer was to save, but the equal
    // identifiers were refused.
    EXPECT_FALSE(f->MFensterGesichert());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Sichern");
    EXPECT_TRUE(f->zGeaendert);
    // "Nein" lets the document close; the edits and their mark stay until it
    // has closed.
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(f->MFensterGesichert());
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_TRUE(f->VerwerfenZugesagt());
    EXPECT_TRUE(Nachrichten().isEmpty());
}
