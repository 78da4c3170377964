// The blocking overview: its text without widgets, the window's messages and
// its printout.

#include "ui/blocking/BlockungsUebersicht.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "print/Aufzeichnung.h"
#include "support/DialogRecorder.h"
#include "support/PdfLeser.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/UebersichtsText.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{
// Every test in this fixture works on the program-wide KUVRADaten, so SetUp builds it afresh and
// TearDown takes it down again. Windows opened by a test need no cleanup of their own, because
// TearDown closes all top-level widgets.
class BlockungsUebersichtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    }
    void TearDown() override
    {
        // The windows go before the data: close() may only schedule a widget's deletion, and
        // outside a running event loop such deletions stay queued. Delivering the DeferredDelete
        // events here destroys the windows while the data they show still exists; the reset
        // follows last.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KUVRADaten::Zuruecksetzen();
    }

    // A part-blocking of three blocks with group "M GK": course 1 in blocks
    // 1 and 3, course 2 in none.
    static BlockungPtr Blockung(qint64 bloecke = 3)
    {
        // The leading :: is needed because inside this class the plain name Blockung means the
        // static helper and hides the type.
        auto b = std::make_shared<::Blockung>(QStringLiteral("Plan"), 3);
        b->Aktuell = true;
        // With bloecke = 0 the part-blocking has no blocks, although course 1 below still carries
        // the block numbers 1 and 3.
        auto t = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), 3, bloecke);
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QString());
        g->KursArt = QStringLiteral("GK");
        // Both students of the group also sit in course 1. The helper sets up only their numbers
        // and no student records, which goes with the expected "2 (0w/0m)": two members, none
        // counted as female or male.
        g->FachSchueler->Setzen(QStringLiteral(",1,2,"));
        auto eins = std::make_shared<KursDaten>();
        eins->Bloecke->Setzen(QStringLiteral(",1,3,"));
        eins->Schueler->Setzen(QStringLiteral(",1,2,"));
        g->KursAnfuegen(eins);
        // The second course stays as constructed, so it shows the empty case: no block number
        // after "Block" and 0 students.
        g->KursAnfuegen(std::make_shared<KursDaten>());
        t->Kursgruppenliste->Anfuegen(g);
        b->TeilBlockungAnfuegen(t);
        // A part-blocking without groups is left out.
        b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Leer"), 3, 2));
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }
    static QStringList Texte(const QList<UebersichtsText::Zeile>& zeilen)
    {
        QStringList t;
        // A bold line gets a leading "*", so that one comparison of string lists checks wording
        // and weight together.
        for (const auto& z : zeilen)
            t << (z.Fett ? QStringLiteral("*") : QString()) + z.Text;
        return t;
    }

    DialogRecorderGuard rec;
};

TEST_F(BlockungsUebersichtTest, DerTextZeigtBloeckeUndKurse)
{
    const BlockungPtr b = Blockung();
    // Course 1 lies in blocks 1 and 3, so "MGK1" appears in those two lines and block 2 ends after
    // its count. The part-blocking "Leer" adds nothing to the list.
    EXPECT_EQ(Texte(UebersichtsText::Zeilen(*b)),
              (QStringList {"*Grundkurse", "  Block 1: (0)   MGK1  ", "  Block 2: (0)   ", "  Block 3: (0)   MGK1  ",
                            "", "*  (2 Schüler*innen)", "  MGK1  Block 1,3  2 (0w/0m) | 0 x Klausur | ",
                            "  MGK2  Block   0 (0w/0m) | 0 x Klausur | ", "", ""}));
}

TEST_F(BlockungsUebersichtTest, OhneBloeckeDerNameEineLeereZeileUndDannDieKurse)
{
    const BlockungPtr b = Blockung(0);
    const QStringList t = Texte(UebersichtsText::Zeilen(*b));
    // An ASSERT, since the lines after it index into the list and a shorter one would be read out
    // of range.
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t[0], "*Grundkurse");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "*  (2 Schüler*innen)");
    // With course changes their section follows the blocks.
    b->TeilBlockungZeigen(0)->Umwahlen->Setzen(QStringLiteral(",7,"));
    // The set holds the single entry 7, which gives the count 1. The new section starts at index
    // 2, where the group's heading stood before.
    const QStringList u = Texte(UebersichtsText::Zeilen(*b));
    EXPECT_EQ(u[2], "*Umwahlen:  1");
    EXPECT_EQ(u[3], "  ");
    EXPECT_EQ(u[4], "");
}

TEST_F(BlockungsUebersichtTest, DasFensterZeigtDenTextUndSchliesstBeimSichern)
{
    const BlockungPtr b = Blockung();
    // QPointer turns null when the window is destroyed; the check after saving relies on that.
    QPointer<BlockungsUebersicht> u = BlockungsUebersicht::Oeffnen(b);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->windowTitle(), "Übersicht Plan");
    EXPECT_EQ(u->size(), QSize(800, 600));
    EXPECT_TRUE(u->ListeUebersicht()->isReadOnly());
    const QTextBlock erste = u->ListeUebersicht()->document()->firstBlock();
    EXPECT_EQ(erste.text(), "Grundkurse");
    // The weight is a property of the text fragment, not of the block, so it is read from the
    // first fragment of each line.
    EXPECT_EQ(erste.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(erste.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    // Without a blocking no window is created and the caller gets a null pointer, which it has to
    // expect.
    EXPECT_EQ(BlockungsUebersicht::Oeffnen(nullptr), nullptr);

    // The overview opened from the blocking window shows the working copy;
    // saving there closes every overview.
    auto* fenster = new BlockFenster();
    fenster->show();
    // Pressing the button twice opens two separate overviews instead of raising the first. The
    // loop below leaves out u, which was opened directly for b and not from this window.
    fenster->ToolbarPressed(fenster->ToolUebersicht());
    fenster->ToolbarPressed(fenster->ToolUebersicht());
    QList<BlockungsUebersicht*> offen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* x = qobject_cast<BlockungsUebersicht*>(w); x && x != u && x->isVisible())
            offen << x;
    }
    ASSERT_EQ(offen.size(), 2);
    EXPECT_EQ(offen[0]->Angezeigt(), fenster->Steuerung().zBlockung);
    fenster->Steuerung().TeilblockungBenennen(QStringLiteral("neu"));
    fenster->ToolbarPressed(fenster->ToolSichern());
    // Closed windows are deleted through the event queue. Without this delivery u would still
    // point to a closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(u.isNull());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<BlockungsUebersicht*>(w) && w->isVisible());
    fenster->close();
}

TEST_F(BlockungsUebersichtTest, NachrichtenBauenDenTextNeu)
{
    const BlockungPtr b = Blockung();
    QPointer<BlockungsUebersicht> u = BlockungsUebersicht::Oeffnen(b);
    // Assigning the name sends no message, so the window goes on showing the old text until one of
    // its handlers is called.
    b->TeilBlockungZeigen(0)->Bezeichnung = QStringLiteral("Anders");
    // Only the messages that can change it rebuild the text.
    u->MKurslehrerGeaendert();
    EXPECT_EQ(u->ListeUebersicht()->document()->firstBlock().text(), "Anders");
    // The blocking now has half-year 4 while the current one is 3 from SetUp. The teacher message
    // then leaves the text at "Anders", whereas the APO message rebuilds it and brings up
    // "Wieder".
    b->Halbjahr = 4;
    b->TeilBlockungZeigen(0)->Bezeichnung = QStringLiteral("Wieder");
    u->MKurslehrerGeaendert();
    EXPECT_EQ(u->ListeUebersicht()->document()->firstBlock().text(), "Anders");
    Nachrichtenzentrum::MessageAPODateiGeaendert();
    EXPECT_EQ(u->ListeUebersicht()->document()->firstBlock().text(), "Wieder");
}

TEST_F(BlockungsUebersichtTest, DruckAlsPdf)
{
    const BlockungPtr b = Blockung();
    BlockungsUebersicht* u = BlockungsUebersicht::Oeffnen(b);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Uebersicht.pdf"));
    // The replacement dialogs must be in place before AblageDrucken and are removed right after
    // it. The callback holds pdf by reference, so pdf has to outlive the print call. QPrinter
    // writes PDF once the output name ends in ".pdf".
    auto druck = TestDruckDialoge::Installieren();
    druck->Malen = true;
    druck->Auswaehlen = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    // The false returned here goes with a printout that did take place, as the text read from the
    // file shows.
    EXPECT_FALSE(u->AblageDrucken());
    TestDruckDialoge::Entfernen();
    // "-" makes pdftotext write to standard output, so the test needs that program installed on
    // the machine.
    const QString text = PdfLeser::Ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Grundkurse"))) << text.toStdString();
}
} // namespace
