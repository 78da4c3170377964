// The blocking window's overview page, toolbar, printing and closing, driven
// offscreen through its controls.

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "print/Aufzeichnung.h"
#include "support/DialogRecorder.h"
#include "support/PdfLeser.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/BlockungsUebersicht.h"
#include "ui/blocking/BlockungslistenModell.h"
#include "ui/blocking/TeilblockungslistenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Leaves the reaction to page switches as it is, so here a switch runs the window's own code,
// unlike in the layout tests.
class Fenster : public BlockFenster
{
public:
    using BlockFenster::LabelSchuelerzahl;
};

class BlockFensterUebersichtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The document is global and shared by all tests of the program, so it is reset before use
        // as well as after. The half-year is set last, so neither call can overwrite it.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    }
    void TearDown() override
    {
        // The window goes first, while the document it was opened on still exists; only then is
        // the document reset.
        Schliessen();
        KUVRADaten::Zuruecksetzen();
    }

    // Puts a blocking into the document and returns that same object, not a copy. Call it before
    // Oeffnen, since the window works on its own copies. Half-years count from 1, while the
    // window's slots and radio buttons count from 0: half-year 3 belongs to index 2.
    static BlockungPtr Blockung(const QString& name, qint64 halbjahr, bool aktuell, int teile = 1)
    {
        // The leading :: is needed, because inside the fixture the plain name means this helper
        // function.
        auto b = std::make_shared<::Blockung>(name, halbjahr);
        b->Aktuell = aktuell;
        for (int t = 1; t <= teile; ++t) {
            // Numbered from 1 and given two blocks, so the default part is "1. Teilblockung" with
            // "2" in the block field.
            auto teil = std::make_shared<Teilblockung>(QStringLiteral("%1. Teilblockung").arg(t), halbjahr, 2);
            auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QString());
            g->KursArt = QStringLiteral("GK");
            // Three students here and two courses below give 3 / 2, the "1.5" that a later test
            // expects as students per course.
            g->FachSchueler->Setzen(QStringLiteral(",1,2,3,"));
            g->KursAnfuegen(std::make_shared<KursDaten>());
            g->KursAnfuegen(std::make_shared<KursDaten>());
            teil->Kursgruppenliste->Anfuegen(g);
            b->TeilBlockungAnfuegen(teil);
        }
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }

    Fenster* Oeffnen()
    {
        f = new Fenster();
        f->show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    void Schliessen()
    {
        // Several tests close the window themselves, and TearDown calls this again; the pointer is
        // null by then.
        if (f.isNull())
            return;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ListenModell* Blockungen() const { return f->ListBoxBlockung()->Modell(); }
    QString Zelle(ListenModell* m, int zeile, int spalte) const { return m->Text(zeile, spalte); }
    // A drop as Qt delivers it: entering first, then the drop.
    void Ablegen(QWidget* ziel, QMimeData* daten)
    {
        // Both events only hold a pointer to the data, so it must live until the second one has
        // been handled. This helper then deletes it: callers hand the data over and must not use
        // or delete it afterwards.
        QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ablage);
        delete daten;
    }

    // Turns null when the window deletes itself, which lets tests check that closing really
    // removed it.
    QPointer<Fenster> f;
    // Collects messages and questions instead of showing them, and answers from the queue a test
    // fills. It lives longer than TearDown, so a question raised by closing a changed window lands
    // here too and does not block the run.
    DialogRecorderGuard rec;
};

TEST_F(BlockFensterUebersichtTest, EinLeeresDokumentZeigtLeereListenUndBleibtAufDerUebersicht)
{
    Oeffnen();
    EXPECT_EQ(Blockungen()->rowCount(), 0);
    EXPECT_EQ(f->ListBoxTeilBlockung()->Modell()->rowCount(), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(f->EditAktBlock(i)->text().isEmpty());
        // With no blocking there is nothing to give a half-year to, so the choice is switched off.
        EXPECT_FALSE(f->RadioHalbjahr(i)->isEnabled());
    }
    EXPECT_TRUE(f->EditBlockBezeichnung()->text().isEmpty());
    EXPECT_TRUE(f->EditTeilBlockAnzahl()->text().isEmpty());
    EXPECT_TRUE(f->LabelSchuelerzahl()->text().isEmpty());
    EXPECT_FALSE(f->ButtonBlockungLoeschen()->isEnabled());
    EXPECT_TRUE(f->ButtonBlockungNeu()->isEnabled());
    for (int seite = 1; seite <= 4; ++seite) {
        f->Panel()->SetzeSelectedPanelIndex(seite);
        // Each of the other four pages is tried, and each time the window is back on the first
        // page, without a message, as the check below the loop confirms.
        EXPECT_EQ(f->Panel()->SelectedPanelIndex(), 0) << seite;
    }
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(BlockFensterUebersichtTest, DieListeZeigtDieBlockungenUndDieFelderDieAktuellen)
{
    Blockung(QStringLiteral("Erste"), 2, false);
    Blockung(QStringLiteral("Zweite"), 3, true, 2);
    Oeffnen();
    QAbstractItemModelTester tester(Blockungen(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(Blockungen()->rowCount(), 2);
    EXPECT_EQ(Zelle(Blockungen(), 1, 1), "Zweite");
    // The current blocking is selected although it stands second. Its half-year 3 fills slot 2,
    // while "Erste" is not current and leaves slot 1 empty.
    EXPECT_EQ(f->ListBoxBlockung()->AusgewaehlteZeile(), 1);
    EXPECT_EQ(f->EditAktBlock(1)->text(), "");
    EXPECT_EQ(f->EditAktBlock(2)->text(), "Zweite");
    EXPECT_EQ(f->EditBlockBezeichnung()->text(), "Zweite");
    EXPECT_TRUE(f->RadioHalbjahr(2)->isChecked());
    EXPECT_EQ(f->ListBoxTeilBlockung()->Modell()->rowCount(), 2);
    EXPECT_EQ(f->EditTeilBlockBezeichnung()->text(), "1. Teilblockung");
    EXPECT_EQ(f->EditTeilBlockAnzahl()->text(), "2");
    // Three students in two courses, as built by the helper: 3 / 2 = 1.5.
    EXPECT_EQ(f->LabelSchuelerzahl()->text(), "1.5");
    EXPECT_FALSE(f->ToolSichern()->isEnabled());
    EXPECT_TRUE(f->ToolUebersicht()->isEnabled());

    // The marker column: white, with a green dot for a current blocking.
    auto* modell = f->Blockungsliste();
    QImage bild(20, 18, QImage::Format_RGB32);
    // Red occurs in neither expected colour, so a pixel the model failed to paint would show up.
    bild.fill(Qt::red);
    {
        // The painter lives in its own block, because it has to be finished before the picture is
        // read.
        QPainter p(&bild);
        // True means the model has painted the cell itself. The selected state is passed on
        // purpose: the cell must turn white all the same.
        EXPECT_TRUE(modell->PaintCellBackground(p, 1, 0, bild.rect(), QStyle::State_Selected));
    }
    EXPECT_EQ(bild.pixelColor(1, 1), QColor(255, 255, 255));
    // This point lies inside the dot, the one at (1, 1) outside it. The same point is read again
    // below for a blocking that is not current and must be white there.
    EXPECT_EQ(bild.pixelColor(6, 8), QColor(0, 200, 0));
    bild.fill(Qt::red);
    {
        QPainter p(&bild);
        EXPECT_TRUE(modell->PaintCellBackground(p, 0, 0, bild.rect(), {}));
        // Other columns are declined, which leaves their background to the list.
        EXPECT_FALSE(modell->PaintCellBackground(p, 0, 1, bild.rect(), {}));
    }
    EXPECT_EQ(bild.pixelColor(6, 8), QColor(255, 255, 255));
}

TEST_F(BlockFensterUebersichtTest, NeuSichernUndDieAuswahlBleibt)
{
    Blockung(QStringLiteral("A"), 3, true);
    Oeffnen();
    // Both testers watch the models while rows come and go, and end the run at the first
    // inconsistent signal or index.
    QAbstractItemModelTester blockungen(Blockungen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester teile(f->Teilblockungsliste(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTest::mouseClick(f->ButtonBlockungNeu(), Qt::LeftButton);
    QTest::mouseClick(f->ButtonTeilBlockungNeu(), Qt::LeftButton);
    // The button's role, not its caption: here it stands for "Ja", in the question on closing for
    // "Nein". Answers must be queued before the click that asks.
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"
    QTest::mouseClick(f->ButtonTeilBlockungLoeschen(), Qt::LeftButton);
    EXPECT_TRUE(f->ToolSichern()->isEnabled());
    ASSERT_EQ(Blockungen()->rowCount(), 2);
    EXPECT_EQ(f->ListBoxBlockung()->AusgewaehlteZeile(), 1);
    EXPECT_EQ(f->EditBlockBezeichnung()->text(), "Neue Blockung");
    EXPECT_EQ(f->EditTeilBlockBezeichnung()->text(), "1. Teilblockung");
    EXPECT_EQ(f->EditTeilBlockAnzahl()->text(), "1");
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(f->RadioHalbjahr(i)->isEnabled());
    // Holds the highest index, not a count. The list shows two blockings, yet the document still
    // ends at index 0, because the new one exists only in the window's working copy.
    EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 0);

    // A click into the empty area keeps the selection.
    f->ListBoxBlockung()->AuswahlAufheben();
    // The row stays selected even when the list is told to drop its selection, so the fields
    // beside it never lose the blocking they describe.
    EXPECT_EQ(f->ListBoxBlockung()->AusgewaehlteZeile(), 1);

    f->ToolbarPressed(f->ToolSichern());
    EXPECT_FALSE(f->ToolSichern()->isEnabled());
    // Saving hands the working copy to the document, which now ends at index 1, and marks the file
    // as changed.
    EXPECT_EQ(KUVRADaten::alleBlockungen->MaxBlockung(), 1);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(BlockFensterUebersichtTest, AuswahlWechseltBlockungUndTeilblockung)
{
    Blockung(QStringLiteral("A"), 2, false);
    Blockung(QStringLiteral("B"), 4, false, 3);
    Oeffnen();
    // Row 1 is "B" in half-year 4, so the radio button at index 3 must be checked and its three
    // parts listed.
    f->ListBoxBlockung()->ZeileAuswaehlen(1);
    EXPECT_EQ(f->Steuerung().zAktBlockung, 1);
    EXPECT_EQ(f->EditBlockBezeichnung()->text(), "B");
    EXPECT_TRUE(f->RadioHalbjahr(3)->isChecked());
    EXPECT_EQ(f->ListBoxTeilBlockung()->Modell()->rowCount(), 3);
    f->ListBoxTeilBlockung()->ZeileAuswaehlen(2);
    EXPECT_EQ(f->Steuerung().zAktTeilblockung, 2);
    EXPECT_EQ(f->EditTeilBlockBezeichnung()->text(), "3. Teilblockung");
    // Choosing another row is not a change, so there is nothing to save yet.
    EXPECT_FALSE(f->ToolSichern()->isEnabled());

    // Typing renames the part-blocking with every key and marks the window.
    f->EditTeilBlockBezeichnung()->setFocus();
    // Selects the old name so that the typed letters replace it instead of joining it.
    f->EditTeilBlockBezeichnung()->selectAll();
    QTest::keyClicks(f->EditTeilBlockBezeichnung(), "Sp");
    EXPECT_EQ(f->Teilblockungsliste()->Text(2, 1), "Sp");
    EXPECT_TRUE(f->ToolSichern()->isEnabled());
}

TEST_F(BlockFensterUebersichtTest, BlockzahlFeldMeldetUndStelltWiederHer)
{
    Blockung(QStringLiteral("A"), 3, false);
    Oeffnen();
    QLineEdit* feld = f->EditTeilBlockAnzahl();
    // The value is checked when the field loses the focus or Return is pressed, so it must have
    // the focus before it can lose it.
    feld->setFocus();
    feld->setText(QStringLiteral("0"));
    f->EditTeilBlockBezeichnung()->setFocus();
    EXPECT_EQ(rec->Meldungen, QStringList {"In jeder Teilblockung muss es mindestens einen Block geben."});
    // The refused "0" is replaced by the stored number, the 2 given by the helper.
    EXPECT_EQ(feld->text(), "2");
    feld->setFocus();
    // The fraction is cut off, not rounded: 5.5 becomes 5 in the field, in the list and in the
    // part-blocking.
    feld->setText(QStringLiteral("5.5"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(feld->text(), "5");
    EXPECT_EQ(f->Teilblockungsliste()->Text(0, 2), "5");
    EXPECT_EQ(f->Steuerung().zTeilblockung->Blockzahl, 5);
    // Still the one message from the "0" above, so the cut was made silently.
    EXPECT_EQ(rec->Meldungen.size(), 1);
}

TEST_F(BlockFensterUebersichtTest, AblageAufEinemFeldMachtDieBlockungAktuell)
{
    Blockung(QStringLiteral("Alt"), 3, true);
    Blockung(QStringLiteral("Neu"), 3, false);
    Oeffnen();
    auto* modell = f->Blockungsliste();
    // Without the Option key the drag carries nothing for the slots.
    QMimeData* ohne = modell->Ziehdaten(1, Qt::NoModifier);
    // The data of a plain drag lacks the format the slots look for, so the drop below leaves "Alt"
    // in place.
    EXPECT_FALSE(ohne->hasFormat(BlockungslistenModell::Slotformat));
    Ablegen(f->EditAktBlock(2), ohne);
    EXPECT_EQ(f->EditAktBlock(2)->text(), "Alt");

    QMimeData* mit = modell->Ziehdaten(1, Qt::AltModifier);
    // Row and half-year joined by a star: "Neu" stands in row 1 and belongs to half-year 3.
    EXPECT_EQ(mit->data(BlockungslistenModell::Slotformat), "1*3");
    // Slot 3 stands for half-year 4, the blocking for 3, so the drop is refused with a message and
    // changes nothing.
    Ablegen(f->EditAktBlock(3), mit);
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Blockung ist einem anderen Halbjahr zugeordnet!"});
    EXPECT_FALSE(f->ToolSichern()->isEnabled());

    // Needs fresh data, as the helper has already deleted the set used above. Slot 2 is half-year
    // 3 and matches, so "Neu" takes the place of "Alt".
    Ablegen(f->EditAktBlock(2), modell->Ziehdaten(1, Qt::AltModifier));
    EXPECT_EQ(f->EditAktBlock(2)->text(), "Neu");
    EXPECT_EQ(f->ListBoxBlockung()->AusgewaehlteZeile(), 1);
    EXPECT_TRUE(f->ToolSichern()->isEnabled());
    // Only the half-year whose current blocking changed is noted, written between commas.
    EXPECT_EQ(f->Steuerung().zGeaenderteSemester.Ausgeben(), ",3,");
    // Keys typed into a slot change nothing.
    QTest::keyClicks(f->EditAktBlock(2), "xyz");
    EXPECT_EQ(f->EditAktBlock(2)->text(), "Neu");
}

TEST_F(BlockFensterUebersichtTest, ZeilenZiehenOrdnetDieBlockungenNeu)
{
    Blockung(QStringLiteral("A"), 3, false);
    Blockung(QStringLiteral("B"), 3, false);
    Blockung(QStringLiteral("C"), 3, false);
    Oeffnen();
    f->ListBoxBlockung()->ZeileAuswaehlen(0);
    auto* modell = f->Blockungsliste();
    QMimeData* daten = modell->Ziehdaten(0, Qt::NoModifier);
    // Dropped before row 3, the end: it stands at position 2.
    EXPECT_FALSE(modell->dropMimeData(daten, Qt::CopyAction, 3, 0, {}));
    // Here the test owns the data, since it calls the model directly and not the drop helper.
    delete daten;
    EXPECT_EQ(Zelle(Blockungen(), 0, 1), "B");
    EXPECT_EQ(Zelle(Blockungen(), 2, 1), "A");
    // The selection follows the moved blocking to its new row instead of staying on row 0.
    EXPECT_EQ(f->ListBoxBlockung()->AusgewaehlteZeile(), 2);
    EXPECT_EQ(f->EditBlockBezeichnung()->text(), "A");
    EXPECT_TRUE(f->ToolSichern()->isEnabled());
    // A row of the part-blocking list is no blocking.
    QMimeData* fremd = f->Teilblockungsliste()->mimeData({f->Teilblockungsliste()->index(0, 0)});
    EXPECT_FALSE(modell->canDropMimeData(fremd, Qt::CopyAction, 0, 0, {}));
    delete fremd;

    // The arguments are the dragged row, the gap it is dropped before, the row it is dropped on
    // and the number of rows. Taking row 0 out shifts the others up by one, so "before row 2" ends
    // at position 1.
    EXPECT_EQ(ZiehbaresListenModell::Zielposition(0, 2, -1, 3), 1);
    // Moving upwards needs no such correction: the rows above the dragged one do not shift.
    EXPECT_EQ(ZiehbaresListenModell::Zielposition(2, 0, -1, 3), 0);
    // With no gap given (-1), the row dropped on decides, here position 2. With neither, the next
    // line, the row goes to the end, which is position 2 of three rows.
    EXPECT_EQ(ZiehbaresListenModell::Zielposition(1, -1, 2, 3), 2);
    EXPECT_EQ(ZiehbaresListenModell::Zielposition(1, -1, -1, 3), 2);
}

TEST_F(BlockFensterUebersichtTest, SpaltenkopfSortiertNurNameUndHalbjahr)
{
    Blockung(QStringLiteral("b"), 4, false);
    Blockung(QStringLiteral("a"), 5, false);
    Oeffnen();
    // Sends the signal of a pressed heading directly. Column 0, the marker, does not sort, so "b"
    // stays on top.
    emit f->ListBoxBlockung()->UeberschriftGedrueckt(0);
    EXPECT_EQ(Zelle(Blockungen(), 0, 1), "b");
    emit f->ListBoxBlockung()->UeberschriftGedrueckt(1);
    EXPECT_EQ(Zelle(Blockungen(), 0, 1), "a");
    // The selected blocking is followed through the sorting: "b" is still in the field, now from
    // row 1.
    EXPECT_EQ(f->EditBlockBezeichnung()->text(), "b");
    EXPECT_EQ(f->ListBoxBlockung()->AusgewaehlteZeile(), 1);
    emit f->ListBoxBlockung()->UeberschriftGedrueckt(2);
    // By half-year, 4 comes before 5, so "b" is first again. The order alone does not count as a
    // change to save.
    EXPECT_EQ(Zelle(Blockungen(), 0, 1), "b");
    EXPECT_FALSE(f->ToolSichern()->isEnabled());
}

TEST_F(BlockFensterUebersichtTest, AendernZeigtDenFreienNamenInDerListeUndBehaeltDieEingabe)
{
    Blockung(QStringLiteral("A"), 3, false);
    Blockung(QStringLiteral("B"), 3, false);
    Oeffnen();
    f->ListBoxBlockung()->ZeileAuswaehlen(1);
    // The name is already used by row 0, which forces the window to find a free one.
    f->EditBlockBezeichnung()->setText(QStringLiteral("A"));
    // Queued before the half-year is touched, so the answer is ready whenever the question comes.
    rec->Antworten = {DialogKnopf::Alternativ};
    f->RadioHalbjahr(4)->setChecked(true);
    QTest::mouseClick(f->ButtonBlockungAendern(), Qt::LeftButton);
    // The half-year was refused, the name taken with a counter.
    EXPECT_TRUE(f->RadioHalbjahr(2)->isChecked());
    // "A" is taken, so the counter 1 is added. The list shows the name really stored, while the
    // field keeps what was typed.
    EXPECT_EQ(Zelle(Blockungen(), 1, 1), "A1");
    EXPECT_EQ(f->EditBlockBezeichnung()->text(), "A");
}

TEST_F(BlockFensterUebersichtTest, SchliessenMitAenderungenFragtUndNeinLaesstDasDokument)
{
    Blockung(QStringLiteral("A"), 3, true);
    // Keeps the document's list by pointer, so the check after closing can tell the same object
    // from an equal copy.
    const BlockungenPtr vorher = KUVRADaten::alleBlockungen;
    Oeffnen();
    QTest::mouseClick(f->ButtonTeilBlockungNeu(), Qt::LeftButton);
    rec->Antworten = {DialogKnopf::Alternativ};
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Sichern");
    EXPECT_EQ(KUVRADaten::alleBlockungen, vorher);
    // The highest index is still 0: the part-blocking added in the window was dropped with the
    // working copy.
    EXPECT_EQ(vorher->Zeigen(0)->TeilBlockungMax(), 0);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(BlockFensterUebersichtTest, DieUebersichtenSchliessenMitDemFenster)
{
    Blockung(QStringLiteral("A"), 3, true);
    Oeffnen();
    QTest::mouseClick(f->ButtonTeilBlockungNeu(), Qt::LeftButton);
    // Two overviews of the working copy, then the window closed with "Nein".
    QAction* uebersicht = f->findChild<QAction*>(QStringLiteral("ToolItemUebersicht"));
    ASSERT_TRUE(uebersicht);
    // Triggered twice on purpose: each call opens a window of its own, and both have to go with
    // the blocking window.
    uebersicht->trigger();
    uebersicht->trigger();
    QList<QPointer<BlockungsUebersicht>> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<BlockungsUebersicht*>(w))
            offen.append(u);
    // Looks through all top-level windows of the program, so an overview left open by another test
    // would spoil this number.
    ASSERT_EQ(offen.size(), 2);
    rec->Antworten = {DialogKnopf::Alternativ};
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A second round serves deletions that are only posted while the first is being handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    for (const QPointer<BlockungsUebersicht>& u : offen)
        EXPECT_TRUE(u.isNull());
    // An overview of the document's own blocking is no window's: it stays.
    QPointer<BlockungsUebersicht> eigene = BlockungsUebersicht::Oeffnen(KUVRADaten::alleBlockungen->Zeigen(0));
    Oeffnen();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(eigene.isNull());
    eigene->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(BlockFensterUebersichtTest, HilfeNachSeiteUndDruckDerGanzenBlockung)
{
    Blockung(QStringLiteral("Oberstufe"), 3, true);
    Oeffnen();
    EXPECT_EQ(BlockFenster::Hilfethema(3), "organisation-verteilen");
    // Pages run from 0 to 4, so 5 is past the last one and gives an empty topic.
    EXPECT_EQ(BlockFenster::Hilfethema(5), "");

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Blockung.pdf"));
    auto druck = TestDruckDialoge::Installieren();
    druck->Malen = true;
    // Stands in for the user's choice in the print dialog and sends the output to a file. The
    // lambda holds the path by reference, so the path must outlive the installed dialogs, which
    // are removed further down.
    druck->Auswaehlen = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    // False comes back even though the page is printed, as it does for the cancelled run below.
    // Only the text in the PDF and the count of dialogs tell the two apart.
    EXPECT_FALSE(f->_AblageDrucken_Action());
    TestDruckDialoge::Entfernen();
    // Runs the external pdftotext program, which has to be installed; "-" makes it write to
    // standard output.
    const QString text = PdfLeser::Ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Oberstufe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1. Teilblockung"))) << text.toStdString();

    // A cancelled page setup prints nothing.
    auto abbruch = TestDruckDialoge::Installieren();
    abbruch->SeiteBestaetigen = false;
    EXPECT_FALSE(f->_AblageDrucken_Action());
    // The page setup comes first, and cancelling it means the print dialog is never reached.
    EXPECT_EQ(abbruch->Druckdialoge, 0);
    TestDruckDialoge::Entfernen();
}

TEST_F(BlockFensterUebersichtTest, KurslistenJaZeigtDieUebersichtMitDenKopienDesDokuments)
{
    Blockung(QStringLiteral("A"), 3, true);
    Oeffnen();
    QTest::mouseClick(f->ButtonTeilBlockungNeu(), Qt::LeftButton);
    f->Panel()->SetzeSelectedPanelIndex(1);
    EXPECT_EQ(f->StaticBlockInfoKurse()->text(), "A () - 2. Teilblockung - 1 Blöcke");
    // No answer is queued, so the recorder's default applies. The working copy is then thrown
    // away: the added part-blocking is gone, the first page is open and there is nothing to save.
    f->MListeSchuelerMengeGeaendert(Menge(QStringLiteral("1")), 0, 0, 1);
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(f->Panel()->SelectedPanelIndex(), 0);
    EXPECT_EQ(f->Teilblockungsliste()->rowCount(), 1);
    EXPECT_FALSE(f->ToolSichern()->isEnabled());

    // New half-year names on the courses page: only its heading, in its own form.
    f->Panel()->SetzeSelectedPanelIndex(1);
    f->MNeueHalbjahrBezeichnung();
    // The heading has dashes where the page switch put brackets. Its 2 blocks are those of the
    // document's part, not the 1 of the part added above.
    EXPECT_EQ(f->StaticBlockInfoKurse()->text(), "A -    -   1. Teilblockung - 2 Blöcke");
    f->Panel()->SetzeSelectedPanelIndex(4);
    // Asks whether the box would show if the window did, so the result depends on the page and not
    // on the state of the window.
    EXPECT_FALSE(f->CheckBoxNurTeilblockung()->isVisibleTo(f));
    f->Panel()->SetzeSelectedPanelIndex(3);
    EXPECT_TRUE(f->CheckBoxNurTeilblockung()->isVisibleTo(f));
    EXPECT_EQ(f->StaticBlockInfoVerteilen()->text(), "A () - 1. Teilblockung");
}
} // namespace

namespace
{
TEST_F(BlockFensterUebersichtTest, ErgebnisUndZahlenrasterFolgenDerBreiteDesPanels)
{
    const BlockungPtr b = Blockung(QStringLiteral("A"), 3, true);
    // Set on the document before the window opens, so that the window's copy already has four
    // blocks.
    b->TeilBlockungZeigen(0)->SetzeBlockZahl(4);
    Oeffnen();
    // The block grid takes its width once the blocking page has filled it.
    f->Panel()->SetzeSelectedPanelIndex(2);
    f->resize(f->size() + QSize(100, 0));
    // Lets the resize be handled before the panel's width is read; the expected values depend on
    // it.
    QTest::qWait(20);
    const int p = f->Panel()->width();
    // Four blocks of 60 need 240. The panel, 785 wide by design and 885 now, leaves 885 - 185 =
    // 700, so the content decides: 240 + 18 = 258.
    EXPECT_EQ(f->ListboxBlockenErgebnis()->width(), std::min(4 * 60, p - 185) + 18);
    // Here the panel decides: sixteen columns of 30 plus 45 would need 525, but only 885 - 525 =
    // 360 is left, which gives 378.
    EXPECT_EQ(f->ListBoxVerteilenZahlen()->width(), std::min(16 * 30 + 45, p - 525) + 18);
}
} // namespace
