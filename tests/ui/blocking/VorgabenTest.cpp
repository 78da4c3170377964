/*
 * Tests the two dialogs that collect limits before an automatic blocking or distribution, driving
 * them with real clicks and key presses. Each test builds a Teilblockung with small groups, opens
 * a dialog on it and presses start; the dialog compares the students of each group with the places
 * its courses offer. A refused start leaves the dialog open with the cause marked, while an
 * accepted one closes it, writes the courses' own maxima into the Teilblockung and lets Ergebnis
 * hand back the values. Cancelling writes nothing and returns the remembered values. The last test
 * saves pictures and runs only on request.
 */
#include "ui/blocking/BlockVorgaben.h"
#include "ui/blocking/VerteilungsVorgaben.h"

#include "blocking/Teilblockung.h"
#include "support/DialogRecorder.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ModalerDialog.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A group of the subject with students 1 to schueler and one course per
// entry of maxima, each with that own maximum.
void Gruppe(Teilblockung& t, const QString& fach, qint64 schueler, std::initializer_list<qint64> maxima)
{
    // The student numbers become a list such as "1,2,3" for schueler = 3, the form from which
    // Menge is built below.
    QStringList nummern;
    for (qint64 s = 1; s <= schueler; ++s)
        nummern << QString::number(s);
    auto g = std::make_shared<Kursgruppe>(fach, QStringLiteral("GK"), QString(), QString(),
                                          std::make_shared<Menge>(QStringLiteral("3")), 1,
                                          std::make_shared<Menge>(nummern.join(',')), t.Blockzahl);
    // An entry of -1 leaves the course without a maximum of its own, so the dialog's general limit
    // applies to it. An empty list gives a group that has students but no course. 0 is a real
    // maximum and differs from -1.
    for (const qint64 m : maxima) {
        auto kurs = std::make_shared<KursDaten>(1, fach);
        kurs->MaxSchueler = m;
        g->KursAnfuegen(kurs);
    }
    t.Kursgruppenliste->Anfuegen(g);
}

// The two indexes count differently: groups from 0, courses within a group from 1. Maximum(t, 0,
// 2) is therefore the second course of the first group.
qint64 Maximum(const Teilblockung& t, qint64 g, qint64 k)
{
    return t.KursgruppeZeigen(g)->ZeigeKurs(k)->MaxSchueler;
}

// The dialog shows a refused value through the field's Base colour, so the test can read the
// palette and needs no screenshot.
QColor Feldfarbe(const QLineEdit* feld)
{
    return feld->palette().color(QPalette::Base);
}

// The row whose "max" cell has its editor open; -1 when none.
qint64 OffeneZeile(const VorgabenDialog& d)
{
    // An open editor is a widget laid over its cell, and indexWidget returns null for a cell
    // without one. Column 1 holds the maxima. The search stops at the first open editor.
    for (qint64 r = 0; r < d.KursModell()->Zeilenzahl(); ++r)
        if (d.ListBoxKurse()->indexWidget(d.KursModell()->index(int(r), 1)))
            return r;
    return -1;
}

// Gives null when the row has no open editor, so callers check the result before sending keys to
// it.
QLineEdit* Editor(const VorgabenDialog& d, qint64 zeile)
{
    return qobject_cast<QLineEdit*>(d.ListBoxKurse()->indexWidget(d.KursModell()->index(int(zeile), 1)));
}

TEST(BlockVorgaben, OpensWithTheGivenValuesItsControlsAndTheCourseTable)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 3, {-1, 12});
    Gruppe(t, QStringLiteral("E"), 3, {0});
    // The numbers fill the fields for course changes, difference and upper limit in that order;
    // the two flags preselect the radio buttons. True selects button 1 and false button 2, as the
    // checks below show.
    BlockVorgaben d(t, 0, 3, 29, true, false);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Automatische Blockung"));
    EXPECT_EQ(d.size(), QSize(630, 516));
    EXPECT_EQ(d.minimumSize(), QSize(630, 516));
    EXPECT_EQ(d.maximumSize(), QSize(630, 32000));
    // Without a close button in the title bar the dialog is left through its two buttons or the
    // keyboard.
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.LabelUeberschrift()->text(), QStringLiteral("Vorgaben für die automatische Blockung"));
    // 0 is a valid limit and is shown as "0"; only a negative value leaves a field empty.
    EXPECT_EQ(d.TextFieldUmwahlen()->text(), QStringLiteral("0"));
    EXPECT_EQ(d.TextFieldDifferenzen()->text(), QStringLiteral("3"));
    EXPECT_EQ(d.TextFieldObergrenze()->text(), QStringLiteral("29"));
    EXPECT_EQ(d.TextFieldUmwahlen()->geometry(), QRect(324, 314, 40, 22));
    EXPECT_EQ(d.TextFieldObergrenze()->geometry(), QRect(324, 414, 40, 22));
    EXPECT_EQ(d.ListBoxKurse()->geometry(), QRect(410, 90, 200, 356));
    EXPECT_EQ(d.PushButtonStart()->geometry(), QRect(518, 476, 92, 20));
    EXPECT_EQ(d.PushButtonAbbruch()->text(), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(d.PushButtonStart()->isDefault());
    EXPECT_TRUE(d.RadioButtonBlockung(1)->isChecked());
    EXPECT_TRUE(d.RadioButtonVerteilen(2)->isChecked());
    EXPECT_TRUE(d.NeueBlockung());
    EXPECT_FALSE(d.NeueVerteilung());
    EXPECT_FALSE(d.start());
    ASSERT_EQ(d.KursModell()->Zeilenzahl(), 3);
    EXPECT_EQ(d.KursModell()->Text(0, 0), QStringLiteral("D GK 1"));
    // The three kinds of maximum side by side: -1 gives an empty cell, 12 its number, and 0 the
    // text "0" rather than an empty cell.
    EXPECT_EQ(d.KursModell()->Text(0, 1), QString());
    EXPECT_EQ(d.KursModell()->Text(1, 1), QStringLiteral("12"));
    EXPECT_EQ(d.KursModell()->Text(2, 0), QStringLiteral("E GK 1"));
    EXPECT_EQ(d.KursModell()->Text(2, 1), QStringLiteral("0"));
    EXPECT_EQ(Feldfarbe(d.TextFieldObergrenze()), QColor(Qt::white));

    // Growing the window stretches the table and moves the buttons down.
    d.show();
    // The window becomes 100 pixels taller, from 516 to 616. The table grows by the same amount
    // from 356 to 456, and the button moves from y 476 to 576. The width is fixed at 630.
    d.resize(630, 616);
    // Lets the queued resize and layout events run before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.ListBoxKurse()->geometry(), QRect(410, 90, 200, 456));
    EXPECT_EQ(d.PushButtonStart()->geometry(), QRect(518, 576, 92, 20));
}

TEST(BlockVorgaben, NegativeValuesOpenEmptyAndEmptyFieldsHandBackNoLimit)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 30, {-1});
    BlockVorgaben d(t, -1, -1, -1, false, true);
    EXPECT_TRUE(d.TextFieldUmwahlen()->text().isEmpty());
    EXPECT_TRUE(d.TextFieldDifferenzen()->text().isEmpty());
    EXPECT_TRUE(d.TextFieldObergrenze()->text().isEmpty());
    EXPECT_TRUE(d.RadioButtonBlockung(2)->isChecked());
    d.show();
    // All 30 students belong to one course, yet the start is accepted: with the limit field empty
    // and no maximum of its own, the course can take any number.
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    EXPECT_TRUE(d.start());
    EXPECT_FALSE(d.isVisible());
    // After an accepted start the numbers come from the fields, and an empty field is handed back
    // as -1, the same value that opened it empty. A round trip through the dialog therefore keeps
    // "no limit".
    const VorgabenErgebnis e = d.Ergebnis({});
    EXPECT_EQ(e.Werte.maxUmwahlen, -1);
    EXPECT_EQ(e.Werte.maxDifferenz, -1);
    EXPECT_EQ(e.Werte.maxKursteilnehmer, -1);
    EXPECT_EQ(e.UmwahlGrenze, -1);
    EXPECT_FALSE(e.Werte.NeueBlockung);
    EXPECT_TRUE(e.Werte.NeueVerteilung);
    EXPECT_FALSE(e.MaximaGeaendert);
}

TEST(BlockVorgaben, ATooLowUpperLimitTurnsOnlyItsFieldRedAndAHigherOnePasses)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    // Three courses with at most 29 students offer 87 places for 90 students, so the first start
    // is refused. With 30 there are exactly 90, and an exact fit is enough.
    Gruppe(t, QStringLiteral("D"), 90, {-1, -1, -1});
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.start());
    EXPECT_EQ(Feldfarbe(d.TextFieldObergrenze()), QColor(0xFF, 0, 0));
    // None of these courses has a maximum of its own, so the general limit alone is at fault and
    // the rows stay unmarked.
    for (qint64 r = 0; r < 3; ++r)
        EXPECT_FALSE(d.KursModell()->Markiert(r)) << r;
    d.TextFieldObergrenze()->setText(QStringLiteral("30"));
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    EXPECT_TRUE(d.start());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.maxKursteilnehmer(), 30);
}

TEST(BlockVorgaben, OwnMaximaThatAreTooLowAreMarkedRedAndAreWrittenOnlyByAPassingOK)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    // The courses' own maxima add up to 45 places for 50 students. The limit of 29 plays no part,
    // since both courses override it, and so its field stays white while both rows are marked.
    Gruppe(t, QStringLiteral("D"), 50, {20, 25});
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.KursModell()->Markiert(0));
    EXPECT_TRUE(d.KursModell()->Markiert(1));
    EXPECT_EQ(Feldfarbe(d.TextFieldObergrenze()), QColor(Qt::white));

    // The marked cells are painted red, the course names without background.
    const QImage bild = d.ListBoxKurse()->viewport()->grab().toImage();
    const QRect zelle = d.ListBoxKurse()->ZellRechteck(0, 1);
    // The sample is taken 12 pixels to the right of the cell's centre, because at the centre it
    // could hit a digit instead of the background.
    EXPECT_EQ(QColor(bild.pixel(zelle.center() + QPoint(12, 0))), QColor(0xFF, 0, 0));

    // This changes the dialog's table only. With 25 + 25 = 50 places the next start passes, and
    // that is when the value reaches the Teilblockung.
    ASSERT_TRUE(d.KursModell()->TextSetzen(0, 1, QStringLiteral("25")));
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    EXPECT_TRUE(d.start());
    // An accepted check also removes the marks that the refused one had set.
    EXPECT_FALSE(d.KursModell()->Markiert(0));
    EXPECT_FALSE(d.KursModell()->Markiert(1));
    EXPECT_EQ(Maximum(t, 0, 1), 25);
    EXPECT_EQ(Maximum(t, 0, 2), 25);
    EXPECT_TRUE(d.MaximaGeaendert());
}

TEST(BlockVorgaben, CancellingAfterARefusedOKLeavesThePartBlockingAsItWas)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 50, {20, 25});
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    // 10 + 25 = 35 places are too few for 50 students, so the start is refused and the edited 10
    // stays in the dialog. Escape then discards it, and the course keeps its 20.
    ASSERT_TRUE(d.KursModell()->TextSetzen(0, 1, QStringLiteral("10")));
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    ASSERT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.start());
    EXPECT_EQ(Maximum(t, 0, 1), 20);
    // After a cancel Ergebnis returns the remembered values unchanged, here 4 for the course
    // changes and 6 for the limit, and not the 0 and 29 standing in the fields.
    const SATVorgaben gemerkt {4, 5, 6, false, false};
    const VorgabenErgebnis e = d.Ergebnis(gemerkt);
    EXPECT_FALSE(e.start);
    EXPECT_EQ(e.Werte.maxUmwahlen, 4);
    EXPECT_EQ(e.Werte.maxKursteilnehmer, 6);
    EXPECT_FALSE(e.MaximaGeaendert);
}

TEST(BlockVorgaben, AGroupWithStudentsAndNoCourseFailsWithAMessageNamingIt)
{
    DialogRecorderGuard recorder;
    Teilblockung t(QStringLiteral("T"), 1, 4);
    // Group D fits, with 20 students in a course for up to 29. Group M has 5 students and no
    // course, which no limit could cure, so the dialog names the group in a message instead of
    // colouring the limit field.
    Gruppe(t, QStringLiteral("D"), 20, {-1});
    Gruppe(t, QStringLiteral("M"), 5, {});
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.start());
    // An ASSERT, because the next line reads the first message and needs it to exist.
    ASSERT_EQ(recorder->Meldungen.size(), 1);
    EXPECT_TRUE(recorder->Meldungen.at(0).contains(QStringLiteral("M GK"))) << recorder->Meldungen.at(0).toStdString();
    EXPECT_EQ(Feldfarbe(d.TextFieldObergrenze()), QColor(Qt::white));
}

TEST(BlockVorgaben, TabAndDownWrapFromTheLastMaxCellToTheFirstAndUpTheOtherWay)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 3, {11, 12, 13});
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    // One key press: the row it starts from, the key, and the row whose editor must be open
    // afterwards.
    struct Schritt
    {
        qint64 von;
        Qt::Key taste;
        qint64 nach;
    };
    // With rows 0 to 2, Tab and Down lead from 2 to 0 and Up leads from 0 to 2. The last two steps
    // are ordinary moves between neighbouring rows, without wrapping.
    for (const Schritt s : {Schritt {2, Qt::Key_Tab, 0}, Schritt {2, Qt::Key_Down, 0}, Schritt {0, Qt::Key_Up, 2},
                            Schritt {0, Qt::Key_Tab, 1}, Schritt {1, Qt::Key_Up, 0}}) {
        ASSERT_TRUE(d.ListBoxKurse()->ZelleBearbeiten(s.von, 1));
        QLineEdit* editor = Editor(d, s.von);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, s.taste);
        // The events caused by the key are worked off before the test looks for the open editor.
        QCoreApplication::processEvents();
        EXPECT_EQ(OffeneZeile(d), s.nach) << s.von << " " << s.taste;
        QLineEdit* neu = Editor(d, s.nach);
        ASSERT_NE(neu, nullptr);
        // The newly opened editor has its content selected, so typing replaces the old number
        // instead of adding to it.
        EXPECT_EQ(neu->selectedText(), d.KursModell()->Text(s.nach, 1).left(2));
        // A third digit is refused.
        neu->selectAll();
        QTest::keyClicks(neu, QStringLiteral("345"));
        EXPECT_EQ(neu->text(), QStringLiteral("34"));
        // Return stores the number and belongs to the cell alone. If it reached the dialog, it
        // would press the default button and close the window in the middle of the loop.
        QTest::keyClick(neu, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.KursModell()->Text(s.nach, 1), QStringLiteral("34"));
        EXPECT_TRUE(d.isVisible()) << "Return in a cell is the editor's";
    }
}

TEST(BlockVorgaben, InAOneRowTableTheKeysStayInThatRow)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 3, {7});
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    ASSERT_TRUE(d.ListBoxKurse()->ZelleBearbeiten(0, 1));
    for (const Qt::Key taste : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Up}) {
        ASSERT_NE(Editor(d, 0), nullptr) << taste;
        // With a single row the next and the previous cell are the same one, so each key must
        // leave an editor open in row 0. The editor is looked up again each time because a move
        // may replace the widget.
        QTest::keyClick(Editor(d, 0), taste);
        QCoreApplication::processEvents();
        EXPECT_EQ(OffeneZeile(d), 0) << taste;
    }
}

TEST(BlockVorgaben, TheNumberFieldsTakeAtMostTwoDigits)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    BlockVorgaben d(t, -1, -1, -1, true, true);
    d.show();
    for (QLineEdit* feld : {d.TextFieldUmwahlen(), d.TextFieldDifferenzen(), d.TextFieldObergrenze()}) {
        // The fields start empty because of the -1 values. Of the keys 1, x, 2 and 3 the letter is
        // dropped and the third digit no longer fits, which leaves "12".
        QTest::keyClicks(feld, QStringLiteral("1x23"));
        EXPECT_EQ(feld->text(), QStringLiteral("12")) << feld->objectName().toStdString();
    }
}

TEST(BlockVorgaben, TheChoicesChangeOnlyTheirFlags)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    BlockVorgaben d(t, 0, 3, 29, true, true);
    d.show();
    // On the button's circle: a click beside its text misses it.
    const QPoint kreis(8, 10);
    // Choosing the second button in both groups turns both flags to false. The limits remain
    // editable and keep their values, since the choices do not disable or clear other controls.
    QTest::mouseClick(d.RadioButtonBlockung(2), Qt::LeftButton, {}, kreis);
    QTest::mouseClick(d.RadioButtonVerteilen(2), Qt::LeftButton, {}, kreis);
    EXPECT_FALSE(d.NeueBlockung());
    EXPECT_FALSE(d.NeueVerteilung());
    EXPECT_TRUE(d.TextFieldUmwahlen()->isEnabled());
    EXPECT_TRUE(d.ListBoxKurse()->isEnabled());
    EXPECT_EQ(d.TextFieldUmwahlen()->text(), QStringLiteral("0"));
    QTest::mouseClick(d.RadioButtonBlockung(1), Qt::LeftButton, {}, kreis);
    EXPECT_TRUE(d.NeueBlockung());
}

TEST(BlockVorgaben, TheModalEntryHandsBackTheConfirmedValues)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 40, {-1, -1});
    // The callback must be registered before Abfragen, which does not return until the modal
    // dialog is closed. The callback's last action, Return in a field, triggers the default button
    // and thereby ends the dialog.
    ImNaechstenDialog([](QWidget* dialog) {
        auto* d = qobject_cast<BlockVorgaben*>(dialog);
        ASSERT_NE(d, nullptr);
        d->TextFieldUmwahlen()->setText(QStringLiteral("5"));
        // One course gets 22 places and the other keeps the general limit of 29, together 51 for
        // 40 students, so the start is accepted.
        d->KursModell()->TextSetzen(0, 1, QStringLiteral("22"));
        QTest::keyClick(d->TextFieldUmwahlen(), Qt::Key_Return);
    });
    // The empty braces stand for default values; the difference 3 and the limit 29 checked below
    // come from them, while 5 was typed in.
    const VorgabenErgebnis e = BlockVorgaben::Abfragen(t, {});
    EXPECT_TRUE(e.start);
    EXPECT_EQ(e.Werte.maxUmwahlen, 5);
    EXPECT_EQ(e.UmwahlGrenze, 5);
    EXPECT_EQ(e.Werte.maxDifferenz, 3);
    EXPECT_EQ(e.Werte.maxKursteilnehmer, 29);
    EXPECT_TRUE(e.MaximaGeaendert);
    EXPECT_EQ(Maximum(t, 0, 1), 22);
}

TEST(VerteilungsVorgaben, HasNoCourseChangeLimitAndRunsWithThePresentNumberOfChanges)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 20, {-1});
    // Three course changes are present. As this dialog has no field for their limit, their number
    // becomes UmwahlGrenze.
    t.Umwahlen->Setzen(QStringLiteral("4,9,12"));
    VerteilungsVorgaben d(t, 2, -1, false);
    EXPECT_EQ(d.size(), QSize(630, 396));
    EXPECT_EQ(d.minimumSize(), QSize(630, 310));
    EXPECT_EQ(d.LabelUeberschrift()->text(), QStringLiteral("Vorgaben für die automatische Verteilung"));
    // The controls for course changes and for the kind of blocking do not exist here at all; they
    // are not merely hidden, as findChild would still find them.
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("TextFieldUmwahlen")), nullptr);
    EXPECT_EQ(d.findChild<QGroupBox*>(QStringLiteral("GroupBoxBlockung")), nullptr);
    EXPECT_EQ(d.GroupBoxVerteilung()->geometry(), QRect(20, 91, 350, 85));
    EXPECT_EQ(d.TextFieldDifferenzen()->geometry(), QRect(324, 238, 40, 22));
    EXPECT_EQ(d.TextFieldObergrenze()->geometry(), QRect(324, 288, 40, 22));
    EXPECT_EQ(d.ListBoxKurse()->geometry(), QRect(410, 90, 200, 291));
    EXPECT_EQ(d.PushButtonAbbruch()->geometry(), QRect(164, 359, 92, 20));
    EXPECT_EQ(d.PushButtonStart()->geometry(), QRect(272, 359, 92, 20));
    EXPECT_EQ(d.TextFieldDifferenzen()->text(), QStringLiteral("2"));
    EXPECT_TRUE(d.TextFieldObergrenze()->text().isEmpty());
    EXPECT_TRUE(d.RadioButtonVerteilen(2)->isChecked());
    d.show();
    QTest::mouseClick(d.PushButtonStart(), Qt::LeftButton);
    ASSERT_TRUE(d.start());
    // The remembered values are a mixture to be merged. maxUmwahlen keeps its 7, as the dialog
    // cannot change it, whereas the run itself uses 3. NeueBlockung becomes false even though true
    // was remembered, and the distribution flag, the difference and the limit come from the
    // dialog.
    const VorgabenErgebnis e = d.Ergebnis({7, 3, 29, true, true});
    EXPECT_EQ(e.UmwahlGrenze, 3);
    EXPECT_EQ(e.Werte.maxUmwahlen, 7);
    EXPECT_FALSE(e.Werte.NeueBlockung);
    EXPECT_FALSE(e.Werte.NeueVerteilung);
    EXPECT_EQ(e.Werte.maxDifferenz, 2);
    EXPECT_EQ(e.Werte.maxKursteilnehmer, -1);
}

TEST(VerteilungsVorgaben, MarksOverfullGroupsAsTheBlockingDialogDoes)
{
    Teilblockung t(QStringLiteral("T"), 1, 4);
    // Both kinds of failure in one check: D has 45 places of its own for 50 students and gets its
    // rows 0 and 1 marked, while E has 3 x 29 = 87 places for 90 students and turns the limit
    // field red. Row 2 belongs to E and stays unmarked, so the check does not stop at the first
    // group that fails.
    Gruppe(t, QStringLiteral("D"), 50, {20, 25});
    Gruppe(t, QStringLiteral("E"), 90, {-1, -1, -1});
    VerteilungsVorgaben d(t, 3, 29, true);
    d.show();
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.KursModell()->Markiert(0));
    EXPECT_TRUE(d.KursModell()->Markiert(1));
    EXPECT_FALSE(d.KursModell()->Markiert(2));
    EXPECT_EQ(Feldfarbe(d.TextFieldObergrenze()), QColor(0xFF, 0, 0));
    // Cancelling after the refusal leaves the stored maximum at 20.
    QTest::mouseClick(d.PushButtonAbbruch(), Qt::LeftButton);
    EXPECT_FALSE(d.start());
    EXPECT_EQ(Maximum(t, 0, 1), 20);
}

} // namespace

namespace
{

// Pictures of both constraint dialogs and of the solver window for a look by
// hand under a real X server: KUVRA_FENSTER_ANSICHT names the file prefix.
TEST(VorgabenAnsicht, BilderDerDialogeFuerEinenBlickVonHand)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    // Without the variable there is no place to write to, so the test reports itself as skipped
    // and ordinary runs create no files.
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT not set";
    Teilblockung t(QStringLiteral("T"), 1, 4);
    Gruppe(t, QStringLiteral("D"), 50, {20, 25});
    Gruppe(t, QStringLiteral("E"), 90, {-1, -1, -1});
    Gruppe(t, QStringLiteral("M"), 40, {-1, -1});
    BlockVorgaben b(t, 0, 3, 29, true, true);
    b.show();
    // Waiting runs the event loop, which gives the window time to be laid out and painted before
    // it is grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(b.grab().save(ziel + QStringLiteral("-blockvorgaben.png")));
    // This start is refused, with 45 places for 50 students in D and 87 for 90 in E. The dialog
    // therefore stays open and the second picture shows the marks; group M with 58 places for 40
    // students passes.
    QTest::mouseClick(b.PushButtonStart(), Qt::LeftButton);
    b.ListBoxKurse()->ZeileAuswaehlen(1);
    QTest::qWait(50);
    EXPECT_TRUE(b.grab().save(ziel + QStringLiteral("-blockvorgaben-geprueft.png")));
    VerteilungsVorgaben v(t, 3, -1, false);
    v.show();
    QTest::qWait(50);
    EXPECT_TRUE(v.grab().save(ziel + QStringLiteral("-verteilungsvorgaben.png")));
}

} // namespace
