/*
 * Exercises the student window together with the check window it opens, from the first check
 * through edits, moving to the next student and closing, to a printed PDF. A test enters students,
 * opens a Schuelerfenster and turns to its checking page, whose button opens or closes the coupled
 * window. Both windows work on the copy held by the Steuerung, and zPrueffenster is the owner's
 * link to its check window. That link, the button's text and state, and the windows actually open
 * have to agree after each step.
 */
#include "RegeldateiFixtur.h"

#include "print/Aufzeichnung.h"
#include "support/PdfLeser.h"

#include "core/Menge.h"
#include "student/AbiturFach.h"
#include "student/LaufbahnDaten.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/Seitenmenue.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/Schuelerfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The student window with its coupled check window, on the shipped rule
// file's typical students.
class PrueffensterTest : public RegeldateiFixtur
{
protected:
    void TearDown() override
    {
        // Removes the menu handler a test may have set, before the base fixture clears up, so that
        // it cannot reach the next test.
        Seitenmenue::Setzen(nullptr);
        RegeldateiFixtur::TearDown();
    }

    // Brings the checking tab to the front as well as returning its page, so a second call on the
    // same window also switches back to it. The result is null if the page has another type.
    static PruefenSeite* Pruefen(Schuelerfenster* f)
    {
        f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Pruefen);
        return qobject_cast<PruefenSeite*>(f->Seite(SchuelerfensterSteuerung::Pruefen));
    }
    // Checks the ungrouped list "Laufbahn" as a click and "Prüfen" do.
    static void LaufbahnPruefen(PruefenSeite* seite)
    {
        // Has to be a void function because of the ASSERT macros, and a failed one leaves this
        // helper, not the test that called it.
        QTreeWidget* baum = seite->PruefungsAuswahl();
        QTreeWidgetItem* laufbahn = baum->topLevelItem(0);
        ASSERT_EQ(laufbahn->text(0), QStringLiteral("Laufbahn"));
        // Column 1 holds the member names of a group, so an empty text shows that this row is a
        // list that can be selected.
        ASSERT_TRUE(laufbahn->text(1).isEmpty());
        // Drops any earlier choice, so that the button checks "Laufbahn" alone.
        baum->clearSelection();
        laufbahn->setSelected(true);
        QTest::mouseClick(seite->ButPruefungStart(), Qt::LeftButton);
    }
    static QList<PruefFensterEinzel*> Pruefenster()
    {
        QList<PruefFensterEinzel*> offen;
        // Closed windows are left out because they remain among the top-level widgets until their
        // posted deletion is carried out.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PruefFensterEinzel*>(w); p && !p->Geschlossen())
                offen.append(p);
        return offen;
    }
};

TEST_F(PrueffensterTest, VorDerErstenPruefungOeffnetDerKnopfNichts)
{
    Schuelerfenster* f = Schuelerfenster::Oeffnen(Eintragen(0, QStringLiteral("Arslan")));
    ASSERT_NE(f, nullptr);
    PruefenSeite* seite = Pruefen(f);
    EXPECT_EQ(seite->BevelPrueffenster()->text(), QStringLiteral("Prüffenster öffnen"));
    EXPECT_TRUE(seite->CheckBoxMitWarnung()->isChecked());
    // A click toggles the button by itself. With no list checked there is nothing to show, so the
    // page has to take the pressed state back.
    seite->BevelPrueffenster()->click();
    EXPECT_FALSE(seite->BevelPrueffenster()->isChecked());
    EXPECT_EQ(seite->BevelPrueffenster()->text(), QStringLiteral("Prüffenster öffnen"));
    EXPECT_TRUE(Pruefenster().isEmpty());
    EXPECT_TRUE(f->zPrueffenster.isNull());
}

TEST_F(PrueffensterTest, DasPrueffensterStehtRechtsUndPrueftNachJederAenderung)
{
    Schuelerfenster* f = Schuelerfenster::Oeffnen(Eintragen(0, QStringLiteral("Arslan")));
    ASSERT_NE(f, nullptr);
    PruefenSeite* seite = Pruefen(f);
    // The check comes before the button, since without checked lists the button opens nothing.
    LaufbahnPruefen(seite);
    // The results are no edit of the user's: nothing to save after a check alone.
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    seite->BevelPrueffenster()->click();
    ASSERT_EQ(Pruefenster().size(), 1);
    PruefFensterEinzel* p = Pruefenster().front();
    EXPECT_EQ(f->zPrueffenster.data(), p);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Prüfergebnisse: Arslan, Lea"));
    EXPECT_EQ(p->size(), QSize(421, 443));
    // Right of the student window where the screen has room; the test's
    // screen has none on either side, so it stands at the screen's right
    // edge, inside the screen.
    const QRect frei = p->screen()->availableGeometry();
    const QRect rahmen = f->frameGeometry();
    // right() is the last column inside a rectangle, so a window placed one column after the frame
    // ends at the frame's right() plus its own width. With a frame ending at 799 and a width of
    // 421, it ends at 1220, which must not exceed the free area's right().
    if (rahmen.right() + p->frameGeometry().width() <= frei.right())
        EXPECT_EQ(p->frameGeometry().x(), rahmen.right() + 1);
    else if (rahmen.left() - p->frameGeometry().width() >= frei.left())
        EXPECT_EQ(p->frameGeometry().right(), rahmen.left() - 1);
    else
        EXPECT_EQ(p->frameGeometry().right(), frei.right());
    EXPECT_TRUE(frei.contains(p->frameGeometry())) << p->frameGeometry().x() << " " << p->frameGeometry().width();
    // The text takes 412 of the 443 rows; the 31 below it are left for the hints box.
    EXPECT_EQ(p->TextFeld()->geometry(), QRect(0, 0, 421, 412));
    EXPECT_TRUE(seite->BevelPrueffenster()->isChecked());
    EXPECT_EQ(seite->BevelPrueffenster()->text(), QStringLiteral("Prüffenster schließen"));
    EXPECT_TRUE(p->TextFeld()->toPlainText().startsWith(QStringLiteral("Laufbahn\n")));

    // An edit on another tab clears the copy's results; the check window
    // checks again at once.
    Schueler& kopie = *f->Steuerung().derSchueler;
    kopie.GeaendertLaufbahn(true);
    ASSERT_TRUE(kopie.Basis->GeprueftMenge->Leer());
    // Stands in for the user's edit. The copy has already been changed above, and the signal is
    // what tells the window about it.
    emit f->Seite(SchuelerfensterSteuerung::Laufbahn)->Geaendert(false);
    // The set was empty just before the signal, so the list can be back in it only through a new
    // check.
    EXPECT_TRUE(kopie.Basis->GeprueftMenge->Enthalten(1));
    EXPECT_TRUE(p->TextFeld()->toPlainText().startsWith(QStringLiteral("Laufbahn\n")));

    // The window's hints box redisplays without checking.
    const QString mit = p->TextFeld()->toPlainText();
    p->CheckBoxMitWarnung()->setChecked(false);
    // Less or equal, because this student's results need not contain a hint.
    EXPECT_LE(p->TextFeld()->toPlainText().size(), mit.size());

    // A second press closes it.
    seite->BevelPrueffenster()->click();
    EXPECT_TRUE(Pruefenster().isEmpty());
    // No events are processed after the click, so the link has to be cleared on closing, not by
    // the later deletion of the window.
    EXPECT_TRUE(f->zPrueffenster.isNull());
    EXPECT_EQ(seite->BevelPrueffenster()->text(), QStringLiteral("Prüffenster öffnen"));
}

TEST_F(PrueffensterTest, DasPrueffensterFolgtDemNaechstenSchueler)
{
    Eintragen(0, QStringLiteral("Arslan"));
    Eintragen(1, QStringLiteral("Becker"));
    Schuelerfenster* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    PruefenSeite* seite = Pruefen(f);
    LaufbahnPruefen(seite);
    seite->BevelPrueffenster()->click();
    // Kept to show below that the same window object follows to the next student, instead of being
    // replaced by a new one.
    PruefFensterEinzel* p = f->zPrueffenster;
    ASSERT_NE(p, nullptr);
    // Taken as text before moving on, because the window then works on another student's copy.
    const QString listen = f->Steuerung().derSchueler->Basis->GeprueftMenge->Ausgeben();
    // The check results count as an edit: moving on stores them.
    f->Naechster();
    ASSERT_EQ(f->zPrueffenster.data(), p);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Prüfergebnisse: Becker, Lea"));
    // The lists chosen for the first student are carried over to the second.
    EXPECT_EQ(p->PruefungsMenge().Ausgeben(), listen);
    // derSchueler is read again, as it now points to Becker's copy. That copy already holds the
    // list, so the window has checked it without a press of the button.
    EXPECT_TRUE(f->Steuerung().derSchueler->Basis->GeprueftMenge->Enthalten(1));
}

TEST_F(PrueffensterTest, DasSchliessenEinesPrueffenstersBetrifftNurSeinenBesitzer)
{
    const qint64 a = Eintragen(0, QStringLiteral("Arslan"));
    const qint64 b = Eintragen(1, QStringLiteral("Becker"));
    Schuelerfenster* fa = Schuelerfenster::Oeffnen(a);
    Schuelerfenster* fb = Schuelerfenster::Oeffnen(b);
    ASSERT_TRUE(fa && fb);
    // Both students go through the same steps, so two pairs of windows exist side by side and a
    // mix-up between them would show.
    for (Schuelerfenster* f : {fa, fb}) {
        PruefenSeite* seite = Pruefen(f);
        LaufbahnPruefen(seite);
        seite->BevelPrueffenster()->click();
        ASSERT_FALSE(f->zPrueffenster.isNull());
    }
    ASSERT_EQ(Pruefenster().size(), 2);
    // Closed directly, as with the window's own close button. The owner must learn of it and reset
    // its link and its button without having started the closing.
    fa->zPrueffenster->close();
    EXPECT_TRUE(fa->zPrueffenster.isNull());
    EXPECT_EQ(Pruefen(fa)->BevelPrueffenster()->text(), QStringLiteral("Prüffenster öffnen"));
    EXPECT_FALSE(Pruefen(fa)->BevelPrueffenster()->isChecked());
    EXPECT_FALSE(fb->zPrueffenster.isNull());
    EXPECT_TRUE(Pruefen(fb)->BevelPrueffenster()->isChecked());

    // The owner closing takes its check window along.
    QPointer<PruefFensterEinzel> bleibt = fb->zPrueffenster.data();
    // Leaves nothing to save, so that closing the window is not held up by unsaved changes.
    fb->Steuerung().derSchueler->GeaendertReset();
    fb->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A deletion carried out in the first pass may post another one; the second pass delivers that
    // too.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bleibt.isNull());
}

TEST_F(PrueffensterTest, EineNoteAusDerKurslisteErreichtDieKopie)
{
    Schuelerfenster* f = Schuelerfenster::Oeffnen(Eintragen(0, QStringLiteral("Arslan")));
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Zulassung);
    Schueler& kopie = *f->Steuerung().derSchueler;
    auto geaendert = std::make_shared<AbiturFach>(2);
    // Written in lower case on purpose: the subject has to be recognised whatever the case of its
    // abbreviation.
    geaendert->Kuerzel = kopie.Abitur->LiefereAbiturfach(2)->Kuerzel.toLower();
    geaendert->NoteSchriftlich = QStringLiteral("1-");
    // The id is one too high, so this message concerns another student and must leave the window
    // without anything to save.
    Nachrichtenzentrum::MessageListeAbiturdatenGeaendert(kopie.internID + 1, QStringLiteral("schriftliche Punkte"),
                                                         geaendert);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    // As a list writes: into the stored record, then the message.
    KUVRADaten::alleSchueler->ZeigenbyID(kopie.internID)->Abitur->LiefereAbiturfach(2)->NoteSchriftlich =
        geaendert->NoteSchriftlich;
    Nachrichtenzentrum::MessageListeAbiturdatenGeaendert(kopie.internID, QStringLiteral("schriftliche Punkte"),
                                                         geaendert);
    EXPECT_EQ(kopie.Abitur->LiefereAbiturfach(2)->NoteSchriftlich, QStringLiteral("1-"));
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "what a list stored is no edit of the window's";
    // The grade came in while another tab was in front; the Abitur page has to show it once it is
    // opened.
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Abitur);
    auto* abitur = qobject_cast<AbiturSeite*>(f->Seite(SchuelerfensterSteuerung::Abitur));
    // The fields are numbered from 0 and the subjects from 1, so index 1 is subject 2.
    EXPECT_EQ(abitur->AbiNoteSchriftlich.at(1)->text(), QStringLiteral("1-"));
}

TEST_F(PrueffensterTest, RundgangNotenEingebenLaufbahnPruefenUndDrucken)
{
    // Answers a page menu with "nothing chosen", so no menu can open and hold up the test while it
    // waits for a user.
    Seitenmenue::Setzen([](QMenu&, const QPoint&) { return std::optional<QString>(); });
    Schuelerfenster* f = Schuelerfenster::Oeffnen(Eintragen(2, QStringLiteral("Schmidt")));
    ASSERT_NE(f, nullptr);
    // Focus and key presses need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Abitur);
    auto* abitur = qobject_cast<AbiturSeite*>(f->Seite(SchuelerfensterSteuerung::Abitur));
    ASSERT_NE(abitur, nullptr);
    // Types key by key, so the field's input handling runs as it does for a user. The old content
    // is selected first and thus replaced by the first key.
    const auto tippen = [&](QLineEdit* feld, const QString& note) {
        ASSERT_TRUE(feld->isEnabled());
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, note);
        EXPECT_EQ(feld->text(), note);
    };
    tippen(abitur->AbiNoteSchriftlich.at(0), QStringLiteral("2+"));
    tippen(abitur->AbiNoteSchriftlich.at(1), QStringLiteral("3"));
    tippen(abitur->AbiNoteSchriftlich.at(2), QStringLiteral("2-"));
    // The fourth subject gets an oral grade, the first three get written ones.
    tippen(abitur->AbiNoteMuendlich.at(3), QStringLiteral("1"));
    const Abiturdaten& daten = *f->Steuerung().derSchueler->Abitur;
    EXPECT_EQ(daten.LiefereAbiturfach(1)->NoteSchriftlich, QStringLiteral("2+"));
    EXPECT_EQ(daten.LiefereAbiturfach(4)->NoteMuendlich(), QStringLiteral("1"));
    // On the scale where 1+ is 15 points, each step down costs one: 1 gives 14, 1- gives 13 and 2+
    // gives 12.
    EXPECT_EQ(abitur->AbiPunkteSchriftlich.at(0)->text(), QStringLiteral("12"));
    EXPECT_EQ(abitur->AbiPunkteMuendlich.at(3)->text(), QStringLiteral("14"));
    // The final grade and the totals as the copy's statistics hold them.
    const AbiturStatistikDaten& summen = *f->Steuerung().derSchueler->AbiturStatistik;
    EXPECT_EQ(abitur->GesamtSumme->text(), QString::number(summen.EndSumme));
    EXPECT_EQ(abitur->AbiSumme->text(), QString::number(summen.Block2Summe));
    // Keeps the comparisons with the statistics from being satisfied by totals that were never
    // calculated.
    EXPECT_GT(summen.Block2Summe, 0);
    EXPECT_EQ(abitur->Notenbereich->text(), QLatin1Char('(') + summen.Notenbereich + QLatin1Char(')'));
    EXPECT_EQ(abitur->Note->text(), f->Steuerung().derSchueler->AbiturStatistik->EndNote);
    EXPECT_FALSE(abitur->PruefPrognose->toPlainText().isEmpty());
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // None of the typed grades was answered with a warning sound.
    EXPECT_EQ(dialoge->Signaltoene, 0);

    PruefenSeite* seite = Pruefen(f);
    LaufbahnPruefen(seite);
    EXPECT_TRUE(seite->Pruefergebnisse()->toPlainText().startsWith(QStringLiteral("Laufbahn\n")));

    // The directory and the PDF in it are deleted when the test ends.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Pruefen.pdf"));
    auto druck = TestDruckDialoge::Installieren();
    druck->Malen = true;
    // Takes the place of the user's choice in the print dialog. An output file name ending in .pdf
    // makes QPrinter write a PDF there.
    druck->Auswaehlen = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    // Prints the page in front, which is the checking page since the call of Pruefen above.
    f->Drucken();
    TestDruckDialoge::Entfernen();
    // The dash makes pdftotext write to standard output, so the text can be read without a second
    // file.
    const QString text = PdfLeser::Ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Prüfergebnisse von Schmidt, Lea"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Laufbahn"))) << text.toStdString();
}
