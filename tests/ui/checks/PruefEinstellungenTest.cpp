/*
 * Opens the settings window through the menu command "DatenPruefen" and then works it as a user
 * would, by clicks, keys and the version pop-up. What the window shows is read back through its
 * lists, and what it refuses through the messages recorded in dialoge. The set-up enters two
 * students for the first version and one for the second, so a filter by version can be told from a
 * full list. Rule lists are changed before the window opens, while document changes are reported
 * to an open window by calling its message methods directly.
 */
#include "Prueffixtur.h"

#include "ui/checks/PruefEinstellungen.h"
#include "ui/checks/Pruefbefehle.h"
#include "ui/core/Menuebefehle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// The check settings: the version pop-up, the students of the version, the
// check-list tree with its groups, the start and its two refusals, and the
// lists following the document's messages.

namespace
{
// Reads the top-level rows alone, so members of an expanded group do not appear in the result.
QStringList Zeilen(const QTreeWidget& baum)
{
    QStringList texte;
    for (int i = 0; i < baum.topLevelItemCount(); ++i)
        texte << baum.topLevelItem(i)->text(0);
    return texte;
}

QStringList Namen(const QListWidget& liste)
{
    QStringList texte;
    for (int i = 0; i < liste.count(); ++i)
        texte << liste.item(i)->text();
    return texte;
}

// Counts visible check-run windows. A window that is hidden, or closed but not yet deleted, is
// left out even though Qt still lists it among the top-level widgets.
int OffeneLaeufe()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<PruefFenster*>(w) && w->isVisible())
            ++n;
    return n;
}
} // namespace

class PruefEinstellungenTest : public Prueffixtur
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the students are entered into the document it
        // prepares.
        Prueffixtur::SetUp();
        a = Neu(QStringLiteral("Alpha"));
        b = Neu(QStringLiteral("Beta"));
        // The second argument puts this student under the other version, so the name must stay out
        // of the list until the pop-up is switched.
        fremd = Neu(QStringLiteral("Fremd"), 2);
    }

    // Goes through the menu command instead of constructing the window. The old bindings are
    // cleared before binding, so a test can call this more than once. The command's result is
    // checked with EXPECT, since ASSERT cannot be used in a function that returns a value; the
    // caller checks the pointer.
    PruefEinstellungen* Oeffnen()
    {
        Menuebefehle::AnwendungsbindungenLoeschen();
        Pruefbefehle::Binden();
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("DatenPruefen")), std::optional<bool>(true));
        return PruefEinstellungen::Offen();
    }

    // Clicks the middle of a row. visualItemRect gives viewport coordinates, so the click goes to
    // the viewport and not to the tree itself. The row has to be laid out: for a member, expand
    // its group first.
    void Klicken(PruefEinstellungen& fenster, QTreeWidgetItem* zeile)
    {
        QTreeWidget* baum = fenster.PruefungenListe();
        const QRect r = baum->visualItemRect(zeile);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Student ids as returned by Neu, not positions in the student list.
    qint64 a = 0;
    qint64 b = 0;
    qint64 fremd = 0;
};

TEST_F(PruefEinstellungenTest, EinNeuesFensterZeigtDieErsteVersionOhneAuswahl)
{
    PruefEinstellungen* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Prüfen"));
    EXPECT_EQ(fenster->popAktuelleAPO()->count(), 2);
    EXPECT_EQ(fenster->popAktuelleAPO()->currentText(), QStringLiteral("APO-GOSt"));
    EXPECT_EQ(fenster->AktuelleAPO(), apo);
    EXPECT_EQ(Namen(*fenster->PruefSchuelerListe()), (QStringList {"Alpha, Vor", "Beta, Vor"}));
    // The row carries the student's id in its own role, so a selection can be turned back into
    // students without reading the names.
    EXPECT_EQ(fenster->PruefSchuelerListe()->item(0)->data(PruefEinstellungen::SchuelerRolle).toLongLong(), a);
    EXPECT_TRUE(fenster->PruefSchuelerListe()->selectedItems().isEmpty());
    // "Intern" is not offered; "Laufbahn/Pflichtfächer/Sprachen" is the member
    // "Pflichtfächer" of the group "Laufbahn".
    EXPECT_EQ(Zeilen(*fenster->PruefungenListe()), (QStringList {"Laufbahn", "Laufbahn", "Zulassung"}));
    EXPECT_TRUE(fenster->PruefungenListe()->selectedItems().isEmpty());
    // Zero stands for no chosen check.
    EXPECT_EQ(fenster->GewaehltePruefung(), 0);
    EXPECT_TRUE(fenster->CheckBoxMitWarnung()->isChecked());
    // The command again brings the same window to the front.
    EXPECT_EQ(Oeffnen(), fenster);
}

TEST_F(PruefEinstellungenTest, GruppenzeilenWaehlenNichtsIhreMitgliederSchon)
{
    PruefEinstellungen* fenster = Oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    QTreeWidgetItem* gruppe = fenster->PruefungenListe()->topLevelItem(1);
    // Names and ids of the members lie in the group's cells as comma lists with a comma at both
    // ends, so a single member gives ",2,".
    EXPECT_EQ(gruppe->data(0, PruefEinstellungen::MitgliederRolle).toString(), QStringLiteral(",Pflichtfächer,"));
    EXPECT_EQ(gruppe->data(0, PruefEinstellungen::KennungRolle).toString(), QStringLiteral(",2,"));
    // The group row takes the click but is not selectable, so the chosen check stays 0.
    Klicken(*fenster, gruppe);
    EXPECT_EQ(fenster->GewaehltePruefung(), 0);
    EXPECT_FALSE(gruppe->isSelected());
    gruppe->setExpanded(true);
    ASSERT_EQ(gruppe->childCount(), 1);
    EXPECT_EQ(gruppe->child(0)->text(0), QStringLiteral("Pflichtfächer"));
    Klicken(*fenster, gruppe->child(0));
    EXPECT_EQ(fenster->GewaehltePruefung(), 2);
    // The result is the id of the check list and not the row: the row at index 2 stands for list
    // 4.
    Klicken(*fenster, fenster->PruefungenListe()->topLevelItem(2));
    EXPECT_EQ(fenster->GewaehltePruefung(), 4);
    // Collapsing and expanding again rebuilds the members from the cells.
    gruppe->setExpanded(false);
    // Collapsing removes the child items, so a pointer to a member must not be kept across it;
    // fetch it again after expanding.
    EXPECT_EQ(gruppe->childCount(), 0);
    gruppe->setExpanded(true);
    EXPECT_EQ(gruppe->childCount(), 1);
}

TEST_F(PruefEinstellungenTest, GruppenSammelnIhreMitgliederAuchUeberEinfacheZeilenHinweg)
{
    // With this name the lists run 1 "Laufbahn", 2 and 4 in the group "Laufbahn", 6 "Abitur", 7
    // again in the group. The group stands where its first member, 2, stood and also takes in 7
    // from behind "Abitur", which gives three rows and the ids ",2,4,7,".
    apo->PrueflistenZeigenByID(4)->Bezeichnung = QStringLiteral("Laufbahn/Zulassung");
    auto y = PrueflingFixtur::Liste(6, true, {{"1=1", QStringLiteral("F x")}});
    y->Bezeichnung = QStringLiteral("Abitur");
    apo->PrueflistenEintragen(y);
    auto z = PrueflingFixtur::Liste(7, true, {{"1=1", QStringLiteral("F x")}});
    z->Bezeichnung = QStringLiteral("Laufbahn/Stunden");
    apo->PrueflistenEintragen(z);
    PruefEinstellungen* fenster = Oeffnen();
    EXPECT_EQ(Zeilen(*fenster->PruefungenListe()), (QStringList {"Laufbahn", "Laufbahn", "Abitur"}));
    EXPECT_EQ(fenster->PruefungenListe()->topLevelItem(1)->data(0, PruefEinstellungen::KennungRolle).toString(),
              QStringLiteral(",2,4,7,"));
}

TEST_F(PruefEinstellungenTest, DerStartVerlangtPruefungUndSchueler)
{
    PruefEinstellungen* fenster = Oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // All students but no check, so the refusal can come from the missing check alone. The next
    // part turns this round.
    fenster->PushAlle_Pressed();
    fenster->PruefungStarten()->click();
    EXPECT_EQ(dialoge->Meldungen, QStringList {QStringLiteral("Sie müssen mindestens eine Prüfung auswählen.")});
    fenster->PruefSchuelerListe()->clearSelection();
    Klicken(*fenster, fenster->PruefungenListe()->topLevelItem(0));
    EXPECT_EQ(fenster->GewaehltePruefung(), 1);
    fenster->PruefungStarten()->click();
    EXPECT_EQ(dialoge->Meldungen.last(), QStringLiteral("Sie haben keine Schülerin und keinen Schüler ausgewählt!"));
    // Neither refusal may leave a run window behind.
    EXPECT_EQ(OffeneLaeufe(), 0);
    // Two starts, two check-run windows; the choices stay.
    fenster->PushAlle_Pressed();
    fenster->PruefungStarten()->click();
    fenster->PruefungStarten()->click();
    EXPECT_EQ(OffeneLaeufe(), 2);
    // The sets are compared through their text form.
    EXPECT_EQ(fenster->ErmittlePruefSchueler()->Ausgeben(), Satz({a, b})->Ausgeben());
    EXPECT_EQ(fenster->GewaehltePruefung(), 1);
}

TEST_F(PruefEinstellungenTest, ReturnStartetUndEscapeBeendet)
{
    PruefEinstellungen* fenster = Oeffnen();
    // Qt matches shortcuts and gives keyboard focus in the active window, so the keys are sent
    // after activation.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    QTest::keyClick(fenster, Qt::Key_Return);
    // Neither a check nor a student is chosen here, yet one message comes: the check is asked for
    // first and its refusal ends the start.
    EXPECT_EQ(dialoge->Meldungen, QStringList {QStringLiteral("Sie müssen mindestens eine Prüfung auswählen.")});
    QPointer<PruefEinstellungen> beobachter(fenster);
    QTest::keyClick(fenster, Qt::Key_Escape);
    // Deferred deletions wait for an event loop that does not run here, so they are delivered by
    // hand. The QPointer then turns null, which shows that Escape destroyed the window and did not
    // just hide it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachter.isNull());
    // The next command builds a fresh window.
    EXPECT_NE(Oeffnen(), nullptr);
}

TEST_F(PruefEinstellungenTest, NachrichtenBauenDieListenNeuAuf)
{
    PruefEinstellungen* fenster = Oeffnen();
    fenster->PushAlle_Pressed();
    Klicken(*fenster, fenster->PruefungenListe()->topLevelItem(0));
    // A new student: listed, not selected; the others stay selected.
    const qint64 c = Neu(QStringLiteral("Gamma"));
    // The student is already in the document when the message arrives, because the rebuilt list
    // reads its names from there.
    fenster->MSchuelerGeaendert(0, KUVRADaten::alleSchueler->LiefereNummerbyID(c));
    EXPECT_EQ(Namen(*fenster->PruefSchuelerListe()), (QStringList {"Alpha, Vor", "Beta, Vor", "Gamma, Vor"}));
    EXPECT_EQ(fenster->ErmittlePruefSchueler()->Ausgeben(), Satz({a, b})->Ausgeben());
    // A student deleted.
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(Menge(QStringLiteral("0")));
    fenster->MSchuelerLoeschen(*Satz({a}));
    // Of the selection {a, b} the deleted a drops out and b survives the rebuild.
    EXPECT_EQ(fenster->ErmittlePruefSchueler()->Ausgeben(), Satz({b})->Ausgeben());
    // Moved to another version: rebuilt, nothing selected, the check list stays.
    fenster->MSchuelerAPOGeaendert(*Satz({b}));
    EXPECT_TRUE(fenster->ErmittlePruefSchueler()->Leer());
    EXPECT_EQ(fenster->GewaehltePruefung(), 1);
    // Another version chosen: its students, no check list.
    fenster->popAktuelleAPO()->setCurrentIndex(1);
    // Switching the pop-up is enough to rebuild both lists; no message is involved.
    EXPECT_EQ(Namen(*fenster->PruefSchuelerListe()), QStringList {"Fremd, Vor"});
    EXPECT_EQ(fenster->GewaehltePruefung(), 0);
    EXPECT_EQ(fenster->PruefungenListe()->topLevelItemCount(), 0);
    // Another rule file: the first version again.
    fenster->MAPODateiGeaendert();
    EXPECT_EQ(fenster->popAktuelleAPO()->currentIndex(), 0);
    EXPECT_EQ(fenster->AktuelleAPO(), apo);
    EXPECT_EQ(fenster->PruefungenListe()->topLevelItemCount(), 3);
}
