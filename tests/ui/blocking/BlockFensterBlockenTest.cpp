// The course list of the blocking page: what it lists, its drags and drops,
// and headings that reorder the heuristic's work list.

#include "ui/blocking/BlockFenster.h"

#include "blocking/BlockgruppenListe.h"
#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "support/DialogRecorder.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/SourceList.h"
#include "ui/blocking/SourceListItemBlockenKurse.h"
#include "ui/blocking/SourceListModell.h"
#include "ui/core/Seitenpanel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Each test gets a fresh document with one blocking of one part-blocking and looks at it through
// the opened window. The tests read the controller's working copy through Teil() and compare it
// with the rows the list shows.
class BlockFensterBlockenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Document state is static, so it is reset before Init and nothing of the preceding test
        // is left. The groups are in place before the window is constructed, and page index 2 is
        // selected last, once the window is exposed.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
        auto b = std::make_shared<Blockung>(QStringLiteral("B"), 3);
        auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 3, 4);
        // "D": one course of two blocks; "E": two courses of one block each.
        auto d = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
        d->KursArt = QStringLiteral("LK");
        // With two blocks demanded, the single course of D counts as unplaced until its own block
        // set holds two entries.
        d->SetzeBlockAnzahl(2);
        d->KursAnfuegen(std::make_shared<KursDaten>(2, QStringLiteral("D")));
        auto e = std::make_shared<Kursgruppe>(QStringLiteral("E"), QString());
        e->KursArt = QStringLiteral("GK");
        e->KursAnfuegen(std::make_shared<KursDaten>(1, QStringLiteral("E")));
        e->KursAnfuegen(std::make_shared<KursDaten>(1, QStringLiteral("E")));
        t->Kursgruppenliste->Anfuegen(d);
        t->Kursgruppenliste->Anfuegen(e);
        b->TeilBlockungAnfuegen(t);
        KUVRADaten::alleBlockungen->Anfuegen(b);
        f = new BlockFenster();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->Panel()->SetzeSelectedPanelIndex(2);
    }
    void TearDown() override
    {
        // The QPointer is null if the window has already gone. Closing may only post the deletion,
        // and no event loop runs here, so the deferred deletes are sent by hand before the
        // document under the window is reset.
        if (!f.isNull()) {
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KUVRADaten::Zuruecksetzen();
    }

    SourceList& Liste() const { return *f->ListBoxBlockenKurse(); }
    Teilblockung& Teil() const { return *f->Steuerung().zTeilblockung; }
    // Flattens the list to texts and puts "#" before headings, so the heading "#LK  D" cannot be
    // mistaken for a course row such as "D LK 1".
    QStringList Zeilen() const
    {
        QStringList z;
        for (qint64 i = 0; i < Liste().Anzahl(); ++i) {
            const auto item = Liste().Item(i);
            z << (item->Itemtype == SourceListItem::Heading ? "#" : "") + item->ItemName;
        }
        return z;
    }
    // Gives -1 for a text that is not listed; the tests use the sign to tell whether a row is
    // present.
    qint64 Zeile(const QString& name) const { return Zeilen().indexOf(name); }
    // The course of the group of that subject in the working copy.
    KursDatenPtr Kurs(const QString& fach, qint64 k) const
    {
        // KursgruppenMax is the highest index and not the number of groups, hence "<=". Groups
        // count from 0, whereas the course number k handed to ZeigeKurs counts from 1.
        for (qint64 g = 0; g <= Teil().KursgruppenMax(); ++g) {
            if (Teil().KursgruppeZeigen(g)->Fach == fach)
                return Teil().KursgruppeZeigen(g)->ZeigeKurs(k);
        }
        return nullptr;
    }
    qint64 Index(const QString& fach) const
    {
        for (qint64 g = 0; g <= Teil().KursgruppenMax(); ++g) {
            if (Teil().KursgruppeZeigen(g)->Fach == fach)
                return g;
        }
        return -1;
    }

    QPointer<BlockFenster> f;
    DialogRecorderGuard rec;
};

TEST_F(BlockFensterBlockenTest, JedeGruppeMitIhrenNochNichtGeblocktenKursen)
{
    const QStringList z = Zeilen();
    // Five rows: two headings, one course of D and two courses of E.
    ASSERT_EQ(z.size(), 5) << z.join('|').toStdString();
    EXPECT_TRUE(z.contains("#LK  D"));
    EXPECT_TRUE(z.contains("D LK 1"));
    EXPECT_EQ(z.indexOf("E GK 1"), z.indexOf("#GK  E") + 1);
    EXPECT_EQ(z.indexOf("E GK 2"), z.indexOf("#GK  E") + 2);
    // A heading's cell is empty; its name is painted.
    EXPECT_EQ(Liste().Inhalt()->Text(Zeile("#GK  E"), 0), "");
    EXPECT_EQ(Liste().Inhalt()->Text(Zeile("E GK 1"), 0), "E GK 1");
}

TEST_F(BlockFensterBlockenTest, EinKursZweierBloeckeBleibtBisZumZweitenUndKommtZurueck)
{
    QAbstractItemModelTester tester(Liste().Inhalt(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const KursDatenPtr d = Kurs(QStringLiteral("D"), 1);
    // The sets are changed directly, past the window, so PanelWechseln(2) is called afterwards to
    // make the page list the courses anew.
    d->Bloecke->Setzen(QStringLiteral(",1,"));
    Teil().KursInBlockEintragen(*d, 1);
    f->PanelWechseln(2);
    EXPECT_GE(Zeile("D LK 1"), 0);
    // Just the course's own set grows here; block 2 is not told. With ",1,2," the two demanded
    // blocks are reached and the row goes, while the heading of D stays.
    d->Bloecke->Setzen(QStringLiteral(",1,2,"));
    f->PanelWechseln(2);
    EXPECT_LT(Zeile("D LK 1"), 0);
    EXPECT_GE(Zeile("#LK  D"), 0);

    QMimeData daten;
    // The payload reads group*course*block: the position of D in the part-blocking, its course 1,
    // and block 2 as the one to leave. Block 1 therefore remains and the course is listed again.
    daten.setData(BlockFenster::KursAusBlockungFormat,
                  BlockSteuerung::KursInBlockungDaten(Index(QStringLiteral("D")), 1).toUtf8() + "*2");
    EXPECT_TRUE(Liste().Inhalt()->canDropMimeData(&daten, Qt::CopyAction, -1, -1, {}));
    Liste().Inhalt()->dropMimeData(&daten, Qt::CopyAction, -1, -1, {});
    EXPECT_GE(Zeile("D LK 1"), 0);
    EXPECT_EQ(d->Bloecke->Ausgeben(), ",1,");
    EXPECT_TRUE(f->Steuerung().zGeaendertAllgemein);
    EXPECT_TRUE(f->Steuerung().zGesperrteBloecke.Leer());

    // What names no course is left alone.
    QMimeData falsch;
    // Group 9 does not exist, as the part-blocking has just the indexes 0 and 1.
    falsch.setData(BlockFenster::KursAusBlockungFormat, "9*1*1");
    EXPECT_FALSE(f->ListBoxBlockenKurse_DropObject(&falsch));
    // A course of this list dropped back onto it is no drop for it.
    QMimeData eigen;
    eigen.setData(BlockFenster::KursInBlockungFormat, "0*1");
    EXPECT_FALSE(Liste().Inhalt()->canDropMimeData(&eigen, Qt::CopyAction, -1, -1, {}));
}

TEST_F(BlockFensterBlockenTest, EinKursZiehtSeineDatenUndSeineVerbotenenBloecke)
{
    const qint64 zeile = Zeile("E GK 2");
    const auto item = std::dynamic_pointer_cast<SourceListItemBlockenKurse>(Liste().Item(zeile));
    ASSERT_TRUE(item);
    const KursDatenPtr e2 = Kurs(QStringLiteral("E"), 2);
    e2->GesperrteBloecke->Setzen(QStringLiteral(",4,"));
    // DragRow hands out a raw pointer, and the unique_ptr takes over its ownership.
    std::unique_ptr<QMimeData> daten(f->ListBoxBlockenKurse_DragRow(zeile));
    ASSERT_TRUE(daten);
    // A course dragged from the list carries two numbers, the FachNr of its row and the course
    // number, but no block, because it is not taken out of one.
    EXPECT_EQ(QString::fromUtf8(daten->data(BlockFenster::KursInBlockungFormat)), QString::number(item->FachNr) + "*2");
    // E 2 lies in no block yet, so its own locked block 4 is the whole forbidden set during the
    // drag.
    EXPECT_EQ(f->Steuerung().zGesperrteBloecke.Ausgeben(), ",4,");

    // A heading carries no course and empties the forbidden blocks.
    std::unique_ptr<QMimeData> kopf(f->ListBoxBlockenKurse_DragRow(Zeile("#GK  E")));
    EXPECT_FALSE(kopf);
    EXPECT_TRUE(f->Steuerung().zGesperrteBloecke.Leer());
    // Through the model the heading drags only a reordering of the list.
    std::unique_ptr<QMimeData> zeilen(Liste().Inhalt()->mimeData({Liste().Inhalt()->index(int(Zeile("#GK  E")), 0)}));
    ASSERT_TRUE(zeilen);
    EXPECT_FALSE(zeilen->hasFormat(BlockFenster::KursInBlockungFormat));
}

TEST_F(BlockFensterBlockenTest, EineVerschobeneUeberschriftOrdnetDieArbeitslisteNeu)
{
    // The reference is kept across the drop, so the later checks read the new order from the same
    // list object.
    const BlockgruppenListe& arbeit = *Teil().BlockListe;
    ASSERT_EQ(arbeit.MaxKursgruppe(), 1);
    const QString erste = arbeit.LiefereKursgruppe(0)->Fach;
    const QString zweite = arbeit.LiefereKursgruppe(1)->Fach;
    // The patterns work whichever group comes first. With D before E, the heading "#LK  D" is row
    // 0 and the target "E GK 1" is row 3; a heading cannot match the second pattern because it
    // starts with "#".
    const qint64 kopf = Zeilen().indexOf(QRegularExpression(QStringLiteral("^#.*  ") + erste + "$"));
    const qint64 ziel = Zeilen().indexOf(QRegularExpression(QStringLiteral("^") + zweite + " .*"));
    ASSERT_GE(kopf, 0);
    ASSERT_GE(ziel, 0);
    std::unique_ptr<QMimeData> daten(Liste().Inhalt()->mimeData({Liste().Inhalt()->index(int(kopf), 0)}));
    // Row -1 together with a valid parent index is how Qt reports a drop directly onto an item,
    // here a course row of the second group.
    Liste().Inhalt()->dropMimeData(daten.get(), Qt::CopyAction, -1, 0, Liste().Inhalt()->index(int(ziel), 0));
    EXPECT_EQ(arbeit.LiefereKursgruppe(0)->Fach, zweite);
    EXPECT_EQ(arbeit.LiefereKursgruppe(1)->Fach, erste);
    EXPECT_TRUE(Zeilen().first().endsWith(zweite));
    // The order of the work list is nothing to save.
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
    // An entry cannot be moved as a row.
    std::unique_ptr<QMimeData> eintrag(Liste().Inhalt()->mimeData({Liste().Inhalt()->index(1, 0)}));
    // Row 1 is a course, since row 0 holds the first heading. Either no data at all or data
    // without the row format is accepted.
    EXPECT_TRUE(!eintrag || !eintrag->hasFormat(ZiehbaresListenModell::Zeilenformat));
}
} // namespace
