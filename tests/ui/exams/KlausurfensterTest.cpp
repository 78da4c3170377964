// The exam-planning window offscreen: opened through its menu command,
// driven through its controls, drags delivered as the lists receive them.

#include "ui/exams/Klausurfixtur.h"

#include "support/Feldgrenze.h"
#include "support/IcalLeser.h"
#include "support/Meldungsfenster.h"

#include "core/Dateitypen.h"
#include "ui/controls/EinfacherKnopf.h"
#include "ui/controls/StyledTextfeld.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exams/Editierknopf.h"
#include "ui/exams/Klausurbefehle.h"
#include "ui/exams/Klausurfenster.h"
#include "ui/exams/Klausurkursliste.h"
#include "ui/exams/Kursbaum.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{
// In the timetable grid each day has two columns and column 0 stands before them: Monday has 1 and
// 2, Tuesday 3 and 4, Wednesday 5 and 6. Row 0 is the heading and row n belongs to lesson n - 1,
// so a click at (3, 3) means Tuesday, lesson 2.
const QDate kDienstag(2026, 6, 2);

// Joins a list into one string, so that a single comparison covers content, order and length, and
// a failure prints readably: two rows become "1 PH GK 1 (1 von 1)|2 E GK 1 (2 von 2)".
std::string T(const QStringList& liste)
{
    return liste.join(QLatin1Char('|')).toStdString();
}
} // namespace

// Adds the window to the document fixture: opening it by its menu command, finding tree rows by
// text, delivering drags and reading the course list. Tests that need special data change the plan
// before calling Oeffnen, so that the window comes up with it.
class KlausurfensterTest : public Klausurdokument
{
protected:
    void TearDown() override
    {
        // The window goes first, while the document it shows is still set up, and the base class
        // clears up last. A test that never opened the window finds none here. The posted deletion
        // is carried out at once, so that the next test starts without this instance.
        if (Klausurfenster* f = Einzelfenster<Klausurfenster>::Vorhanden()) {
            f->FensterSchliessen(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Klausurdokument::TearDown();
    }

    // Goes the way of the user: binds the commands and then runs the menu entry. An empty result
    // counts as failure through value_or. The checks here are not fatal and the pointer may be
    // null, which is why the callers assert it.
    Klausurfenster* Oeffnen()
    {
        Klausurbefehle::Binden();
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("OrgaKlausurplanung"), nullptr).value_or(false));
        Klausurfenster* f = Einzelfenster<Klausurfenster>::Vorhanden();
        EXPECT_TRUE(f);
        return f;
    }

    // The model index of the tree row with the text.
    static QModelIndex Zeile(QAbstractItemModel* m, const QString& text, const QModelIndex& eltern = {})
    {
        // Searches depth first and looks at a row before its children, so a text that occurs twice
        // yields the first one from the top. Without a match the index is invalid; a caller that
        // expects a row to be gone tests for just that.
        for (int i = 0; i < m->rowCount(eltern); ++i) {
            const QModelIndex x = m->index(i, 0, eltern);
            if (x.data().toString() == text)
                return x;
            if (const QModelIndex y = Zeile(m, text, x); y.isValid())
                return y;
        }
        return {};
    }

    // Drops the drag of a row onto the viewport of a list.
    static void Ablegen(QAbstractItemModel* quelle, const QModelIndex& zeile, QAbstractItemView* ziel,
                        QPoint punkt = {5, 5})
    {
        // mimeData hands its result to the caller, and the events below only point to it. The
        // unique_ptr keeps it alive until the drop has been handled and then frees it.
        std::unique_ptr<QMimeData> daten(quelle->mimeData({zeile}));
        ASSERT_TRUE(daten);
        // An item view receives its drags at the viewport. The enter event comes first, as in a
        // real drag, and has to be accepted; otherwise the helper stops here and no drop is sent.
        QDragEnterEvent hinein(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel->viewport(), &hinein);
        ASSERT_TRUE(hinein.isAccepted());
        QDropEvent ab(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel->viewport(), &ab);
    }

    // One string for each row, made of column 0, the running number, and column 1, the course. A
    // change of order therefore shows in both parts.
    static QStringList Kurse(Klausurfenster* f)
    {
        QStringList zeilen;
        for (qint64 i = 0; i < f->zKlausurkurse->Zeilenzahl(); ++i)
            zeilen << f->zKlausurkurse->Zelle(i, 0) + QLatin1Char(' ') + f->zKlausurkurse->Zelle(i, 1);
        return zeilen;
    }
};

TEST_F(KlausurfensterTest, DasMenueOeffnetDasFensterMitSeinemAufbau)
{
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Klausurplanung"));
    EXPECT_TRUE(f->MOrganisationsfensterGeoeffnet());
    // A second command brings the same window.
    Menuebefehle::Ausfuehren(QStringLiteral("OrgaKlausurplanung"), nullptr);
    EXPECT_EQ(Einzelfenster<Klausurfenster>::Vorhanden(), f);
    QWidget* inhalt = f->centralWidget();
    EXPECT_EQ(inhalt->size(), QSize(1088, 565));
    EXPECT_EQ(f->LBKursListe->geometry(), QRect(20, 120, 200, 397));
    EXPECT_EQ(f->TextBox->height(), 193);
    EXPECT_EQ(f->LBKlausurkurse->geometry(), QRect(230, 96, 315, 225));
    EXPECT_EQ(f->LBStundenplan->geometry(), QRect(558, 96, 510, 225));
    // Only the height changes.
    f->resize(1300, f->height());
    // The width springs back to 1088, so only the height is left to the user.
    EXPECT_EQ(f->width(), 1088);
    f->resize(1088, f->minimumHeight());
    QCoreApplication::processEvents();
    // At the smallest height the content loses 15 pixels, 565 to 550. The course tree (397 to 382)
    // and the text box (193 to 178) give up the same 15, while the planned courses keep their
    // rectangle.
    EXPECT_EQ(inhalt->height(), 550);
    EXPECT_EQ(f->LBKursListe->height(), 382);
    EXPECT_EQ(f->TextBox->height(), 178);
    EXPECT_EQ(f->CheckNichtVerplant->y(), 508);
    EXPECT_EQ(f->LBKlausurkurse->geometry(), QRect(230, 96, 315, 225));
    // The controls as they start.
    EXPECT_TRUE(f->CheckNichtVerplant->isChecked());
    EXPECT_TRUE(f->CheckNachschreiber->isChecked());
    EXPECT_FALSE(f->CheckProblem->isVisible());
    EXPECT_FALSE(f->popAktuellesSemester->isVisible());
    EXPECT_TRUE(f->EditKlausurPlanung->isReadOnly());
    EXPECT_EQ(f->ButZurueck->Typ(), 3);
    EXPECT_EQ(f->ButHeute->Typ(), 4);
    EXPECT_EQ(f->ButVor->Typ(), 5);
    EXPECT_EQ(f->EditKlausurPlanung->text(), QStringLiteral("Abitur ()"));
    EXPECT_EQ(f->EditKlausurblock->text(), QStringLiteral("Block A"));
    // One heading row and 13 lesson rows.
    EXPECT_EQ(f->zStundenplan->Zeilenzahl(), 14);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // The tester checks the tree model when it is created and again whenever the model reports a
    // change. In Warning mode it logs a breach instead of failing the test.
    QAbstractItemModelTester pruefer(f->zKursbaum, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_TRUE(f->LBKursListe->isExpanded(f->zKursbaum->index(0, 0)));
    // The toolbar: ten items, three spaces and help.
    const ToolbarVorlage* t = f->ToolbarWerkzeuge;
    // Ten items, three spaces and help make 14, which puts help at index 13.
    ASSERT_EQ(t->Count(), 14);
    EXPECT_EQ(t->ButtonAt(0)->objectName(), QStringLiteral("ToolItemPlanungen"));
    EXPECT_EQ(t->ButtonAt(13)->objectName(), QStringLiteral("ToolItemHilfe"));
    for (QAction* a : {f->zToolPlanungen, f->zToolPlanungenLoeschen, f->zToolBloecke, f->zToolExport})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // The document starts with one plan, so the menu has one entry, and the tick marks it as the
    // current one.
    ASSERT_EQ(f->zToolPlanungen->menu()->actions().size(), 1);
    EXPECT_TRUE(f->zToolPlanungen->menu()->actions()[0]->isChecked());
}

TEST_F(KlausurfensterTest, OhnePlanungenSindNurPlanungenNeuUndHilfeFrei)
{
    // Deleted before opening, so that the window has to come up in the empty state instead of
    // changing into it.
    KUVRADaten::alleKlausurplanungen->AktuelleKlausurplanungLoeschen();
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->zToolPlanungen->isEnabled());
    EXPECT_TRUE(f->zToolPlanungenNeu->isEnabled());
    EXPECT_TRUE(f->ToolbarWerkzeuge->ToolItemHilfe->isEnabled());
    // These eight need a current plan or block to work on and are therefore locked; creating a
    // plan is the way out of this state.
    for (QAction* a : {f->zToolPlanungenLoeschen, f->zToolPlanungenDuplizieren, f->zToolBloecke, f->zToolNeuerBlock,
                       f->zToolBlockLoeschen, f->zToolDrucken, f->zToolDetails, f->zToolExport})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(f->zToolPlanungen->menu()->isEmpty());
    EXPECT_TRUE(f->zToolBloecke->menu()->isEmpty());
    EXPECT_EQ(f->EditKlausurPlanung->text(), QStringLiteral("keine Klausurplanungen vorhanden"));
    EXPECT_FALSE(f->EditPlanung->isEnabled());
    EXPECT_FALSE(f->EditBlock->isEnabled());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    EXPECT_EQ(f->zKursbaum->rowCount(), 0);
}

TEST_F(KlausurfensterTest, KurseUndZeitbloeckeHineinziehenUndEinenHerausziehen)
{
    // Counts the change messages that reach other windows, so the test can tell a change of the
    // plan from a mere change of the view.
    Klausurhoerer hoerer;
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    QAbstractItemModel* baum = f->zKursbaum;
    Ablegen(baum, Zeile(baum, QStringLiteral("PH GK 1 (1 von 1)")), f->LBKlausurkurse);
    EXPECT_EQ(T(Kurse(f)), "1 PH GK 1 (1 von 1)");
    // Planned, it left the tree.
    EXPECT_FALSE(Zeile(baum, QStringLiteral("PH GK 1 (1 von 1)")).isValid());
    // Block 1: E 1 and M 1 share student 4; E 1 comes first.
    Ablegen(baum, Zeile(baum, QStringLiteral("Block 1")), f->LBKlausurkurse);
    EXPECT_EQ(T(Kurse(f)), "1 PH GK 1 (1 von 1)|2 E GK 1 (2 von 2)");
    // One message for each drop, not for each course: the block held two courses, of which one was
    // taken, and still counts once.
    EXPECT_EQ(hoerer.Meldungen, 2);
    // The red rows of a tree without the filter cannot be dragged.
    f->CheckNichtVerplant->setChecked(false);
    const QModelIndex rot = Zeile(baum, QStringLiteral("M GK 1 (2 von 2)"));
    // State 1 goes with the red background and the missing drag flag: M 1 shares student 4 with
    // the E 1 just planned, so it cannot be dragged into the same block.
    EXPECT_EQ(rot.data(Kursbaummodell::ZustandRolle).toLongLong(), 1);
    EXPECT_FALSE(baum->flags(rot) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(rot.data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xAA, 0xAA));
    // Reordering within the list: the last row onto the first.
    Ablegen(f->zKlausurkurse, f->zKlausurkurse->index(1, 0), f->LBKlausurkurse,
            f->LBKlausurkurse->ZellRechteck(0, 1).center());
    // The first column is numbered anew after the move: E 1 was 2 and is now 1.
    EXPECT_EQ(T(Kurse(f)), "1 E GK 1 (2 von 2)|2 PH GK 1 (1 von 1)");
    // A new order within the block is not reported, so the count stays at 2.
    EXPECT_EQ(hoerer.Meldungen, 2);
    // The second row dragged onto the tree.
    Ablegen(f->zKlausurkurse, f->zKlausurkurse->index(1, 0), f->LBKursListe);
    EXPECT_EQ(T(Kurse(f)), "1 E GK 1 (2 von 2)");
    EXPECT_EQ(hoerer.Meldungen, 3);
    // Taken out of the block, the course is back in the tree with the green background.
    EXPECT_EQ(Zeile(baum, QStringLiteral("PH GK 1 (1 von 1)")).data(Qt::BackgroundRole).value<QColor>(),
              QColor(0xAA, 0xFF, 0xAA));
    // A drag begun for another block is not taken.
    std::unique_ptr<QMimeData> alt(baum->mimeData({Zeile(baum, QStringLiteral("PH GK 1 (1 von 1)"))}));
    // The data was created while the old block was current. The drop below is sent directly,
    // without the helper, because that one insists on an accepted enter event.
    ASSERT_TRUE(alt);
    f->ToolbarWerkzeuge_Pressed(f->zToolNeuerBlock);
    f->EditBlock_Aktion(true);
    QDropEvent ab(QPoint(5, 5), Qt::CopyAction, alt.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->LBKlausurkurse->viewport(), &ab);
    // The new block starts empty, so a single row here would mean that the drag for the old block
    // had been taken.
    EXPECT_TRUE(Kurse(f).isEmpty());
}

TEST_F(KlausurfensterTest, DasRasterMaltDenBlockUndSperrtKeinenTagMitKlausuren)
{
    KlausurblockPtr block = plan->ZeigeKlausurBlock(0);
    // Set before the window opens. Lessons 2 to 4 have to appear in rows 3 to 5 of the grid, since
    // row 1 belongs to lesson 0.
    block->Termin->Datum = QDateTime(kDienstag, QTime(0, 0));
    block->Termin->Gesetzt = true;
    block->Termin->ErsteStunde = 2;
    block->Termin->LetzteStunde = 4;
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->zStundenplan->Zelle(0, 3), QStringLiteral("DI , 02.06"));
    const QImage bild = f->LBStundenplan->viewport()->grab().toImage();
    // Reads the painted colour four pixels inside the cell's corner, where the filling is met
    // rather than the border or the centred text.
    const auto farbe = [&](qint64 zeile, qint64 spalte) {
        const QRect r = f->LBStundenplan->ZellRechteck(zeile, spalte);
        return QColor(bild.pixel(r.left() + 4, r.top() + 4));
    };
    for (qint64 z = 1; z <= 13; ++z)
        EXPECT_EQ(farbe(z, 3), z >= 3 && z <= 5 ? QColor(0, 127, 0) : QColor(Qt::white)) << z;
    EXPECT_EQ(farbe(4, 0), QColor(255, 255, 0));
    // A click on Tuesday's heading is refused; blocking Monday works, and a
    // click on its lessons is ignored.
    QTest::mouseClick(f->LBStundenplan->viewport(), Qt::LeftButton, {}, f->LBStundenplan->ZellRechteck(0, 3).center());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Da an diesem Tag bereits Klausuren geplant sind, kann er nicht blockiert werden."));
    QTest::mouseClick(f->LBStundenplan->viewport(), Qt::LeftButton, {}, f->LBStundenplan->ZellRechteck(0, 1).center());
    // The maximum is the highest index, so 0 means one blocked day; an empty list would give -1.
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->SperrterminMax(), 0);
    EXPECT_EQ(f->zStundenplan->Zelle(6, 2), QStringLiteral("-"));
    QTest::mouseClick(f->LBStundenplan->viewport(), Qt::LeftButton, {}, f->LBStundenplan->ZellRechteck(6, 1).center());
    // The click on the blocked Monday moved nothing: the block is still on Tuesday, and no second
    // message was added.
    EXPECT_EQ(block->Termin->Datum.date(), kDienstag);
    EXPECT_EQ(rec->Meldungen.size(), 1);
}

TEST_F(KlausurfensterTest, RundgangNeuePlanungZweiBloeckeDatierenErweiternKonflikt)
{
    Klausurhoerer hoerer;
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    f->zToolPlanungenNeu->trigger();
    // isVisibleTo asks whether the control would show within its window, whatever the state of the
    // window itself.
    EXPECT_TRUE(f->popAktuellesSemester->isVisibleTo(f));
    EXPECT_FALSE(f->EditKlausurPlanung->isReadOnly());
    EXPECT_EQ(f->EditKlausurPlanung->text(), QStringLiteral("Neue Klausurplanung"));
    EXPECT_TRUE(f->EditPlanung->EditModus());
    EXPECT_FALSE(f->EditBlock->isEnabled());
    // While a name is being edited the other ways to change the plan are locked: the block's edit
    // button, the plan menu and the course tree. They come back once the name is confirmed.
    EXPECT_FALSE(f->zToolPlanungen->isEnabled());
    EXPECT_FALSE(f->LBKursListe->isEnabled());
    // An unconfirmed plan is not yet reported; the single message follows when the name is
    // accepted.
    EXPECT_EQ(hoerer.Meldungen, 0);
    // The name of the existing plan is refused, another one taken.
    f->EditKlausurPlanung->setText(QStringLiteral("abitur"));
    QTest::mouseClick(f->EditPlanung, Qt::LeftButton);
    // "abitur" collides with the existing "Abitur", so upper and lower case do not make a name
    // different. The refusal also ends the editing, which is why the next click begins it again.
    EXPECT_EQ(rec->Meldungen.size(), 1);
    EXPECT_FALSE(f->EditPlanung->EditModus());
    QTest::mouseClick(f->EditPlanung, Qt::LeftButton); // starts afresh
    // The field holds a proposed name; selecting it lets the typed text replace it instead of
    // being appended.
    f->EditKlausurPlanung->selectAll();
    QTest::keyClicks(f->EditKlausurPlanung, QStringLiteral("Vorabitur"));
    QTest::mouseClick(f->EditPlanung, Qt::LeftButton);
    EXPECT_EQ(f->Steuerung().Z.zAktuelleKlausurplanung->Bezeichnung, QStringLiteral("Vorabitur"));
    EXPECT_TRUE(f->EditKlausurPlanung->isReadOnly());
    EXPECT_FALSE(f->popAktuellesSemester->isVisibleTo(f));
    EXPECT_TRUE(f->zToolPlanungen->isEnabled());
    EXPECT_TRUE(f->LBKursListe->isEnabled());
    EXPECT_EQ(hoerer.Meldungen, 1);
    EXPECT_EQ(f->zToolPlanungen->menu()->actions().size(), 2);
    EXPECT_EQ(f->EditKlausurblock->text(), QStringLiteral("Erster Klausurblock"));
    // A week of one year, whatever today is: a week that spans New Year
    // counts as two.
    f->Steuerung().Heute(QDateTime(kDienstag, QTime(8, 0)));

    // The first block gets D 1 and is dated on Tuesday of the week shown.
    Ablegen(f->zKursbaum, Zeile(f->zKursbaum, QStringLiteral("D GK 1 (3 von 3)")), f->LBKlausurkurse);
    auto klick = [f](qint64 zeile, qint64 spalte) {
        QTest::mouseClick(f->LBStundenplan->viewport(), Qt::LeftButton, {},
                          f->LBStundenplan->ZellRechteck(zeile, spalte).center());
    };
    // Row 3 and column 3 mean Tuesday, lesson 2, and give the block its date.
    klick(3, 3);
    const KlausurblockPtr erster = f->Steuerung().Z.zAktuellerKlausurblock;
    ASSERT_TRUE(erster->Termin->Gesetzt);
    EXPECT_EQ(erster->Termin->ErsteStunde, 2);
    klick(5, 3); // widened to lesson 4
    EXPECT_EQ(erster->Termin->LetzteStunde, 4);
    // The end time of the course follows the widened block: lesson 4 ends at 12:45.
    EXPECT_EQ(erster->Zeigen(0)->KlausurBis, QStringLiteral("12:45"));
    EXPECT_EQ(f->zStundenplan->Zelle(4, 4), QStringLiteral("X"));

    // A second block with E 1, whose student 1 writes D 1 on Tuesday.
    f->zToolNeuerBlock->trigger();
    EXPECT_TRUE(f->EditBlock->EditModus());
    EXPECT_FALSE(f->EditPlanung->isEnabled());
    f->EditKlausurblock->setText(QStringLiteral("Englisch"));
    QTest::mouseClick(f->EditBlock, Qt::LeftButton);
    EXPECT_EQ(f->Steuerung().Z.zAktuellerKlausurblock->Bezeichnung, QStringLiteral("Englisch"));
    EXPECT_TRUE(f->EditPlanung->isEnabled());
    // Two entries now, the proposed first block and the new one; the first entry is chosen from
    // this menu further down.
    EXPECT_EQ(f->zToolBloecke->menu()->actions().size(), 2);
    Ablegen(f->zKursbaum, Zeile(f->zKursbaum, QStringLiteral("E GK 1 (2 von 2)")), f->LBKlausurkurse);
    EXPECT_EQ(f->zStundenplan->Zelle(0, 4), QStringLiteral("0*"));
    // Lesson 7 does not overlap lessons 2 to 4 of the first block. The click is refused all the
    // same, because student 1 already writes on that day, and the block stays without a date.
    klick(8, 3);
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Name1, Vor1\n\n"));
    EXPECT_FALSE(f->Steuerung().Z.zAktuellerKlausurblock->Termin->Gesetzt);
    klick(8, 5); // Wednesday is free
    EXPECT_TRUE(f->Steuerung().Z.zAktuellerKlausurblock->Termin->Gesetzt);
    // Column 5 is the day after Tuesday, so the date has to be exactly one day later than that of
    // the first block.
    EXPECT_EQ(f->Steuerung().Z.zAktuellerKlausurblock->Termin->Datum.date(), erster->Termin->Datum.date().addDays(1));
    // Choosing the first block in the menu shows its date.
    f->zToolBloecke->menu()->actions()[0]->trigger();
    EXPECT_EQ(f->Steuerung().Z.zAktuellerKlausurblock, erster);
    EXPECT_EQ(f->EditKlausurblock->text(), erster->BezeichnungMitDatum());
}

// The document keeps 255 bytes of a plan's and of a block's name: both
// fields refuse more where it is typed or pasted and say why.
TEST_F(KlausurfensterTest, NamenNehmenHoechstens255Bytes)
{
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    f->zToolPlanungenNeu->trigger();
    // The helper leaves the field filled up to its limit. The click that follows confirms this
    // name, and the check after it shows that all 255 bytes reach the plan.
    EXPECT_TRUE(NimmtHoechstens(*f->EditKlausurPlanung, 255));
    QTest::mouseClick(f->EditPlanung, Qt::LeftButton);
    EXPECT_EQ(f->Steuerung().Z.zAktuelleKlausurplanung->Bezeichnung, Gefuellt(255));
    f->zToolNeuerBlock->trigger();
    EXPECT_TRUE(NimmtHoechstens(*f->EditKlausurblock, 255));
    QTest::mouseClick(f->EditBlock, Qt::LeftButton);
    EXPECT_EQ(f->Steuerung().Z.zAktuellerKlausurblock->Bezeichnung, Gefuellt(255));
}

TEST_F(KlausurfensterTest, NachrichtenAndererHalbjahreAendernNichts)
{
    // Set before opening; the one message expected right after it comes from opening the window
    // with this plan.
    plan->Semester = 5;
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    // The set holds 1 and 2 and the version message names 3; neither concerns semester 5 of the
    // plan, so the count stays at 1. The set with 5 below brings the second message.
    f->MErlaubteFaecherGeaendert(Menge(QStringLiteral(",1,2,")));
    f->MPlanVersionenAnders(3);
    EXPECT_EQ(rec->Meldungen.size(), 1);
    f->MErlaubteFaecherGeaendert(Menge(QStringLiteral(",5,")));
    EXPECT_EQ(rec->Meldungen.size(), 2);
    // A changed rule file takes up the plan without the message.
    f->MAPODateiGeaendert();
    EXPECT_EQ(rec->Meldungen.size(), 2);
}

TEST_F(KlausurfensterTest, KontextmenueUndFachfilterDesBaums)
{
    // Gives the plan a second block, dated on Tuesday, lesson 1, so that the context menu has more
    // than one target to offer.
    DatierterBlock(QStringLiteral("Block B"), kDienstag, 1, 1, {{0, 1, 1}});
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    QStringList angeboten;
    // Takes the place of the popup menu, which would wait for the user: it records the entries
    // offered and picks the first. For an empty list value(0) gives an empty string instead of
    // failing.
    f->MenueWahl = [&](const QStringList& eintraege, const QPoint&) {
        angeboten = eintraege;
        return eintraege.value(0);
    };
    const QModelIndex d1 = Zeile(f->zKursbaum, QStringLiteral("D GK 1 (3 von 3)"));
    f->LBKursListe->Kontextmenue(f->LBKursListe->visualRect(d1).center());
    EXPECT_EQ(T(angeboten), "Block A");
    // For the whole time block both exam blocks are offered, with Block B first. The stub picks
    // that one, so it has to be the current block afterwards.
    f->LBKursListe->Kontextmenue(f->LBKursListe->visualRect(Zeile(f->zKursbaum, QStringLiteral("Block 1"))).center());
    EXPECT_EQ(T(angeboten), "Block B|Block A");
    EXPECT_EQ(f->Steuerung().Z.zAktuellerKlausurblock->Bezeichnung, QStringLiteral("Block B"));
    // The subject filter.
    f->BevelFach_MenuSelected(QStringLiteral("E - Englisch"));
    EXPECT_EQ(f->BevelFach->text(), QStringLiteral("E - Englisch"));
    // The menu text is cut down to the short form before the dash: "E - Englisch" becomes "E". The
    // entry for all subjects empties the filter again.
    EXPECT_EQ(f->Steuerung().Z.zFach, QStringLiteral("E"));
    EXPECT_FALSE(Zeile(f->zKursbaum, QStringLiteral("D GK 1 (3 von 3)")).isValid());
    f->BevelFach_MenuSelected(QStringLiteral("alle Fächer"));
    EXPECT_TRUE(f->Steuerung().Z.zFach.isEmpty());
    // "Problemschüler" shows with the plan's overview and keeps its tick.
    f->CheckProblem->setChecked(true);
    f->RadioKlausurplanung->setChecked(true);
    EXPECT_TRUE(f->CheckProblem->isVisibleTo(f));
    f->RadioKlausurblock->setChecked(true);
    EXPECT_FALSE(f->CheckProblem->isVisibleTo(f));
    EXPECT_TRUE(f->CheckProblem->isChecked());
    EXPECT_TRUE(f->RadioBlockBetroffen->isChecked());
}

TEST_F(KlausurfensterTest, DasLoeschenDerEinzigenPlanungFuehrtZumLeerenZustand)
{
    Klausurhoerer hoerer;
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    // A course without times in a dated block stops the calendar export.
    Ablegen(f->zKursbaum, Zeile(f->zKursbaum, QStringLiteral("PH GK 1 (1 von 1)")), f->LBKlausurkurse);
    // The flag is set by hand, without lessons, so the block counts as dated while its course
    // still has no times.
    f->Steuerung().Z.zAktuellerKlausurblock->Termin->Gesetzt = true;
    f->zToolExport->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Die Zeitangaben fehlen oder sind fehlerhaft.\nMöglicherweise fehlen "
                             "diese Zeitangaben bereits in den Programmeinstellungen."));
    // "Nein", the default, keeps the plan; "Ja" deletes it.
    f->zToolPlanungenLoeschen->trigger();
    // The highest index again: 0 is one plan left, -1 further down is none.
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->MaxPlanung(), 0);
    const int vorher = hoerer.Meldungen;
    // The flag and the message count are noted just before the deletion, so that what is checked
    // afterwards comes from it and not from the earlier drop.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // "Nein" is the standard button of this question, so "Ja" is the alternative one. The answer
    // is queued before the trigger, because the question is asked during it.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->zToolPlanungenLoeschen->trigger();
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->MaxPlanung(), -1);
    EXPECT_EQ(hoerer.Meldungen, vorher + 1);
    EXPECT_TRUE(Geaendert());
    EXPECT_FALSE(f->zToolPlanungenLoeschen->isEnabled());
    EXPECT_TRUE(f->zToolPlanungenNeu->isEnabled());
    EXPECT_FALSE(f->EditPlanung->isEnabled());
    EXPECT_EQ(f->EditKlausurPlanung->text(), QStringLiteral("keine Klausurplanungen vorhanden"));
    EXPECT_EQ(f->zKursbaum->rowCount(), 0);
    EXPECT_EQ(f->zKlausurkurse->Zeilenzahl(), 0);
}

// Return on the real delete questions deletes nothing: "Nein" is their default.
TEST_F(KlausurfensterTest, ReturnBeimLoeschenBehaeltPlanungUndBlock)
{
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    // A second block, its name confirmed as the user does.
    f->zToolNeuerBlock->trigger();
    QTest::mouseClick(f->EditBlock, Qt::LeftButton);
    const KlausurplanungPtr plan = f->Steuerung().Z.zAktuelleKlausurplanung;
    ASSERT_TRUE(plan);
    // A highest index of 1 means two blocks.
    ASSERT_EQ(plan->MaxKlausurblock(), 1);
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // Each case pairs a button with the exact question it must ask; the text also tells the helper
    // which box the key is meant for.
    const struct
    {
        QAction* knopf;
        QString frage;
    } faelle[] = {
        {f->zToolPlanungenLoeschen,
         QStringLiteral("Soll die aktuelle Klausurplanung '") + plan->Bezeichnung +
             QStringLiteral("' gelöscht werden?")},
        {f->zToolBlockLoeschen, QStringLiteral("Soll der aktuelle Klausurblock tatsächlich gelöscht werden?")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.frage.toStdString());
        ASSERT_TRUE(fall.knopf->isEnabled());
        // Created anew in each round, so that the recorded texts hold just the question of this
        // case.
        Meldungsfenster boxen;
        // Armed before the trigger, which does not return until the box has been answered.
        boxen.TasteSpaeter(fall.frage, Qt::Key_Return);
        fall.knopf->trigger();
        EXPECT_EQ(boxen.Texte, QStringList {fall.frage});
        EXPECT_EQ(KUVRADaten::alleKlausurplanungen->MaxPlanung(), 0);
        // Comparing the pointers shows that the same plan is still current, not another one with
        // the same name.
        EXPECT_EQ(f->Steuerung().Z.zAktuelleKlausurplanung, plan);
        EXPECT_EQ(plan->MaxKlausurblock(), 1);
        EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    }
}

TEST_F(KlausurfensterTest, EinWiederGeoeffneterZeitblockBautSeineKurseNeu)
{
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    QAbstractItemModelTester pruefer(f->zKursbaum, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Put straight into the data, past the window, so the tree learns of it only through the
    // update call that follows.
    plan->ZeigeKlausurBlock(0)->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 4, 1, blockung));
    f->Steuerung().UpdateKurslisteVorhanden();
    // Rated anew in place, the planned course stays, light red.
    const QModelIndex ph = Zeile(f->zKursbaum, QStringLiteral("PH GK 1 (1 von 1)"));
    ASSERT_TRUE(ph.isValid());
    EXPECT_EQ(ph.data(Kursbaummodell::ZustandRolle).toLongLong(), 2);
    const QModelIndex block2 = Zeile(f->zKursbaum, QStringLiteral("Block 2"));
    // Opening the block again builds its rows anew, with the filter for unplanned courses applied:
    // the planned PH 1 disappears and D 1 stays.
    f->LBKursListe->collapse(block2);
    f->LBKursListe->expand(block2);
    EXPECT_FALSE(Zeile(f->zKursbaum, QStringLiteral("PH GK 1 (1 von 1)")).isValid());
    EXPECT_TRUE(Zeile(f->zKursbaum, QStringLiteral("D GK 1 (3 von 3)")).isValid());
    // A folder row opens and closes on a press; its blocks open with it.
    const QModelIndex teil = f->zKursbaum->index(0, 0);
    // The return value says that the press was used up by the folder row; the first press closes
    // it, the second opens it again.
    EXPECT_TRUE(f->LBKursListe->ZeileDruecken(teil));
    EXPECT_FALSE(f->LBKursListe->isExpanded(teil));
    EXPECT_TRUE(f->LBKursListe->ZeileDruecken(teil));
    EXPECT_TRUE(f->LBKursListe->isExpanded(teil));
    // The index is fetched afresh from the model instead of being kept over the rebuild of the
    // rows.
    EXPECT_TRUE(f->LBKursListe->isExpanded(f->zKursbaum->index(1, 0, f->zKursbaum->index(0, 0))));
    EXPECT_EQ(f->zKursbaum->rowCount(f->zKursbaum->index(0, 0)), 4);
}

TEST_F(KlausurfensterTest, DerKalenderExportSchreibtDieGewaehlteDatei)
{
    // Lessons 3 to 4 on 4 March 2025; in the file they have to appear as 11:00 to 12:45.
    DatierterBlock(QStringLiteral("Mathe"), QDate(2025, 3, 4), 3, 4, {{0, 2, 1}});
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Klausurtermine.ics"));
    // Cancelled: no file, no message.
    f->zToolExport->trigger();
    // No answer is queued yet, which counts as cancelling. The request itself is recorded, so its
    // title and proposed name can be checked.
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(rec->SpeicherAnfragen[0].Titel, QStringLiteral("ICS-Datei speichern"));
    EXPECT_EQ(rec->SpeicherAnfragen[0].VorgeschlagenerName, QStringLiteral("Klausurtermine"));
    EXPECT_FALSE(QFile::exists(pfad));
    rec->SpeicherAntworten = {pfad};
    f->zToolExport->trigger();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    // The lines of a calendar file end with CR LF, so the ending is part of the comparison.
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(text.contains("DTSTART;TZID=Europe/Berlin:20250304T110000\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("DTEND;TZID=Europe/Berlin:20250304T124500\r\n"));
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 1);
    // Reads the file back as a calendar, which also covers its structure and not just the few
    // lines searched for above.
    const IcalLeser::Gelesen gelesen = IcalLeser::Lesen(text);
    EXPECT_EQ(gelesen.Fehler, 0);
    EXPECT_EQ(gelesen.Beginn, QStringList {QStringLiteral("20250304T110000")});
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Exporting only reads the plan, so the document must not be marked as changed.
    EXPECT_FALSE(Geaendert());
    // A name typed without an extension gets the filter's (the program
    // registers the file types at start).
    _InitFileTypes();
    // Removed first, so that the file found below can only come from the export with the name
    // typed without an extension.
    ASSERT_TRUE(QFile::remove(pfad));
    rec->SpeicherAntworten = {ordner.filePath(QStringLiteral("Klausurtermine"))};
    f->zToolExport->trigger();
    EXPECT_TRUE(rec->SpeicherAnfragen.last().Filter.contains(QStringLiteral("(*.ics)")))
        << rec->SpeicherAnfragen.last().Filter.toStdString();
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("Klausurtermine"))));
    // The registered file types are shared by the whole program and would otherwise carry over
    // into later tests.
    Dateitypen::Zuruecksetzen();
    // A file that cannot be written is named in the message, with the cause
    // in German.
    const QString falsch = ordner.filePath(QStringLiteral("fehlt/x.ics"));
    rec->SpeicherAntworten = {falsch};
    // The folder "fehlt" was not created, so writing fails. The message names just the file,
    // without its path.
    f->zToolExport->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0], QStringLiteral("Die Datei „x.ics“ konnte nicht geschrieben werden.\n\n"
                                                "(Der Ordner existiert nicht.)"));
}

TEST_F(KlausurfensterTest, DieEinzigeStundeWegzunehmenIstEineGemeldeteAenderung)
{
    // One course in the block, inserted before opening; the clicks below then date and undate a
    // block that has something to write.
    plan->ZeigeKlausurBlock(0)->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
    Klausurfenster* f = Oeffnen();
    ASSERT_TRUE(f);
    // A week of one year, whatever today is.
    f->Steuerung().Heute(QDateTime(kDienstag, QTime(8, 0)));
    // Created after the week has been set, so the count starts at 0 and covers just the two
    // clicks.
    Klausurhoerer hoerer;
    const auto klick = [f] {
        QTest::mouseClick(f->LBStundenplan->viewport(), Qt::LeftButton, {},
                          f->LBStundenplan->ZellRechteck(4, 5).center()); // Wednesday, lesson 3
    };
    klick();
    const KlausurblockPtr block = f->Steuerung().Z.zAktuellerKlausurblock;
    ASSERT_TRUE(block->Termin->Gesetzt);
    EXPECT_EQ(hoerer.Meldungen, 1);
    // Cleared after the first click, so that the flag found below can only come from taking the
    // lesson away.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // The same cell again: it holds the block's only lesson, so removing it leaves nothing to date
    // and the block loses its date.
    klick();
    EXPECT_FALSE(block->Termin->Gesetzt);
    // The other windows hear of it, the document is to be saved, and the
    // overview no longer names a date.
    EXPECT_EQ(hoerer.Meldungen, 2);
    EXPECT_TRUE(Geaendert());
    EXPECT_TRUE(f->TextBox->toPlainText().contains(QStringLiteral("(noch ohne Termin)")))
        << f->TextBox->toPlainText().toStdString();
}
