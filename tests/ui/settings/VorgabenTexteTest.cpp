/*
 * Checks how text modules are edited in the defaults window and what a save does to the document.
 * Edits gather in the pane's list and in the entry field laid over a text cell; saving puts them
 * into the collections of KUVRADaten and carries deletions, additions and order over to the
 * students' own texts. Most tests therefore compare what the pane shows with what the document
 * holds, before and after a save. The later tests cover a round trip through the document's bytes,
 * screenshots made by hand and the effect on an open form. Data has to be in place before the
 * window opens, since the pane fills its lists from it.
 */
#include "Vorgabenfixtur.h"
#include "support/Tastatur.h"
#include "support/OffeneFenster.h"
#include "support/Rechtschreibwellen.h"

#include "document/Schuelerliste.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularSeite.h"
#include "forms/Textrechteck.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannDaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "ui/controls/ListenTextfeld.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/core/ZiehbaresListenModell.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenTextSeite.h"
#include "ui/settings/VorgabenWennDannSeite.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTimer>
#include <QGuiApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>

namespace
{
// Gives the tests a small document and readers that turn the pane and the document into comparable
// string lists. The recorder rec comes from the base: it answers questions from Antworten and
// keeps what was asked or reported.
class VorgabenTexteTest : public Vorgabendokument
{
protected:
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        Vorgabenbefehle::Binden();
    }
    // The window goes before the base takes the document away, and without a question, as a test
    // may end with unsaved changes.
    void TearDown() override
    {
        FensterOhneFrageSchliessen<VorgabenDaten>();
        Vorgabendokument::TearDown();
    }

    // Modules "A", "B", "C" with identifiers 1 to 3, and students 1 and 2
    // with texts "A1", "B1", "C1" (resp. "A2" ...) for them.
    static void Texte()
    {
        auto texte = std::make_shared<Textdaten>();
        // The name is counted up from the letter A: i = 1 gives "A" and i = 3 gives "C".
        for (qint64 i = 1; i <= 3; ++i)
            texte->Anfuegen(std::make_shared<TextBaustein>(i, QString(QChar(char16_t(u'A' + i - 1))), QStringLiteral("Vorgabe")));
        KUVRADaten::Basistexte = texte;
        for (qint64 n = 1; n <= 2; ++n) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QStringLiteral("Name%1").arg(n);
            s->internID = n;
            auto bloecke = std::make_shared<SchuelerTextdaten>();
            // A new SchuelerTextdaten may already hold blocks. They are removed so that each
            // student has exactly the three added below; the loop ends when the highest index
            // drops below zero.
            while (bloecke->MaxBausteine() >= 0)
                bloecke->Loeschen(0);
            // The text joins the module's letter and the student's number: i = 2 for student 1
            // gives "B1". Its owner and its module stay recognisable after any reordering.
            for (qint64 i = 1; i <= 3; ++i)
                bloecke->Anfuegen(std::make_shared<SchuelerTextBaustein>(
                    i, true, QString(QChar(char16_t(u'A' + i - 1))) + QString::number(n)));
            s->TextBausteine = bloecke;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }
    // Lists a student's blocks in stored order as "identifier:text", such as "2:B1". A block
    // without text gives "4:", which sets an empty block apart from a missing one.
    static QStringList Studententexte(qint64 id)
    {
        QStringList t;
        const auto bloecke = KUVRADaten::alleSchueler->ZeigenbyID(id)->TextBausteine;
        for (qint64 i = 0; i <= bloecke->MaxBausteine(); ++i)
            t << QStringLiteral("%1:%2").arg(bloecke->ZeigeBaustein(i)->ID).arg(bloecke->ZeigeBaustein(i)->derText);
        return t;
    }
    // The same form for modules, as "identifier:name". It reads whichever collection it is given,
    // so the caller decides between the stored state and an earlier one.
    static QStringList Module(const TextdatenPtr& texte)
    {
        QStringList t;
        for (qint64 i = 0; i <= texte->MaxBausteine(); ++i)
            t << QStringLiteral("%1:%2").arg(texte->ZeigeBaustein(i)->ID).arg(texte->ZeigeBaustein(i)->Bezeichnung);
        return t;
    }
    // Reads the identifiers from the pane's rows, so unsaved additions, deletions and moves show
    // up here while Module still gives the stored state.
    static QStringList Ids(VorgabenTextSeite* s)
    {
        QStringList t;
        for (qint64 z = 0; z < s->ListBox->Modell()->Zeilenzahl(); ++z)
            t << s->Zelle(z, 0);
        return t;
    }

    // EXPECT instead of ASSERT, since the function returns a value; callers test the pointer
    // themselves.
    static VorgabenDaten* Oeffnen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
        VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
        EXPECT_NE(f, nullptr);
        if (f) {
            f->show();
            QCoreApplication::processEvents();
        }
        return f;
    }
    static void Klick(VorgabenDaten* f, QAction* knopf)
    {
        QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(knopf), Qt::LeftButton);
    }
    // ZellRechteck is given in coordinates of the viewport, so the click has to go there and not
    // to the list, whose origin can differ.
    static void ZelleKlicken(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(zeile, spalte).center());
    }
    // A row dragged within its list, as the drop hands it to the model.
    static void Ziehen(Listenfeld* liste, qint64 von, qint64 vorZeile)
    {
        // The cast holds only for lists whose model is a ZiehbaresListenModell. mimeData hands
        // over ownership of its result, which is why a unique_ptr takes it.
        auto* modell = static_cast<ZiehbaresListenModell*>(liste->Modell());
        std::unique_ptr<QMimeData> daten(modell->mimeData({modell->index(int(von), 0)}));
        // The row is dropped before vorZeile; a value equal to the row count puts it at the end,
        // so 3 does so in a list of three.
        modell->dropMimeData(daten.get(), Qt::CopyAction, int(vorZeile), 0, {});
    }
};
} // namespace

TEST_F(VorgabenTexteTest, NeuVergibtNieEineNummerZweimal)
{
    Texte();
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    VorgabenTextSeite* s = f->SeiteTexte;
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::Texte);
    EXPECT_EQ(Ids(s), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(f->zGeaendert);

    // Two additions without a save in between: the second number has to take account of the first,
    // which the document does not know yet.
    s->BevelNeu->click();
    s->BevelNeu->click();
    EXPECT_EQ(Ids(s), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(s->Zelle(4, 1), "Neuer Baustein");
    // "Neu" opens the entry on the new row's text at once.
    EXPECT_TRUE(f->EingabeFeld->isVisible());
    // Rows count from zero, so 4 is the fifth row, the one added last.
    EXPECT_EQ(f->EingabeFeld->aktRow, 4);
    EXPECT_EQ(f->EingabeFeld->aktpanel, 1);
    EXPECT_TRUE(f->zGeaendert);

    // The rows with the largest identifiers deleted: "Neu" goes on above them.
    EXPECT_EQ(s->ListBox->AusgewaehlteZeile(), 4);
    s->BevelLoeschen->click(); // the entry ended; row 4 still selected
    EXPECT_EQ(Ids(s), QStringList({"1", "2", "3", "4"}));
    // The selection is set before each deletion. After these two, only the modules 1 and 2 are
    // left.
    s->ListBox->ZeileAuswaehlen(3);
    s->BevelLoeschen->click();
    s->ListBox->ZeileAuswaehlen(2);
    s->BevelLoeschen->click();
    s->BevelNeu->click();
    // Identifier 3 belonged to a stored module and is not given out again, although nothing in the
    // list uses it any more. The numbers 4 and 5 had never been saved, so the new module gets 4.
    EXPECT_EQ(Ids(s), QStringList({"1", "2", "4"}));
    // Saved, the collection keeps handing out numbers above every one it had.
    Klick(f, f->zToolSpeichern);
    EXPECT_EQ(Module(KUVRADaten::Basistexte), QStringList({"1:A", "2:B", "4:Neuer Baustein"}));
    // The next free number is one above the 4 just stored.
    EXPECT_EQ(KUVRADaten::Basistexte->neueID, 5);
    // The students' texts follow: the deleted module's text is gone, the new
    // one starts empty.
    EXPECT_EQ(Studententexte(1), QStringList({"1:A1", "2:B1", "4:"}));
    EXPECT_FALSE(f->zGeaendert);
}

TEST_F(VorgabenTexteTest, GezogeneZeileOrdnetBausteineUndSchuelertexte)
{
    Texte();
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    VorgabenTextSeite* s = f->SeiteTexte;
    Ziehen(s->ListBox, 0, 3); // "A" to the end
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_EQ(Ids(s), QStringList({"2", "3", "1"}));
    // Writing to column 0 of the model changes the name that Zelle reads at column 1; the
    // identifier at column 0 of Zelle is not touched.
    s->ListBox->Modell()->setData(s->ListBox->Modell()->index(0, 0), QStringLiteral("B neu"));
    EXPECT_EQ(s->Zelle(0, 1), "B neu");
    // Nothing reaches the document before the save.
    EXPECT_EQ(Module(KUVRADaten::Basistexte), QStringList({"1:A", "2:B", "3:C"}));
    EXPECT_EQ(Studententexte(2), QStringList({"1:A2", "2:B2", "3:C2"}));

    // The answer has to be in place before the click, because the question comes up while the
    // click is being handled.
    rec->Antworten = {DialogKnopf::Standard};
    Klick(f, f->zToolGlobal); // leaving asks, "Ja" saves
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Vorgaben speichern?");
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Sollen die Änderungen der Standardtexte gespeichert werden?");
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::Global);
    EXPECT_EQ(Module(KUVRADaten::Basistexte), QStringList({"2:B neu", "3:C", "1:A"}));
    // The texts moved along with their modules: "2:B1" now stands first and still belongs to
    // identifier 2. Matching by position would have joined them to the wrong modules.
    EXPECT_EQ(Studententexte(1), QStringList({"2:B1", "3:C1", "1:A1"}));
    EXPECT_EQ(Studententexte(2), QStringList({"2:B2", "3:C2", "1:A2"}));
    // The message is what tells other windows that they have to read the texts again.
    EXPECT_TRUE(Nachrichten().contains(QStringLiteral("MBasisTexteGeaendert()")));
}

TEST_F(VorgabenTexteTest, LeererBezeichnerVerhindertDasSpeichern)
{
    // Both panes: the empty name blocks, a name of blanks does not.
    for (const bool global : {false, true}) {
        SCOPED_TRACE(global);
        Texte();
        // A copy gives the global pane the same three modules, so one set of expected values
        // serves both passes.
        KUVRADaten::Globaltexte = KUVRADaten::Basistexte->Clone();
        VorgabenDaten* f = Oeffnen();
        ASSERT_TRUE(f);
        if (global)
            Klick(f, f->zToolGlobal);
        VorgabenTextSeite* s = global ? f->SeiteGlobal : f->SeiteTexte;
        // Keeps the collection itself for comparison. A save replaces the whole object, so an
        // unchanged pointer proves that nothing was stored and a different one that the save went
        // through.
        const TextdatenPtr vorher = global ? KUVRADaten::Globaltexte : KUVRADaten::Basistexte;
        ASSERT_TRUE(s->ListBox->ZelleBearbeiten(1, 1));
        auto* editor = s->ListBox->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->Zelle(1, 1), "");
        EXPECT_TRUE(f->zGeaendert);
        // Drops reports from earlier steps and from the first pass, so that only the message of
        // this save is compared.
        rec->Meldungen.clear();
        Klick(f, f->zToolSpeichern);
        EXPECT_EQ(rec->Meldungen, QStringList({"Die Bezeichner dürfen nicht leer sein."}));
        EXPECT_EQ((global ? KUVRADaten::Globaltexte : KUVRADaten::Basistexte), vorher);
        // The refused save leaves the work marked as changed, so it can be corrected and saved
        // again.
        EXPECT_TRUE(f->zGeaendert);
        // Two blanks count as a name: the save goes through and keeps them as typed.
        s->SetzeZelle(1, 1, QStringLiteral("  "));
        Klick(f, f->zToolSpeichern);
        EXPECT_NE((global ? KUVRADaten::Globaltexte : KUVRADaten::Basistexte), vorher);
        EXPECT_EQ(Module(global ? KUVRADaten::Globaltexte : KUVRADaten::Basistexte),
                  QStringList({"1:A", "2:  ", "3:C"}));
        EXPECT_FALSE(f->zGeaendert);
        // The second pass needs a new window that reads the fresh document. Processing the
        // deferred deletion makes sure that Oeffnen does not find the old one.
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VorgabenTexteTest, LoeschenOhneAuswahl)
{
    // "Texte" marks the pane changed all the same, "Global" does not.
    Texte();
    KUVRADaten::Globaltexte = KUVRADaten::Basistexte->Clone();
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    // No row is selected at this point, so nothing can be deleted; all three identifiers stay.
    f->SeiteTexte->BevelLoeschen->click();
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    EXPECT_EQ(Ids(f->SeiteTexte).size(), 3);
    // The needless changed mark is enough to raise the save question when the pane is left, so an
    // answer has to be ready.
    rec->Antworten = {DialogKnopf::Alternativ}; // "Nein": dropped
    Klick(f, f->zToolGlobal);
    EXPECT_FALSE(f->zGeaendert);
    f->SeiteGlobal->BevelLoeschen->click();
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_EQ(Ids(f->SeiteGlobal).size(), 3);
}

TEST_F(VorgabenTexteTest, EingabefeldUeberDerTextzelle)
{
    Texte();
    // Gives the second cell a text of its own, so that the field's content shows which row it was
    // opened on. Set before the window opens, it reaches the list without any message.
    KUVRADaten::Basistexte->ZeigeBaustein(1)->TextValue = QStringLiteral("Zweiter");
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    VorgabenTextSeite* s = f->SeiteTexte;
    ListenTextfeld* feld = f->EingabeFeld;

    // Opening and ending without typing changes nothing.
    ZelleKlicken(s->ListBox, 0, 2);
    ASSERT_TRUE(feld->isVisible());
    EXPECT_TRUE(f->EingabefeldRahmen->isVisible());
    EXPECT_EQ(feld->height(), 60);
    // The whole text is selected when the field opens, so the first character typed replaces it.
    EXPECT_EQ(feld->textCursor().selectedText(), "Vorgabe");
    // The field and the viewport have different origins, so both points are converted to the
    // window before they are compared.
    EXPECT_EQ(feld->mapTo(f, QPoint()), s->ListBox->viewport()->mapTo(f, s->ListBox->ZellRechteck(0, 2).topLeft()));
    ZelleKlicken(s->ListBox, 0, 1); // a name cell ends it and opens none
    EXPECT_FALSE(feld->isVisible());
    EXPECT_FALSE(f->zGeaendert);

    // Typed lines go back into their cell when another text cell is pressed.
    ZelleKlicken(s->ListBox, 0, 2);
    // Replaces the selected "Vorgabe" instead of adding to it.
    QTest::keyClicks(feld, QStringLiteral("Erste"));
    // In this field Return starts a new line and does not end the entry, as the stored
    // "Erste\nZeile" shows.
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClicks(feld, QStringLiteral("Zeile"));
    EXPECT_TRUE(f->zGeaendert);
    ZelleKlicken(s->ListBox, 1, 2);
    EXPECT_EQ(s->Zelle(0, 2), "Erste\nZeile");
    // The same click that stored the first entry also moved the field to row 1 and loaded the text
    // of that cell.
    EXPECT_EQ(feld->aktRow, 1);
    EXPECT_EQ(feld->textCursor().selectedText(), "Zweiter");
    // Tab ends the entry and gives the list the focus.
    QTest::keyClicks(feld, QStringLiteral("Neu"));
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(s->Zelle(1, 2), "Neu");
    EXPECT_TRUE(s->ListBox->hasFocus());

    // The stored text's limit refuses further typing, and of a paste over
    // the last two characters the beginning that fits stays, as in every
    // text area with a limit; the entry is stored by "Speichern" while it is
    // open.
    ZelleKlicken(s->ListBox, 2, 2);
    // One byte below the limit: an x takes a single byte, so there is room for exactly one more.
    const QString voll(TextBaustein::MaxBytesText() - 1, u'x');
    feld->setPlainText(voll);
    QTest::keyClick(feld, Qt::Key_End, Qt::ControlModifier);
    // The y takes the last free byte. The ä needs two and is refused.
    Tippen(feld, QStringLiteral("yä"));
    EXPECT_EQ(feld->toPlainText(), voll + u'y');
    // Two steps to the left select the y and the last x, so the paste has two bytes to fill.
    QTest::keyClick(feld, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(feld, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::clipboard()->setText(QStringLiteral("Grüße"));
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    // G and r take the two freed bytes, and the ü no longer fits. The result is voll without its
    // last x, followed by "Gr", which is exactly the limit again.
    const QString eingefuegt = voll.left(voll.size() - 1) + QStringLiteral("Gr");
    EXPECT_EQ(feld->toPlainText(), eingefuegt);
    EXPECT_EQ(feld->toolTip(), QStringLiteral("Das Feld nimmt höchstens 32767 Bytes auf (Umlaute und ß zählen zwei)."));
    // The entry is still open, so the save has to fetch the field's text first; otherwise the
    // cell's old text would be stored.
    Klick(f, f->zToolSpeichern);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(2)->TextValue, eingefuegt);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue, "Erste\nZeile");
}

TEST_F(VorgabenTexteTest, EinVorschlagDerRechtschreibungBleibtImEingabefeld)
{
    // Without a German dictionary there are no waves and no suggestions to check, so the test is
    // skipped instead of failing.
    if (!WoerterbuchInstalliert())
        GTEST_SKIP() << "kein deutsches Wörterbuch installiert (hunspell-de-de)";
    const DeutscheRechtschreibung pruefung;
    Texte();
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    VorgabenTextSeite* s = f->SeiteTexte;
    ListenTextfeld* feld = f->EingabeFeld;
    ZelleKlicken(s->ListBox, 0, 2);
    ASSERT_TRUE(feld->isVisible());
    ASSERT_TRUE(feld->hasFocus());
    QTest::keyClicks(feld, QStringLiteral("Ein Refearat"));
    // Only the misspelt word is marked; "Ein" before it is not.
    EXPECT_EQ(Rechtschreibwellen(feld->document()->firstBlock()), QStringList {QStringLiteral("Refearat")});

    // The context menu on the misspelt word, its first suggestion clicked
    // while the menu is open.
    QTextCursor cursor(feld->document());
    // The word starts at position 4, after "Ein" and a blank, so position 6 lies inside it.
    cursor.setPosition(6);
    const QPoint stelle = feld->cursorRect(cursor).center();
    // Set inside the callback and checked after the menu has closed. An ASSERT in the callback
    // leaves only the callback, so a menu that never opened shows up through this value as well.
    bool offenImMenue = false;
    QString vorschlag;
    // The menu holds up sendEvent until it closes, so the click on it has to be queued beforehand
    // and runs while the menu is open. The captured locals outlive it, as the test waits below.
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        // Opening the menu takes the focus from the field, which must not end the entry, or the
        // suggestion would have nothing left to change.
        offenImMenue = feld->isVisible() && feld->aktpanel == 1;
        ASSERT_FALSE(menue->actions().isEmpty());
        QAction* erste = menue->actions().constFirst();
        vorschlag = erste->text();
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(erste).center());
        // If the click did not close the menu, sendEvent would not return and the test would hang.
        if (menue->isVisible())
            menue->close();
    });
    // The event needs the same point twice, in the viewport and on the screen; the field finds the
    // word by the first.
    QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, feld->viewport()->mapToGlobal(stelle));
    QApplication::sendEvent(feld->viewport(), &klick);
    QTest::qWait(50);
    EXPECT_TRUE(offenImMenue);
    EXPECT_EQ(vorschlag, "Referat");
    ASSERT_TRUE(feld->isVisible());
    // Only the word was replaced, and the field is still open with the rest of the text in place.
    EXPECT_EQ(feld->toPlainText(), "Ein Referat");

    // Tab ends the entry: the cell and, saved, the module hold the word.
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(s->Zelle(0, 2), "Ein Referat");
    Klick(f, f->zToolSpeichern);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue, "Ein Referat");
}

TEST_F(VorgabenTexteTest, NamenszelleNimmtHoechstens255Bytes)
{
    Texte();
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    VorgabenTextSeite* s = f->SeiteTexte;
    ASSERT_TRUE(s->ListBox->ZelleBearbeiten(0, 1));
    auto* editor = s->ListBox->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    Tippen(editor, QString(150, u'ä')); // 300 bytes
    // Each ä counts two bytes: 127 of them make 254, and one more would make 256, above the limit
    // of 255. The odd last byte stays unused.
    EXPECT_EQ(editor->text(), QString(127, u'ä'));
    EXPECT_EQ(editor->toolTip(), QStringLiteral("Das Feld nimmt höchstens 255 Bytes auf (Umlaute und ß zählen zwei)."))
        << "the cell says why, as the student window's fields do";
}

TEST_F(VorgabenTexteTest, FremdeNachrichtFuelltDieListeNeu)
{
    Texte();
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    // Adds a fourth row that exists only in the pane.
    f->SeiteTexte->BevelNeu->click();
    KUVRADaten::Basistexte->ZeigeBaustein(0)->Bezeichnung = QStringLiteral("Von anderswo");
    // The change above is made in the document directly, and the message makes the pane read it.
    // The list is filled anew, so the unsaved fourth row is gone and the foreign name shows.
    Nachrichtenzentrum::MessageBasisTexteGeaendert();
    EXPECT_EQ(Ids(f->SeiteTexte), QStringList({"1", "2", "3"}));
    EXPECT_EQ(f->SeiteTexte->Zelle(0, 1), "Von anderswo");
}

#include "document/DokumentTestbasis.h"

namespace
{
// Works on a document opened from bytes instead of the small one built by hand, which lets the
// test write it out and read it back.
class VorgabenTexteDokumentTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        Vorgabenbefehle::Binden();
    }
    // As above, the window is closed without a question before the base removes the document.
    void TearDown() override
    {
        FensterOhneFrageSchliessen<VorgabenDaten>();
        DokumentTest::TearDown();
    }
};
} // namespace

TEST_F(VorgabenTexteDokumentTest, BausteinGesichertUndWiedergeoeffnet)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
    VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
    ASSERT_TRUE(f);
    f->show();
    // "Neu" opens the entry field on the new row, so the typing below needs no click into a cell
    // first.
    f->SeiteTexte->BevelNeu->click();
    Tippen(f->EingabeFeld, QStringLiteral("Text für alle"));
    // Saving first means that the switch to the global pane raises no question, for which no
    // answer is prepared.
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolSpeichern), Qt::LeftButton);
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolGlobal), Qt::LeftButton);
    f->SeiteGlobal->BevelNeu->click();
    QTest::keyClicks(f->EingabeFeld, QStringLiteral("Schulname"));
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolSpeichern), Qt::LeftButton);
    EXPECT_FALSE(f->zGeaendert);

    // Turns the edited document into bytes and opens those. What follows can only come from the
    // written data, not from objects still in memory.
    ASSERT_TRUE(Oeffne(Bytes()));
    // The highest index is 0, so there is exactly one module, the one added above.
    ASSERT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 0);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->Bezeichnung, "Neuer Baustein");
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue, "Text für alle");
    ASSERT_EQ(KUVRADaten::Globaltexte->MaxBausteine(), 0);
    EXPECT_EQ(KUVRADaten::Globaltexte->ZeigeBaustein(0)->Bezeichnung, "Neuer globaler Baustein");
    EXPECT_EQ(KUVRADaten::Globaltexte->ZeigeBaustein(0)->TextValue, "Schulname");
}

// Screenshots of the panes under a real display, by hand only.
TEST_F(VorgabenTexteTest, Ansicht)
{
    // Names the start of the image paths; each picture appends its own ending, such as
    // "_texte.png". Unset or empty, the test is skipped.
    const QString ziel = qEnvironmentVariable("KUVRA_VORGABEN_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "only by hand";
    Texte();
    KUVRADaten::Basistexte->ZeigeBaustein(0)->TextValue = QStringLiteral("Er hat regelmäßig teilgenommen.\nZweite Zeile");
    KUVRADaten::Globaltexte = KUVRADaten::Basistexte->Clone();
    // A block with two conditions, the second made from its content alone, and an else branch, so
    // that the picture shows the pane with its parts filled.
    auto modul = std::make_shared<WennDannBaustein>();
    modul->Bezeichnung = QStringLiteral("Anrede");
    modul->WDBedingungen.first()->Inhalt = QStringLiteral("<Geschlecht>");
    modul->WDBedingungen.first()->Vergleicher = QStringLiteral("=");
    modul->WDBedingungen.first()->Wert = QStringLiteral("w");
    modul->WDBedingungen.first()->DannString = QStringLiteral("Sie");
    modul->WDBedingungen.append(std::make_shared<WennDannBedingung>(QStringLiteral("<Postleitzahl>")));
    modul->bSonst = true;
    modul->SonstString = QStringLiteral("Er");
    modul->InhaltTyp = QStringLiteral("PERSON");
    // An empty block is inserted along with the filled one, so the list has more than one entry to
    // show.
    KUVRADaten::WDBausteine->Einfuegen(std::make_shared<WennDannBaustein>());
    KUVRADaten::WDBausteine->Einfuegen(modul);
    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    f->move(0, 0);
    f->SeiteTexte->ListBox->ZeileAuswaehlen(1);
    ZelleKlicken(f->SeiteTexte->ListBox, 0, 2);
    // Gives the display time to draw the field before the whole screen is grabbed.
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QStringLiteral("_texte.png"));
    // The entry is ended and the changed mark removed by hand, so the switch to the next pane does
    // not stop at a save question.
    f->ManuelleEingabeAus();
    f->zGeaendert = false;
    Klick(f, f->zToolGlobal);
    f->SeiteGlobal->ListBox->ZeileAuswaehlen(2);
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QStringLiteral("_global.png"));
    Klick(f, f->zToolWennDann);
    f->SeiteWennDann->EditDann->setFocus();
    QTest::qWait(100);
    f->SeiteWennDann->ListBoxInhalteMutter->Aufklappen(2);
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QStringLiteral("_wenndann.png"));
}

namespace
{
// A global module deleted and saved in the defaults window leaves the
// placeholders of an open form designer: the form loses every "<G:" of it.
TEST_F(VorgabenTexteTest, GeloeschterGlobalerBausteinVerlaesstDasOffeneFormular)
{
    Texte();
    KUVRADaten::Globaltexte = KUVRADaten::Basistexte->Clone();
    // The fixture binds only the commands of the defaults window, so those for forms have to be
    // bound before the designer is opened by name.
    Formularbefehle::Binden();
    Formularfenster* designer = NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular"));
    ASSERT_NE(designer, nullptr);
    auto text = std::make_unique<Textrechteck>(50, 400, 200, 60, designer);
    // Taken before the move below: ownership passes to the page, but the object stays where it is,
    // so the reference remains usable while the form lives.
    Textrechteck& objekt = *text;
    // Both names exist as global modules at this point. "B" will be deleted, and "A" shows that
    // other placeholders stay.
    objekt.Uebernehmen(QTextDocument(QStringLiteral("Schule <G:B> und <G:A>")));
    designer->AktuellesFormular()->AktuelleSeite().Daten().ObjektNeu(std::move(text));

    VorgabenDaten* f = Oeffnen();
    ASSERT_TRUE(f);
    Klick(f, f->zToolGlobal);
    VorgabenTextSeite* s = f->SeiteGlobal;
    // Row 1 is the module "B" with identifier 2.
    s->ListBox->ZeileAuswaehlen(1);
    s->BevelLoeschen->click();
    Klick(f, f->zToolSpeichern);
    ASSERT_EQ(Module(KUVRADaten::Globaltexte), QStringList({"1:A", "3:C"}));
    EXPECT_EQ(objekt.Verweise(QStringLiteral("<G:")), QStringList({"A"}));
    // Losing a placeholder is a change to the form, so it is marked as one although nobody edited
    // it.
    EXPECT_TRUE(designer->AktuellesFormular()->Geaendert);
    // Cleared so that closing the designer has no unsaved form to ask about.
    designer->AktuellesFormular()->Geaendert = false;
    designer->close();
}
} // namespace
