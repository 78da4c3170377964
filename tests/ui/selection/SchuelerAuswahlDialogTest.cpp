/*
 * Drives the student selection dialog through its own controls and checks what it shows, what its
 * conditions hold and what the Auswahlen calls return. Page 1 combines conditions, joined by "und"
 * within a block and "oder" between blocks, with the pick by hand as a block's first condition;
 * page 2 returns one group per chosen course. Tests of the modal calls queue their steps with
 * Bediene first, the others create the dialog and work on it directly. Students, blockings and
 * check lists live in the shared KUVRADaten, so they are set up before the dialog is created.
 */
#include "ui/selection/SchuelerAuswahlDialog.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "document/Bedingungen.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "forms/Auswahlliste.h"
#include "ui/controls/BedingungenListbox.h"
#include "ui/core/ListenModell.h"
#include "ui/selection/Auswahlen.h"

#include "student/SchuelerFixtur.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A document with four students; list order by name: Adam 3, Cramer 1,
// Dorn 4, Zorn 2.
class SchuelerAuswahlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The IDs follow the order of entry, 1 to 4, while the names sort them as 3, 1, 4, 2, so a
        // result reveals which order it used.
        const std::pair<const char*, qint64> namen[] = {{"Cramer", 1}, {"Zorn", 2}, {"Adam", 3}, {"Dorn", 4}};
        for (const auto& [name, id] : namen) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QString::fromUtf8(name);
            s->Basis->Rufname = QStringLiteral("Kim");
            s->internID = id;
            // Index 0 adds a student and replaces none: four calls leave four students.
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }

    // Runs the action on the open selection dialog once its modal run began.
    static void Bediene(std::function<void(SchuelerAuswahlDialog&)> aktion)
    {
        // The call that opens the dialog blocks until it closes, so this must be queued before
        // that call; the timer then fires inside the dialog's event loop. The action has to close
        // the dialog itself, otherwise the modal run goes on and the test hangs.
        QTimer::singleShot(0, [aktion = std::move(aktion)] {
            auto* d = qobject_cast<SchuelerAuswahlDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            aktion(*d);
        });
    }

    static void Klick(QListWidget* liste, int zeile, Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        // The click goes to viewport coordinates, so the row must be scrolled into view. It passes
        // through the list's own mouse handling and therefore counts as a pick by the user, unlike
        // a selection set through SchuelerMengeAnzeigen.
        const QRect r = liste->visualItemRect(liste->item(zeile));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, r.center());
    }

    static void Zelle(BedingungenListbox* liste, qint64 zeile, qint64 spalte,
                      Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, liste->ZellRechteck(zeile, spalte).center());
    }

    // The rows of the condition list: columns 1 to 4 joined by "/", rows by "|".
    static QString Zeilen(const BedingungenListbox* liste)
    {
        // A fresh dialog gives "/Manuell/1/1|und/  /1/2|oder///". Within a row come the joining
        // word, the condition's text, the block number and the condition's number in the block;
        // "und" with a blank text is the placeholder for the next condition, and "oder" closes the
        // block.
        QStringList zeilen;
        for (qint64 z = 0; z < liste->Inhalt()->Zeilenzahl(); ++z) {
            QStringList zellen;
            for (qint64 s = 1; s <= 4; ++s)
                zellen << liste->Inhalt()->Zelle(z, s);
            zeilen << zellen.join(QLatin1Char('/'));
        }
        return zeilen.join(QLatin1Char('|'));
    }

    static int Ausgewaehlt(const QListWidget* liste) { return static_cast<int>(liste->selectedItems().size()); }

    // Built together with the fixture object, hence before SetUp adds the students, and destroyed
    // with it after the test.
    Schuelerumgebung umgebung;
};

std::string Text(const MengePtr& m)
{
    // Keeps a missing set apart from an empty one, which prints as ",".
    return m ? m->Ausgeben().toStdString() : std::string("<none>");
}
} // namespace

TEST_F(SchuelerAuswahlTest, BreiteFolgtDerSeite)
{
    SchuelerAuswahlDialog d;
    // The opening width of 900 is not what page 1 gets later: coming back from page 2 sets 893.
    d.ErmittleAuswahl(std::make_shared<Auswahlliste>());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Schüler auswählen..."));
    EXPECT_EQ(d.size(), QSize(900, 636));
    d.TabPanel1()->setCurrentIndex(1);
    EXPECT_EQ(d.width(), 537);
    // QRect::right() is x + width - 1, hence the + 1 for the true edge. The page ends at 517, 20
    // short of the dialog's 537; the OK button ends at 497, another 20 in, and Cancel ends at 381,
    // 16 before OK starts at 397.
    EXPECT_EQ(d.TabPanel1()->geometry().right() + 1, 517);
    EXPECT_EQ(d.KurswahlOK()->x(), 397);
    EXPECT_EQ(d.KurswahlOK()->geometry().right() + 1, 497);
    EXPECT_EQ(d.Abbrechen2()->x(), 281);
    EXPECT_EQ(d.Abbrechen2()->geometry().right() + 1, 381);
    // The dialog has not been shown, so isVisible() would be false for any child; isVisibleTo asks
    // whether the child would appear together with the dialog.
    EXPECT_FALSE(d.SDAListe1()->isVisibleTo(&d));
    d.TabPanel1()->setCurrentIndex(0);
    EXPECT_EQ(d.size(), QSize(893, 636));
    EXPECT_EQ(d.Abbrechen1()->x(), 645);
    EXPECT_EQ(d.SchuelerwahlOK()->x(), 761);
    EXPECT_EQ(d.StaticInhalt()->x(), 682);
}

TEST_F(SchuelerAuswahlTest, NurSchuelerSperrtDieKursauswahl)
{
    SchuelerAuswahlDialog d;
    d.ErmittleAuswahlSchueler(std::make_shared<Auswahlliste>());
    d.show();
    QTabBar* reiter = d.TabPanel1()->tabBar();
    // Covers the mouse; the direct index change below covers ways around it. The final width is
    // that of page 1 after a return, so the narrow layout of page 2 does not stick either.
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(1).center());
    EXPECT_EQ(d.TabPanel1()->currentIndex(), 0);
    d.TabPanel1()->setCurrentIndex(1); // as the keyboard would
    EXPECT_EQ(d.TabPanel1()->currentIndex(), 0);
    EXPECT_EQ(d.width(), 893);
}

TEST_F(SchuelerAuswahlTest, FrischerDialogWaehltAlle)
{
    SchuelerAuswahlDialog d;
    EXPECT_EQ(d.SDAListe1()->count(), 4);
    // A row keeps its student's ID as text in the user role; the tests identify rows by it. Row 0
    // is Adam with ID 3.
    EXPECT_EQ(d.SDAListe1()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("3"));
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 4);
    EXPECT_EQ(d.STSchuelerzahl()->text(), QStringLiteral("4 Schüler*innen ausgewählt "));
    EXPECT_EQ(d.Bedingungen().BlockAnzahl(), 1);
    EXPECT_EQ(Text(d.ZeigeMenge()), ",3,1,4,2,");
    EXPECT_FALSE(d.Inhaltsliste()->isEnabled());

    // These are positions counted from 0, not IDs: the IDs are 1 to 4, and the list is empty
    // afterwards.
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(Menge(QStringLiteral("0,1,2,3")));
    SchuelerAuswahlDialog leer;
    EXPECT_EQ(leer.SDAListe1()->count(), 0);
    // Zero takes the plural wording; the singular appears for exactly one student. The trailing
    // blank belongs to the label's text.
    EXPECT_EQ(leer.STSchuelerzahl()->text(), QStringLiteral("0 Schüler*innen ausgewählt "));
}

TEST_F(SchuelerAuswahlTest, AbbrechenGibtDieVereinbartenErgebnisse)
{
    // A cancelled student selection gives an empty set and not null, so callers can use the result
    // without a null check. The close button has to lead to the same result.
    Bediene([](SchuelerAuswahlDialog& d) { d.Abbrechen1()->click(); });
    const MengePtr m = Auswahlen::SchuelerAuswahl();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Leer());

    Bediene([](SchuelerAuswahlDialog& d) { d.reject(); }); // the close button
    const MengePtr geschlossen = Auswahlen::SchuelerAuswahl();
    ASSERT_NE(geschlossen, nullptr);
    EXPECT_TRUE(geschlossen->Leer());

    Bediene([](SchuelerAuswahlDialog& d) { d.Abbrechen1()->click(); });
    const auto eins = Auswahlen::Auswahl();
    // Maxzahl is the highest index, so 0 means one group, here an empty one without a course
    // description. A cancel on page 2 differs: it leaves a list with no group at all.
    ASSERT_EQ(eins->Maxzahl(), 0);
    EXPECT_TRUE(eins->ZeigeMenge(0)->Leer());
    EXPECT_TRUE(eins->ZeigeKursBeschreibung(0).isEmpty());

    Bediene([](SchuelerAuswahlDialog& d) {
        d.TabPanel1()->setCurrentIndex(1);
        d.Abbrechen2()->click();
    });
    EXPECT_TRUE(Auswahlen::Auswahl()->Leer());
}

TEST_F(SchuelerAuswahlTest, DreiVonHandGewaehlt)
{
    Bediene([](SchuelerAuswahlDialog& d) {
        QListWidget* liste = d.SDAListe1();
        // Everyone is selected at the start, so a click without Control drops the other three
        // rows.
        Klick(liste, 3);                      // Zorn alone
        EXPECT_EQ(d.STSchuelerzahl()->text(), QStringLiteral("1 Schüler*in ausgewählt "));
        Klick(liste, 0, Qt::ControlModifier); // Adam
        Klick(liste, 1, Qt::ControlModifier); // Cramer
        EXPECT_EQ(d.STSchuelerzahl()->text(), QStringLiteral("3 Schüler*innen ausgewählt "));
        // Blocks and conditions are counted from 1, list rows from 0. The picks came as 2, 3, 1,
        // but the condition holds them in list order, 3, 1, 2.
        EXPECT_EQ(Text(d.Bedingungen().LiefereBlock(1)->LiefereBedingung(1)->Schueler), ",3,1,2,");
        d.SchuelerwahlOK()->click();
    });
    EXPECT_EQ(Text(Auswahlen::SchuelerAuswahl()), ",3,1,2,") << "in list order";

    // The next selection starts again from everyone.
    Bediene([](SchuelerAuswahlDialog& d) {
        EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 4);
        d.SchuelerwahlOK()->click();
    });
    const auto alle = Auswahlen::Auswahl();
    ASSERT_EQ(alle->Maxzahl(), 0);
    EXPECT_EQ(Text(alle->ZeigeMenge(0)), ",3,1,4,2,");
}

// With a year group large enough for the sets' directories: a set shows as
// exactly its rows, in runs with gaps; what the user selects becomes the
// manual condition in the list's order.
TEST_F(SchuelerAuswahlTest, GrosseMengenZeigenUndLesenGenauIhreZeilen)
{
    for (qint64 id = 5; id <= 80; ++id) {
        auto s = std::make_shared<Schueler>();
        // Padding to three digits makes the names sort by number. The rows become Adam, Cramer,
        // Dorn, Name005 to Name080 and Zorn, so from row 3 to row 78 the ID is the row number plus
        // 2.
        s->Basis->Name = QStringLiteral("Name%1").arg(id, 3, 10, QLatin1Char('0'));
        s->Basis->Rufname = QStringLiteral("Kim");
        s->internID = id;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    SchuelerAuswahlDialog d;
    d.show();
    QListWidget* liste = d.SDAListe1();
    ASSERT_EQ(liste->count(), 80);
    // A set shown over another one replaces its rows.
    Menge andere;
    Menge auswahl;
    for (qint64 id = 1; id <= 80; ++id) {
        // This set has 26 multiples of 3 and the 11 IDs from 40 to 50, less the shared 42, 45 and
        // 48, so 34 in total. The other one has 40 even IDs and the five odd ones above 70, so 45.
        // ID 2 is in the other set alone: its row must be cleared when the second set is shown.
        if (id % 3 == 0 || (id >= 40 && id <= 50))
            auswahl.Einfuegen(id);
        if (id % 2 == 0 || id > 70)
            andere.Einfuegen(id);
    }
    for (const Menge* m : {&andere, &auswahl}) {
        d.SchuelerMengeAnzeigen(*m);
        int gewaehlt = 0;
        for (int r = 0; r < liste->count(); ++r) {
            const QString id = liste->item(r)->data(Qt::UserRole).toString();
            EXPECT_EQ(liste->item(r)->isSelected(), m->Enthalten(id)) << id.toStdString();
            gewaehlt += liste->item(r)->isSelected() ? 1 : 0;
        }
        // The loop compares row by row; the equal totals add that no member of the set is without
        // a row.
        EXPECT_EQ(gewaehlt, m->Anzahl());
        EXPECT_EQ(d.STSchuelerzahl()->text(),
                  QString::number(m->Anzahl()) + QStringLiteral(" Schüler*innen ausgewählt "));
    }
    // Showing wrote into no condition.
    const MengePtr manuell = d.Bedingungen().LiefereBlock(1)->LiefereBedingung(1)->Schueler;
    EXPECT_EQ(manuell->Anzahl(), 80);

    // All rows, then one row less with Control held.
    liste->selectAll();
    EXPECT_EQ(manuell->Anzahl(), 80);
    // Row 2 is Dorn with ID 4. The condition should then read ",3,1,5,6," and so on up to
    // ",80,2,".
    Klick(liste, 2, Qt::ControlModifier);
    ASSERT_EQ(manuell->Anzahl(), 79);
    QString erwartet = QStringLiteral(",");
    for (int r = 0; r < liste->count(); ++r) {
        if (r != 2)
            erwartet += liste->item(r)->data(Qt::UserRole).toString() + QLatin1Char(',');
    }
    EXPECT_EQ(manuell->Ausgeben(), erwartet);
    EXPECT_EQ(d.STSchuelerzahl()->text(), QStringLiteral("79 Schüler*innen ausgewählt "));

    // Over a selection in many runs a click keeps its one row, Shift+click
    // its range; the rows and the manual condition agree.
    const auto zeilen = [liste] {
        // Writes the selected rows in the same form as Ausgeben, so that view and condition can be
        // compared as text, order included.
        QString text = QStringLiteral(",");
        for (int r = 0; r < liste->count(); ++r) {
            if (liste->item(r)->isSelected())
                text += liste->item(r)->data(Qt::UserRole).toString() + QLatin1Char(',');
        }
        return text;
    };
    d.SchuelerMengeAnzeigen(auswahl);
    Klick(liste, 5);
    // Row 5 is Name007, so the text is ",7,".
    EXPECT_EQ(zeilen(), QLatin1Char(',') + liste->item(5)->data(Qt::UserRole).toString() + QLatin1Char(','));
    EXPECT_EQ(manuell->Ausgeben(), zeilen());
    // Restores the scattered selection, so that the next clicks again have many runs to clear.
    d.SchuelerMengeAnzeigen(auswahl);
    Klick(liste, 3);
    // Row 3 is the anchor left by the plain click; the range covers both ends, 10 - 3 + 1 = 8
    // rows, IDs 5 to 12.
    Klick(liste, 10, Qt::ShiftModifier);
    EXPECT_EQ(Ausgewaehlt(liste), 8);
    EXPECT_TRUE(liste->item(3)->isSelected() && liste->item(10)->isSelected());
    EXPECT_EQ(manuell->Ausgeben(), zeilen());
}

TEST_F(SchuelerAuswahlTest, NurDieManuelleBedingungNimmtEineWahl)
{
    SchuelerAuswahlDialog d;
    d.show();
    // The view state is set directly on the list, without a click on it, so the student list keeps
    // its four selected rows. A pick that got through would leave one.
    d.ListBoxBedingung()->alle = true;
    Klick(d.SDAListe1(), 2);
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 4) << "the all view only displays";
    d.ListBoxBedingung()->alle = false;
    // Condition 2 gets a set of its own, so that a write into it would show: the click on row 2
    // would put Dorn's ID 4 there instead of 1.
    d.Bedingungen().LiefereBlock(1)->LiefereBedingung(2)->Schueler->Setzen(QStringLiteral(",1,"));
    d.ListBoxBedingung()->aktBedingung = 2; // the placeholder: not manual
    Klick(d.SDAListe1(), 2);
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 4);
    EXPECT_EQ(Text(d.Bedingungen().LiefereBlock(1)->LiefereBedingung(2)->Schueler), ",1,");
    // Showing a set writes into no condition.
    d.ListBoxBedingung()->aktBedingung = 1;
    d.SchuelerMengeAnzeigen(Menge(QStringLiteral(",4,")));
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 1);
    EXPECT_EQ(Text(d.Bedingungen().LiefereBlock(1)->LiefereBedingung(1)->Schueler), ",3,1,4,2,");
}

TEST_F(SchuelerAuswahlTest, BedingungslisteMitIhrenDreiAnsichten)
{
    SchuelerAuswahlDialog d;
    d.show();
    BedingungenListbox* liste = d.ListBoxBedingung();
    EXPECT_EQ(Zeilen(liste), QStringLiteral("/Manuell/1/1|und/  /1/2|oder///"));
    EXPECT_EQ(liste->aktZeile, 0);

    // Column 2 of "oder" appends a block; the current row stays.
    Zelle(liste, 2, 2);
    // A new block starts like the first one, with its own manual condition holding everyone and
    // its own placeholder. Rows 0 to 2 now belong to block 1 and rows 3 to 5 to block 2.
    EXPECT_EQ(Zeilen(liste), QStringLiteral("/Manuell/1/1|und/  /1/2|oder///|/Manuell/2/1|und/  /2/2|oder///"));
    EXPECT_EQ(liste->aktZeile, 0);

    // Block 2's manual pick: Adam only; then the views of block 1, block 2, all.
    Zelle(liste, 3, 2);
    EXPECT_EQ(liste->aktBedingungsBlock, 2);
    Klick(d.SDAListe1(), 0);
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 1);
    // Column 1 switches to the view of the row's block, column 2 makes the row's condition
    // current. Block 1 still has all four students, because the pick of Adam went into block 2.
    Zelle(liste, 1, 1);
    EXPECT_TRUE(liste->nurBlock);
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 4);
    Zelle(liste, 4, 1);
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 1);
    EXPECT_FALSE(d.StaticInhalt()->isEnabled()) << "the block view disables the editor";
    Klick(d.SDAListe1(), 2);
    EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 1) << "the block view only displays";
    // Column 0 shows the result of all blocks together: everyone from block 1 or Adam from block 2
    // gives four.
    Zelle(liste, 5, 0);
    EXPECT_TRUE(liste->alle);
    EXPECT_EQ(d.STSchuelerzahl()->text(), QStringLiteral("4 Schüler*innen ausgewählt "));

    // Alt on "Manuell" deletes nothing; Alt on column 1 deletes the block.
    Zelle(liste, 0, 2, Qt::AltModifier);
    EXPECT_EQ(d.Bedingungen().LiefereBlock(1)->BedingungsAnzahl(), 2);
    // The Alt click deletes nothing here, yet it does end the view of all blocks.
    EXPECT_FALSE(liste->alle);
    Zelle(liste, 0, 1, Qt::AltModifier);
    EXPECT_EQ(Zeilen(liste), QStringLiteral("/Manuell/1/1|und/  /1/2|oder///"));
    // The remaining block is numbered 1 but keeps its pick of Adam. Its placeholder, condition 2
    // in row 1, becomes current.
    EXPECT_EQ(Text(d.ZeigeMenge()), ",3,") << "block 2 moved up";
    EXPECT_EQ(liste->aktBedingungsBlock, 1);
    EXPECT_EQ(liste->aktBedingung, 2);
    EXPECT_EQ(liste->aktZeile, 1);
    EXPECT_EQ(liste->selectionModel()->selectedRows().size(), 0) << "never a native selection";
}

namespace
{
QTreeWidgetItem* Finde(QTreeWidget* baum, const QString& text)
{
    // Searches column 0 at every depth, since fields and check lists sit below category rows. The
    // first match wins, and without a match the result is null.
    const auto treffer = baum->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return treffer.isEmpty() ? nullptr : treffer.front();
}

// Drops the mime data of the tree's row on the content box, as a drag ends.
void Ziehe(SchuelerAuswahlDialog& d, QTreeWidgetItem* zeile)
{
    QTreeWidget* baum = d.Inhaltsliste();
    const QModelIndex index = baum->indexFromItem(zeile);
    // mimeData hands over a new object that the caller owns. The two events merely point to it, so
    // it has to live until the drop has been delivered.
    std::unique_ptr<QMimeData> daten(baum->model()->mimeData({index}));
    ASSERT_NE(daten, nullptr);
    ASSERT_TRUE(daten->hasFormat(SchuelerAuswahlDialog::Bausteintyp()));
    const QPoint mitte = d.StaticInhalt()->rect().center();
    // As in a real drag, the target must accept the enter event before the drop is sent. A failed
    // assertion ends this helper, not the test that called it.
    QDragEnterEvent hinein(mitte, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.StaticInhalt(), &hinein);
    ASSERT_TRUE(hinein.isAccepted());
    QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.StaticInhalt(), &ablegen);
}

void Waehle(SchuelerAuswahlDialog& d, const QString& vergleich)
{
    // Goes through the menu's actions as a user would. A text that is not offered triggers nothing
    // and leaves the comparison as it was.
    for (QAction* a : d.BevelVergleicher()->menu()->actions())
        if (a->text() == vergleich)
            a->trigger();
}
} // namespace

TEST_F(SchuelerAuswahlTest, FeldZiehenVergleichUndWertBestaetigen)
{
    Bediene([](SchuelerAuswahlDialog& d) {
        QTreeWidget* baum = d.Inhaltsliste();
        ASSERT_EQ(baum->topLevelItemCount(), 2);
        EXPECT_EQ(baum->topLevelItem(0)->text(0), QStringLiteral("Personaldaten"));
        EXPECT_EQ(baum->topLevelItem(0)->childCount(), 14);
        EXPECT_EQ(baum->topLevelItem(1)->text(0), QStringLiteral("Prüfergebnisse"));
        std::unique_ptr<QMimeData> keine(baum->model()->mimeData({baum->indexFromItem(baum->topLevelItem(0))}));
        EXPECT_EQ(keine, nullptr) << "a category row is not dragged";

        // The placeholder of block 1 becomes current; the editor opens.
        Zelle(d.ListBoxBedingung(), 1, 2);
        EXPECT_TRUE(d.StaticInhalt()->isEnabled());
        Ziehe(d, Finde(baum, QStringLiteral("Name")));
        EXPECT_EQ(d.StaticInhalt()->text(), QStringLiteral("<Name>"));
        EXPECT_EQ(d.BevelVergleicher()->text(), QStringLiteral("enthält"));
        EXPECT_EQ(d.BevelVergleicher()->menu()->actions().size(), 5);
        // The drop has preset "enthält", so another comparison must be chosen after it.
        Waehle(d, QStringLiteral("<"));
        EXPECT_EQ(d.BevelVergleicher()->text(), QStringLiteral("<"));
        QTest::keyClicks(d.EditWert(), QStringLiteral("D"));
        // "Adam" and "Cramer" sort before "D", while "Dorn" is longer than its own prefix and
        // sorts after it. The manual condition still holds everyone, so the two conditions
        // together leave those two students.
        d.BedingungOK()->click();

        // The placeholder was filled as condition 2 and a new one follows as condition 3, so a
        // further condition can be added.
        EXPECT_EQ(Zeilen(d.ListBoxBedingung()), QStringLiteral("/Manuell/1/1|und/<Name> < D/1/2|und/  /1/3|oder///"));
        EXPECT_EQ(d.STSchuelerzahl()->text(), QStringLiteral("2 Schüler*innen ausgewählt "));
        EXPECT_EQ(Ausgewaehlt(d.SDAListe1()), 2);
        d.SchuelerwahlOK()->click();
    });
    EXPECT_EQ(Text(Auswahlen::SchuelerAuswahl()), ",3,1,") << "Adam and Cramer";
}

TEST_F(SchuelerAuswahlTest, PruefbedingungLaeuftAlsAuftragUndLaesstSichAbbrechen)
{
    Pruefungen::Init();
    const auto apo = KUVRADaten::APODaten->APO.front();
    apo->AllePruefungen = std::make_shared<Menge>();
    auto liste = std::make_shared<Pruefliste>(QStringLiteral("Immer"), 5);
    liste->Anzeigen = true;
    auto pruefung = std::make_shared<Pruefung>(501);
    // This condition cannot hold, so the check fails for whoever is tested and "fehlerhaft" has to
    // select all four.
    pruefung->Pruefbedingung = QStringLiteral("1=0");
    pruefung->Fehlermeldung = QStringLiteral("schlägt fehl");
    liste->PruefungEintragen(pruefung);
    apo->PrueflistenEintragen(liste);
    // Zeigen counts from 1. The students get the rule set that holds the new list, so the check
    // has something to run on.
    for (qint64 i = 1; i <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++i)
        KUVRADaten::alleSchueler->Zeigen(i)->zAktuelleAPO = apo;

    SchuelerAuswahlDialog d;
    d.show();
    Zelle(d.ListBoxBedingung(), 1, 2);
    Ziehe(d, Finde(d.Inhaltsliste(), QStringLiteral("Immer")));
    EXPECT_EQ(d.StaticInhalt()->text(), QStringLiteral("<P:Immer>"));
    // A check list is either met or not, so there is no value to enter.
    EXPECT_FALSE(d.EditWert()->isVisibleTo(&d));
    Waehle(d, QStringLiteral("fehlerhaft"));

    // Cancelled: no condition is added.
    QTimer::singleShot(0, &d, [&d] {
        ASSERT_NE(d.LaufendePruefung(), nullptr);
        d.LaufendePruefung()->Abbrechen();
    });
    d.BedingungOK()->click();
    EXPECT_EQ(Zeilen(d.ListBoxBedingung()), QStringLiteral("/Manuell/1/1|und/  /1/2|oder///"));
    EXPECT_EQ(d.LaufendePruefung(), nullptr);

    // The field and the comparison are set afresh before the second attempt, which runs to its
    // end.
    Ziehe(d, Finde(d.Inhaltsliste(), QStringLiteral("Immer")));
    Waehle(d, QStringLiteral("fehlerhaft"));
    d.BedingungOK()->click();
    EXPECT_EQ(Zeilen(d.ListBoxBedingung()),
              QStringLiteral("/Manuell/1/1|und/<P:Immer> fehlerhaft /1/2|und/  /1/3|oder///"));
    EXPECT_EQ(Text(d.ZeigeMenge()), ",3,1,4,2,");
    // 5 is the number given to the check list above; the finished run is recorded with the
    // student.
    EXPECT_TRUE(KUVRADaten::alleSchueler->LiefereSchuelerbyID(2)->BereitsGeprueft(5));
}

TEST_F(SchuelerAuswahlTest, OhneAktuelleBlockungEineGesperrteZeile)
{
    SchuelerAuswahlDialog d;
    // Number 1 is the course tree of page 1, where a pick fills one condition, hence single
    // selection. Number 2 is that of page 2, where several courses can be returned at once.
    for (qint64 i : {1, 2}) {
        QTreeWidget* baum = d.LBKursListe(i);
        ASSERT_EQ(baum->topLevelItemCount(), 1);
        EXPECT_EQ(baum->topLevelItem(0)->text(0), QStringLiteral("keine aktuelle Blockung"));
        EXPECT_FALSE(baum->isEnabled());
    }
    EXPECT_EQ(d.LBKursListe(1)->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(d.LBKursListe(2)->selectionMode(), QAbstractItemView::ExtendedSelection);
}

namespace
{
// The current blocking: part-blocking "GK" with D GK (courses 1 {2,3,1}
// and 2 {4}) and M GK (course 1 {1,2}).
void Blockung_()
{
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Plan"), h);
    // Without this mark the dialog's course trees would show the row "keine aktuelle Blockung" and
    // stay disabled.
    blockung->Aktuell = true;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("GK"), h, 2);
    const auto gruppe = [&](const QString& fach, const QStringList& kurse) {
        auto g = std::make_shared<Kursgruppe>();
        g->Fach = fach;
        g->FachSchueler = std::make_shared<Menge>();
        g->KursArt = QStringLiteral("GK");
        for (const QString& schueler : kurse) {
            auto k = std::make_shared<KursDaten>(2, fach);
            k->Schueler = std::make_shared<Menge>(schueler);
            // The group's students are the union of its courses, here 1 to 4 for D and 1 and 2 for
            // M. A course added without this step would leave the two out of step.
            g->FachSchueler->MengeEinfuegen(*k->Schueler);
            g->KursAnfuegen(k);
        }
        teil->Kursgruppenliste->Anfuegen(g);
    };
    // The set of the first course is in neither ID nor list order, so a result of ",3,1,2," shows
    // that it was put into list order.
    gruppe(QStringLiteral("D"), {QStringLiteral(",2,3,1,"), QStringLiteral(",4,")});
    gruppe(QStringLiteral("M"), {QStringLiteral(",1,2,")});
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
}
} // namespace

TEST_F(SchuelerAuswahlTest, KursweiseGruppenInDerFolgeDesBaums)
{
    Blockung_();
    Bediene([](SchuelerAuswahlDialog& d) {
        d.TabPanel1()->setCurrentIndex(1);
        QTreeWidget* baum = d.LBKursListe(2);
        ASSERT_TRUE(baum->isEnabled());
        ASSERT_EQ(baum->topLevelItemCount(), 1);
        QTreeWidgetItem* teil = baum->topLevelItem(0);
        EXPECT_TRUE(teil->isExpanded());
        ASSERT_EQ(teil->childCount(), 2);
        EXPECT_EQ(teil->child(0)->text(0), QStringLiteral("D GK"));
        EXPECT_EQ(teil->child(0)->childCount(), 0) << "course rows come with the expansion";
        // The course rows do not exist before their group is expanded, so both groups must be
        // opened before child(0) of either is used.
        teil->child(1)->setExpanded(true);
        teil->child(0)->setExpanded(true);
        ASSERT_EQ(teil->child(0)->childCount(), 2);
        EXPECT_EQ(teil->child(0)->child(1)->text(0), QStringLiteral("D GK 2"));
        // Chosen bottom-up: the groups still follow the tree.
        teil->child(1)->child(0)->setSelected(true);
        teil->child(0)->child(0)->setSelected(true);
        d.KurswahlOK()->click();
    });
    const auto zwei = Auswahlen::Auswahl();
    // Highest index 1, so two groups: D comes first although the M course was chosen first.
    ASSERT_EQ(zwei->Maxzahl(), 1);
    EXPECT_EQ(zwei->ZeigeKursBeschreibung(0), QStringLiteral("D 1 GK"));
    EXPECT_EQ(Text(zwei->ZeigeMenge(0)), ",3,1,2,") << "in list order";
    EXPECT_EQ(zwei->ZeigeKursBeschreibung(1), QStringLiteral("M 1 GK"));

    // A part-blocking row: one group per course, its chosen children passed over.
    Bediene([](SchuelerAuswahlDialog& d) {
        d.TabPanel1()->setCurrentIndex(1);
        QTreeWidgetItem* teil = d.LBKursListe(2)->topLevelItem(0);
        // The part-blocking stands for its three courses. Counting the chosen D row again would
        // add its two courses a second time and make five groups instead of three.
        teil->setSelected(true);
        teil->child(0)->setSelected(true);
        d.KurswahlOK()->click();
    });
    const auto alle = Auswahlen::Auswahl();
    ASSERT_EQ(alle->Maxzahl(), 2);
    EXPECT_EQ(alle->ZeigeKursBeschreibung(1), QStringLiteral("D 2 GK"));
    EXPECT_EQ(Text(alle->ZeigeMenge(1)), ",4,");
    EXPECT_EQ(alle->ZeigeKursBeschreibung(2), QStringLiteral("M 1 GK"));

    // No course chosen: no group.
    Bediene([](SchuelerAuswahlDialog& d) {
        d.TabPanel1()->setCurrentIndex(1);
        d.KurswahlOK()->click();
    });
    // An empty choice confirmed with OK gives a list without groups, the same result as a cancel
    // on this page.
    EXPECT_TRUE(Auswahlen::Auswahl()->Leer());
}

TEST_F(SchuelerAuswahlTest, KursAlsBedingungUndGezaehlteKurse)
{
    Blockung_();
    SchuelerAuswahlDialog d;
    d.show();
    QTreeWidget* baum = d.LBKursListe(1);
    // A group row, present without being expanded; choosing it takes in its courses.
    QTreeWidgetItem* mathe = baum->topLevelItem(0)->child(1);
    // The manual condition is current: the tree takes no pick.
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, Qt::NoModifier, baum->visualItemRect(mathe).center());
    EXPECT_FALSE(mathe->isSelected());
    EXPECT_EQ(Zeilen(d.ListBoxBedingung()), QStringLiteral("/Manuell/1/1|und/  /1/2|oder///"));

    // Making the placeholder current is what lets the tree take the same click that was refused
    // before.
    Zelle(d.ListBoxBedingung(), 1, 2);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, Qt::NoModifier, baum->visualItemRect(mathe).center());
    EXPECT_TRUE(mathe->isSelected());
    EXPECT_EQ(Zeilen(d.ListBoxBedingung()), QStringLiteral("/Manuell/1/1|und/M GK  /1/2|und/  /1/3|oder///"));
    // Everyone from the manual condition and the M students 1 and 2 leaves Cramer and Zorn. The
    // mark checked below tells this condition apart as one made from a course.
    EXPECT_EQ(Text(d.ZeigeMenge()), ",1,2,");
    EXPECT_TRUE(d.Bedingungen().LiefereBlock(1)->LiefereBedingung(2)->Kurswahl);

    // Back on the manual condition the course row is cleared; on the course
    // condition it is chosen again without rewriting the condition.
    Zelle(d.ListBoxBedingung(), 0, 2);
    EXPECT_FALSE(mathe->isSelected());
    Zelle(d.ListBoxBedingung(), 1, 2);
    EXPECT_TRUE(mathe->isSelected());
    // Still three conditions: selecting the row again from code must not pass for a new pick, or
    // another condition would be added.
    EXPECT_EQ(d.Bedingungen().LiefereBlock(1)->BedingungsAnzahl(), 3);

    // Page 2 counts the chosen courses, a part-blocking with all of its own.
    d.TabPanel1()->setCurrentIndex(1);
    QTreeWidgetItem* teil = d.LBKursListe(2)->topLevelItem(0);
    teil->child(0)->setSelected(true);
    EXPECT_EQ(d.STcounter()->text(), QStringLiteral("2"));
    // The D row stays selected. The part-blocking has 2 + 1 = 3 courses, and those of D are not
    // counted twice, which would give 5.
    teil->setSelected(true);
    EXPECT_EQ(d.STcounter()->text(), QStringLiteral("3"));
}
