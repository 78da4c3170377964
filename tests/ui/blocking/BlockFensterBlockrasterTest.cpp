// The blocking page of the blocking window: the block grid, renaming blocks,
// dragging courses, the heuristic and automatic runs, the course-change list
// beside the pages and "Ändern" of the courses page.

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/BlockungsAuftrag.h"
#include "blocking/Blockungen.h"
#include "blocking/Codierer.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/SATLauf.h"
#include "blocking/Teilblockung.h"
#include "blocking/VerteilungsAuftrag.h"
#include "core/MengenOperationen.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "support/Feldgrenze.h"
#include "ui/blocking/BlockSolver.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/BlockVorgaben.h"
#include "ui/blocking/BlockrasterModell.h"
#include "ui/blocking/KursgruppenlistenModell.h"
#include "ui/blocking/SourceList.h"
#include "ui/blocking/SourceListItem.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// What the drag seam saw of the last drag started on the grid.
struct Gezogen
{
    // Counts the drags since SetUp, so a test can prove that a press started none.
    int Anzahl = 0;
    QByteArray Daten;
    // Over and Gesperrt are copied at the moment the drag starts, because a later drop or leave
    // changes the window's own values.
    bool Over = false;
    QString Gesperrt;
};
// The seam takes a plain function that cannot carry a test's state, so the record lives in a
// function-local static. SetUp overwrites it with an empty one for each test.
Gezogen& Zug()
{
    static Gezogen z;
    return z;
}
// Gives Mitschreiben its way to the window. The QPointer turns null when the window is deleted and
// does not own it.
QPointer<BlockFenster>& Fenster()
{
    static QPointer<BlockFenster> f;
    return f;
}
// Stands in for the start of the drag: it notes what would be dragged and returns, so a press does
// not block in a drag loop. Oeffnen must have set Fenster() first, as the pointer is used
// unchecked.
void Mitschreiben(QDrag& ziehen)
{
    ++Zug().Anzahl;
    Zug().Daten = ziehen.mimeData()->data(QStringLiteral("kuvra.kursausblockung"));
    Zug().Over = Fenster()->Over();
    Zug().Gesperrt = Fenster()->GesperrteBloecke().Ausgeben();
}

// Short form of a course for Gruppe: blocks, students and locked blocks as number lists. An empty
// {} is a course with nothing placed, distributed or locked.
struct K
{
    const char* bloecke = "";
    const char* schueler = "";
    const char* gesperrt = "";
};

// A test builds its document with Dokument and Gruppe, calls Oeffnen, and then acts through
// Druecken, Schweben and Ablegen. Results are read from the controller's part-blocking, from the
// grid model and from the messages the recorder caught.
class BlockFensterBlockrasterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        // The folder has to be set before APOLaden reads from it. A failed load is fatal for the
        // test, because Gruppe takes its version set from APODaten.
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 129;
        KUVRADaten::Init();
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        // Messages from loading are dropped, so tests can compare the complete list of messages
        // with what they expect.
        rec->Meldungen.clear();
        // The same half-year 3 that Dokument gives its blocking.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
        BlockFenster::SetzeZiehstart(&Mitschreiben);
        Zug() = Gezogen();
    }
    void TearDown() override
    {
        if (!f.isNull()) {
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The seam is set on the class and not on one window, so it would outlive this fixture if
        // it were not taken back.
        BlockFenster::SetzeZiehstart(nullptr);
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
    }

    // Students 1 to n, in that order in the student list.
    static void Schuelerliste(qint64 n)
    {
        // The numbers are padded to two digits, so sorting by name and sorting by number give the
        // same order: "Name07" comes before "Name10".
        for (qint64 i = 1; i <= n; ++i) {
            auto s = std::make_shared<::Schueler>();
            s->Basis->Name = QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'));
            s->Basis->Vornamen = QStringLiteral("V");
            s->Basis->Rufname = QStringLiteral("V");
            s->internID = i;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }
    // A group "fach GK" of the subject students and courses.
    static KursgruppePtr Gruppe(Teilblockung& t, const char* fach, const char* fachSchueler,
                                std::initializer_list<K> kurse)
    {
        auto g = std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QStringLiteral("GK"), QString(), QString(),
                                              KUVRADaten::APODaten->LiefereAPOVersionMenge(), 3,
                                              std::make_shared<Menge>(QString::fromLatin1(fachSchueler)), t.Blockzahl);
        // Courses join the group in the order given, which fixes their numbers from 1 up; the
        // first entry for "M" becomes "M GK 1".
        for (const K& k : kurse) {
            auto kurs = std::make_shared<KursDaten>(1, g->Fach);
            // K may say "2,3"; after Normalisiert and Setzen the tests read the set back as
            // ",2,3,", and an empty one as ",".
            kurs->Bloecke->Setzen(Menge::Normalisiert(QString::fromLatin1(k.bloecke)));
            kurs->Schueler->Setzen(Menge::Normalisiert(QString::fromLatin1(k.schueler)));
            kurs->GesperrteBloecke->Setzen(Menge::Normalisiert(QString::fromLatin1(k.gesperrt)));
            g->KursAnfuegen(kurs);
        }
        g->AendereKurszahl(g->Kurszahl());
        t.Kursgruppenliste->Anfuegen(g);
        return g;
    }
    // A current blocking "B" of half-year 3 with one part-blocking.
    static TeilblockungPtr Dokument(qint64 bloecke)
    {
        // Must run before Oeffnen. The part-blocking is returned so that a test can add groups to
        // it; later changes go through Teil(), which is what the window works on.
        auto b = std::make_shared<Blockung>(QStringLiteral("B"), 3);
        b->Aktuell = true;
        auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 3, bloecke);
        b->TeilBlockungAnfuegen(t);
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return t;
    }
    // Four blocks: M 1 (student 1) in block 1, M 2 (student 2) in blocks 2
    // and 3, E 1 (student 3) in block 1, E 2 unplaced.
    static void Vier()
    {
        // M gets group index 0 and E index 1, the numbers the drag payloads of the tests begin
        // with. Every subject has students 1 to 3, but just one student sits in each placed
        // course.
        const TeilblockungPtr t = Dokument(4);
        Gruppe(*t, "M", "1,2,3", {{"1", "1"}, {"2,3", "2"}});
        Gruppe(*t, "E", "1,2,3", {{"1", "3"}, {"", ""}});
    }
    void Oeffnen(qint64 seite = 2)
    {
        f = new BlockFenster();
        // Set before a test can press a cell, because the press leads to Mitschreiben, which asks
        // this window for its state.
        Fenster() = f;
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->Panel()->SetzeSelectedPanelIndex(seite);
    }
    BlockSteuerung& S() const { return f->Steuerung(); }
    // Looked up afresh at each call, since a finished run may put another part-blocking object in
    // place of the old one. References taken before such a run must not be used after it.
    Teilblockung& Teil() const { return *S().zTeilblockung; }
    BlockrasterModell& Raster() const { return *f->Blockraster_Ergebnis(); }
    // Groups count from 0 and courses from 1: Kurs(0, 2) is M 2 in the document of Vier().
    KursDaten& Kurs(qint64 g, qint64 k) const { return *Teil().KursgruppeZeigen(g)->ZeigeKurs(k); }
    // The column texts of block b from row 2 down.
    QStringList Spalte(qint64 b) const
    {
        // Rows 0 and 1 hold the block's name and number, so courses start at row 2. Blocks count
        // from 1 and columns from 0, hence b - 1. Blank cells stay in the result as empty strings.
        QStringList texte;
        for (qint64 z = 2; z < Raster().Zeilenzahl(); ++z)
            texte << Raster().Text(z, b - 1);
        return texte;
    }
    QPoint Mitte(qint64 zeile, qint64 spalte) const
    {
        return f->ListboxBlockenErgebnis()->ZellRechteck(zeile, spalte).center();
    }
    // Presses a cell of the grid.
    void Druecken(qint64 zeile, qint64 spalte)
    {
        // The click goes to the viewport because ZellRechteck is used in its coordinates.
        // Processing events afterwards lets an opened cell editor take the focus before the test
        // asks for it.
        QTest::mouseClick(f->ListboxBlockenErgebnis()->viewport(), Qt::LeftButton, {}, Mitte(zeile, spalte));
        QCoreApplication::processEvents();
    }
    // A drag of the data entering the grid and hovering over the column of
    // block b (0: to the right of the last column).
    void Schweben(const QMimeData& daten, qint64 b)
    {
        // No real drag runs, so the events are built and sent directly. Enter has to come before
        // move, as Qt does it. For b = 0 the point lies two pixels from the right edge, past the
        // last column if the columns leave room there.
        QWidget* vp = f->ListboxBlockenErgebnis()->viewport();
        const QPoint p = b > 0 ? Mitte(2, b - 1) : QPoint(vp->width() - 2, 30);
        QDragEnterEvent rein(p, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &rein);
        QDragMoveEvent ueber(p, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &ueber);
    }
    void Ablegen(const QMimeData& daten, qint64 b)
    {
        // Sends the drop alone; tests call Schweben for the same block first, so the window has
        // already judged the target. It aims at row 2, a course row that exists once some block
        // holds a course.
        QWidget* vp = f->ListboxBlockenErgebnis()->viewport();
        QDropEvent ab(QPointF(Mitte(2, b - 1)), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &ab);
        QCoreApplication::processEvents();
    }
    static std::unique_ptr<QMimeData> Daten(const char* format, const QString& text)
    {
        // The caller keeps the data alive through hover and drop, as the events carry just a
        // pointer to it.
        auto d = std::make_unique<QMimeData>();
        d->setData(QString::fromLatin1(format), text.toLatin1());
        return d;
    }
    // Whether a cell editor of the grid has the focus.
    bool Bearbeitet() const
    {
        // The focus could be in a line edit elsewhere in the window, so being a descendant of the
        // grid is checked as well.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && f->ListboxBlockenErgebnis()->isAncestorOf(editor);
    }
    // Asks for the colour of a course row, using the window's present drag state. Reading the
    // state at the call lets a test compare colours before and after a drop.
    QColor Farbe(qint64 b) const
    {
        return BlockrasterModell::Hintergrund(
            2, b, {f->AktDropOverBlockNr(), f->AktDropOvermoeglich(), f->Over(), &f->GesperrteBloecke()});
    }

    QPointer<BlockFenster> f;
    DialogRecorderGuard rec;
};

const QColor kRot(255, 0, 0);
const QColor kGelb(255, 255, 0);
const QColor kGruen(0, 200, 0);
const QColor kWeiss(255, 255, 255);

TEST(BlockrasterModell, GroesseUndFarben)
{
    // Seven more blocks make the grid 315 wider at the same panel width.
    EXPECT_EQ(BlockrasterModell::Breite(12, 800), 633);
    EXPECT_EQ(BlockrasterModell::Breite(5, 800), 318);
    // Heading 20, 5 rows of 20 and 18 for the scroll bar make 138. By the same sum 22 rows would
    // need 478, so the expected 390 shows that the height is limited.
    EXPECT_EQ(BlockrasterModell::Hoehe(20, 22), 390);
    EXPECT_EQ(BlockrasterModell::Hoehe(20, 5), 138);

    const Menge gesperrt(QStringLiteral("3"));
    // The braces at the end pass drop block, possible, over and the locked set. Rows 0 and 1 keep
    // their greys even with block 3 locked and hovered. On course rows, locked red wins over the
    // drop colours, but just while a drag is over the grid: with over false the same block 3 is
    // green.
    struct Fall
    {
        qint64 zeile, block, drop;
        bool moeglich, over;
        QColor farbe;
    } faelle[] = {
        {0, 3, 3, true, true, QColor(170, 170, 170)},
        {1, 3, 3, true, true, QColor(239, 239, 239)},
        {2, 1, 0, false, false, kWeiss},
        {2, 1, 1, true, false, kGruen},
        {2, 1, 1, false, true, kGelb},
        {2, 3, 3, true, true, kRot},
        {2, 3, 3, true, false, kGruen},
        {5, 3, 0, false, true, kRot},
    };
    // The last case has no drop block at all and is still red: locked blocks show as soon as the
    // drag is over the grid, wherever it hovers.
    for (const Fall& c : faelle)
        EXPECT_EQ(BlockrasterModell::Hintergrund(c.zeile, c.block, {c.drop, c.moeglich, c.over, &gesperrt}), c.farbe)
            << "row " << c.zeile << " block " << c.block << " drop " << c.drop;
}

TEST_F(BlockFensterBlockrasterTest, DasRasterZeigtNamenZahlenUndKurse)
{
    Vier();
    Oeffnen();
    // The tester checks the model's consistency at every signal while it lives. Warning mode logs
    // a breach and does not abort.
    QAbstractItemModelTester pruefer(f->Blockraster_Ergebnis(),
                                     QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(Raster().Bloecke(), 4);
    EXPECT_EQ(Raster().headerData(3, Qt::Horizontal).toString(), "4");
    // Two rows for name and number plus two courses in block 1, the fullest one.
    ASSERT_EQ(Raster().Zeilenzahl(), 4);
    EXPECT_EQ(Raster().Text(0, 0), "1");
    EXPECT_EQ(Raster().Text(1, 0), "2");
    EXPECT_EQ(Spalte(1), QStringList({"M GK 1", "E GK 1"}));
    EXPECT_EQ(Raster().Tag(3, 0), 1);
    // A course in two blocks stands in both columns, with the same tag.
    EXPECT_EQ(Spalte(2), QStringList({"M GK 2", ""}));
    EXPECT_EQ(Spalte(3), QStringList({"M GK 2", ""}));
    // Kurs answers with group index and course number, so the cell of M 2 gives (0, 2). A blank
    // cell gives (-1, -1), which no course can have.
    EXPECT_EQ(Raster().Kurs(2, 2), std::make_pair(qint64(0), qint64(2)));
    // An empty block: its name, "0" and blank cells.
    EXPECT_EQ(Raster().Text(0, 3), "4");
    EXPECT_EQ(Raster().Text(1, 3), "0");
    EXPECT_EQ(Spalte(4), QStringList({"", ""}));
    EXPECT_EQ(Raster().Kurs(3, 3), std::make_pair(qint64(-1), qint64(-1)));
    // Height: heading, four rows and the scroll bar.
    const int kopf = f->ListboxBlockenErgebnis()->horizontalHeader()->sizeHint().height();
    // The heading's height depends on the style and is asked for, while 20 per row and 18 for the
    // scroll bar are fixed.
    EXPECT_EQ(f->ListboxBlockenErgebnis()->height(), kopf + 4 * 20 + 18);
    EXPECT_FALSE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, DieBreiteFolgtDemPanel)
{
    Dokument(12);
    Oeffnen();
    EXPECT_EQ(f->ListboxBlockenErgebnis()->width(), BlockrasterModell::Breite(12, f->Panel()->width()));
    // The panel does not fill the window exactly, so the window grows by the difference between
    // 800 and the panel's present width. The panel then has the width for which the grid's 633 is
    // known.
    f->resize(f->width() + 800 - f->Panel()->width(), f->height());
    QCoreApplication::processEvents();
    ASSERT_EQ(f->Panel()->width(), 800);
    EXPECT_EQ(f->ListboxBlockenErgebnis()->width(), 633);
}

TEST_F(BlockFensterBlockrasterTest, BlocknamenWerdenAmOrtBearbeitet)
{
    Vier();
    Oeffnen();
    // Row 0 is the name row and column 3 is block 4. The press alone opens the editor, which is
    // found through the focus.
    Druecken(0, 3);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Mo 1"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Closing the editor and handing over its text may take queued events, so they are processed
    // before the result is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Teil().BlockBezeichnung(4), "Mo 1");
    EXPECT_TRUE(S().zGeaendertAllgemein);
    // Unchanged text marks the window changed too.
    S().GeaendertReset();
    Druecken(0, 0);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Teil().BlockBezeichnung(1), "1");
    // The text "1" was confirmed as it stood, yet the flag is expected: committing the editor
    // counts, with no comparison to the old name.
    EXPECT_TRUE(S().zGeaendertAllgemein);
    // Tab in the last block's name goes on to the first block's.
    Druecken(0, 3);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Bearbeitet());
    // From column 3, the last, the next name to edit is column 0 again, in the same row.
    EXPECT_EQ(f->ListboxBlockenErgebnis()->currentIndex().column(), 0);
    EXPECT_EQ(f->ListboxBlockenErgebnis()->currentIndex().row(), 0);
}

TEST_F(BlockFensterBlockrasterTest, EineAndereTeilblockungSchliesstDenOffenenNamen)
{
    Vier();
    // Added before the window opens, so that both part-blockings can be chosen in it. This one has
    // two blocks, which makes the grid shrink from four columns on the change.
    KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungAnfuegen(
        std::make_shared<Teilblockung>(QStringLiteral("Zwei"), 3, 2));
    Oeffnen();
    Druecken(0, 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("x"));
    // The change comes while the editor is still open and unconfirmed. Its text has to be
    // committed before the other part-blocking is in place, or "x" would rename the wrong block 2.
    f->BlockInfoGewaehlt(QStringLiteral("Zwei"));
    QCoreApplication::processEvents();
    // An editor closed by the view is deleted later; sending those deletions now makes sure that
    // nothing of the old one is left for the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The name typed went to block 2 of the part-blocking it was typed in.
    EXPECT_EQ(S().zBlockung->TeilBlockungZeigen(0)->BlockBezeichnung(2), "x");
    // Both part-blockings have a block 2, so the untouched name "2" here proves that the text did
    // not follow the change.
    EXPECT_EQ(Teil().Bezeichnung, "Zwei");
    EXPECT_EQ(Teil().BlockBezeichnung(2), "2");
    EXPECT_EQ(Raster().Bloecke(), 2);
    EXPECT_FALSE(Bearbeitet());
    // The grid goes on working on the part-blocking now shown.
    Druecken(0, 1);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Di"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Teil().BlockBezeichnung(2), "Di");
}

TEST_F(BlockFensterBlockrasterTest, ZahlenUndLeereZellenStartenNichts)
{
    Vier();
    Oeffnen();
    // Row 1 is the number under the block's name. Row 3 in column 3 is a blank cell, because block
    // 4 is empty. Neither opens an editor, drags or selects.
    Druecken(1, 0);
    Druecken(3, 3);
    EXPECT_EQ(Zug().Anzahl, 0);
    EXPECT_EQ(f->ListboxBlockenErgebnis()->AusgewaehlteZeile(), -1);
    EXPECT_FALSE(Bearbeitet());
    EXPECT_FALSE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, EinKursWirdZwischenBloeckenGezogen)
{
    Vier();
    Oeffnen();
    // A timetable entry for M 1, so that the move below can show that it is discarded together
    // with the old block.
    Kurs(0, 1).Plan->Eintragen(StundenplanDaten(1, 1, 2, 3, QString(), QString()));
    // M 1 from block 1: its own block is no target.
    Druecken(2, 0);
    // Reads as group 0, course 1, taken from block 1. The forbidden set is "," because M 1 has no
    // locked block and lies in no other block than the one it leaves.
    ASSERT_EQ(Zug().Anzahl, 1);
    EXPECT_EQ(Zug().Daten, "0*1*1");
    EXPECT_TRUE(Zug().Over);
    EXPECT_EQ(Zug().Gesperrt, ",");
    const auto eigen = Daten("kuvra.kursausblockung", QStringLiteral("0*1*1"));
    Schweben(*eigen, 1);
    // 0 stands for no target. A drop there has to leave both the course and the changed flag as
    // they were.
    EXPECT_EQ(f->AktDropOverBlockNr(), 0);
    Ablegen(*eigen, 1);
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",1,");
    EXPECT_FALSE(S().zGeaendertAllgemein);

    // Block 2 holds student 2, who is not in M 1: green, then moved.
    Schweben(*eigen, 2);
    EXPECT_EQ(Farbe(2), kGruen);
    EXPECT_EQ(Farbe(1), kWeiss);
    Ablegen(*eigen, 2);
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",2,");
    EXPECT_EQ(Kurs(0, 1).Plan->Anzahl(), 0);
    // Block 2 now holds two courses, so the grid still has two course rows, and column 1 is filled
    // up with a blank cell.
    EXPECT_EQ(Spalte(1), QStringList({"E GK 1", ""}));
    EXPECT_EQ(Spalte(2), QStringList({"M GK 1", "M GK 2"}));
    EXPECT_EQ(Raster().Text(1, 0), "1");
    EXPECT_EQ(Raster().Text(1, 1), "2");
    EXPECT_TRUE(S().zGeaendertAllgemein);
    // After the drop the drag state is cleared, so no column keeps a colour, not even the one
    // dropped on.
    for (qint64 b = 1; b <= 4; ++b)
        EXPECT_EQ(Farbe(b), kWeiss) << b;
}

TEST_F(BlockFensterBlockrasterTest, GesperrteUndBelegteBloeckeWeisenAb)
{
    // Student 1 sits in M 1 and in E 1. M 1 lies in blocks 3 and 5 and is locked for 2, so blocks
    // 1, 6 and 7 are the free ones.
    const TeilblockungPtr t = Dokument(7);
    Gruppe(*t, "M", "1,2", {{"3,5", "1", "2"}});
    Gruppe(*t, "E", "1,2", {{"4", "1"}});
    Oeffnen();
    // Dragged from block 3: blocks 2 (locked) and 5 (its own) are red.
    Druecken(2, 2);
    // Locked block 2 and the course's blocks 3 and 5, less block 3 that it is being dragged from,
    // leave 2 and 5. Block 3 itself is no target either, but it is not coloured.
    EXPECT_EQ(Zug().Gesperrt, ",2,5,");
    const auto daten = Daten("kuvra.kursausblockung", QStringLiteral("0*1*3"));
    Schweben(*daten, 2);
    EXPECT_EQ(Farbe(2), kRot);
    EXPECT_EQ(Farbe(5), kRot);
    EXPECT_EQ(Farbe(3), kWeiss);
    // A drop on a red block is ignored without a message, unlike the drop on a yellow one further
    // down.
    Ablegen(*daten, 2);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",3,5,");
    EXPECT_FALSE(S().zGeaendertAllgemein);
    // Block 4 holds student 1 already: yellow, and the message.
    Druecken(2, 2);
    // A drop ends the drag, so the cell is pressed again to fill the forbidden blocks anew. The
    // payload can be reused because the course is still in block 3.
    Schweben(*daten, 4);
    EXPECT_EQ(Farbe(4), kGelb);
    // Yellow does not stop the drop from arriving. The window answers with the message and leaves
    // the course in place.
    Ablegen(*daten, 4);
    EXPECT_EQ(rec->Meldungen, QStringList({"Die Schülerinnen und Schüler des Kurses passen nicht in den Block!"}));
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",3,5,");
    EXPECT_FALSE(S().zGeaendertAllgemein);
    // Block 7 is free: the course lies in blocks 5 and 7.
    Druecken(2, 2);
    Schweben(*daten, 7);
    Ablegen(*daten, 7);
    // The block dragged from is replaced and the other one stays: 3 and 5 become 5 and 7.
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",5,7,");
    // Leaving the grid leaves no colour.
    Druecken(2, 4);
    Schweben(*daten, 6);
    QDragLeaveEvent raus;
    // When the drag leaves the grid no drop follows, so the leave event itself has to clear the
    // drag state and the target block.
    QCoreApplication::sendEvent(f->ListboxBlockenErgebnis()->viewport(), &raus);
    EXPECT_FALSE(f->Over());
    EXPECT_EQ(f->AktDropOverBlockNr(), 0);
}

TEST_F(BlockFensterBlockrasterTest, EinKursAusDerQuellisteWirdGesetzt)
{
    Vier();
    Oeffnen();
    // E 2 by its position in the work list.
    const KursgruppePtr e = Teil().KursgruppeZeigen(1);
    qint64 g = 0;
    // The position in the work list can differ from the group index 1, so it is searched for. The
    // loop relies on E being in the list and has no other end.
    while (Teil().BlockListe->LiefereKursgruppe(g) != e)
        ++g;
    const auto daten = Daten("kuvra.kursinblockung", QStringLiteral("%1*2").arg(g));
    // To the right of the last column there is no block, so the target stays 0 although the drag
    // is inside the grid.
    Schweben(*daten, 0);
    EXPECT_EQ(f->AktDropOverBlockNr(), 0);
    Schweben(*daten, 4);
    EXPECT_EQ(Farbe(4), kGruen);
    Ablegen(*daten, 4);
    // Unlike a drag from the grid, this payload names no block to leave; the course just gains
    // block 4.
    EXPECT_EQ(Kurs(1, 2).Bloecke->Ausgeben(), ",4,");
    EXPECT_EQ(Spalte(4), QStringList({"E GK 2", ""}));
    EXPECT_TRUE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, QuellisteUndRasterReichenSichDieKurse)
{
    Vier();
    Oeffnen();
    SourceList& quelle = *f->ListBoxBlockenKurse();
    // E 2 is the only course still to be placed.
    qint64 zeile = -1;
    // Found by its text, because the rows depend on the order of the work list.
    for (qint64 z = 0; z < quelle.Anzahl(); ++z) {
        if (quelle.Item(z) && quelle.Item(z)->ItemName == "E GK 2")
            zeile = z;
    }
    ASSERT_GE(zeile, 0);
    // Here the list builds the payload itself, so the test covers that the grid understands what
    // the list sends.
    std::unique_ptr<QMimeData> hinein(f->ListBoxBlockenKurse_DragRow(zeile));
    ASSERT_NE(hinein, nullptr);
    Schweben(*hinein, 1);
    // Block 1 holds student 3 of E 1 only; E 2 has no students: it fits.
    EXPECT_EQ(Farbe(1), kGruen);
    Ablegen(*hinein, 1);
    EXPECT_EQ(Kurs(1, 2).Bloecke->Ausgeben(), ",1,");
    EXPECT_EQ(Spalte(1), QStringList({"M GK 1", "E GK 1", "E GK 2"}));
    // E 2 demands one block and now has it, so the list must have dropped its row on its own,
    // without a change of page.
    for (qint64 z = 0; z < quelle.Anzahl(); ++z)
        EXPECT_NE(quelle.Item(z)->ItemName, "E GK 2");
    // Back out of block 1 onto the list.
    Druecken(4, 0);
    // The grid's payload names group 1, course 2 and block 1. That same text is then given to the
    // list, the other direction of the exchange.
    ASSERT_EQ(Zug().Daten, "1*2*1");
    const auto heraus = Daten("kuvra.kursausblockung", QString::fromLatin1(Zug().Daten));
    EXPECT_TRUE(f->ListBoxBlockenKurse_DropObject(heraus.get()));
    EXPECT_EQ(Kurs(1, 2).Bloecke->Ausgeben(), ",");
    EXPECT_EQ(Spalte(1), QStringList({"M GK 1", "E GK 1"}));
    // The forbidden blocks were set when the drag started. The list's drop has to empty them too,
    // or the grid would colour them at the next drag.
    EXPECT_TRUE(f->GesperrteBloecke().Leer());
}

// A course dropped into a block where its teacher already has a course is
// placed, and the clash is named afterwards; a clash of another teacher in
// that block, or a teacher alone there, says nothing.
TEST_F(BlockFensterBlockrasterTest, EinKursZuEinerLehrkraftImBlockWirdGenannt)
{
    // M 1 (block 1) and E 1 (block 1) with MEI, M 2 (blocks 2 and 3) and
    // E 2 (not placed) with SCH.
    Vier();
    Oeffnen();
    // The teachers are set after opening and directly on the working copy, which the check after a
    // drop looks at.
    Kurs(0, 1).SetzeLehrerKuerzel(QStringLiteral("MEI"));
    Kurs(1, 1).SetzeLehrerKuerzel(QStringLiteral("MEI"));
    Kurs(0, 2).SetzeLehrerKuerzel(QStringLiteral("SCH"));
    Kurs(1, 2).SetzeLehrerKuerzel(QStringLiteral("SCH"));
    const KursgruppePtr e = Teil().KursgruppeZeigen(1);
    qint64 g = 0;
    while (Teil().BlockListe->LiefereKursgruppe(g) != e)
        ++g;
    // The cases build on one another: the second drags E 2 out of the block where the first put
    // it. Their order must not be changed.
    struct Fall
    {
        std::unique_ptr<QMimeData> Daten;
        qint64 Block;
        const char* Bloecke; // of E 2 and E 1 afterwards
        bool Warnung;
    };
    // First E 2 (SCH) joins two MEI courses in block 1: silent, as that clash is not the dropped
    // course's. Then it goes to block 2, where M 2 has SCH: warned. Last, E 1 (MEI) goes to block
    // 3, where just SCH teaches: silent.
    Fall faelle[] = {
        {Daten("kuvra.kursinblockung", QStringLiteral("%1*2").arg(g)), 1, ",1,|,1,", false},
        {Daten("kuvra.kursausblockung", QStringLiteral("1*2*1")), 2, ",2,|,1,", true},
        {Daten("kuvra.kursausblockung", QStringLiteral("1*1*1")), 3, ",2,|,3,", false},
    };
    for (Fall& fall : faelle) {
        // Cleared for each case, so the number of messages belongs to this drop alone.
        rec->Meldungen.clear();
        Schweben(*fall.Daten, fall.Block);
        Ablegen(*fall.Daten, fall.Block);
        // The course is moved in each case, the warned one included: the message comes after the
        // move and does not prevent it.
        EXPECT_EQ(Kurs(1, 2).Bloecke->Ausgeben() + "|" + Kurs(1, 1).Bloecke->Ausgeben(), fall.Bloecke);
        if (!fall.Warnung) {
            EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(rec->Meldungen.size(), 1);
        const QString text = rec->Meldungen[0];
        EXPECT_TRUE(text.startsWith("Eine Lehrkraft hat mehrere Kurse in einem Block")) << text.toStdString();
        EXPECT_TRUE(text.contains("SCH in Block Schiene")) << text.toStdString();
        EXPECT_TRUE(text.contains("M GK 2") && text.contains("E GK 2")) << text.toStdString();
        // MEI still has M 1 and E 1 together in block 1 at this point, but block 1 is not the
        // block dropped into.
        EXPECT_FALSE(text.contains("MEI")) << text.toStdString();
    }
}

TEST_F(BlockFensterBlockrasterTest, NeueBlockungFragtZuerst)
{
    Vier();
    Oeffnen();
    // The default button is "Nein": it keeps the blocking.
    f->BlockungNeu()->click();
    // With no answer queued the recorder returns the default, so the first click must leave
    // courses and flag untouched.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Neue Blockung?");
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, "Nein");
    EXPECT_EQ(rec->Anfragen[0].AlternativKnopf, "Ja");
    EXPECT_EQ(Kurs(0, 2).Bloecke->Ausgeben(), ",2,3,");
    EXPECT_FALSE(S().zGeaendertAllgemein);
    // The answer is queued before the click, because the question is asked inside it.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->BlockungNeu()->click();
    EXPECT_EQ(Kurs(0, 2).Bloecke->Ausgeben(), ",");
    // The new blocking takes away the distribution of the students as well as the blocks.
    EXPECT_EQ(Kurs(0, 2).Schueler->Ausgeben(), ",");
    // With no course placed, just the name row and the number row are left.
    EXPECT_EQ(Raster().Zeilenzahl(), 2);
    EXPECT_TRUE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, OhneKursgruppenSetztDieHeuristikNichts)
{
    Dokument(3);
    Oeffnen();
    f->BlockungManuell()->click();
    // The run is a job that goes on after the click returns. It has ended when LaufenderAuftrag is
    // null; the wait lets events be processed and gives up after five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 5000));
    EXPECT_TRUE(S().zGeaendertAllgemein);
    // The single step has marked the window as changed although there was nothing to block. The
    // flag is reset before the whole run.
    S().GeaendertReset();
    f->BlockungRechnen()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 5000));
    EXPECT_EQ(Raster().Zeilenzahl(), 2);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(BlockFensterBlockrasterTest, AlleSetzenLaesstSichAbbrechenUndWiederholen)
{
    Schuelerliste(6);
    const TeilblockungPtr t = Dokument(4);
    Gruppe(*t, "M", "1,2,3,4,5,6", {{"", "1,2,3"}, {"", "4,5,6"}});
    Gruppe(*t, "E", "1,2,3,4,5,6", {{"", "1,4"}, {"", "2,5"}, {"", "3,6"}});
    Gruppe(*t, "D", "1,2,3,4", {{"", "1,2"}, {"", "3,4"}});
    Oeffnen();
    // The address of the object is kept to tell an untouched part-blocking from an equal copy put
    // in its place.
    const Teilblockung* vorher = S().zTeilblockung.get();
    f->BlockungRechnen()->click();
    ASSERT_NE(f->LaufenderAuftrag(), nullptr);
    QProgressDialog* anzeige = f->Fortschrittsanzeige();
    ASSERT_NE(anzeige, nullptr);
    EXPECT_TRUE(anzeige->isVisible());
    EXPECT_EQ(anzeige->findChild<QPushButton*>()->text(), "Abbrechen");
    // The window takes no input while the run goes on.
    EXPECT_FALSE(f->Inhalt()->isEnabled());
    // Pressed straight after the start, while the job is still noted as running. The wait that
    // follows gives the job the chance to stop.
    anzeige->findChild<QPushButton*>()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 5000));
    EXPECT_EQ(S().zTeilblockung.get(), vorher);
    // Controller and blocking have to go on pointing to the same object; if just one of them
    // changed, edits would no longer reach the document.
    EXPECT_EQ(S().zBlockung->TeilBlockungZeigen(0).get(), vorher);
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",");
    EXPECT_FALSE(S().zGeaendertAllgemein);
    EXPECT_TRUE(f->Inhalt()->isEnabled());

    // A second run after the cancelled one shows that nothing of the first is left behind that
    // blocks a new start.
    f->BlockungRechnen()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 20000));
    EXPECT_EQ(f->Fortschrittsanzeige(), nullptr);
    for (qint64 g = 0; g <= Teil().KursgruppenMax(); ++g)
        EXPECT_TRUE(Teil().KursgruppeZeigen(g)->IstGeblockt()) << g;
    // The grid has been rebuilt for the result: the courses of the fullest block plus the two rows
    // above them.
    EXPECT_EQ(Raster().Zeilenzahl(), Teil().MaximaleKursZahlInBloecken() + 2);
    EXPECT_EQ(Raster().Text(2, 0).isEmpty(), false);
    EXPECT_TRUE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, DieHeuristikGehtDieArbeitslisteDurch)
{
    // X is locked for blocks 1 to 3, which are all the blocks there are, so it cannot be placed by
    // any run.
    const TeilblockungPtr t = Dokument(3);
    Gruppe(*t, "M", "1,2", {{"1", "1"}});
    Gruppe(*t, "E", "1,2", {{"", "2"}});
    Gruppe(*t, "X", "1,2", {{"", "1", "1,2,3"}});
    Gruppe(*t, "D", "1,2", {{"", "2"}});
    Oeffnen();
    // The work list in an order of the user's: M (blocked), E, X, D.
    Teil().BlockListe->Leeren();
    // The list is filled after opening and in the order of the groups, which fixes what the runs
    // meet first. Both runs below depend on it.
    for (qint64 g = 0; g <= 3; ++g)
        Teil().BlockListe->Anfuegen(Teil().KursgruppeZeigen(g));
    // One step passes over the blocked M and blocks E.
    f->BlockungManuell()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 5000));
    // M was placed beforehand and keeps its block; the step was spent on E and ended there, before
    // X and D.
    EXPECT_EQ(Kurs(0, 1).Bloecke->Ausgeben(), ",1,");
    EXPECT_TRUE(Teil().KursgruppeZeigen(1)->IstGeblockt());
    EXPECT_FALSE(Teil().KursgruppeZeigen(3)->IstGeblockt());
    EXPECT_TRUE(S().zGeaendertAllgemein);
    // The whole run stops at X, which no block takes: D stays open.
    f->BlockungRechnen()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 5000));
    EXPECT_EQ(rec->Meldungen, QStringList({"Mit den Vorgaben ist eine Blockverteilung des Faches X nicht möglich."}));
    EXPECT_FALSE(Teil().KursgruppeZeigen(2)->IstGeblockt());
    // D could have been placed but comes after X in the work list, and the run ends at the first
    // group that fails.
    EXPECT_FALSE(Teil().KursgruppeZeigen(3)->IstGeblockt());
}

// Answers the two modal windows of "Automatik": the limits (with the limit
// on course changes and a first course maximum given) and the solver, which
// is started and closed; or one of them is cancelled.
class Automat
{
public:
    // Loesen goes through both dialogs, starting and closing the solver. VorgabenAbbrechen stops
    // at the first dialog, so the solver does not open; SolverAbbrechen accepts the limits and
    // cancels the second.
    enum class Weg { Loesen, VorgabenAbbrechen, SolverAbbrechen };
    // Has to exist before BlockungSolver is clicked: the click returns only after the modal
    // dialogs are closed, so the answers must come from a timer that fires within their event
    // loops.
    explicit Automat(const QString& umwahlen, const QString& maximum = QString(), Weg weg = Weg::Loesen)
    {
        zTakt.setInterval(5);
        QObject::connect(&zTakt, &QTimer::timeout, [this, umwahlen, maximum, weg] {
            QWidget* w = QApplication::activeModalWidget();
            // Each tick looks at the modal window on top. If there is none, or it is of another
            // kind, nothing is done and the next tick looks again.
            if (auto* v = qobject_cast<BlockVorgaben*>(w)) {
                v->TextFieldUmwahlen()->setText(umwahlen);
                if (!maximum.isEmpty())
                    v->KursModell()->TextSetzen(0, 1, maximum);
                // Counted before the click that closes the dialog, so a dialog that is opened once
                // and answered once counts 1.
                ++Vorgaben;
                (weg == Weg::VorgabenAbbrechen ? v->PushButtonAbbruch() : v->PushButtonStart())->click();
            } else if (auto* s = qobject_cast<BlockSolver*>(w)) {
                // Counts ticks that found the solver, not solver windows. Solving can take several
                // ticks, so the number is exact just where the first tick closes the window.
                ++Solver;
                // While solving, a tick does one thing: it takes OK if that is visible, else Start
                // if that is enabled, else it waits. OK is asked for first, so a finished run is
                // closed and not started again.
                if (weg == Weg::SolverAbbrechen)
                    s->PushButtonAbbrechen()->click();
                else if (s->PushButtonOK()->isVisible())
                    s->PushButtonOK()->click();
                else if (s->PushButtonStart()->isEnabled())
                    s->PushButtonStart()->click();
            }
        });
        zTakt.start();
    }
    int Vorgaben = 0;
    int Solver = 0;

private:
    // Destroyed with the Automat, which ends the polling. Tests therefore put it in a block of its
    // own, so it cannot touch dialogs opened later.
    QTimer zTakt;
};

// After a run of the heuristic or of "Automatik" the clashes of the new
// blocking are named: three courses of one teacher in two blocks.
TEST_F(BlockFensterBlockrasterTest, EinLaufNenntDieLehrerkonflikte)
{
    // Three courses go into two blocks, so at least two share one, and with the same teacher a
    // clash is certain whatever the run chooses. The students differ, so none of them stands in
    // the way.
    Schuelerliste(3);
    const TeilblockungPtr t = Dokument(2);
    for (const auto& [fach, schueler] : {std::pair {"M", "1"}, std::pair {"E", "2"}, std::pair {"D", "3"}})
        Gruppe(*t, fach, schueler, {{"", schueler}})->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("MEI"));
    Oeffnen();
    // The heuristic comes first and needs no cleaning up. The automatic run follows on the same
    // document after its blocking has been emptied.
    for (const bool automatik : {false, true}) {
        SCOPED_TRACE(automatik ? "Automatik" : "Heuristik");
        if (automatik) {
            // A new blocking first, then the run from nothing.
            rec->Antworten.push_back(DialogKnopf::Alternativ);
            f->BlockungNeu()->click();
            ASSERT_EQ(Kurs(0, 1).Bloecke->Anzahl(), 0);
            // Removes what the first pass left, so that the single message expected below is the
            // automatic run's.
            rec->Meldungen.clear();
            Automat automat(QStringLiteral("0"));
            f->BlockungSolver()->click();
        } else {
            f->BlockungRechnen()->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 5000));
        }
        // Checked before the messages: without a block for each course the clash would not be
        // certain.
        for (qint64 g = 0; g <= 2; ++g)
            ASSERT_EQ(Kurs(g, 1).Bloecke->Anzahl(), 1) << g;
        ASSERT_EQ(rec->Meldungen.size(), 1) << rec->Meldungen.join('\n').toStdString();
        EXPECT_TRUE(rec->Meldungen[0].startsWith("Eine Lehrkraft hat mehrere Kurse in einem Block"));
        EXPECT_TRUE(rec->Meldungen[0].contains("MEI in Block Schiene")) << rec->Meldungen[0].toStdString();
    }
}

TEST_F(BlockFensterBlockrasterTest, AutomatikSetztJedenSchuelerInEinenKursJeGruppe)
{
    Schuelerliste(3);
    const TeilblockungPtr t = Dokument(2);
    // M has two courses for three students and E one course for two. Two blocks are enough to give
    // both subjects without a course change.
    Gruppe(*t, "M", "1,2,3", {{}, {}});
    Gruppe(*t, "E", "1,2", {{}});
    Oeffnen();
    const Teilblockung* vorher = S().zTeilblockung.get();
    {
        // The limit of course changes is 0, so a solution must serve each student completely, as
        // the checks below demand.
        Automat automat(QStringLiteral("0"));
        f->BlockungSolver()->click();
        EXPECT_EQ(automat.Vorgaben, 1);
    }
    ASSERT_TRUE(S().zCodierer && S().zCodierer->IstGeloest());
    // A solved run puts a new part-blocking in place, and the blocking must hold that same new
    // object at index 0.
    EXPECT_NE(S().zTeilblockung.get(), vorher);
    EXPECT_EQ(S().zBlockung->TeilBlockungZeigen(0), S().zTeilblockung);
    EXPECT_EQ(S().zAutUmwahlen, 0);
    EXPECT_TRUE(S().zGeaendertAllgemein);
    for (qint64 g = 0; g <= 1; ++g) {
        const KursgruppePtr gruppe = Teil().KursgruppeZeigen(g);
        // Going from 1 to the number of students works because each subject's students are
        // numbered from 1 without a gap: 1 to 3 for M, 1 and 2 for E.
        for (qint64 id = 1; id <= gruppe->FachSchueler->Anzahl(); ++id) {
            int kurse = 0;
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
                kurse += gruppe->ZeigeKurs(k)->Schueler->Enthalten(id) ? 1 : 0;
            EXPECT_EQ(kurse, 1) << "group " << g << " student " << id;
        }
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            EXPECT_EQ(gruppe->ZeigeKurs(k)->Bloecke->Anzahl(), 1);
    }
    // Follows from the limit of 0: no student may be left over for a course change.
    EXPECT_TRUE(Teil().Umwahlen->Leer());
    EXPECT_EQ(Raster().Zeilenzahl(), Teil().MaximaleKursZahlInBloecken() + 2);
}

// The run of "Automatik" starts from the heuristic's blocking: what a run
// stopped at once keeps ("Ja" to the question takes the start) is the
// blocking and distribution the heuristic and "Verteilen" make of the same
// part-blocking.
TEST_F(BlockFensterBlockrasterTest, EinSofortAbgebrochenerLaufBehaeltDieBlockungDerHeuristik)
{
    Schuelerliste(6);
    const TeilblockungPtr t = Dokument(3);
    Gruppe(*t, "M", "1,2,3,4,5,6", {{}, {}});
    Gruppe(*t, "E", "1,2,3,4", {{}, {}});
    Gruppe(*t, "D", "2,3,5", {{}});
    Oeffnen();

    // The heuristic and the distribution as the window's jobs run them, on a
    // blocking of their own.
    auto eigene = std::make_shared<Blockung>(QStringLiteral("H"), 3);
    // A clone, so the jobs leave the window's part-blocking unblocked and the preparation below
    // starts from the same data as they did.
    eigene->TeilBlockungAnfuegen(Teil().Clone());
    {
        // BisZumEnde works the job through in this call, with no window or event loop. The
        // distribution comes second because it needs the blocks.
        BlockungsAuftrag blocken(eigene, 0, BlockungsAuftrag::Art::GanzeBlockung);
        ASSERT_EQ(blocken.BisZumEnde(), Auftrag::Ende::Fertig);
        VerteilungsAuftrag verteilen(eigene, 0);
        ASSERT_EQ(verteilen.BisZumEnde(), Auftrag::Ende::Fertig);
    }
    const TeilblockungPtr heuristik = eigene->TeilBlockungZeigen(0);
    // Guards the comparison at the end: two empty results would be equal as well and prove
    // nothing.
    ASSERT_TRUE(heuristik->KursgruppeZeigen(0)->IstGeblockt());
    ASSERT_FALSE(heuristik->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Leer());

    ASSERT_TRUE(S().AutomatikVorbereiten(0, 0, 29, true, true));
    const Startbelegung& start = S().zCodierer->Start();
    // The start has to hold a full assignment, since it is used as the best result in the next
    // step.
    ASSERT_FALSE(start.Leer());
    SATErgebnis stand;
    // Acts as a run that was stopped before it found anything better: the start itself becomes the
    // best model, is written back through the encoder and is then taken over like a solution.
    stand.Bestes = start.Modell;
    stand.BestesEintragen(*S().zCodierer);
    ASSERT_TRUE(S().ErgebnisUebernehmen());
    // Compared course by course through Ausgeben, so the same blocks and the same students are
    // demanded, not just equal numbers of them.
    for (qint64 g = 0; g <= 2; ++g)
        for (qint64 k = 1; k <= Teil().KursgruppeZeigen(g)->Kurszahl(); ++k) {
            const KursDatenPtr soll = heuristik->KursgruppeZeigen(g)->ZeigeKurs(k);
            EXPECT_EQ(Kurs(g, k).Bloecke->Ausgeben(), soll->Bloecke->Ausgeben()) << g << "/" << k;
            EXPECT_EQ(Kurs(g, k).Schueler->Ausgeben(), soll->Schueler->Ausgeben()) << g << "/" << k;
        }
    EXPECT_EQ(Teil().Umwahlen->Ausgeben(), heuristik->Umwahlen->Ausgeben());
}

TEST_F(BlockFensterBlockrasterTest, UnloesbareVorgabenAendernNichts)
{
    // One block for two groups of the same student: he must change, and no
    // change is allowed.
    Schuelerliste(1);
    const TeilblockungPtr t = Dokument(1);
    Gruppe(*t, "M", "1", {{}});
    Gruppe(*t, "E", "1", {{}});
    Oeffnen();
    // Holding the shared pointer keeps the old object alive, so equality below really means that
    // it was not replaced.
    const TeilblockungPtr vorher = S().zTeilblockung;
    {
        Automat automat(QStringLiteral("0"));
        f->BlockungSolver()->click();
    }
    // The encoder of the failed run stays with the controller. Whether there is a result is told
    // by IstGeloest and not by the pointer.
    ASSERT_TRUE(S().zCodierer);
    EXPECT_FALSE(S().zCodierer->IstGeloest());
    EXPECT_EQ(S().zTeilblockung, vorher);
    EXPECT_EQ(S().zBlockung->TeilBlockungZeigen(0), vorher);
    EXPECT_TRUE(Kurs(0, 1).Bloecke->Leer());
    EXPECT_FALSE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, AbgebrocheneAutomatikAendertNichts)
{
    Schuelerliste(3);
    const TeilblockungPtr t = Dokument(2);
    Gruppe(*t, "M", "1,2,3", {{}, {}});
    Oeffnen();
    const TeilblockungPtr vorher = S().zTeilblockung;
    {
        // Cancelled at the limits: the solver is not opened, the 4 typed in is not kept, and no
        // encoder is made.
        Automat automat(QStringLiteral("4"), QString(), Automat::Weg::VorgabenAbbrechen);
        f->BlockungSolver()->click();
        EXPECT_EQ(automat.Solver, 0);
    }
    // The limits keep their values when the dialog is cancelled.
    EXPECT_EQ(S().zAutUmwahlen, 0);
    EXPECT_EQ(S().zCodierer, nullptr);
    {
        Automat automat(QStringLiteral("4"), QString(), Automat::Weg::SolverAbbrechen);
        f->BlockungSolver()->click();
        // Exactly one, as the first tick that sees the solver cancels it.
        EXPECT_EQ(automat.Solver, 1);
    }
    // The limit was accepted with Start in the first dialog and outlives the cancelled solver. It
    // counts as a setting of the window and does not mark the document changed.
    EXPECT_EQ(S().zAutUmwahlen, 4);
    ASSERT_NE(S().zCodierer, nullptr);
    EXPECT_FALSE(S().zCodierer->IstGeloest());
    EXPECT_EQ(S().zTeilblockung, vorher);
    EXPECT_FALSE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, HoechstzahlenDesDialogsSindEineAenderung)
{
    Schuelerliste(1);
    // The same unsolvable case as in UnloesbareVorgabenAendernNichts, so a change can come just
    // from the maximum entered in the dialog.
    const TeilblockungPtr t = Dokument(1);
    Gruppe(*t, "M", "1", {{}});
    Gruppe(*t, "E", "1", {{}});
    Oeffnen();
    const TeilblockungPtr vorher = S().zTeilblockung;
    {
        Automat automat(QStringLiteral("0"), QStringLiteral("5"));
        f->BlockungSolver()->click();
    }
    EXPECT_FALSE(S().zCodierer->IstGeloest());
    EXPECT_EQ(S().zTeilblockung, vorher);
    // The maximum of 5 went straight into the existing part-blocking when the dialog was accepted,
    // so it stays although the run found nothing.
    EXPECT_EQ(Kurs(0, 1).MaxSchueler, 5);
    // Closing asks, so the maximum is not saved unannounced.
    EXPECT_TRUE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, KursgruppenNehmenAlleVersionenAuf)
{
    const TeilblockungPtr t = Dokument(2);
    // Gruppe enters the loaded versions, so the set is emptied to see them put back.
    Gruppe(*t, "M", "1", {{}})->APOMenge->Leeren();
    Oeffnen();
    f->MKursgruppenAnAPOAnpassen();
    // Compared as sets, so the order of the entries does not matter.
    EXPECT_TRUE(MengenOperationen::Gleich(*Teil().KursgruppeZeigen(0)->APOMenge,
                                          *KUVRADaten::APODaten->LiefereAPOVersionMenge()));
    EXPECT_FALSE(S().zGeaendertAllgemein);
}

TEST_F(BlockFensterBlockrasterTest, OhneBlockungIstDieUmwahllisteLeer)
{
    Schuelerliste(3);
    // No blocking has been added, so the window opens on page 0 and the list has no part-blocking
    // to read from.
    Oeffnen(0);
    for (qint64 ansicht = 0; ansicht < 3; ++ansicht) {
        // The three radio buttons share one object name and are told apart by their place in the
        // list of children.
        f->findChildren<QRadioButton*>(QStringLiteral("RadioButtonUmwahl"))[ansicht]->click();
        EXPECT_EQ(f->Umwahlinhalt()->Zeilenzahl(), 0) << ansicht;
    }
}

TEST_F(BlockFensterBlockrasterTest, DieUmwahllisteZeigtIhreDreiAnsichten)
{
    Schuelerliste(30);
    const TeilblockungPtr t = Dokument(2);
    // Entered as 7 before 3, while the list is expected to show 3 first: its order is not that of
    // the text.
    t->Umwahlen->Setzen(QStringLiteral(",7,3,"));
    auto zweite = std::make_shared<Teilblockung>(QStringLiteral("Zwei"), 3, 2);
    // Student 3 is in both part-blockings. Together they give 3, 7 and 9: three rows, not four.
    zweite->Umwahlen->Setzen(QStringLiteral(",9,3,"));
    KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungAnfuegen(zweite);
    Oeffnen();
    Listeninhalt& liste = *f->Umwahlinhalt();
    ASSERT_EQ(liste.Zeilenzahl(), 2);
    // The first column is the student's number and the second the running number of the row, hence
    // 3 beside 1.
    EXPECT_EQ(liste.Zelle(0, 0), "3");
    EXPECT_EQ(liste.Zelle(0, 1), "1");
    EXPECT_EQ(liste.Zelle(1, 2), "Name07, V");
    // The whole blocking: a student of both part-blockings once.
    f->CheckBoxNurTeilblockung()->click();
    ASSERT_EQ(liste.Zeilenzahl(), 3);
    EXPECT_EQ(liste.Zelle(2, 0), "9");
    EXPECT_EQ(liste.Zelle(2, 1), "3");
    EXPECT_FALSE(S().zGeaendertAllgemein);

    // Every student, numbered in list order.
    f->findChildren<QRadioButton*>(QStringLiteral("RadioButtonUmwahl"))[2]->click();
    ASSERT_EQ(liste.Zeilenzahl(), 30);
    for (qint64 z = 0; z < 30; ++z) {
        // Here the two columns agree, because the list contains students 1 to 30 without a gap.
        EXPECT_EQ(liste.Zelle(z, 0), QString::number(z + 1));
        EXPECT_EQ(liste.Zelle(z, 1), QString::number(z + 1));
    }
    // A rebuild with False keeps rows, selection and scrolling.
    f->Umwahlliste()->ZeileAuswaehlen(12);
    QCoreApplication::processEvents();
    // Set after the selection and its events, so that scrolling to the selected row does not
    // overwrite it.
    f->Umwahlliste()->verticalScrollBar()->setValue(6);
    ASSERT_EQ(f->Umwahlliste()->verticalScrollBar()->value(), 6);
    // A model reset would make the view lose selection and scroll position, so the signal is
    // counted in addition to comparing both.
    QSignalSpy neu(&liste, &QAbstractItemModel::modelReset);
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->BlockungNeu()->click();
    EXPECT_EQ(neu.count(), 0);
    EXPECT_EQ(f->Umwahlliste()->AusgewaehlteZeile(), 12);
    EXPECT_EQ(f->Umwahlliste()->verticalScrollBar()->value(), 6);
}

TEST_F(BlockFensterBlockrasterTest, EinKlickFuehrtZurSchuelerseite)
{
    Schuelerliste(5);
    const TeilblockungPtr t = Dokument(2);
    t->Umwahlen->Setzen(QStringLiteral(",2,4,"));
    Oeffnen();
    ASSERT_EQ(f->Umwahlinhalt()->Zeilenzahl(), 2);
    // Row 1 belongs to student 4, the second of the two listed. From the blocking page the click
    // selects the row and also changes to page 4.
    QTest::mouseClick(f->Umwahlliste()->viewport(), Qt::LeftButton, {}, f->Umwahlliste()->ZellRechteck(1, 2).center());
    EXPECT_EQ(f->Panel()->SelectedPanelIndex(), 4);
    EXPECT_EQ(S().zAktSchuelerID, 4);
    EXPECT_EQ(f->Umwahlliste()->AusgewaehlteZeile(), 1);
    // The check box is hidden on the student page.
    EXPECT_FALSE(f->CheckBoxNurTeilblockung()->isVisible());
    // There a click only selects, and the selection shows the student.
    QTest::mouseClick(f->Umwahlliste()->viewport(), Qt::LeftButton, {}, f->Umwahlliste()->ZellRechteck(0, 2).center());
    EXPECT_EQ(f->Panel()->SelectedPanelIndex(), 4);
    EXPECT_EQ(S().zAktSchuelerID, 2);
}

TEST_F(BlockFensterBlockrasterTest, AufDerSchuelerseiteVerschwindetEinNichtMehrGelisteterSchueler)
{
    Schuelerliste(5);
    const TeilblockungPtr t = Dokument(2);
    t->Umwahlen->Setzen(QStringLiteral(",2,4,"));
    Oeffnen();
    // Set before the page is changed, so that the page finds this student and selects his row, the
    // second.
    S().zAktSchuelerID = 4;
    f->Panel()->SetzeSelectedPanelIndex(4);
    EXPECT_EQ(f->Umwahlliste()->AusgewaehlteZeile(), 1);
    // The set is changed behind the window's back. Going to another view and back makes the list
    // read it again, and student 4 is then missing.
    Teil().Umwahlen->Setzen(QStringLiteral(",2,"));
    f->findChildren<QRadioButton*>(QStringLiteral("RadioButtonUmwahl"))[1]->click();
    f->findChildren<QRadioButton*>(QStringLiteral("RadioButtonUmwahl"))[0]->click();
    EXPECT_EQ(f->Umwahlinhalt()->Zeilenzahl(), 1);
    // -1 means that no student is shown; the page does not move on to student 2, who is still
    // listed.
    EXPECT_EQ(S().zAktSchuelerID, -1);
}

// --- "Ändern" on the courses page ---------------------------------------------------

class KurseAendernTest : public BlockFensterBlockrasterTest
{
protected:
    // Two groups with two empty courses each, both marked "[1]", with the window on page 1.
    void Vorbereiten()
    {
        const TeilblockungPtr t = Dokument(4);
        for (const char* fach : {"M", "E"}) {
            const KursgruppePtr g = Gruppe(*t, fach, "1,2", {{}, {}});
            g->MarkAuswahl = QStringLiteral("[1]");
        }
        // Student 99 belongs to no subject, so he cannot come out of a new computation. Whether he
        // is still in the set tells if the course changes were determined anew.
        t->Umwahlen->Setzen(QStringLiteral(",99,"));
        Oeffnen(1);
    }
    KursgruppenlistenModell& Liste() const { return *f->Kursgruppenliste(); }
    // Fills in what "Ändern" reads, including the mark without which it refuses. The rows are to
    // be selected beforehand.
    void Felder(const char* kuerzel, const char* name, const char* bloecke)
    {
        f->EditKuerzel()->setText(QString::fromLatin1(kuerzel));
        f->EditBezeichnung()->setText(QString::fromLatin1(name));
        f->ListBoxMarkierung()->MarkEintragen(QStringLiteral("[1]"));
        // The answer for a block number above 1 has to be queued before the text is set, since
        // setText itself can bring up the question.
        if (QString::fromLatin1(bloecke).toLongLong() > 1)
            rec->Antworten.push_back(DialogKnopf::Alternativ);
        f->EditBlockzahl()->setText(QString::fromLatin1(bloecke));
    }
};

TEST_F(KurseAendernTest, GruppeUndIhreKurseAendernDieGruppeEinmal)
{
    Vorbereiten();
    // The opened M shows its group row and two courses, followed by the closed E: four rows.
    Liste().Aufklappen(0);
    ASSERT_EQ(Liste().Zeilenzahl(), 4);
    // Rows 0 and 2 are the group M and its second course. Both lead to the same group, and E in
    // row 3 stays unselected.
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    f->ListBoxKurse()->ZeileAuswaehlen(2);
    Felder("LK", "Mathe", "1");
    ASSERT_EQ(f->ListBoxMarkierung()->MarkString(), "[1]");
    f->ButtonKurseAendern()->click();
    const KursgruppePtr m = Teil().KursgruppeZeigen(0);
    EXPECT_EQ(m->KursArt, "LK");
    EXPECT_EQ(m->KursBezeichnung, "Mathe");
    EXPECT_EQ(Teil().KursgruppeZeigen(1)->KursArt, "GK");
    // The open group is open again with its courses.
    ASSERT_EQ(Liste().Zeilenzahl(), 4);
    // The rows are built again after the change, and the course names follow the group's new kind.
    EXPECT_EQ(Liste().Zelle(0, 0), "M LK");
    EXPECT_EQ(Liste().Zelle(1, 0), "M LK 1");
    EXPECT_TRUE(S().zGeaendertAllgemein);
    // Name and kind alone leave the course changes alone.
    EXPECT_TRUE(Teil().Umwahlen->Enthalten(99));
}

TEST_F(KurseAendernTest, MehrereGruppenBekommenDieselbenWerte)
{
    Vorbereiten();
    // Both groups are closed, so rows 0 and 1 are M and E themselves.
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    f->ListBoxKurse()->ZeileAuswaehlen(1);
    Felder("ZK", "Zusatz", "2");
    f->ButtonKurseAendern()->click();
    for (qint64 g = 0; g <= 1; ++g) {
        const KursgruppePtr gruppe = Teil().KursgruppeZeigen(g);
        EXPECT_EQ(gruppe->KursArt, "ZK");
        EXPECT_EQ(gruppe->KursBezeichnung, "Zusatz");
        EXPECT_EQ(gruppe->Blockzahl, 2);
        // The list shows the block number in column 5, so this checks the display as well as the
        // data.
        EXPECT_EQ(Liste().Zelle(g, 5), "2");
    }
}

TEST_F(KurseAendernTest, NurDieBlockzahlLaesstDieSchuelerDerGruppe)
{
    Vorbereiten();
    f->ListBoxKurse()->ZeileAuswaehlen(1);
    // Kind and name are what the group already has, which leaves the number of blocks as the sole
    // change.
    Felder("GK", "", "2");
    f->ButtonKurseAendern()->click();
    const KursgruppePtr e = Teil().KursgruppeZeigen(1);
    EXPECT_EQ(e->Blockzahl, 2);
    // The students stay as they were; the course changes are new.
    EXPECT_EQ(e->FachSchueler->Ausgeben(), ",1,2,");
    // The marker student has gone: a new number of blocks makes the course changes be determined
    // again, which name and kind alone do not.
    EXPECT_FALSE(Teil().Umwahlen->Enthalten(99));
    EXPECT_TRUE(S().zGeaendertAllgemein);
}

TEST_F(KurseAendernTest, OhneVersionBehaeltJaDieEintraege)
{
    Vorbereiten();
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    Felder("LK", "Neu", "1");
    // With no version ticked, "Ändern" asks first. The default answer breaks off before any field
    // is written, so the kind is still "GK".
    for (qint64 z = 0; z < f->APOListe()->Zeilenzahl(); ++z)
        f->APOListe()->SetzeAngekreuzt(z, 0, false);
    f->ButtonKurseAendern()->click();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "APO auswählen");
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->KursArt, "GK");
    EXPECT_FALSE(S().zGeaendertAllgemein);
    // "Nein": the group admits no version and so has no students.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    // The fields and ticks are untouched since the first click, so the same values now go through
    // with the other answer.
    f->ButtonKurseAendern()->click();
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->KursArt, "LK");
    EXPECT_TRUE(Teil().KursgruppeZeigen(0)->APOMenge->Leer());
    EXPECT_TRUE(Teil().KursgruppeZeigen(0)->FachSchueler->Leer());
    EXPECT_EQ(Liste().Zelle(0, 2), "0");
}

TEST_F(KurseAendernTest, MitKlausurplanungKommtDerHinweisVorJederAenderung)
{
    // A plan for half-year 3, the blocking's own. It is in the document before the window opens.
    auto plan = std::make_shared<Klausurplanung>();
    plan->Semester = 3;
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
    Vorbereiten();
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    // Kind and name are left as they are: the notice does not wait for a change that really
    // affects the number of students.
    Felder("GK", "", "1");
    f->ButtonKurseAendern()->click();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen[0].startsWith("Bei Änderungen, die die Schülerzahlen betreffen"));
    EXPECT_TRUE(rec->Meldungen[0].endsWith(BlockSteuerung::HalbjahrKuerzel(3) + " automatisch angepasst werden."));
}

TEST_F(KurseAendernTest, OhneMarkierungAendertSichNichts)
{
    Vorbereiten();
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    // Felder is not used here because it would set the mark. Init then clears the marks, and the
    // new kind "LK" must not reach the group.
    f->EditKuerzel()->setText(QStringLiteral("LK"));
    f->ListBoxMarkierung()->Init();
    f->ButtonKurseAendern()->click();
    EXPECT_EQ(rec->Meldungen, QStringList({"Mindestens eine Markierung muss ausgewählt sein!"}));
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->KursArt, "GK");
    EXPECT_FALSE(S().zGeaendertAllgemein);
}

// The names of a blocking, a part-blocking, a course group and a block are
// written uncut: one over 255 bytes made every save of the document fail.
// Their editors refuse more where it is typed or pasted and say why; with
// every name at the full 255 bytes the document saves, and so it does after
// the blocking is copied (" Kopie" shortens the name).
TEST_F(KurseAendernTest, LangeNamenLassenDasDokumentSpeichern)
{
    Vorbereiten();
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    Felder("GK", "", "1");
    // The helper leaves the editor holding the full 255 bytes, as the check after "Ändern" shows,
    // so it tests the limit and enters the name in one go.
    EXPECT_TRUE(NimmtHoechstens(*f->EditBezeichnung(), 255));
    f->ButtonKurseAendern()->click();
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->KursBezeichnung, Gefuellt(255));

    f->Panel()->SetzeSelectedPanelIndex(2);
    Druecken(0, 0);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(NimmtHoechstens(*editor, 255));
    // The block's name reaches the part-blocking when the cell editor is confirmed, so this has to
    // happen before the page is changed.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Teil().BlockBezeichnung(1), Gefuellt(255));

    f->Panel()->SetzeSelectedPanelIndex(0);
    EXPECT_TRUE(NimmtHoechstens(*f->EditTeilBlockBezeichnung(), 255));
    // The part-blocking takes its name as it is entered, while the blocking's name needs the
    // button below.
    EXPECT_EQ(Teil().Bezeichnung, Gefuellt(255));
    EXPECT_TRUE(NimmtHoechstens(*f->EditBlockBezeichnung(), 255));
    f->ButtonBlockungAendern()->click();
    EXPECT_EQ(S().zBlockung->Bezeichnung, Gefuellt(255));

    // The window edits a working copy, so it has to be saved into the document before the
    // document's bytes are asked for.
    f->ToolSichern()->trigger();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    QString fehler;
    QByteArray bytes = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    ASSERT_FALSE(bytes.isEmpty()) << fehler.toStdString();
    // A name is written as a length byte and its text. At 255 the byte is full, and the four hits
    // are the course group, the block, the part-blocking and the blocking.
    EXPECT_EQ(bytes.count(QByteArray(1, char(255)) + Gefuellt(255).toUtf8()), 4);

    f->ButtonBlockungKopie()->click();
    f->ToolSichern()->trigger();
    // MaxBlockung is the highest index, so 1 means two blockings, with the copy behind the
    // original.
    ASSERT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 1);
    // 249 characters of the old name and the six of " Kopie" come to 255 again, so the copy stays
    // within what one length byte can hold.
    EXPECT_EQ(KUVRADaten::alleBlockungen->Zeigen(1)->Bezeichnung, Gefuellt(255).left(249) + QStringLiteral(" Kopie"));
    bytes = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    EXPECT_FALSE(bytes.isEmpty()) << fehler.toStdString();
}
} // namespace
