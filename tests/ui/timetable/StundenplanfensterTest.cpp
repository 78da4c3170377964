/*
 * Drives the timetable window and its room dialog through their real widgets. The window works on
 * its own copy of the document's blocking: drops, clicks and StundeSetzen change the copy, and
 * saving puts a new blocking into the document. Tests therefore compare f->zBlockung with
 * KUVRADaten::alleBlockungen. Questions are answered from the recorder's queue or, where real
 * boxes matter, by a Meldungsfenster prepared beforehand, since a modal box blocks the call that
 * opens it. Each window has to be destroyed before the static data is reset.
 */
#include "Planfixtur.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "support/Schliessfragen.h"

#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ModalerDialog.h"
#include "ui/core/ToolbarVorlage.h"
#include "support/Feldgrenze.h"
#include "ui/timetable/Raumfenster.h"
#include "ui/timetable/Stundenplanbefehle.h"
#include "ui/timetable/Stundenplanfenster.h"
#include "ui/timetable/Stundenplansteuerelemente.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <functional>

namespace
{
QStringList Eintraege(const QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i)
        texte << box->itemText(i);
    return texte;
}

// Holds at most one window at a time; tests without a call of Oeffnen assign f themselves.
class FensterTest : public Planfixtur
{
protected:
    // A test may end with the window open, closed or already deleted. Deferred deletions wait for
    // an event loop, which is not running here, so they are delivered by hand; the window is then
    // destroyed before the base class resets the data it uses.
    void TearDown() override
    {
        if (f)
            f->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Planfixtur::TearDown();
    }
    Stundenplanfenster* Oeffnen()
    {
        f = new Stundenplanfenster();
        f->show();
        return f;
    }
    // The list row of a path of row texts.
    QTreeWidgetItem* Zeile(const QStringList& pfad)
    {
        // Null stands for the invisible root, so the first text is looked up among the top-level
        // rows and each further one among the children of the row found before.
        QTreeWidgetItem* zeile = nullptr;
        for (const QString& text : pfad) {
            const int n = zeile ? zeile->childCount() : f->ListBoxAktBlockung->topLevelItemCount();
            QTreeWidgetItem* gefunden = nullptr;
            for (int i = 0; i < n && !gefunden; ++i) {
                QTreeWidgetItem* kind = zeile ? zeile->child(i) : f->ListBoxAktBlockung->topLevelItem(i);
                if (kind->text(0) == text)
                    gefunden = kind;
            }
            if (!gefunden)
                return nullptr;
            zeile = gefunden;
            // A block row gets its children on opening, so it has to be opened before the next
            // text can be found. The rows stay open afterwards, which shifts the row numbers below
            // them.
            zeile->setExpanded(true);
        }
        return zeile;
    }
    // Drops the row's drag payload on the centre of the grid cell.
    void Ablegen(QTreeWidgetItem* zeile, qint64 tag, qint64 gridzeile)
    {
        // The caller owns the payload. The two events keep a plain pointer to it, so it has to
        // live until both are delivered.
        std::unique_ptr<QMimeData> daten(f->ListBoxAktBlockung->Nutzlast(zeile));
        ASSERT_TRUE(daten);
        // The cell is asked for as row, column, while the helper takes day, row. The column equals
        // the day: 0 is the lesson column, 1 Monday.
        const QPoint punkt = f->ListBoxPlan->ZellRechteck(gridzeile, tag).center();
        QWidget* ziel = f->ListBoxPlan->viewport();
        // The enter event comes first as in a real drag, because Qt hands the drop to the widget
        // that accepted the enter.
        QDragEnterEvent hinein(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        ASSERT_TRUE(hinein.isAccepted());
        QDropEvent ab(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ab);
    }
    // Day first, then grid row, like Ablegen. With the default settings the row number is also the
    // lesson number; if the plan starts at lesson 1, row 0 is lesson 1.
    void Klick(qint64 tag, qint64 gridzeile)
    {
        QTest::mouseClick(f->ListBoxPlan->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f->ListBoxPlan->ZellRechteck(gridzeile, tag).center());
    }

    // Turns null when the window is deleted, which TearDown relies on and some tests check.
    QPointer<Stundenplanfenster> f;
};

TEST_F(FensterTest, OpensOnACopyOfTheActiveBlockingOfTheCurrentHalfYear)
{
    const BlockungPtr b = Blockung();
    Oeffnen();
    // Without a blocking the checks below would follow a null pointer, so the test stops here.
    ASSERT_TRUE(f->zBlockung);
    EXPECT_NE(f->zBlockung, b);
    EXPECT_EQ(f->zAktBlockSemester, 1);
    EXPECT_EQ(f->StaticBlockInfoPlan->text(), QStringLiteral("Grundblockung - EF.1 - Version 1"));
    EXPECT_EQ(f->popAktuellesSemester->currentText(), QStringLiteral("EF.1"));
    // The half-years 1 to 6 are offered, "SI" and "Abi" are not. Index i therefore stands for
    // half-year i + 1, which the tests use when they change the selection.
    EXPECT_EQ(Eintraege(f->popAktuellesSemester).size(), 6);
    EXPECT_EQ(Eintraege(f->PopupVersion), QStringList {QStringLiteral("Version 1")});
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(Nachrichtenzentrum::MessageOrganisationsfensterGeoeffnet());
    // Default settings: lessons 0 to 12, Monday to Friday.
    EXPECT_EQ(f->width(), 834);
    EXPECT_EQ(f->minimumWidth(), f->maximumWidth());
    EXPECT_TRUE(f->ListBoxPlan->isColumnHidden(6));
    const QAbstractItemModel* m = f->ListBoxPlan->model();
    // Checks the model's consistency while the test runs. The tester wants a non-const model,
    // hence the cast; in Warning mode a fault is logged and does not end the program.
    QAbstractItemModelTester pruefer(const_cast<QAbstractItemModel*>(m),
                                     QAbstractItemModelTester::FailureReportingMode::Warning);
    // Lessons 0 to 12 give 12 - 0 + 1 = 13 rows, so here row number and lesson number agree.
    ASSERT_EQ(m->rowCount(), 13);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("0"));
    EXPECT_EQ(m->index(12, 0).data().toString(), QStringLiteral("12"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" Dienstag"));
    // The list: the part-blocking open with its blocks, the blocks closed.
    ASSERT_EQ(f->ListBoxAktBlockung->topLevelItemCount(), 1);
    QTreeWidgetItem* teil = f->ListBoxAktBlockung->topLevelItem(0);
    EXPECT_EQ(teil->text(0), QStringLiteral("Schiene"));
    EXPECT_TRUE(teil->isExpanded());
    ASSERT_EQ(teil->childCount(), 4);
    EXPECT_EQ(teil->child(2)->text(0), QStringLiteral("Block 3"));
    EXPECT_FALSE(teil->child(2)->isExpanded());
    // Opening creates the course rows and closing drops them again, as the counts 1 and 0 show.
    // Pointers to course rows do not survive the closing of their block.
    teil->child(3)->setExpanded(true);
    ASSERT_EQ(teil->child(3)->childCount(), 1);
    EXPECT_EQ(teil->child(3)->child(0)->text(0), QStringLiteral("M LK 1"));
    teil->child(3)->setExpanded(false);
    EXPECT_EQ(teil->child(3)->childCount(), 0);
}

// A block placed whose courses share a teacher: the lessons are placed, the
// window names teacher, block and courses; a block without a clash says nothing.
TEST_F(FensterTest, ABlockWithOneTeacherForTwoCoursesIsPlacedWithAWarning)
{
    const BlockungPtr b = Blockung();
    // Set in the document before the window opens, so that the window's copy already has Meier in
    // both courses.
    Kurs(b, 0, 2)->SetzeLehrerKuerzel(QStringLiteral("MEI"));
    Oeffnen();
    // Block 2 holds just M LK 1, so there is no second course that could share its teacher.
    f->StundeSetzen(1, 2, true, QStringLiteral("0*2"));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Block 3 holds D GK 1 and D GK 2, now both with Meier. The message names them, but the
    // lessons go into the plan all the same.
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    const TeilblockungPtr teil = f->zBlockung->TeilBlockungZeigen(0);
    EXPECT_TRUE(rec->Meldungen[0].contains(QStringLiteral("Meier in Block ") + teil->Bezeichnung + QLatin1Char(' ') +
                                           teil->BlockBezeichnung(3) + QStringLiteral(": D GK 1 und D GK 2")))
        << rec->Meldungen[0].toStdString();
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_FALSE(f->zBlockung->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(2)->Plan->Ausgeben().isEmpty());
}

// The settings have to be in place before Oeffnen, which builds the grid from them; after a later
// change MPlanAnders rebuilds it.
TEST_F(FensterTest, TheSettingsGiveWidthAndRows)
{
    Blockung();
    KUVRADaten::EinstellungProgramm->PlanBisFreitag = false;
    KUVRADaten::EinstellungProgramm->PlanErsteStunde = 1;
    KUVRADaten::EinstellungProgramm->PlanLetzteStunde = 8;
    Oeffnen();
    // With the Saturday column the window is 113 wider than the 834 of the five-day plan. The list
    // and the pop-up start at the same x, 40 more than the width of the grid.
    EXPECT_EQ(f->width(), 947);
    EXPECT_EQ(f->ListBoxPlan->width(), 726);
    EXPECT_FALSE(f->ListBoxPlan->isColumnHidden(6));
    EXPECT_EQ(f->ListBoxAktBlockung->x(), 766);
    EXPECT_EQ(f->popAktuellesSemester->x(), 766);
    // The -1 here and the 225 = 8 * 28 + 1 below belong together: header, frame and eight rows of
    // 28 make up the height.
    const int kopf = f->ListBoxPlan->horizontalHeader()->sizeHint().height() + 2 * f->ListBoxPlan->frameWidth() - 1;
    EXPECT_EQ(f->ListBoxPlan->height(), kopf + 225);
    EXPECT_EQ(f->ListBoxPlan->model()->rowCount(), 8);
    EXPECT_EQ(f->ListBoxPlan->model()->index(0, 0).data().toString(), QStringLiteral("1"));

    // A first lesson behind the last one gives 5 - 6 + 1 = 0 rows, an empty grid.
    KUVRADaten::EinstellungProgramm->PlanErsteStunde = 6;
    KUVRADaten::EinstellungProgramm->PlanLetzteStunde = 5;
    f->MPlanAnders();
    EXPECT_EQ(f->ListBoxPlan->model()->rowCount(), 0);
}

TEST_F(FensterTest, AHalfYearWithoutBlockingIsRefusedAndAnotherOneLoaded)
{
    Blockung(1);
    auto zweite = Blockung(2);
    zweite->Bezeichnung = QStringLiteral("Zweite");
    Oeffnen();
    // Index 2 is half-year 3, "Q1.1", for which no blocking exists. The window reports it and puts
    // the selection back to index 0.
    f->popAktuellesSemester->setCurrentIndex(2);
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Im gewählten Halbjahr Q1.1 ist noch keine Blockung festgelegt!")});
    EXPECT_EQ(f->popAktuellesSemester->currentIndex(), 0);
    EXPECT_EQ(f->zAktBlockSemester, 1);

    // A changed plan is offered for saving before the change of half-year.
    f->StundeSetzen(1, 1, true, QStringLiteral("0*3"));
    ASSERT_TRUE(f->zGeaendert);
    // On the save question the alternative button is "Nein".
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->popAktuellesSemester->setCurrentIndex(1);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Stundenplan sichern?"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Soll der geänderte Stundenplan für EF.1 gespeichert werden?"));
    EXPECT_EQ(f->zAktBlockSemester, 2);
    // The mark is gone because the changed copy was dropped together with its half-year; the
    // blocking loaded for half-year 2 is unchanged.
    EXPECT_FALSE(f->zGeaendert);
    EXPECT_EQ(f->StaticBlockInfoPlan->text(), QStringLiteral("Zweite - EF.2 - Version 1"));
    // "Nein": the document's blocking kept its empty plan.
    EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1), QStringLiteral(","));
}

TEST_F(FensterTest, TheMenuCommandAsksWhenTheCurrentHalfYearHasNoBlocking)
{
    // The command needs a document that counts as open, which the one from the fixture is not
    // taken to be.
    KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
    Blockung(3);
    // Turns the offer down, so the first call opens no window.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    Stundenplanbefehle::OrgaStundenplan();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Stundenplanfenster öffnen?"));
    EXPECT_EQ(rec->Anfragen[0].Erklaerung, QStringLiteral("Für das aktuelle Halbjahr ist keine Blockung festgelegt."));
    EXPECT_EQ(Einzelfenster<Stundenplanfenster>::Vorhanden(), nullptr);

    // No answer is queued this time, so the default button applies and the window opens at
    // half-year 3, the one with a blocking, instead of the current half-year 1.
    Stundenplanbefehle::OrgaStundenplan();
    f = Einzelfenster<Stundenplanfenster>::Vorhanden();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->zAktBlockSemester, 3);
    EXPECT_EQ(f->popAktuellesSemester->currentText(), QStringLiteral("Q1.1"));
}

TEST_F(FensterTest, WithoutAnyBlockingTheWindowStaysEmpty)
{
    // With no blocking to copy, zBlockung stays null and the half-year 0. The tools below have to
    // cope with both.
    Oeffnen();
    EXPECT_FALSE(f->zBlockung);
    EXPECT_EQ(f->zAktBlockSemester, 0);
    EXPECT_EQ(f->popAktuellesSemester->currentIndex(), -1);
    EXPECT_EQ(f->StaticBlockInfoPlan->text(), QStringLiteral("Blockung (Halbjahr)"));
    EXPECT_EQ(f->ListBoxPlan->model()->rowCount(), 0);
    // The tools still switch; the plan has nothing to empty.
    f->zToolWerkzeugSetzen->trigger();
    EXPECT_TRUE(f->zStundenSetzen);
    f->zToolLoeschen->trigger();
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

TEST_F(FensterTest, ToolsAreExclusiveAndPlanLoeschenAsksFirst)
{
    const BlockungPtr b = Blockung();
    Oeffnen();
    f->zToolWerkzeugSetzen->trigger();
    EXPECT_TRUE(f->zStundenSetzen);
    EXPECT_TRUE(f->zToolWerkzeugSetzen->isChecked());
    // Triggering the active tool again switches it off and leaves no tool at all.
    f->zToolWerkzeugSetzen->trigger();
    EXPECT_FALSE(f->zStundenSetzen || f->zRaumEintragen || f->zStundenLoeschen);
    EXPECT_FALSE(f->zToolWerkzeugSetzen->isChecked());

    f->zToolWerkzeugRadieren->trigger();
    f->zToolWerkzeugRaum->trigger();
    EXPECT_TRUE(f->zRaumEintragen);
    EXPECT_FALSE(f->zStundenLoeschen);
    EXPECT_TRUE(f->zToolWerkzeugRaum->isChecked());
    EXPECT_FALSE(f->zToolWerkzeugRadieren->isChecked());

    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    // Clears the changed mark, so that the save button below tells whether the emptying took
    // place.
    f->Geaendert(false);
    // The button's text names the view it leads to, so "Blöcke" means that the course view is
    // shown. Its rows are 62 high instead of 28.
    f->zToolPlan->trigger();
    EXPECT_EQ(f->zToolPlan->text(), QStringLiteral("Blöcke"));
    EXPECT_EQ(f->ListBoxPlan->verticalHeader()->defaultSectionSize(), 62);

    // "Nein" is the default and keeps the plan; "Ja" empties it.
    f->zToolLoeschen->trigger();
    // Nothing was queued, so the recorder answered with the default and the plan below is
    // unchanged.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Plan löschen?"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Soll der Stundenplan komplett entleert werden?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // Here the alternative button is "Ja", since "Nein" is the default; on the save questions it
    // is the other way round.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->zToolLoeschen->trigger();
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(","));
    // Zellmarken takes lesson before day, while StundeSetzen takes day before lesson: (4, 2) is
    // the cell filled by StundeSetzen(2, 4, ...).
    EXPECT_TRUE(f->zRaster.Zellmarken(4, 2).Leer());
    EXPECT_FALSE(f->zPlanKomplett);
    EXPECT_EQ(f->zToolPlan->text(), QStringLiteral("Kurse"));
    EXPECT_EQ(f->ListBoxPlan->verticalHeader()->defaultSectionSize(), 28);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

// Return on the real question empties nothing: "Nein" is its default.
TEST_F(FensterTest, ReturnAtPlanLoeschenKeepsThePlan)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    f->Geaendert(false);
    // Lets real message boxes appear, because a key press can be tested on those and not on the
    // recorder.
    Meldungsfenster boxen;
    // The key has to be arranged before the trigger: the box blocks there until it is answered.
    boxen.TasteSpaeter(QStringLiteral("Soll der Stundenplan komplett entleert werden?"), Qt::Key_Return);
    f->zToolLoeschen->trigger();
    EXPECT_EQ(boxen.Texte, QStringList {QStringLiteral("Soll der Stundenplan komplett entleert werden?")});
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));
    EXPECT_FALSE(f->zGeaendert);
}

TEST_F(FensterTest, ASecondVersionStartsAsACopyAndCanBeDeleted)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    f->zRaster.zAuswahlMenge.Leeren();
    f->Geaendert(false);
    // A plan has one or two versions. With one, a new version can be made but not deleted; with
    // two it is the other way round, as checked after each step.
    EXPECT_TRUE(f->zMenueNeueVersion->isEnabled());
    EXPECT_FALSE(f->zMenueVersionLoeschen->isEnabled());
    f->zMenueNeueVersion->trigger();
    EXPECT_EQ(Eintraege(f->PopupVersion), (QStringList {QStringLiteral("Version 1"), QStringLiteral("Version 2")}));
    EXPECT_EQ(f->PopupVersion->currentIndex(), 1);
    EXPECT_EQ(f->zPlanVersion, 2);
    EXPECT_EQ(f->StaticBlockInfoPlan->text(), QStringLiteral("Grundblockung - EF.1 - Version 2"));
    // The copied cell still shows block 3 with courses 1 and 2: a mark begins with the block and
    // ends with the course number.
    EXPECT_EQ(f->zRaster.Zellmarken(4, 2).Ausgeben(), QStringLiteral(",3*0*0*1,3*0*0*2,"));
    EXPECT_FALSE(f->zMenueNeueVersion->isEnabled());
    EXPECT_TRUE(f->zMenueVersionLoeschen->isEnabled());
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // Version 2 gets a lesson of its own, then version 1 is deleted.
    f->StundeSetzen(5, 1, true, QStringLiteral("0*3"));
    // Index 0 is version 1. Its cell on Friday, lesson 1, is empty, because the lesson went into
    // version 2.
    f->PopupVersion->setCurrentIndex(0);
    EXPECT_EQ(f->zPlanVersion, 1);
    EXPECT_TRUE(f->zRaster.Zellmarken(1, 5).Leer());
    // Deletes the version shown, here version 1. The remaining version takes its number, so the
    // Friday lesson set in version 2 now appears under "Version 1".
    f->zMenueVersionLoeschen->trigger();
    EXPECT_EQ(Eintraege(f->PopupVersion), QStringList {QStringLiteral("Version 1")});
    EXPECT_EQ(f->zBlockung->PlanVersionen, 1);
    EXPECT_EQ(f->zRaster.Zellmarken(1, 5).Ausgeben(), QStringLiteral(",3*0*0*1,3*0*0*2,"));
    EXPECT_FALSE(f->zMenueVersionLoeschen->isEnabled());
    EXPECT_TRUE(f->zMenueNeueVersion->isEnabled());
}

TEST_F(FensterTest, DragClickEraseAndSave)
{
    const BlockungPtr b = Blockung();
    // Starts from an unmarked document, so that the mark checked after saving comes from the save.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    Oeffnen();
    QTreeWidgetItem* block = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 3")});
    QTreeWidgetItem* kurs = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 4"), QStringLiteral("M LK 1")});
    ASSERT_TRUE(block && kurs);
    std::unique_ptr<QMimeData> nutzlast(f->ListBoxAktBlockung->Nutzlast(kurs));
    // Part-blocking 0, block 4, group 1 (M) and course 1. A block's payload is shorter: "0*3" is
    // part-blocking 0, block 3.
    EXPECT_EQ(nutzlast->data(Plantypen::Kurs), QByteArray("0*4*1*1"));
    EXPECT_FALSE(nutzlast->hasFormat(Plantypen::Block));
    // A part-blocking row has no payload and so cannot be dragged.
    EXPECT_EQ(f->ListBoxAktBlockung->Nutzlast(f->ListBoxAktBlockung->topLevelItem(0)), nullptr);

    Ablegen(block, 2, 4); // Tuesday, lesson 4
    Ablegen(kurs, 3, 1);  // Wednesday, lesson 1
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));
    EXPECT_EQ(Plan(f->zBlockung, 1, 1), QStringLiteral(",1*4*3*1**,"));
    EXPECT_EQ(f->ListBoxPlan->model()->index(4, 2).data(Rastermodell::MarkenRolle).toString(),
              QStringLiteral(",3*0*0*1,3*0*0*2,"));
    // Highlighted cells are written (day, lesson). The drop moved the highlight to the lesson of
    // the dropped course, away from Tuesday.
    EXPECT_EQ(f->zRaster.zAuswahlMenge.Ausgeben(), QStringLiteral(",(3,1),"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // Dropped on the lesson column nothing happens.
    Ablegen(block, 0, 6);
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));

    // Set by click: a course row selected, the tool on.
    f->zToolWerkzeugSetzen->trigger();
    QTreeWidgetItem* d3 = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 1"), QStringLiteral("D GK 3")});
    ASSERT_TRUE(d3);
    // The click tool places what the current row stands for, so the row has to be chosen before
    // the click. It stays chosen for the later click on Monday.
    f->ListBoxAktBlockung->setCurrentItem(d3);
    Klick(5, 2);
    EXPECT_EQ(Plan(f->zBlockung, 0, 3), QStringLiteral(",1*1*5*2**,"));
    EXPECT_EQ(f->zRaster.zAuswahlMenge.Ausgeben(), QStringLiteral(",(5,2),"));

    // Erase Tuesday lesson 4.
    f->zToolWerkzeugRadieren->trigger();
    // Erasing works on the whole cell: both courses of block 3 lose their lesson, while M LK 1 and
    // D GK 3 keep theirs in other cells.
    Klick(2, 4);
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(","));
    EXPECT_EQ(Plan(f->zBlockung, 0, 2), QStringLiteral(","));

    f->zToolSichern->trigger();
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    const BlockungPtr dokument = KUVRADaten::alleBlockungen->AktuelleBlockung(1);
    ASSERT_TRUE(dokument);
    // Saving puts a new object into the document, neither the old blocking nor the window's copy.
    // From here on b no longer shows the document's state.
    EXPECT_NE(dokument, b);
    EXPECT_NE(dokument, f->zBlockung);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Plan(dokument, 1, 1), QStringLiteral(",1*4*3*1**,"));

    // A later edit stays in the window until the next save.
    f->zToolWerkzeugSetzen->trigger();
    // D GK 3 is still the current row, so Monday, lesson 1, is added to its plan in the window.
    Klick(1, 1);
    EXPECT_EQ(Plan(f->zBlockung, 0, 3), QStringLiteral(",1*1*5*2**,1*1*1*1**,"));
    EXPECT_EQ(Plan(dokument, 0, 3), QStringLiteral(",1*1*5*2**,"));

    // Closing asks once; "Ja" saves.
    f->close();
    // The queue is empty, so the question gets its default, "Ja".
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Stundenplan sichern?"));
    // The blocking is fetched again because this save replaced the object that dokument points to.
    EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 3), QStringLiteral(",1*1*5*2**,1*1*1*1**,"));
}

// The close question offers "Abbrechen": the window stays with its changes
// and its changed mark, and asks again at the next close; "Nein" closes it
// without handing the plan to the document.
TEST_F(FensterTest, CancellingTheCloseQuestionKeepsTheWindowAndItsChanges)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    // Has to be queued before close(), which asks at once and acts on the answer.
    rec->Antworten.push_back(DialogKnopf::Abbrechen);
    // close() returns false when the window refuses, which keeps it open.
    EXPECT_FALSE(f->close());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Stundenplan sichern?"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Soll der geänderte Stundenplan für EF.1 gespeichert werden?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Ja"));
    EXPECT_EQ(rec->Anfragen[0].AlternativKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(rec->Anfragen[0].AbbrechenKnopf, QStringLiteral("Abbrechen"));
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));
    EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1), QStringLiteral(","));

    rec->Antworten.push_back(DialogKnopf::Alternativ);
    EXPECT_TRUE(f->close());
    // The recorder counts across the whole test: one question from the cancelled close and one
    // from this one.
    EXPECT_EQ(rec->Anfragen.size(), 2);
    // Closing merely schedules the deletion. It has to be delivered here before f can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1), QStringLiteral(","));
}

TEST_F(FensterTest, TheDocumentsCloseQuestionComesOnce)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    // Asks the open windows whether the document may close. "Nein" is a permission too, so the
    // result is true, whereas "Abbrechen" would stop the closing.
    EXPECT_TRUE(Nachrichtenzentrum::MessageFensterGesichert());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(
        rec->Anfragen[0].Nachricht,
        QStringLiteral("Soll der geänderte Stundenplan für EF.1 vor dem Schließen der Datei gespeichert werden?"));
    // "Nein" drops the plan only with the window: until then it keeps its
    // changed mark, and its own closing that follows asks nothing more.
    EXPECT_TRUE(f->zGeaendert);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // The window remembers that its changes may be dropped. The close() below relies on this:
    // although the plan is still marked as changed, it asks nothing.
    EXPECT_TRUE(f->VerwerfenZugesagt());
    EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1), QStringLiteral(","));
    f->close();
    EXPECT_EQ(rec->Anfragen.size(), 1);
}

// Escape on the real save questions answers "Abbrechen": the half-year
// change and the document's closing stop, and the window keeps its half-year,
// its plan and its changed mark.
TEST_F(FensterTest, EscapeOnASaveQuestionStopsAndKeepsThePlan)
{
    Blockung(1);
    Blockung(2)->Bezeichnung = QStringLiteral("Zweite");
    KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
    // With the document marked as changed it would have a question of its own, so its absence
    // below shows that the closing really stopped at the window.
    KUVRADaten::DateiGeaendert();
    // One way to reach a save question: was names the case in failure output, fragen triggers the
    // question and frage is the text expected in the box.
    struct Fall
    {
        const char* was;
        std::function<void()> fragen;
        QString frage;
    };
    const Fall faelle[] = {
        {"half-year change", [this] { f->popAktuellesSemester->setCurrentIndex(1); },
         QStringLiteral("Soll der geänderte Stundenplan für EF.1 gespeichert werden?")},
        {"closing the document", [] { EXPECT_FALSE(KUVRADaten::DateiGeschlossen()); },
         QStringLiteral("Soll der geänderte Stundenplan für EF.1 vor dem Schließen der Datei gespeichert werden?")},
    };
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    // The cases share one window and one changed plan. This works because each has to leave both
    // as they were, so the second finds the same start as the first.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // A fresh helper for each case, so Texte holds the boxes of this round and nothing from
        // the one before.
        Meldungsfenster boxen;
        // Tied to the expected text and arranged before fragen(), which returns once the box has
        // been answered.
        boxen.TasteSpaeter(fall.frage, Qt::Key_Escape);
        fall.fragen();
        // The document's own question does not come after the window's "Abbrechen".
        EXPECT_EQ(boxen.Texte, QStringList {fall.frage});
        ASSERT_EQ(boxen.Knoepfe.size(), 1);
        EXPECT_TRUE(boxen.Knoepfe[0].contains(QStringLiteral("Abbrechen")));
        EXPECT_EQ(f->popAktuellesSemester->currentIndex(), 0);
        EXPECT_EQ(f->zAktBlockSemester, 1);
        EXPECT_EQ(f->StaticBlockInfoPlan->text(), QStringLiteral("Grundblockung - EF.1 - Version 1"));
        EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));
        EXPECT_TRUE(f->zGeaendert);
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        EXPECT_FALSE(f->VerwerfenZugesagt());
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
        EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1), QStringLiteral(","));
    }
}

// "Nein" at the document's closing drops the plan only when the document
// really closes: a quit (or the opening of another file) stopped at "Datei
// sichern?" leaves the window with its plan and changed mark; once the
// closing goes through, the window closes without asking again.
TEST_F(FensterTest, NeinAtTheClosingHoldsOnlyWhenTheDocumentCloses)
{
    const QString kPlanFrage =
        QStringLiteral("Soll der geänderte Stundenplan für EF.1 vor dem Schließen der Datei gespeichert werden?");
    Blockung();
    // Each round ends with the window deleted and the document's plan still empty, so the next can
    // open a new window and start from the same state.
    for (const bool beendet : {true, false}) {
        SCOPED_TRACE(beendet ? "quit" : "another file");
        KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
        KUVRADaten::DateiGeaendert();
        Oeffnen();
        f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
        // Static and shared by all windows, so the round sets it back before the next one starts.
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(beendet);
        {
            // The inner block ends the helper for real boxes before the second closing, whose
            // questions are looked up in danach.
            Meldungsfenster boxen;
            // Two answers for two boxes: first "Nein" for the plan, then "Abbrechen" for the file.
            // The second stops the closing after the window has already agreed.
            boxen.KnopfSpaeter(kPlanFrage, QStringLiteral("Nein"));
            boxen.KnopfSpaeter(QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?"),
                               QStringLiteral("Abbrechen"));
            EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
            ASSERT_EQ(boxen.Texte.size(), 2);
            EXPECT_EQ(boxen.Texte[1], QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?"));
        }
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(f->zGeaendert);
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        // The consent given with "Nein" was withdrawn when the closing stopped. Otherwise the
        // window could later drop its changes without a question.
        EXPECT_FALSE(f->VerwerfenZugesagt());
        EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4**,"));

        // The same plan question comes once more, this time in a closing that goes through; the
        // window is gone afterwards.
        const auto danach = DateiOhneSichernSchliessen(kPlanFrage);
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(danach->Anfragen.isEmpty());
        EXPECT_EQ(Plan(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1), QStringLiteral(","));
    }
}

TEST_F(FensterTest, AnImportedPlanReplacesTheCopy)
{
    const BlockungPtr b = Blockung();
    // Set in the document before the window opens, so that its pop-up offers a second version to
    // switch to.
    b->PlanVersionen = 2;
    Oeffnen();
    f->PopupVersion->setCurrentIndex(1);
    EXPECT_EQ(f->zPlanVersion, 2);
    // Changes the document's blocking behind the window, as an import would. The window's copy
    // knows nothing of it until MPlanImport.
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(1, 3, 1, 1, QString(), QString()));
    // Takes a new copy of the document's blocking and goes back to version 1, while both versions
    // stay on offer. The new lesson in cell (1, 1) proves that the old copy is gone.
    f->MPlanImport();
    EXPECT_EQ(f->zPlanVersion, 1);
    EXPECT_EQ(Eintraege(f->PopupVersion).size(), 2);
    EXPECT_EQ(f->zRaster.Zellmarken(1, 1).Ausgeben(), QStringLiteral(",3*0*0*1,"));
}

TEST_F(FensterTest, PaintingFillsOnlyHighlightedCells)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    QImage bild(f->ListBoxPlan->size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it gets a known background before the grid is
    // painted on it.
    bild.fill(Qt::white);
    f->ListBoxPlan->render(&bild);
    // ZellRechteck counts from the viewport, the picture from the whole widget with header and
    // frame. Without the shift the sampled points would lie in other places.
    const QRect gelb = f->ListBoxPlan->ZellRechteck(4, 2).translated(f->ListBoxPlan->viewport()->pos());
    const QRect weiss = f->ListBoxPlan->ZellRechteck(4, 3).translated(f->ListBoxPlan->viewport()->pos());
    // Sampled three pixels inside the lower right corner, clear of the cell's edge. Wednesday in
    // the same row has no lesson and has to stay white.
    EXPECT_EQ(bild.pixelColor(gelb.right() - 3, gelb.bottom() - 3), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(bild.pixelColor(weiss.right() - 3, weiss.bottom() - 3), QColor(Qt::white));
}
TEST_F(FensterTest, TheBlockViewKeepsItsHeightTheCourseViewFollowsTheUser)
{
    Blockung();
    KUVRADaten::EinstellungProgramm->PlanErsteStunde = 1;
    KUVRADaten::EinstellungProgramm->PlanLetzteStunde = 8;
    Oeffnen();
    // Sizes settle while events are handled, so the queue is emptied before a height is read, here
    // and after each resize below.
    QCoreApplication::processEvents();
    const int hoehe = f->height();
    EXPECT_EQ(f->centralWidget()->height(), 450);
    // Tries to make the window 200 higher; the block view has to return to the height its rows
    // need.
    f->resize(f->width(), hoehe + 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->height(), hoehe);

    // In the course view the user makes the window 250 high; new settings
    // then give a grid that ends 20 above the bottom edge.
    f->zToolPlan->trigger();
    // The course view accepts the user's size: the inner height goes from 450 to 450 - 200 = 250.
    f->resize(f->width(), hoehe - 200);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->centralWidget()->height(), 250);
    f->MPlanAnders();
    EXPECT_EQ(f->ListBoxPlan->height(), 190);
    // Scrolled to the end on purpose: the block view shows no scroll bar, so a position left over
    // from here would hide the first lessons for good.
    f->ListBoxPlan->verticalScrollBar()->setValue(f->ListBoxPlan->verticalScrollBar()->maximum());

    f->zToolPlan->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->height(), hoehe);
    EXPECT_EQ(f->ListBoxPlan->verticalScrollBar()->value(), 0);
    EXPECT_EQ(f->ListBoxPlan->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(FensterTest, RenamedHalfYearsRefillThePopUpWithoutAQuestion)
{
    // The current half-year 1 has no blocking, so the window opens at half-year 2, which is index
    // 1 of the pop-up.
    Blockung(2);
    Oeffnen();
    // Leaves a changed plan. If refilling the pop-up counted as a change of half-year, the save
    // question would come up.
    f->StundeSetzen(1, 1, true, QStringLiteral("0*3"));
    KUVRADaten::APODaten->zHalbjahre[2]->Kuerzel = QStringLiteral("10/2");
    f->MNeueHalbjahrBezeichnung();
    EXPECT_EQ(f->popAktuellesSemester->currentIndex(), 1);
    EXPECT_EQ(f->popAktuellesSemester->currentText(), QStringLiteral("10/2"));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(f->zGeaendert);
}

TEST_F(FensterTest, TheListHighlightsTheLessonsOfItsRows)
{
    const BlockungPtr b = Blockung();
    // Entered in the document before the window opens, so the lessons arrive there with the copy.
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(1, 3, 2, 4, QString(), QString()));
    Kurs(b, 1, 1)->Plan->Eintragen(StundenplanDaten(1, 4, 5, 5, QString(), QString()));
    Oeffnen();
    QTreeWidgetItem* teil = Zeile({QStringLiteral("Schiene")});
    QTreeWidgetItem* block3 = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 3")});
    f->ListBoxAktBlockung->setCurrentItem(block3);
    EXPECT_EQ(f->zRaster.zAuswahlMenge.Ausgeben(), QStringLiteral(",(2,4),"));
    // Counted over the visible rows from 0: "Schiene", "Block 1", "Block 2", "Block 3". The blocks
    // before it are closed and add no course rows.
    EXPECT_EQ(f->zAktRow, 3);
    // A part-blocking row keeps the highlight.
    f->ListBoxAktBlockung->setCurrentItem(teil);
    EXPECT_EQ(f->zRaster.zAuswahlMenge.Ausgeben(), QStringLiteral(",(2,4),"));
    EXPECT_EQ(f->zAktRow, 0);
    // Dragging another row shows its lessons first.
    QTreeWidgetItem* m = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 4"), QStringLiteral("M LK 1")});
    // The payload belongs to the caller, hence the delete. The call matters for its effect on the
    // highlight; the current row stays where it was.
    delete f->ListBoxAktBlockung_DragRow(m);
    EXPECT_EQ(f->zRaster.zAuswahlMenge.Ausgeben(), QStringLiteral(",(5,5),"));
    EXPECT_EQ(f->zAktRow, 0);
    // A Control-click on a part-blocking row neither selects nor opens anything.
    f->ListBoxAktBlockung->clearSelection();
    QTest::mouseClick(f->ListBoxAktBlockung->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f->ListBoxAktBlockung->visualItemRect(teil).center());
    EXPECT_TRUE(f->ListBoxAktBlockung->selectedItems().isEmpty());
    // A double click opens and closes a block row.
    QTreeWidgetItem* block1 = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 1")});
    // Zeile() opened the row while searching, so it is closed here to let the double click start
    // from a closed block.
    block1->setExpanded(false);
    f->ListBoxAktBlockung->setCurrentItem(block1);
    f->ListBoxAktBlockung_DoublePressed();
    EXPECT_TRUE(block1->isExpanded());
    // Block 1 holds one course, D GK 3.
    EXPECT_EQ(block1->childCount(), 1);
    f->ListBoxAktBlockung_DoublePressed();
    EXPECT_EQ(block1->childCount(), 0);
}

// --- The room dialog ---

TEST_F(FensterTest, AGridClickWithTheRoomToolOpensTheDialogOfTheLesson)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    // Gives one of the two courses a room and leaves the other without, so that both kinds of row
    // appear in the dialog.
    Kurs(f->zBlockung, 0, 1)->Plan->SetzeRaum(1, 3, 2, 4, QStringLiteral("104"));
    // Clears the mark, so that an enabled save button at the end comes from the dialog's OK.
    f->Geaendert(false);
    f->zToolWerkzeugRaum->trigger();

    QString ueberschrift;
    QStringList zeilen;
    bool okAnfangs = true;
    bool okNachMarke = false;
    // Arranged before the click, because Klick returns once the dialog is closed. For the same
    // reason the lambda can use the local variables by reference.
    ImNaechstenDialog([&](QWidget* w) {
        auto* d = qobject_cast<Raumfenster*>(w);
        ASSERT_TRUE(d);
        ueberschrift = d->LabelUeberschrift->text();
        const QAbstractItemModel* m = d->Raumliste->model();
        for (int r = 0; r < m->rowCount(); ++r)
            zeilen << m->index(r, 0).data().toString() + QLatin1Char('|') + m->index(r, 1).data().toString();
        okAnfangs = d->PushOK->isEnabled();
        // Marking and unmarking with the Alt key.
        const QPoint zelle = d->Raumliste->ZellRechteck(1, 5).center();
        QTest::mouseClick(d->Raumliste->viewport(), Qt::LeftButton, Qt::AltModifier, zelle);
        EXPECT_TRUE(d->Tabelle().Zeilen[1].Markiert);
        QTest::mouseClick(d->Raumliste->viewport(), Qt::LeftButton, Qt::AltModifier, zelle);
        EXPECT_FALSE(d->Tabelle().Zeilen[1].Markiert);
        // OK starts disabled and is enabled by the first change. It stays enabled although the
        // mark was taken back and the table is the same as at the start.
        okNachMarke = d->PushOK->isEnabled();
        // Ends the modal dialog. Without it the click that opened the dialog would not return.
        d->PushOK->click();
    });
    Klick(2, 4);
    EXPECT_EQ(ueberschrift, QStringLiteral("Version 1 - Dienstag, 4. Stunde"));
    EXPECT_EQ(zeilen, (QStringList {QStringLiteral("D GK 1 - Meier|104"), QStringLiteral("D GK 2 - Schulz|")}));
    EXPECT_FALSE(okAnfangs);
    EXPECT_TRUE(okNachMarke);
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4*104*,"));
    EXPECT_EQ(Plan(f->zBlockung, 0, 2), QStringLiteral(",1*3*2*4**,"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(FensterTest, TheRoomCellRefusesStarAndComma)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    f->zToolWerkzeugRaum->trigger();
    // The work inside the dialog has to be handed over first: Klick blocks for as long as the
    // dialog is open.
    ImNaechstenDialog([&](QWidget* w) {
        auto* d = qobject_cast<Raumfenster*>(w);
        ASSERT_TRUE(d);
        // The editor takes the focus only once the dialog is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_TRUE(d->Raumliste->ZelleBearbeiten(0, 6));
        auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(feld);
        // Typed key by key, so each character is tested on its own: "*" and "," are swallowed with
        // a signal tone each, and "104" remains. Either of them would break up the stored entry.
        QTest::keyClicks(feld, QStringLiteral("1*0,4"));
        EXPECT_EQ(feld->text(), QStringLiteral("104"));
        EXPECT_EQ(rec->Signaltoene, 2);
        // Tab goes on to the room of the next row, taking the text along.
        QTest::keyClick(feld, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(d->Raumliste->currentIndex().row(), 1);
        EXPECT_EQ(d->Tabelle().Zeilen[0].Raum, QStringLiteral("104"));
        EXPECT_TRUE(d->PushOK->isEnabled());
        d->PushOK->click();
    });
    Klick(2, 4);
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4*104*,"));
    // Set directly rather than through the tool button, as just the text of the cell is of
    // interest here.
    f->zPlanKomplett = true;
    // value() gives an empty line if the index does not exist, so a missing line fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(f->zRaster.Zellzeilen(4, 2, true).value(1).Text, QStringLiteral("D GK 1 (104)"));
}

// A room is stored with each lesson of its row: the cell takes at most 255
// bytes as typed or pasted, and the saved document holds them whole.
TEST_F(FensterTest, TheRoomCellTakesAtMost255Bytes)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    f->zToolWerkzeugRaum->trigger();
    ImNaechstenDialog([&](QWidget* w) {
        auto* d = qobject_cast<Raumfenster*>(w);
        ASSERT_TRUE(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_TRUE(d->Raumliste->ZelleBearbeiten(0, 6));
        auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(feld);
        // Leaves the field filled to the limit; the checks below compare with the same text,
        // Gefuellt(255).
        EXPECT_TRUE(NimmtHoechstens(*feld, 255));
        // Tab moves the text from the editor into the table. Until then it exists just in the line
        // edit.
        QTest::keyClick(feld, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(d->Tabelle().Zeilen[0].Raum, Gefuellt(255));
        d->PushOK->click();
    });
    Klick(2, 4);
    EXPECT_EQ(Plan(f->zBlockung, 0, 1), QStringLiteral(",1*3*2*4*") + Gefuellt(255) + QStringLiteral("*,"));
    // The room is so far in the window's copy; the save brings it into the document that is
    // written out next.
    f->zToolSichern->trigger();
    QString fehler;
    const QByteArray bytes = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    ASSERT_FALSE(bytes.isEmpty()) << fehler.toStdString();
    // Looks for the complete entry in the saved bytes. D GK 2 has a lesson in the same cell but no
    // room, so exactly one match is expected.
    EXPECT_EQ(bytes.count("1*3*2*4*" + Gefuellt(255).toUtf8() + "*,"), 1);
}

TEST_F(FensterTest, NoDialogForACellWithoutLessonsOfTheShownVersion)
{
    const BlockungPtr b = Blockung();
    // Version 2 has a lesson on Tuesday, lesson 4, but the window opens with version 1, in which
    // this cell is empty.
    Kurs(b, 0, 1)->Plan->Eintragen(StundenplanDaten(2, 3, 2, 4, QString(), QString()));
    b->PlanVersionen = 2;
    Oeffnen();
    f->zToolWerkzeugRaum->trigger();
    bool gezeigt = false;
    ImNaechstenDialog(
        [&](QWidget* w) {
            // Rejects a dialog that should not appear, so that a failure shows as a failed check
            // and not as a test that hangs.
            gezeigt = true;
            qobject_cast<QDialog*>(w)->reject();
        },
        20);
    EXPECT_TRUE(f->ListBoxPlan_CellPressed(4, 2));
    // Gives the arranged helper time to find a dialog. Checking at once would prove nothing, as it
    // had no chance to run yet.
    QTest::qWait(300);
    EXPECT_FALSE(gezeigt);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

TEST_F(FensterTest, AControlClickOnABlockRowOpensAllItsLessonsAndCancelChangesNothing)
{
    Blockung();
    Oeffnen();
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    // Clears the mark left by placing the lessons, so that the last check tells whether cancelling
    // changed anything.
    f->Geaendert(false);
    QTreeWidgetItem* block = Zeile({QStringLiteral("Schiene"), QStringLiteral("Block 3")});
    ASSERT_TRUE(block);
    // Starts without a selection, so that the check after the click shows whether the
    // Control-click selected the row.
    f->ListBoxAktBlockung->clearSelection();
    QString ueberschrift;
    int zeilen = -1;
    ImNaechstenDialog([&](QWidget* w) {
        auto* d = qobject_cast<Raumfenster*>(w);
        ASSERT_TRUE(d);
        ueberschrift = d->LabelUeberschrift->text();
        zeilen = d->Raumliste->model()->rowCount();
        d->PushAbbrechen->click();
    });
    QTest::mouseClick(f->ListBoxAktBlockung->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f->ListBoxAktBlockung->visualItemRect(block).center());
    EXPECT_EQ(ueberschrift, QStringLiteral("Version 1 - alle Stunden für Schiene Block 3"));
    // One row each for D GK 1 and D GK 2, the two courses of block 3.
    EXPECT_EQ(zeilen, 2);
    // The row is not selected, its lessons are highlighted.
    EXPECT_TRUE(f->ListBoxAktBlockung->selectedItems().isEmpty());
    EXPECT_EQ(f->zRaster.zAuswahlMenge.Ausgeben(), QStringLiteral(",(2,4),"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}
} // namespace

// The window's copy holds its own student lists and replaces the document's blocking on saving. A
// deletion therefore has to reach the copy as well, or student 7 would return with the save.
TEST_F(FensterTest, StudentsDeletedWhileTheWindowIsOpenDoNotComeBackWithTheSave)
{
    const BlockungPtr b = Blockung();
    // Entered before the window opens, so that document and copy both start with students 7 and 8.
    for (qint64 id : {7, 8})
        Kurs(b, 0, 1)->Schueler->Einfuegen(id);
    Oeffnen();
    // Sent while the window is open. Both lists have to lose student 7 and keep 8, as the next two
    // checks show separately.
    Nachrichtenzentrum::MessageSchuelerLoeschen(Menge(QStringLiteral(",7,")));
    EXPECT_EQ(Kurs(b, 0, 1)->Schueler->Ausgeben(), QStringLiteral(",8,"));
    EXPECT_EQ(Kurs(f->zBlockung, 0, 1)->Schueler->Ausgeben(), QStringLiteral(",8,"));
    f->StundeSetzen(2, 4, true, QStringLiteral("0*3"));
    // The lesson placed before gives the window something to save; afterwards the document's
    // blocking is the one that came from the window.
    f->zToolSichern->trigger();
    EXPECT_EQ(Kurs(KUVRADaten::alleBlockungen->AktuelleBlockung(1), 0, 1)->Schueler->Ausgeben(), QStringLiteral(",8,"));
}
