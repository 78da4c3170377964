/*
 * Checks the dialog that pairs a form's copies of text modules with the modules of the document.
 * The fixture puts modules into the shared KUVRADaten lists and builds a form whose copies partly
 * match them by name. Each test opens the dialog on that form, then drags rows between the two
 * lists of a family or presses buttons, and reads the result from the list cells, the form and the
 * KUVRADaten lists. Drags change only what the lists show; document and form follow when OK goes
 * through. Drags and message boxes are simulated, so no test needs a real pointer or a user.
 */
#include "student/SchuelerFixtur.h"
#include "support/DialogRecorder.h"

#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "forms/Textrechteck.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/forms/FormulartextDialog.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using Z = Bausteinzuordnung;

// The document has the text modules "Laufbahnhinweis" (from the student
// environment) and "Ziel", the global module "Schule" and the if-then
// module "Erfolg"; the form's text carries placeholders of its copies.
class FormulartextDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lands at index 1, behind "Laufbahnhinweis". No copy in the form is called "Ziel", so its
        // row opens unassigned and serves as a free drop target.
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(KUVRADaten::Basistexte->neueID, QStringLiteral("Ziel"), QString()));
        KUVRADaten::Globaltexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Schule"), QStringLiteral("Gymnasium")));
        auto erfolg = std::make_shared<WennDannBaustein>();
        erfolg->Bezeichnung = QStringLiteral("Erfolg");
        KUVRADaten::WDBausteine->Anfuegen(erfolg);

        form = std::make_unique<Formular>(595, 842, nullptr);
        form->AktVersion = 13;
        auto t = std::make_unique<Textrechteck>(20, 200, 300, 40, nullptr);
        t->ZeigeStilText().TextAnfuegen(QStringLiteral("<T:laufbahnhinweis> <T:neu> <T:anders> <W:wd>"),
                                        QStringLiteral("Arial"), 12, false, false, false, Qt::black);
        // The pointer is taken before the move hands the rectangle to the form's page. From then
        // on the page owns it, so text is valid only as long as form lives.
        text = t.get();
        form->Seiten[0]->Daten().ObjektNeu(std::move(t));
        for (const char* name : {"laufbahnhinweis", "neu", "anders"})
            form->TextbausteineZeigen()->Anfuegen(
                std::make_shared<TextBaustein>(1, QString::fromLatin1(name), QStringLiteral("x")));
        // "wd" matches no if-then module of the document, which holds only "Erfolg", so this copy
        // opens in the waiting list.
        auto wd = std::make_shared<WennDannBaustein>();
        wd->Bezeichnung = QStringLiteral("wd");
        form->WennDannBausteineZeigen()->Anfuegen(wd);
    }

    QString Zelle(Listenfeld* liste, qint64 zeile, qint64 spalte) const { return liste->Modell()->Text(zeile, spalte); }

    // What a drag of that row carries: the row is pressed (selected) and the
    // list's model gives the data the drag starts with.
    std::unique_ptr<QMimeData> Ziehen(Listenfeld* quelle, qint64 zeile)
    {
        // The rectangle is in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the list itself.
        const QRect r = quelle->ZellRechteck(zeile, 0);
        QTest::mousePress(quelle->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(quelle->viewport(), Qt::LeftButton, {}, r.center());
        // An EXPECT, because the ASSERT macros of gtest can only be used in functions that return
        // void.
        EXPECT_TRUE(quelle->ZeileAusgewaehlt(zeile));
        const QModelIndex index = quelle->model()->index(int(zeile), 0);
        // A row that may not be dragged gives nullptr, so callers test the pointer before they
        // read the data. An unassigned document row takes this way out.
        if (!(quelle->model()->flags(index) & Qt::ItemIsDragEnabled))
            return nullptr;
        // mimeData returns a new object that belongs to the caller; the unique_ptr deletes it, as
        // no QDrag is there to take it over.
        return std::unique_ptr<QMimeData>(quelle->model()->mimeData({index}));
    }

    // Lets the drag go over the target at that point; whether it was taken.
    bool Fallenlassen(Listenfeld* ziel, const QMimeData& daten, const QPoint& punkt)
    {
        // Keeps the order Qt uses for a real drag: enter, move, drop. A target that refuses the
        // enter event gets neither of the others, so the refusal alone decides the result.
        // sendEvent returns only after the handler has run, so events on the stack are enough.
        QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel->viewport(), &hinein);
        if (!hinein.isAccepted())
            return false;
        QDragMoveEvent bewegen(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel->viewport(), &bewegen);
        QDropEvent ablage(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel->viewport(), &ablage);
        return ablage.isAccepted();
    }

    // Constructed before SetUp runs, so its text module already holds index 0 when "Ziel" is
    // appended. Declared before form, it is also destroyed after it.
    Schuelerumgebung umgebung;
    std::unique_ptr<Formular> form;
    Textrechteck* text = nullptr;
};
} // namespace

TEST_F(FormulartextDialogTest, WindowAndListsAsTheyOpen)
{
    FormulartextDialog d(*form);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bausteine zuordnen"));
    EXPECT_EQ(d.size(), QSize(664, 708));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    for (const char* name : {"ListBoxTexte", "ListBoxTexteFormular", "ListBoxGlobalTexteFormular", "ListBoxGlobaltexte",
                             "ListBoxBedingteBausteineFormular", "ListBoxBedingteBausteine"})
        EXPECT_TRUE(d.findChild<Listenfeld*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(d.findChildren<QLabel*>().size(), 10);
    EXPECT_EQ(d.findChildren<QPushButton*>().size(), 3);
    EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("PushButtonOK"))->isDefault());

    // Texts: the matched copy shows the module's spelling; the others wait.
    Listenfeld* texte = d.DokumentListe(Z::Texte);
    ASSERT_EQ(texte->Modell()->Zeilenzahl(), 2);
    // In a document list column 0 is the module, column 1 the index of the assigned copy and
    // column 2 that copy's name. The form spells it "laufbahnhinweis", so the match ignores case.
    EXPECT_EQ(Zelle(texte, 0, 2), QStringLiteral("Laufbahnhinweis"));
    // -1 marks a module without a copy; its name cell stays empty.
    EXPECT_EQ(Zelle(texte, 1, 1), QStringLiteral("-1"));
    EXPECT_TRUE(Zelle(texte, 1, 2).isEmpty());
    Listenfeld* wartend = d.FormularListe(Z::Texte);
    ASSERT_EQ(wartend->Modell()->Zeilenzahl(), 2);
    EXPECT_EQ(Zelle(wartend, 0, 0), QStringLiteral("neu"));
    // In a form list column 1 is the copy's index in the form, not the row: "anders" is in row 1
    // but is the third copy, hence 2.
    EXPECT_EQ(Zelle(wartend, 1, 1), QStringLiteral("2"));
    // The hidden columns take no room; a form list's column fills it.
    EXPECT_TRUE(texte->ZellRechteck(0, 1).isEmpty());
    EXPECT_EQ(texte->ZellRechteck(0, 0).width(), texte->ZellRechteck(0, 2).width());
    EXPECT_GE(texte->ZellRechteck(0, 0).width(), 198);
    EXPECT_EQ(wartend->ZellRechteck(0, 0).width(), wartend->viewport()->width());
    // A selected row stays white.
    texte->ZeileAuswaehlen(0);
    // Rows are 16 pixels high and the first column is at least 198 wide, so the point (150, 8)
    // lies inside the selected row's first cell.
    EXPECT_EQ(texte->viewport()->grab().toImage().pixelColor(150, 8), QColor(Qt::white));
    EXPECT_EQ(d.DokumentListe(Z::Globaltexte)->Modell()->Zeilenzahl(), 1);
    EXPECT_EQ(d.FormularListe(Z::Globaltexte)->Modell()->Zeilenzahl(), 0);
    EXPECT_EQ(Zelle(d.FormularListe(Z::WennDann), 0, 0), QStringLiteral("wd"));
}

TEST_F(FormulartextDialogTest, DragAndDropBetweenTheListsOfAPair)
{
    FormulartextDialog d(*form);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    Listenfeld* texte = d.DokumentListe(Z::Texte);
    Listenfeld* wartend = d.FormularListe(Z::Texte);

    // "anders" onto the row of "Ziel".
    auto hin = Ziehen(wartend, 1);
    ASSERT_TRUE(hin);
    // The data carries name and copy index, joined by an asterisk. The index travels along because
    // the row number in the waiting list changes as other rows leave it.
    EXPECT_EQ(QString::fromUtf8(hin->data(QStringLiteral("kuvra.formulartext"))), QStringLiteral("anders*2"));
    // Neither its own list nor a list of another family takes it.
    EXPECT_FALSE(Fallenlassen(wartend, *hin, {5, 5}));
    EXPECT_FALSE(Fallenlassen(d.DokumentListe(Z::Globaltexte), *hin, {5, 5}));
    EXPECT_TRUE(Fallenlassen(texte, *hin, texte->ZellRechteck(1, 0).center()));
    EXPECT_EQ(Zelle(texte, 1, 2), QStringLiteral("anders"));
    EXPECT_EQ(Zelle(texte, 1, 1), QStringLiteral("2"));
    ASSERT_EQ(wartend->Modell()->Zeilenzahl(), 1);

    // "neu" below the last row: a new-module row.
    auto neu = Ziehen(wartend, 0);
    ASSERT_TRUE(neu);
    // y is 53, which is row 3 at 16 pixels a row, while the list has only rows 0 and 1. The drop
    // is appended as row 2, with an empty module cell because no document module exists for it
    // yet.
    EXPECT_TRUE(Fallenlassen(texte, *neu, {20, 3 * 16 + 5}));
    ASSERT_EQ(texte->Modell()->Zeilenzahl(), 3);
    EXPECT_TRUE(Zelle(texte, 2, 0).isEmpty());
    EXPECT_EQ(Zelle(texte, 2, 2), QStringLiteral("neu"));
    EXPECT_EQ(wartend->Modell()->Zeilenzahl(), 0);

    // The matched row goes back; then, unassigned, it cannot be dragged.
    auto zurueck = Ziehen(texte, 0);
    ASSERT_TRUE(zurueck);
    // The way back uses a format of its own, which lets a list tell the two directions apart.
    EXPECT_EQ(QString::fromUtf8(zurueck->data(QStringLiteral("kuvra.reformulartext"))),
              QStringLiteral("0*0*Laufbahnhinweis"));
    EXPECT_TRUE(Fallenlassen(wartend, *zurueck, {5, 5}));
    EXPECT_EQ(Zelle(texte, 0, 1), QStringLiteral("-1"));
    ASSERT_EQ(wartend->Modell()->Zeilenzahl(), 1);
    // The returned row keeps the document's spelling, since the drag carried the name shown there
    // and not the form's "laufbahnhinweis".
    EXPECT_EQ(Zelle(wartend, 0, 0), QStringLiteral("Laufbahnhinweis"));
    EXPECT_FALSE(Ziehen(texte, 0)) << "unassigned now";

    // The if-then pair works alike.
    Listenfeld* wd = d.DokumentListe(Z::WennDann);
    auto w = Ziehen(d.FormularListe(Z::WennDann), 0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->hasFormat(QStringLiteral("kuvra.wenndannformular")));
    EXPECT_TRUE(Fallenlassen(wd, *w, wd->ZellRechteck(0, 0).center()));
    EXPECT_EQ(Zelle(wd, 0, 2), QStringLiteral("wd"));

    // Another form: its initial mapping replaces every drag.
    Formular ander(595, 842, nullptr);
    ander.TextbausteineZeigen()->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("ziel"), QString()));
    // Filling the lists anew drops the appended "neu" row, so three rows become two again. "ziel"
    // now matches row 1, and "Laufbahnhinweis" is left without a copy.
    d.Eintragen(ander);
    ASSERT_EQ(texte->Modell()->Zeilenzahl(), 2);
    EXPECT_TRUE(Zelle(texte, 0, 2).isEmpty());
    EXPECT_EQ(Zelle(texte, 1, 2), QStringLiteral("Ziel"));
    EXPECT_EQ(wartend->Modell()->Zeilenzahl(), 0);
    EXPECT_EQ(Zelle(wd, 0, 1), QStringLiteral("-1"));
}

TEST_F(FormulartextDialogTest, DropPositionFollowsTheScrolledRows)
{
    // With the two modules of the fixture this makes 32 rows, more than the list can show, so it
    // can be scrolled.
    for (int i = 0; i < 30; ++i)
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(KUVRADaten::Basistexte->neueID, QStringLiteral("M%1").arg(i), QString()));
    FormulartextDialog d(*form);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    Listenfeld* texte = d.DokumentListe(Z::Texte);
    EXPECT_EQ(FormulartextDialog::DropPosition(*texte, 0), 0);
    EXPECT_EQ(FormulartextDialog::DropPosition(*texte, 16 * 3 + 2), 3);
    texte->verticalScrollBar()->setValue(5);
    // The scroll bar counts rows, not pixels: y 33 is visible row 2, and the 5 rows scrolled away
    // make it 7.
    EXPECT_EQ(FormulartextDialog::DropPosition(*texte, 16 * 2 + 1), 7);
    // Far below the rows the visible part is limited to the row count plus one before the scroll
    // offset is added: 33 + 5 = 38, not 40 + 5 = 45. That is still past the last row, so such a
    // drop appends.
    EXPECT_EQ(FormulartextDialog::DropPosition(*texte, 16 * 40), 5 + 32 + 1);
}

TEST_F(FormulartextDialogTest, OkAsksWhileCopiesWaitAndAppliesOnYes)
{
    DialogRecorderGuard rec;
    FormulartextDialog d(*form);
    d.show();
    // "Nein" keeps everything as it was.
    rec->Antworten = {DialogKnopf::Alternativ};
    d.PushButtonOK_Pressed();
    // Text and if-then copies are both waiting here, yet there is one question for all families
    // together.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Texte im Formular"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Soll die Zuordnung abgeschlossen werden?"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.FormularListe(Z::Texte)->Modell()->Zeilenzahl(), 2);
    EXPECT_FALSE(form->Geaendert);

    // "Ja": the waiting copies' placeholders go.
    rec->Antworten = {DialogKnopf::Standard};
    // Set to false first, so that the check below proves that OK itself sets it.
    form->WeiterOeffnen = false;
    d.PushButtonOK_Pressed();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(form->WeiterOeffnen);
    // The three blanks are those that stood between the four placeholders; only the placeholders
    // are cut out. The matched one stays, in the form's own spelling.
    EXPECT_EQ(text->ZeigeStilText().ZeigeText(), QStringLiteral("<T:laufbahnhinweis>   "));
    // MaxBausteine gives the highest index, not the count: 1 means the two original modules, so
    // nothing waiting was added.
    EXPECT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 1);
}

TEST_F(FormulartextDialogTest, OkWithNothingWaitingAsksNothing)
{
    DialogRecorderGuard rec;
    FormulartextDialog d(*form);
    d.show();
    // Moves all waiting copies to the document side at once, as if each had been dragged below the
    // last row. The document gets them only with OK.
    d.findChild<QPushButton*>(QStringLiteral("PushUebernehmen"))->click();
    EXPECT_EQ(d.FormularListe(Z::Texte)->Modell()->Zeilenzahl(), 0);
    d.findChild<QPushButton*>(QStringLiteral("PushButtonOK"))->click();
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_FALSE(d.isVisible());
    // Taken over highest copy index first.
    ASSERT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 3);
    EXPECT_EQ(KUVRADaten::Basistexte->Bezeichnung(2), QStringLiteral("anders"));
    EXPECT_EQ(KUVRADaten::Basistexte->Bezeichnung(3), QStringLiteral("neu"));
    EXPECT_EQ(KUVRADaten::WDBausteine->Bezeichnung(1), QStringLiteral("wd"));
}

TEST_F(FormulartextDialogTest, EscapeAndCloseDoNothingReturnPressesOk)
{
    DialogRecorderGuard rec;
    FormulartextDialog d(*form);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // close() returns false when the dialog ignores the close event, so only its own buttons end
    // it.
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    // Return reaches OK as the default button. No answer is prepared here, and the recorder's
    // default lets the dialog finish, unlike "Nein", which keeps it open.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(rec->Anfragen.size(), 1) << "OK asks about the waiting copies";
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(form->WeiterOeffnen);
}

// The designer's entry: a form without copies goes on at once; "Abbrechen"
// after dragging stops the opening and leaves form and document untouched.
TEST_F(FormulartextDialogTest, CancelStopsTheOpeningAndChangesNothing)
{
    Formular ohne(595, 842, nullptr);
    // Returns without opening a window; a modal dialog would block here, as nothing is queued to
    // close it.
    EXPECT_TRUE(FormulartextDialog::Zuordnen(ohne));

    const QString vorher = text->ZeigeStilText().ZeigeText();
    bool gedrueckt = false;
    // Must be queued before the call, because Zuordnen blocks in the dialog's event loop; the
    // timer fires inside that loop and finds the dialog as the active modal window.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<FormulartextDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->PushUebernehmen_Pressed();
        d->findChild<QPushButton*>(QStringLiteral("PushButtonAbbrechen"))->click();
        // An ASSERT that fails leaves only the lambda, so this flag tells the test whether the
        // click was reached.
        gedrueckt = true;
    });
    EXPECT_FALSE(FormulartextDialog::Zuordnen(*form));
    EXPECT_TRUE(gedrueckt);
    EXPECT_FALSE(form->WeiterOeffnen);
    EXPECT_FALSE(form->Geaendert);
    EXPECT_EQ(text->ZeigeStilText().ZeigeText(), vorher);
    // The copies taken over in the dialog never reached the document: still two text modules and
    // one if-then module, while the form keeps its three copies, highest index 2.
    EXPECT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 1);
    EXPECT_EQ(KUVRADaten::WDBausteine->MaxBausteine(), 0);
    EXPECT_EQ(form->TextbausteineZeigen()->MaxBausteine(), 2);
}
