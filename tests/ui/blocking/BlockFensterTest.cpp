/*
 * Checks the blocking window's controls in a fresh window: their places, the edges they are bound
 * to, their start states and how they follow a resize. One table holds the design rectangles in
 * window coordinates, and accessors in it fetch the live controls. The fixture opens a new window
 * for each test and closes it again, so no test sees another's window. The first test compares
 * window and table at design size; the resize tests then expect the design numbers plus the added
 * amount, or unchanged. A subclass records page switches instead of reacting to them.
 */
#include "ui/blocking/BlockFenster.h"

#include "ui/blocking/SourceList.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds this printer by the namespace of QRect, which is the global one, so it has to
// stand outside the unnamed namespace. A failed comparison then reads "20,0 785x516" instead of
// raw bytes.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}

namespace
{
// The window with its private accessors and its page switch in view.
class PruefFenster : public BlockFenster
{
public:
    using BlockFenster::LabelSchuelerzahl;
    using BlockFenster::LabelSchuelerzahlText;
    using BlockFenster::RadioButtonUmwahl;
    using BlockFenster::ToolbarWerkzeuge;

    // Page numbers in the order they were reported, counted from 0. Opening the window adds
    // nothing: after a single click on the fourth tab the list is exactly {3}.
    QList<qint64> Seitenwechsel;

protected:
    // Does not call the base version, so whatever the window itself does on a page switch stays
    // out of these tests. The panel still shows the chosen page without it.
    void PanelWechseln(qint64 seite) override { Seitenwechsel.append(seite); }
};

using K = Kantenanker;

// One row of the design table. The first two fields come from one macro call, so their order here
// must match the macros below.
struct Soll
{
    // Names the control in failure messages; the size test also uses it to pick out the panel.
    const char* name;
    // Fetches the control from the window under test at the time of the call. The table is shared
    // by tests that each have their own window, so a stored widget pointer would dangle.
    std::function<QWidget*(PruefFenster&)> zugriff;
    // Relative to the window's content, not to the group or page that holds the control, which is
    // why it is compared with Fensterrechteck and not with geometry().
    QRect platz;
    Kantenanker::Kanten kanten;
};

// Expands to two initialisers, the name and the accessor: EINZELN(Panel) gives "Panel" and a
// lambda calling f.Panel(). The conversion to QWidget* needs the control's full class, so a new
// kind of control also needs its header included above.
#define EINZELN(n) #n, [](PruefFenster & f) -> QWidget* { return f.n(); }
// The same for numbered controls. MITGLIED(EditAktBlock, 0) joins three literals into the name
// "EditAktBlock 0" and calls f.EditAktBlock(0). The index must be a literal, because the lambda
// captures nothing.
#define MITGLIED(n, i) #n " " #i, [](PruefFenster & f) -> QWidget* { return f.n(i); }

const K::Kanten LT = K::Links | K::Oben;
// Bound to the bottom without the top, a control keeps its height and moves down:
// ButtonBlockungNeu goes from 252 to 352 when the window gains 100.
const K::Kanten LB = K::Links | K::Unten;
// Bound to top and bottom, a control stretches instead: ListBoxBlockung grows from 163 to 263 for
// the same 100.
const K::Kanten LTB = K::Links | K::Oben | K::Unten;
const K::Kanten LTR = K::Links | K::Oben | K::Rechts;
const K::Kanten TR = K::Oben | K::Rechts;
const K::Kanten RB = K::Rechts | K::Unten;
// Moves with the right edge and stretches in height, as the list in the side column does.
const K::Kanten TRB = K::Oben | K::Rechts | K::Unten;
// No edges means a fixed place within the parent, not within the window. EditAktBlock(5) has this
// set and still drops from 446 to 546, because the group around it is bound to the bottom.
const K::Kanten KEINE = {};

// Every control of the design, in creation order, at its window rectangle.
const std::vector<Soll>& Entwurf()
{
    // Built at the first call and then shared by the tests that read it. A row added or removed
    // here also changes the expected total of 92 and, for the first two pages, the 37 + 21 further
    // down.
    static const std::vector<Soll> soll = {
        {EINZELN(Panel), {20, 0, 785, 516}, LTB | K::Rechts},
        {EINZELN(GroupBlockung), {37, 46, 350, 450}, LTB},
        {EINZELN(ButtonBlockungNeu), {57, 252, 80, 22}, LB},
        {EINZELN(ButtonBlockungKopie), {172, 252, 80, 22}, LB},
        {EINZELN(ButtonBlockungLoeschen), {287, 252, 80, 22}, LB},
        {EINZELN(GroupAktuelleBlockungen), {52, 285, 320, 196}, LB},
        {MITGLIED(EditAktBlock, 0), {97, 311, 260, 25}, KEINE},
        {MITGLIED(EditAktBlock, 1), {97, 338, 260, 25}, KEINE},
        {MITGLIED(EditAktBlock, 2), {97, 365, 260, 25}, KEINE},
        {MITGLIED(EditAktBlock, 3), {97, 392, 260, 25}, KEINE},
        {MITGLIED(EditAktBlock, 4), {97, 419, 260, 25}, KEINE},
        {MITGLIED(EditAktBlock, 5), {97, 446, 260, 25}, KEINE},
        {MITGLIED(StaticHalbjahr, 0), {62, 312, 35, 25}, KEINE},
        {MITGLIED(StaticHalbjahr, 1), {62, 339, 35, 25}, KEINE},
        {MITGLIED(StaticHalbjahr, 2), {62, 366, 35, 25}, KEINE},
        {MITGLIED(StaticHalbjahr, 3), {62, 393, 35, 25}, KEINE},
        {MITGLIED(StaticHalbjahr, 4), {62, 419, 35, 20}, KEINE},
        {MITGLIED(StaticHalbjahr, 5), {62, 446, 35, 25}, KEINE},
        {EINZELN(ListBoxBlockung), {52, 75, 320, 163}, LTB},
        {EINZELN(Groupeigenschaften), {433, 46, 352, 181}, KEINE},
        {EINZELN(StaticBlockBezeichnung), {451, 68, 260, 13}, KEINE},
        {EINZELN(GroupHalbjahre), {448, 116, 253, 71}, KEINE},
        {MITGLIED(RadioHalbjahr, 0), {457, 139, 70, 20}, KEINE},
        {MITGLIED(RadioHalbjahr, 1), {457, 160, 70, 20}, KEINE},
        {MITGLIED(RadioHalbjahr, 2), {537, 139, 70, 20}, KEINE},
        {MITGLIED(RadioHalbjahr, 3), {537, 160, 70, 20}, KEINE},
        {MITGLIED(RadioHalbjahr, 4), {617, 139, 70, 20}, KEINE},
        {MITGLIED(RadioHalbjahr, 5), {617, 160, 70, 20}, KEINE},
        {EINZELN(EditBlockBezeichnung), {448, 82, 322, 25}, KEINE},
        {EINZELN(ButtonBlockungAendern), {690, 197, 80, 22}, KEINE},
        {EINZELN(GroupTeilBlockung), {433, 247, 352, 249}, LTB},
        {EINZELN(ListBoxTeilBlockung), {448, 275, 322, 119}, LTB},
        {EINZELN(StaticteilBlockBezeichnung), {448, 406, 100, 12}, LB},
        {EINZELN(EditTeilBlockBezeichnung), {448, 420, 270, 25}, LB},
        {EINZELN(StaticTeilBlockAnzahl), {659, 406, 110, 12}, LB},
        {EINZELN(EditTeilBlockAnzahl), {730, 420, 40, 25}, LB},
        {EINZELN(ButtonTeilBlockungNeu), {448, 454, 80, 22}, LB},
        {EINZELN(ButtonTeilBlockungLoeschen), {690, 454, 80, 22}, LB},
        {EINZELN(StaticBlockInfoKurse), {36, 36, 500, 20}, KEINE},
        {EINZELN(GroupDefinieren), {36, 59, 330, 440}, LT},
        {EINZELN(StaticBezeichnung), {46, 85, 100, 14}, KEINE},
        {EINZELN(EditBezeichnung), {46, 99, 207, 25}, KEINE},
        {EINZELN(StaticKuerzel), {265, 85, 37, 14}, KEINE},
        {EINZELN(EditKuerzel), {265, 99, 40, 25}, KEINE},
        {EINZELN(StaticBloecke), {316, 85, 37, 14}, KEINE},
        {EINZELN(EditBlockzahl), {316, 99, 40, 25}, KEINE},
        {EINZELN(StaticFaecher), {46, 127, 159, 14}, KEINE},
        {EINZELN(ListBoxFaecher), {46, 140, 310, 100}, KEINE},
        {EINZELN(StaticMarkierungen), {46, 340, 159, 14}, KEINE},
        {EINZELN(ListBoxMarkierung), {46, 354, 310, 134}, K::Unten},
        {EINZELN(StaticAPO), {46, 248, 159, 14}, KEINE},
        {EINZELN(ListBoxAPO), {46, 262, 310, 63}, KEINE},
        {EINZELN(ButtonKurseNeu), {376, 102, 62, 22}, KEINE},
        {EINZELN(ButtonKurseLoeschen), {376, 172, 62, 22}, KEINE},
        {EINZELN(GroupEinstellen), {446, 59, 345, 440}, LTB},
        {EINZELN(StaticFreieBloecke), {456, 423, 159, 14}, LB},
        {EINZELN(ListBoxBloecke), {456, 439, 320, 40}, LB},
        {EINZELN(ListBoxKurse), {456, 88, 325, 323}, LTB},
        {EINZELN(StaticBlockInfoBlocken), {37, 36, 500, 20}, KEINE},
        {EINZELN(StaticBlockenKurse), {41, 61, 80, 12}, KEINE},
        {EINZELN(ListBoxBlockenKurse), {37, 76, 125, 390}, LTB},
        {EINZELN(StaticBlockenBloecke), {174, 61, 80, 12}, KEINE},
        {EINZELN(StaticBlockInfoVerteilen), {37, 36, 500, 20}, KEINE},
        {EINZELN(ListBoxVerteilenKurse), {37, 66, 250, 430}, LTB},
        {EINZELN(ListBoxVerteilenSchueler), {303, 66, 200, 380}, LTB},
        {EINZELN(StaticTextLehrer), {301, 454, 100, 12}, LB},
        {EINZELN(EditLehrer), {299, 471, 200, 25}, LB},
        {EINZELN(ButtonKurseAendern), {376, 137, 62, 22}, KEINE},
        {EINZELN(ButtonVerteilenStart), {520, 474, 75, 22}, LB},
        {EINZELN(BlockungNeu), {37, 478, 125, 22}, LB},
        {EINZELN(BlockungRechnen), {311, 478, 125, 22}, LB},
        {EINZELN(BlockungManuell), {176, 478, 125, 22}, LB},
        {EINZELN(ListBoxVerteilenZahlen), {519, 66, 238, 380}, LTB},
        {MITGLIED(ListBoxSchuelerFaecher, 0), {38, 83, 55, 40}, KEINE},
        {MITGLIED(ListBoxSchuelerKurse, 0), {93, 83, 80, 40}, KEINE},
        {MITGLIED(ListBoxSchuelerBloecke, 0), {93, 63, 80, 20}, KEINE},
        {EINZELN(StaticBlockInfoSchueler), {37, 36, 500, 20}, KEINE},
        {EINZELN(ButtonVerteilenLeeren), {600, 474, 75, 22}, LB},
        {EINZELN(Zeitfeld), {496, 434, 100, 20}, KEINE},
        {EINZELN(ListboxBlockenErgebnis), {174, 76, 618, 390}, LTR},
        {EINZELN(BlockungSolver), {448, 478, 125, 22}, LB},
        {EINZELN(BlockungDijkstra), {660, 478, 125, 22}, LB},
        {EINZELN(ToolbarSeparator1), {1, 0, 1000, 4}, LTR},
        {EINZELN(ButtonVerteilenAutomat), {680, 474, 75, 22}, LB},
        {EINZELN(WeiterDijkstra), {593, 478, 63, 22}, LB},
        {EINZELN(Umwahlliste), {816, 78, 164, 361}, TRB},
        {MITGLIED(RadioButtonUmwahl, 0), {817, 446, 164, 20}, RB},
        {MITGLIED(RadioButtonUmwahl, 1), {817, 470, 164, 20}, RB},
        {MITGLIED(RadioButtonUmwahl, 2), {817, 494, 164, 20}, RB},
        {EINZELN(LabelSchuelerzahl), {929, 46, 52, 20}, TR},
        {EINZELN(LabelSchuelerzahlText), {817, 46, 118, 20}, TR},
        {EINZELN(CheckBoxNurTeilblockung), {817, 20, 164, 20}, TR},
    };
    return soll;
}

class BlockFensterTest : public ::testing::Test
{
protected:
    // The window must be on screen before a test runs, because isVisible() is false for children
    // of a hidden window and mouse clicks need real geometry. If the wait fails, GoogleTest skips
    // the test body but still runs TearDown.
    void SetUp() override
    {
        f = new PruefFenster();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    void TearDown() override
    {
        // The window deletes itself after closing, so the raw member is no longer valid then. This
        // pointer turns null on deletion and can be asked afterwards.
        QPointer<PruefFenster> weg(f);
        f->close();
        // Deferred deletion normally waits for an event loop, and none is running here, so the
        // pending deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(weg.isNull());
    }
    // Grows the content area by the amounts.
    void Vergroessern(int breiter, int hoeher)
    {
        // Adds to the current outer size instead of setting one, since toolbar and margins make
        // the window larger than its content. The check below then proves that the whole amount
        // reached the content area.
        f->resize(f->size() + QSize(breiter, hoeher));
        QCoreApplication::processEvents();
        ASSERT_EQ(f->Inhalt()->size(), QSize(1000 + breiter, 536 + hoeher));
    }
    // Also asked for controls on pages that are not showing, so one test can check all five pages
    // without switching.
    QRect Platz(QWidget* w) const { return f->Fensterrechteck(w); }

    // Not deleted by the fixture: closing the window in TearDown does that, and a second delete
    // would hit freed memory.
    PruefFenster* f = nullptr;
};
} // namespace

TEST_F(BlockFensterTest, JedesSteuerelementStehtBeiEntwurfsgroesseAnSeinemPlatz)
{
    EXPECT_EQ(f->Inhalt()->size(), QSize(1000, 536));
    // The loop only sees controls that have a row, so this total catches a row lost from the
    // table.
    EXPECT_EQ(Entwurf().size(), 92u);
    for (const Soll& s : Entwurf()) {
        QWidget* w = s.zugriff(*f);
        // Has to stop the test, as the following lines use the pointer.
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_EQ(Platz(w), s.platz) << s.name;
        // The panel's edge set in the table is not compared here. Its stretching is checked by
        // size in the side column test, from 785x516 to 885x566. The name is wrapped in
        // std::string because == on two char pointers would compare addresses.
        if (std::string(s.name) != "Panel") {
            EXPECT_EQ(f->Kanten(w), s.kanten) << s.name;
        }
        EXPECT_EQ(w, s.zugriff(*f)) << s.name << ": always the same control";
    }
    // An index past the end gives null instead of a control. The slots run from 0 to 5, and a
    // fresh window has just one column of student lists, index 0.
    EXPECT_EQ(f->EditAktBlock(6), nullptr);
    EXPECT_EQ(f->ListBoxSchuelerFaecher(1), nullptr);
}

TEST_F(BlockFensterTest, DasFensterWirdNichtKleinerAlsSeinEntwurf)
{
    // Asks for far less than the design needs; the content must stop at its design size of
    // 1000x536, which keeps the fixed rectangles from overlapping or being cut off.
    f->resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Inhalt()->size(), QSize(1000, 536));
    EXPECT_EQ(f->Inhalt()->maximumSize(), QSize(32000, 32000));
    EXPECT_EQ(f->windowTitle(), "Blocken");
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(BlockFensterTest, EinNeuesFensterZeigtBlockungenUndReichtDieGewaehlteSeiteWeiter)
{
    Seitenpanel* p = f->Panel();
    ASSERT_EQ(p->Seitenzahl(), 5);
    const QStringList reiter = {"Blockungen", "Kurse", "Blocken", "Verteilen", "Schüler"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->Reitertext(i), reiter[i]);
    EXPECT_EQ(p->SelectedPanelIndex(), 0);
    // A control counts as visible only while its page is showing, so one control from each of two
    // pages tells which page is open.
    EXPECT_TRUE(f->ButtonBlockungNeu()->isVisible());
    EXPECT_FALSE(f->EditKuerzel()->isVisible());

    // Goes through the tab bar like a user would, instead of setting the index, so the path from
    // click to PanelWechseln is covered too.
    QTest::mouseClick(p->Reiterleiste(), Qt::LeftButton, {}, p->Reiterleiste()->tabRect(3).center());
    EXPECT_EQ(f->Seitenwechsel, QList<qint64> {3});
    EXPECT_TRUE(f->ButtonVerteilenStart()->isVisible());
    EXPECT_FALSE(f->ButtonBlockungNeu()->isVisible());
    // The side column belongs to no page.
    EXPECT_TRUE(f->Umwahlliste()->isVisible());
}

TEST_F(BlockFensterTest, HoeherGewordenWachsenUndRueckenDieGebundenenKanten)
{
    // Height only. The expected numbers below are the design values plus 100, either as height or
    // as top, or the plain design values where nothing may follow.
    Vergroessern(0, 100);
    EXPECT_EQ(Platz(f->GroupEinstellen()).height(), 540);
    EXPECT_EQ(Platz(f->ListBoxKurse()).height(), 423);
    EXPECT_EQ(Platz(f->StaticFreieBloecke()).top(), 523);
    EXPECT_EQ(Platz(f->ListBoxBloecke()).top(), 539);
    // The group "Kursgruppen definieren" keeps its size, and so its contents.
    EXPECT_EQ(Platz(f->GroupDefinieren()), QRect(36, 59, 330, 440));
    // The list is bound to the bottom, but of a group that does not grow, so it stays where it is.
    // Binding the group to the bottom as well would stretch it and move this list.
    EXPECT_EQ(Platz(f->ListBoxMarkierung()), QRect(46, 354, 310, 134));
    EXPECT_EQ(Platz(f->ButtonKurseNeu()), QRect(376, 102, 62, 22));

    // Overview page: lists grow, what lies under them moves down.
    EXPECT_EQ(Platz(f->GroupBlockung()).height(), 550);
    EXPECT_EQ(Platz(f->ListBoxBlockung()).height(), 263);
    EXPECT_EQ(Platz(f->ButtonBlockungNeu()).top(), 352);
    EXPECT_EQ(Platz(f->EditAktBlock(5)).top(), 546);
    EXPECT_EQ(Platz(f->Groupeigenschaften()), QRect(433, 46, 352, 181));
    EXPECT_EQ(Platz(f->ListBoxTeilBlockung()).height(), 219);
    EXPECT_EQ(Platz(f->ButtonTeilBlockungLoeschen()).top(), 554);

    // Blocking page: the button row moves, the result grid keeps its height.
    EXPECT_EQ(Platz(f->BlockungNeu()).top(), 578);
    EXPECT_EQ(Platz(f->ListBoxBlockenKurse()).height(), 490);
    // Bound left, top and right only: it follows the width, as the next test shows, and ignores
    // the height.
    EXPECT_EQ(Platz(f->ListboxBlockenErgebnis()), QRect(174, 76, 618, 390));
    EXPECT_EQ(Platz(f->StaticBlockenBloecke()), QRect(174, 61, 80, 12));

    // Distribution page: the three lists grow, teacher and buttons move.
    EXPECT_EQ(Platz(f->ListBoxVerteilenKurse()).height(), 530);
    EXPECT_EQ(Platz(f->ListBoxVerteilenSchueler()).height(), 480);
    EXPECT_EQ(Platz(f->ListBoxVerteilenZahlen()).height(), 480);
    EXPECT_EQ(Platz(f->EditLehrer()).top(), 571);
    EXPECT_EQ(Platz(f->ButtonVerteilenAutomat()).top(), 574);

    // Students page: nothing follows.
    EXPECT_EQ(Platz(f->ListBoxSchuelerKurse(0)), QRect(93, 83, 80, 40));
}

TEST_F(BlockFensterTest, BreiterUndHoeherRueckenDieSeitenspalte)
{
    Vergroessern(100, 50);
    EXPECT_EQ(Platz(f->Panel()), QRect(20, 0, 885, 566));
    // Moves by the 100 in width, 816 to 916, and grows by the 50 in height, 361 to 411. Its lower
    // end is now at 489, so the gap of 7 to the first radio button at 496 is the same as in the
    // design.
    EXPECT_EQ(Platz(f->Umwahlliste()), QRect(916, 78, 164, 411));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Platz(f->RadioButtonUmwahl(i)), QRect(917, 496 + 24 * i, 164, 20)) << i;
    EXPECT_EQ(Platz(f->CheckBoxNurTeilblockung()).topLeft(), QPoint(917, 20));
    EXPECT_EQ(Platz(f->LabelSchuelerzahl()).topLeft(), QPoint(1029, 46));
    EXPECT_EQ(Platz(f->LabelSchuelerzahlText()).topLeft(), QPoint(917, 46));
    EXPECT_EQ(Platz(f->ListboxBlockenErgebnis()).width(), 718);
}

TEST_F(BlockFensterTest, BreiterAendertNichtsAufUebersichtUndKursen)
{
    Vergroessern(150, 0);
    int geprueft = 0;
    for (const Soll& s : Entwurf()) {
        QWidget* w = s.zugriff(*f);
        // Picks the rows by their page in the live window, not by table position:
        // ButtonKurseAendern belongs to the courses page but is listed far below its neighbours,
        // since the table follows creation order.
        if (f->Panel()->Seite(0)->isAncestorOf(w) || f->Panel()->Seite(1)->isAncestorOf(w)) {
            ++geprueft;
            EXPECT_EQ(Platz(w), s.platz) << s.name;
        }
    }
    // Makes sure the loop compared something. If the pages were numbered differently or a control
    // changed its parent, the condition could skip rows without failing.
    EXPECT_EQ(geprueft, 37 + 21);
}

TEST_F(BlockFensterTest, DieSucheHatKeinenSichtbarenKnopf)
{
    // Opens each page in turn, because on a closed page these controls would be invisible anyway
    // and the check would prove nothing.
    for (int seite = 0; seite < 5; ++seite) {
        f->Panel()->SetzeSelectedPanelIndex(seite);
        // The casts give the list one element type; the controls are of different classes and the
        // compiler would not find a common one.
        for (QWidget* w : {static_cast<QWidget*>(f->BlockungDijkstra()), static_cast<QWidget*>(f->WeiterDijkstra()),
                           static_cast<QWidget*>(f->ToolbarSeparator1())}) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_FALSE(f->BlockungDijkstra()->isEnabled());
    EXPECT_FALSE(f->WeiterDijkstra()->isEnabled());
    EXPECT_EQ(f->BlockungDijkstra()->text(), "Automatik Test");
    EXPECT_EQ(f->WeiterDijkstra()->text(), "Weiter");
}

TEST_F(BlockFensterTest, ErgebnisrasterHatZehnLeereUeberschriften)
{
    // The result grid starts with its ten columns in place but no text in their headings and no
    // rows.
    ListenModell* m = f->ListboxBlockenErgebnis()->Modell();
    ASSERT_EQ(m->columnCount(), 10);
    EXPECT_EQ(m->rowCount(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m->headerData(i, Qt::Horizontal).toString(), QString()) << i;
    EXPECT_EQ(f->ListBoxBlockenKurse()->Modell()->rowCount(), 0);
    // The counts grid names its first eleven columns only.
    ListenModell* z = f->ListBoxVerteilenZahlen()->Modell();
    ASSERT_EQ(z->Spaltenzahl(), 16);
    // Columns count from 0, so index 10 is the eleventh and last named one, and index 11 the first
    // without a heading.
    EXPECT_EQ(z->headerData(10, Qt::Horizontal).toString(), "10");
    EXPECT_EQ(z->headerData(11, Qt::Horizontal).toString(), QString());
    // Hidden columns carry data only.
    EXPECT_EQ(f->ListBoxVerteilenKurse()->Modell()->columnCount(), 4);
    EXPECT_EQ(f->Umwahlliste()->Modell()->columnCount(), 2);
    EXPECT_EQ(f->ListBoxKurse()->Modell()->columnCount(), 6);
}

TEST_F(BlockFensterTest, SeitenspalteBeginntMitUmwahlenUndNurTeilblockung)
{
    EXPECT_TRUE(f->RadioButtonUmwahl(0)->isChecked());
    EXPECT_TRUE(f->CheckBoxNurTeilblockung()->isChecked());
    EXPECT_EQ(f->CheckBoxNurTeilblockung()->text(), "nur Teilblockung");
    EXPECT_EQ(f->RadioButtonUmwahl(1)->text(), "nicht verteilte Schüler");
    EXPECT_EQ(f->LabelSchuelerzahlText()->text(), "Schüler pro Kurs:");
    EXPECT_TRUE(f->LabelSchuelerzahl()->text().isEmpty());

    // Counts the checked buttons, so that both "none" and "more than one" show up as a number
    // other than 1.
    auto gewaehlt = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            n += f->RadioButtonUmwahl(i)->isChecked() ? 1 : 0;
        return n;
    };
    QTest::mouseClick(f->RadioButtonUmwahl(2), Qt::LeftButton);
    EXPECT_TRUE(f->RadioButtonUmwahl(2)->isChecked());
    EXPECT_FALSE(f->RadioButtonUmwahl(0)->isChecked());
    EXPECT_EQ(gewaehlt(), 1);
    // A second click on the chosen button must not switch it off; one of the three choices stays
    // set.
    QTest::mouseClick(f->RadioButtonUmwahl(2), Qt::LeftButton);
    EXPECT_EQ(gewaehlt(), 1);

    // "Sichern" (off), "Übersicht" (on), a stretching space, then help.
    ToolbarVorlage* t = f->ToolbarWerkzeuge();
    // Stops here on a wrong count, since the lines below fetch buttons by position. The space
    // takes position 2, which puts help at 3.
    ASSERT_EQ(t->Count(), 4);
    // Object names are compared letter by letter, capitals included, so this spelling has to match
    // the one in the window.
    EXPECT_EQ(t->ButtonAt(0)->objectName(), "ToolItemSIchern");
    EXPECT_EQ(t->ButtonAt(0)->text(), "Sichern");
    EXPECT_FALSE(t->ButtonAt(0)->isEnabled());
    EXPECT_EQ(t->ButtonAt(1)->objectName(), "ToolItemUebersicht");
    EXPECT_EQ(t->ButtonAt(1)->text(), "Übersicht");
    EXPECT_TRUE(t->ButtonAt(1)->isEnabled());
    EXPECT_EQ(t->ButtonAt(3), t->ToolItemHilfe);
}

TEST_F(BlockFensterTest, EingabefelderHaltenIhreGrenzen)
{
    // The courses page has to be open, as a field on a hidden page cannot take the keyboard focus.
    f->Panel()->SetzeSelectedPanelIndex(1);
    f->EditKuerzel()->setFocus();
    QTest::keyClicks(f->EditKuerzel(), "GKX");
    EXPECT_EQ(f->EditKuerzel()->text(), "GK");
    // The blocks per course start at "1" and take one character.
    EXPECT_EQ(f->EditBlockzahl()->text(), "1");
    // The field already holds its one allowed character; without clearing it, the typed keys would
    // have no room. Of "12" only the "1" fits.
    f->EditBlockzahl()->clear();
    QTest::keyClicks(f->EditBlockzahl(), "12");
    EXPECT_EQ(f->EditBlockzahl()->text(), "1");
    // Eighty characters go in uncut, in contrast to the two short fields above.
    const QString lang(80, QLatin1Char('x'));
    QTest::keyClicks(f->EditBezeichnung(), lang);
    EXPECT_EQ(f->EditBezeichnung()->text(), lang);

    f->Panel()->SetzeSelectedPanelIndex(3);
    // The keys are sent straight to the field, and being disabled it takes none of them.
    QTest::keyClicks(f->EditLehrer(), "ABC");
    EXPECT_TRUE(f->EditLehrer()->text().isEmpty());
    EXPECT_FALSE(f->EditLehrer()->isEnabled());

    // The start states of the layout.
    EXPECT_FALSE(f->ButtonKurseLoeschen()->isEnabled());
    EXPECT_FALSE(f->ButtonKurseAendern()->isEnabled());
    EXPECT_FALSE(f->ListBoxBloecke()->isEnabled());
    for (int i = 0; i < 6; ++i) {
        // The slots take drops, so they stay enabled, but take no typing.
        EXPECT_TRUE(f->EditAktBlock(i)->isEnabled()) << i;
        EXPECT_TRUE(f->EditAktBlock(i)->isReadOnly()) << i;
        EXPECT_TRUE(f->EditAktBlock(i)->acceptDrops()) << i;
        EXPECT_FALSE(f->RadioHalbjahr(i)->isChecked()) << i;
        EXPECT_EQ(f->StaticHalbjahr(i)->text(), QString::number(i + 1));
        // The property counts from 0 while the label beside the slot counts from 1: for i = 2 the
        // label reads "3" and the property holds 2.
        EXPECT_EQ(f->RadioHalbjahr(i)->property("Index").toInt(), i);
    }
    EXPECT_EQ(f->StaticBlockInfoKurse()->text(), "Blockung (Halbjahr) - Teilblockung - Blockzahl");
    EXPECT_EQ(f->StaticBlockInfoSchueler()->text(), "Blockung (Halbjahr)");
}

// KUVRA_FENSTER_ANSICHT=/tmp/blocken build/tests/test_ui_blocking keeps a
// picture of every page ("/tmp/blocken-1.png" to "-5.png"), for a look by
// hand under a real X server.
TEST_F(BlockFensterTest, BilderDerSeitenFuerEinenBlickVonHand)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    // Unset and set but empty are treated alike, so an ordinary run writes no pictures and reports
    // the test as skipped.
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT not set";
    for (int seite = 0; seite < 5; ++seite) {
        f->Panel()->SetzeSelectedPanelIndex(seite);
        // Gives the page time to lay out and paint before it is grabbed. The file number is one
        // more than the page index.
        QTest::qWait(50);
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1-%2.png").arg(ziel).arg(seite + 1)));
    }
}
