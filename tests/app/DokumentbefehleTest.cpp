/*
 * Drives the program's document commands from end to end on real files in a temporary folder:
 * creating, saving, copying, opening and closing documents, blocking, and entering a student.
 * Answers to file dialogs and questions are put into Rec before a command runs, because the
 * command uses them up while it is running. The results are then read from the static KUVRADaten,
 * the list of registered windows and the enabled state of the menu entries. That state is current
 * only after MenueAktualisieren(). Within a test the steps build on each other, so moving one
 * changes the window counts and indexes that follow.
 */
#include "AppFixtur.h"

#include "app/Hauptfenster.h"
#include "core/Nachrichtenempfaenger.h"
#include "core/Nachrichtenzentrum.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/overview/Gesamtliste.h"

#include <QTest>

#include <QApplication>
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/FrischeDokumentdaten.h"
#include "document/Security.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "rules/APOTestdaten.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Seitenpanel.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/Schuelerfenster.h"

#include <QDropEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QMimeData>
#include "blocking/Blockungen.h"
#include "ui/blocking/BlockungslistenModell.h"
#include "ui/blocking/BlockungsUebersicht.h"
#include <QAction>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QDialog>

namespace
{
// The document commands of the menu bar on real document files: a small
// rule file in a folder "APO" of the test's own.
class DokumentbefehleTest : public AppTest
{
protected:
    // The base class goes first. FrischeDokumentdaten must precede the rule file, because
    // QFile::open does not create the folder "APO". The file is written out and closed when the
    // local QFile goes out of scope, so it is complete before a test body starts.
    void SetUp() override
    {
        AppTest::SetUp();
        App().SetzeZustandsquelle({}); // the program's own state
        FrischeDokumentdaten(zOrdner);
        QFile regeln(Regeldatei());
        ASSERT_TRUE(regeln.open(QIODevice::WriteOnly));
        regeln.write(APOTestdaten::Bytes(APOTestdaten::Quelle(126, 3)));
    }

    // KUVRADaten is static and would carry a test's document into the next one, so it is reset and
    // initialised again before the base class tears down. The temporary folder still exists at
    // this point, since members are destroyed later.
    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        BasisEinstellungen::Init();
        AppTest::TearDown();
    }

    QString Pfad(const QString& name) const { return zOrdner.filePath(name); }
    QString Regeldatei() const { return zOrdner.filePath(QStringLiteral("APO/abi.apo")); }
    // A new document "Schule" through "Ablage" › "Neu", then changed.
    void GeaendertesNeuesDokument()
    {
        App().initialisiert = true;
        App().DocumentOpened(QString());
        // The answer has no extension; the command adds it, so "Schule" becomes "Schule.kvd" on
        // disk.
        Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
        Rec->DateiAntworten = {Regeldatei()};
        App().Befehl(QStringLiteral("AblageNeu"));
        // A failure here leaves only this helper, so the calling test goes on without the change
        // being marked.
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
        // Marks the document as changed, which is what makes a later close ask about saving.
        KUVRADaten::DateiGeaendert();
    }
    // The title of the first registered window.
    static QString FensterTitel()
    {
        // With no window registered the title is empty, so a comparison fails instead of a null
        // pointer being followed.
        Nachrichtenempfaenger* fenster = Nachrichtenzentrum::Fenster(0);
        return fenster ? fenster->FensterTitel() : QString();
    }

    // Deletes the folder with all its files when the fixture object is destroyed, after
    // TearDown().
    QTemporaryDir zOrdner;
};
} // namespace

// One document's whole life in a single test: create, list, edit, save, copy, reopen, quit. The
// window counts carry over from step to step.
TEST_F(DokumentbefehleTest, NeuSichernUnterUndOeffnenUeberDasMenue)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());

    // "Neu": where to put it, then the rule file.
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << Rec->Meldungen.join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("Schule.kvd"))));
    // The new document shows its overall list, whose title names it, and its
    // subject offer in the settings window (closed here); the main window
    // steps back.
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 2);
    VorgabenProgramm* vorgaben = Einzelfenster<VorgabenProgramm>::Vorhanden();
    // Guards the accesses below: Vorhanden() yields null when no such window is open.
    ASSERT_NE(vorgaben, nullptr);
    EXPECT_EQ(vorgaben->aktpanel, VorgabenProgramm::Fach);
    vorgaben->close();
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 1);
    EXPECT_TRUE(FensterTitel().startsWith(QStringLiteral("Schule - Gesamtliste"))) << FensterTitel().toStdString();
    ASSERT_NE(App().HauptfensterObjekt(), nullptr);
    EXPECT_FALSE(App().HauptfensterObjekt()->isVisible());
    // "Gesamtliste" opens one more each time; with Option it opens the
    // settings dialog, here cancelled.
    App().Befehl(QStringLiteral("DatenGesamtliste"));
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 2);
    // Replaces the keyboard for the next command alone; it is taken back right after, or later
    // commands would also see Option held.
    App().SetzeTastenquelle([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
    Rec->Meldungen.clear();
    QString dialogTitel;
    // The dialog blocks the command, so it is answered from a timer queued beforehand. If no
    // dialog comes up, the title stays empty and the check below fails.
    QTimer::singleShot(0, [&dialogTitel] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogTitel = dialog->windowTitle();
            dialog->reject();
        }
    });
    App().Befehl(QStringLiteral("DatenGesamtliste"));
    App().SetzeTastenquelle({});
    EXPECT_EQ(dialogTitel, QStringLiteral("Gesamtliste - Einstellen"));
    // Still two: the cancelled dialog opened no further list.
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 2);

    // The list in front: printing is enabled, and with the focus in the list
    // and every row selected, deleting and copying too.
    auto* liste = dynamic_cast<Gesamtliste*>(Nachrichtenzentrum::Fenster(1));
    ASSERT_NE(liste, nullptr);
    liste->activateWindow();
    // The keyboard focus counts only in the active window, so activation has to finish before
    // setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
    liste->Liste()->setFocus();
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageDrucken")));
    // There is no student yet and so nothing to delete, while selecting all is offered even for an
    // empty list.
    EXPECT_FALSE(Aktiv(QStringLiteral("EditClearSpezial")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditSelectAllSpezial")));
    // Number 0 adds a student instead of replacing one; the return value is the number it was
    // given.
    const qint64 neu = KUVRADaten::alleSchueler->Ersetzen(0, std::make_shared<Schueler>());
    // Ersetzen() was called directly on the data, so the test sends the message itself; after it
    // the list must show one row.
    Nachrichtenzentrum::MessageSchuelerGeaendert(0, neu);
    ASSERT_EQ(liste->Liste()->Modell()->Zeilenzahl(), 1);
    liste->Liste()->setFocus();
    App().Befehl(QStringLiteral("EditSelectAllSpezial"));
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("EditClearSpezial")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditCopySpezial")));
    // Resets the mark by hand, so that the next update of the menu sees an unchanged document with
    // "Sichern" off.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageSichernUnter")));
    EXPECT_TRUE(Aktiv(QStringLiteral("DatenGesamtliste")));
    EXPECT_TRUE(Aktiv(QStringLiteral("OrgaBlocken")));
    EXPECT_FALSE(Aktiv(QStringLiteral("OrgaKursListen")));

    // A change enables "Sichern"; saving disables it again.
    KUVRADaten::DateiGeaendert();
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageSichern")));
    App().Befehl(QStringLiteral("AblageSichern"));
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));

    // "Sichern unter ...": the document lives on under the new name.
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Kopie"))};
    App().Befehl(QStringLiteral("AblageSichernUnter"));
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("Kopie.kvd"))));
    // DateiName holds the bare file name with its extension, not the path.
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, QStringLiteral("Kopie.kvd"));

    // "Öffnen ...": the unchanged document closes without a question, the
    // chosen one opens.
    Rec->Anfragen.clear();
    // An existing file is chosen, so this answer carries the extension, unlike those for saving.
    Rec->DateiAntworten = {Pfad(QStringLiteral("Schule.kvd"))};
    App().Befehl(QStringLiteral("AblageOeffnen"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << Rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, QStringLiteral("Schule.kvd"));
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    // Two lists were open before. One is left, so the old document's windows went with it and the
    // opened document brought a single list of its own.
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 1);
    EXPECT_TRUE(FensterTitel().startsWith(QStringLiteral("Schule - Gesamtliste"))) << FensterTitel().toStdString();

    // With the list closed, the main window names the open document.
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (qobject_cast<Nachrichtenfenster*>(fenster))
            fenster->close();
    }
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 0);
    // With no document window left, this call must bring the main window back.
    App().HauptfensterAbgleichen();
    ASSERT_TRUE(App().HauptfensterObjekt()->isVisible());
    EXPECT_TRUE(App().HauptfensterObjekt()->Hinweis().contains(QStringLiteral("„Schule“")))
        << App().HauptfensterObjekt()->Hinweis().toStdString();

    // Quitting with the document unchanged: the program ends at once.
    App().Befehl(QStringLiteral("AblageBeenden"));
    // Counts the requests to quit, so 1 also rules out a second one.
    EXPECT_EQ(Programmenden, 1);
}

// A document saved with one number for two students: "Ablage" › "Öffnen"
// gives the second a new number and says so, and the document counts as
// changed, so that "Sichern" is enabled and stores the new number; opened
// again, it brings no notice and nothing to save.
TEST_F(DokumentbefehleTest, NeueNummernBeimOeffnenSindZuSichern)
{
    GeaendertesNeuesDokument();
    for (const char* name : {"Adam", "Berg"}) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromLatin1(name);
        // Number 0 adds each student; Adam ends up in place 1 and Berg in place 2.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    // Gives Berg the number of Adam, so the file saved next holds the same number twice.
    KUVRADaten::alleSchueler->Zeigen(2)->internID = KUVRADaten::alleSchueler->SchuelerID(1);
    App().Befehl(QStringLiteral("AblageSichern"));
    const auto oeffnen = [this] {
        // Clearing first lets the count after each opening cover that opening alone. The document
        // is unchanged both times, so no closing question gets in the way.
        Rec->Meldungen.clear();
        Rec->DateiAntworten = {Pfad(QStringLiteral("Schule.kvd"))};
        App().Befehl(QStringLiteral("AblageOeffnen"));
        App().MenueAktualisieren();
    };

    oeffnen();
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << Rec->Meldungen.join("\n").toStdString();
    ASSERT_EQ(Rec->Meldungen.size(), 1);
    // Only the last sentence is compared; the text before it may vary.
    EXPECT_TRUE(Rec->Meldungen.front().endsWith(
        QStringLiteral("Sichern Sie die Datei, damit die neuen Nummern erhalten bleiben.")));
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageSichern")));
    // Kept for the comparison after the second opening, which shows that the number was stored and
    // not handed out anew.
    const qint64 neu = KUVRADaten::alleSchueler->SchuelerID(2);
    EXPECT_NE(neu, KUVRADaten::alleSchueler->SchuelerID(1));
    App().Befehl(QStringLiteral("AblageSichern"));
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));

    oeffnen();
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << Rec->Meldungen.join("\n").toStdString();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));
    EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(2), neu);
}

TEST_F(DokumentbefehleTest, BeendenMitAenderungenFragtUndNeinBeendetOhneZuSichern)
{
    GeaendertesNeuesDokument();

    Rec->Antworten = {DialogKnopf::Alternativ}; // "Nein"
    App().Befehl(QStringLiteral("AblageBeenden"));
    // Creating the document asked nothing, so the closing question is the only one on record.
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Datei sichern?"));
    EXPECT_EQ(Programmenden, 1);
}

// "Abbrechen" (Escape) of the closing question leaves the changed document
// open, whether the program was to quit or another document was to come.
TEST_F(DokumentbefehleTest, AbbrechenDerSchliessfrageLaesstDasDokumentOffen)
{
    GeaendertesNeuesDokument();
    // Kept so that the loop can tell the same document from a newly opened one of the same name.
    const DateiPtr datei = KUVRADaten::aktuelleDatei;
    Rec->Anfragen.clear();

    for (const char* befehl : {"AblageBeenden", "AblageNeu", "AblageOeffnen"}) {
        // Names the command in every failure message from this round.
        SCOPED_TRACE(befehl);
        Rec->Antworten = {DialogKnopf::Abbrechen};
        // These answers must stay unused. If a command went on after "Abbrechen", "Andere.kvd"
        // would appear or another document would become current, and the checks would notice.
        Rec->SpeicherAntworten = {Pfad(QStringLiteral("Andere"))};
        Rec->DateiAntworten = {Pfad(QStringLiteral("Schule.kvd"))};
        App().Befehl(QString::fromUtf8(befehl));
        ASSERT_FALSE(Rec->Anfragen.isEmpty());
        // Questions pile up over the rounds, so the newest is the last one.
        const DialogAnfrage& frage = Rec->Anfragen.last();
        EXPECT_EQ(frage.Nachricht, QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?"));
        EXPECT_EQ(frage.StandardKnopf, QStringLiteral("Ja"));
        EXPECT_EQ(frage.AlternativKnopf, QStringLiteral("Nein"));
        EXPECT_EQ(frage.AbbrechenKnopf, QStringLiteral("Abbrechen"));
        EXPECT_EQ(Programmenden, 0);
        EXPECT_EQ(KUVRADaten::aktuelleDatei, datei);
        EXPECT_TRUE(datei->Geoeffnet());
        EXPECT_TRUE(datei->Geaendert);
    }
    // One question for each of the three commands; none asks twice.
    EXPECT_EQ(Rec->Anfragen.size(), 3);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Andere.kvd"))));
}

TEST_F(DokumentbefehleTest, BlockenOeffnetDasEineBlockungsfenster)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    // Without a document nothing opens.
    App().Befehl(QStringLiteral("OrgaBlocken"));
    EXPECT_EQ(Einzelfenster<BlockFenster>::Vorhanden(), nullptr);

    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    App().Befehl(QStringLiteral("OrgaBlocken"));
    // A QPointer, because closing deletes the window and the test checks for that further down.
    QPointer<BlockFenster> fenster = Einzelfenster<BlockFenster>::Vorhanden();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Blocken"));
    EXPECT_EQ(fenster->Panel()->SelectedPanelIndex(), 0);
    // The menu bar and the toolbar lie outside the design's content area.
    EXPECT_EQ(fenster->Inhalt()->size(), QSize(BlockFenster::Designbreite, BlockFenster::Designhoehe));
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << Rec->Meldungen.join("\n").toStdString();

    // While it is open the command is off; asked again, the same window.
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("OrgaBlocken")));
    // Called by name, since triggering the disabled entry would do nothing.
    App().Befehl(QStringLiteral("OrgaBlocken"));
    EXPECT_EQ(Einzelfenster<BlockFenster>::Vorhanden(), fenster.data());

    fenster->close();
    // Without an event loop the deferred deletion has to be run by hand; only then can the command
    // be available again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("OrgaBlocken")));
}

// Follows a blocking from its creation through drag and drop and saving to a second window, which
// can know it only from the document's data.
TEST_F(DokumentbefehleTest, BlockungAnlegenAktuellMachenSichernUndWiederOeffnen)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    // Half-years count from 1 and the slots from 0, so half-year 3 would use EditAktBlock(2).
    const qint64 halbjahr = KUVRADaten::AktuellesHalbjahr();

    App().Befehl(QStringLiteral("OrgaBlocken"));
    QPointer<BlockFenster> fenster = Einzelfenster<BlockFenster>::Vorhanden();
    ASSERT_NE(fenster, nullptr);
    QTest::mouseClick(fenster->ButtonBlockungNeu(), Qt::LeftButton);
    // The row dragged with the Option key onto the slot of its half-year.
    QMimeData* daten = fenster->Blockungsliste()->Ziehdaten(0, Qt::AltModifier);
    QLineEdit* slot = fenster->EditAktBlock(halbjahr - 1);
    // Entering and dropping are sent by hand in the order Qt delivers them, since a real drag
    // would need its own loop and a moving mouse.
    QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot, &hinein);
    QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot, &ablage);
    // The events only borrow the data, so it is freed here, after both have been handled.
    delete daten;
    EXPECT_EQ(slot->text(), QStringLiteral("Neue Blockung"));
    ASSERT_TRUE(fenster->ToolSichern()->isEnabled());
    // Until now the slot only shows the text; saving makes the blocking the current one in the
    // document.
    fenster->ToolSichern()->trigger();
    EXPECT_FALSE(fenster->ToolSichern()->isEnabled());
    ASSERT_NE(KUVRADaten::alleBlockungen->Aktuell(), nullptr);
    EXPECT_EQ(KUVRADaten::alleBlockungen->Aktuell()->Bezeichnung, QStringLiteral("Neue Blockung"));
    // "Sichern" in this window writes to the document in memory, so the document itself still has
    // to be saved.
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    // "Organisation › Übersicht" shows the saved current blocking.
    App().Befehl(QStringLiteral("OrgaUebersicht"));
    BlockungsUebersicht* uebersicht = nullptr;
    // The overview is found by type among the top-level windows; hidden ones are passed over.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* u = qobject_cast<BlockungsUebersicht*>(w); u && u->isVisible())
            uebersicht = u;
    }
    ASSERT_NE(uebersicht, nullptr);
    EXPECT_EQ(uebersicht->windowTitle(), QStringLiteral("Übersicht Neue Blockung"));
    EXPECT_EQ(uebersicht->Angezeigt(), KUVRADaten::alleBlockungen->Aktuell());
    uebersicht->close();

    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fenster.isNull());
    // Everything was saved, so closing asked nothing.
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    App().MenueAktualisieren();
    App().Befehl(QStringLiteral("OrgaBlocken"));
    fenster = Einzelfenster<BlockFenster>::Vorhanden();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->EditAktBlock(halbjahr - 1)->text(), QStringLiteral("Neue Blockung"));
    EXPECT_EQ(fenster->EditBlockBezeichnung()->text(), QStringLiteral("Neue Blockung"));
    // Filling the fields of the new window must not count as an edit.
    EXPECT_FALSE(fenster->ToolSichern()->isEnabled());
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DokumentbefehleTest, NeuerSchuelerUeberDasMenueErscheintInDerGesamtliste)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_NE(Einzelfenster<VorgabenProgramm>::Vorhanden(), nullptr);
    // Leaves the overall list as the only registered window, so that it has index 0 and the
    // student window gets index 1.
    Einzelfenster<VorgabenProgramm>::Vorhanden()->close();
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 1);
    auto* liste = dynamic_cast<Gesamtliste*>(Nachrichtenzentrum::Fenster(0));
    ASSERT_NE(liste, nullptr);
    // Taken before the student is added. Rows count from 0, so the old count is also the index of
    // the new row: with 0 rows before, the student is in row 0.
    const qint64 zeilen = liste->Liste()->Modell()->Zeilenzahl();

    // "Schüler › Neu", a name typed, "Sichern".
    App().Befehl(QStringLiteral("DatenEingeben"));
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 2) << Rec->Meldungen.join("\n").toStdString();
    auto* fenster = dynamic_cast<Schuelerfenster*>(Nachrichtenzentrum::Fenster(1));
    ASSERT_NE(fenster, nullptr);
    QTest::keyClicks(fenster->Daten()->EditName(), QStringLiteral("Albers"));
    QTest::keyClicks(fenster->Daten()->EditKennung(), QStringLiteral("4711"));
    fenster->zToolSichern->trigger();
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
    EXPECT_EQ(liste->Liste()->Modell()->Zeilenzahl(), zeilen + 1);
    // No first name was typed, so nothing follows the comma.
    EXPECT_EQ(liste->Inhalt().SchuelerName(zeilen), QStringLiteral("Albers, "));
    EXPECT_FALSE(fenster->zToolSichern->isEnabled());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    // Return on the row opens the student in a window of its own.
    liste->Liste()->selectRow(int(zeilen));
    // The list keeps its active row apart from the selection, so both are set before the key is
    // pressed.
    liste->activeRow = zeilen;
    QTest::keyClick(liste->Liste(), Qt::Key_Return);
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 3);
    auto* zweites = dynamic_cast<Schuelerfenster*>(Nachrichtenzentrum::Fenster(2));
    ASSERT_NE(zweites, nullptr);
    EXPECT_EQ(zweites->windowTitle(), QStringLiteral("Schüler: Albers, "));
    // Students count from 1, unlike rows, so the only student has index 1.
    EXPECT_EQ(zweites->Steuerung().zIndex, 1);
}
