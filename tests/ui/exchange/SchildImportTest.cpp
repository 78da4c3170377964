/*
 * Drives the Schild import window end to end: each test but the last writes or prepares files in
 * the fixture's folder, opens the window through the menu command "ImportSchild", and works it
 * with simulated clicks and keys. Selecting year groups fills the student list, selecting students
 * enables the import, and the import changes the shared student list KUVRADaten::alleSchueler.
 * Messages and questions land in the recorder rec, so tests compare exact texts there and clear
 * them between phases. The checks run inside a callback registered before the window opens, while
 * it is still on screen.
 */
#include "exchange/SchildFixtur.h"

#include "document/Datei.h"
#include "document/Schuelerliste.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ModalerDialog.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/SchildImport.h"
#include "support/VolleSchuelerliste.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>

using SchildFixtur::Basiszeile;

namespace
{
// A document file that counts as open, for the menu command.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// Reads the texts from the content object rather than from the view, so rows scrolled out of sight
// count too. Rows start at 0; an empty content gives an empty list.
QStringList Spalte(const Listeninhalt& inhalt, qint64 spalte)
{
    QStringList texte;
    for (qint64 zeile = 0; zeile < inhalt.Zeilenzahl(); ++zeile)
        texte << inhalt.Zelle(zeile, spalte);
    return texte;
}

// A click on a row, with Ctrl adding it to the selection or taking it out.
void Klicken(Listenfeld* liste, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = Qt::ControlModifier)
{
    // The centre of this rectangle is where the click lands, so an empty one must stop the helper.
    // The assertion leaves only Klicken, not the calling test, which goes on with the failure
    // recorded.
    const QRect zelle = liste->ZellRechteck(zeile, spalte);
    ASSERT_FALSE(zelle.isEmpty()) << zeile;
    // Item views take mouse events in their viewport, and the cell rectangle is used in its
    // coordinates; a click sent to the list widget itself would not select the row.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, zelle.center());
}

// Gives each test an open document and freshly bound menu commands. Oeffnen wraps a whole life of
// the window, and Importieren is called from within its step.
class SchildImportTest : public SchildTest
{
protected:
    // The base fixture goes first, then the open document. Bindings are cleared before binding, so
    // the test starts from the exchange commands alone, whatever ran before it.
    void SetUp() override
    {
        SchildTest::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    // Undoes SetUp in reverse: the bindings go before the base fixture is torn down, so no command
    // stays bound for a later test.
    void TearDown() override
    {
        Menuebefehle::AnwendungsbindungenLoeschen();
        SchildTest::TearDown();
    }

    // Runs "Ablage › Importieren › Schild-Daten"; the step runs in the open
    // window, which "Abbrechen" closes afterwards.
    void Oeffnen(const std::function<void(SchildImport&)>& schritt)
    {
        // Proves that the step ran. Without it a command that opened nothing, or a dialog of
        // another class, could let the test pass with its checks skipped.
        bool gelaufen = false;
        ImNaechstenDialog([&](QWidget* dialog) {
            auto* fenster = qobject_cast<SchildImport*>(dialog);
            ASSERT_NE(fenster, nullptr);
            schritt(*fenster);
            gelaufen = true;
            // A step may have closed the window itself, as the Escape test does. A failed
            // assertion in the step returns only from the step, so the window is still closed
            // here.
            if (fenster->isVisible())
                QTest::mouseClick(fenster->butAbbrechen, Qt::LeftButton);
        });
        // An empty optional counts as a failure just like false.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ImportSchild")).value_or(false));
        EXPECT_TRUE(gelaufen);
        // Objects released with deleteLater() go only when their deferred delete event is handled.
        // No event loop does that at this point, so it is delivered by hand before checking that
        // the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Einzelfenster<SchildImport>::Vorhanden(), nullptr);
    }

    // Presses the button and waits up to five seconds, because the run goes on after the click
    // returns. A refused import passes as well, since nothing is running then. A failed wait
    // leaves only this helper, hence ASSERT_NO_FATAL_FAILURE around the calls.
    void Importieren(SchildImport& f)
    {
        QTest::mouseClick(f.butImport, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.ImportLaeuft(); }, 5000));
        EXPECT_TRUE(f.ImportProgress->isHidden());
    }
};
} // namespace

// Follows five records through selection, a first import and a repeated one. Their indexes are
// Adam 0, Berg 1, Cron 2, Dorn 3 and Feld 4; Feld's line ends after the date and so has no year
// group.
TEST_F(SchildImportTest, ZweiStufenWaehlenUndIhreSchuelerImportieren)
{
    Basis({Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QString(), QString(), QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QString(), QString(), QStringLiteral("EF")),
           Basiszeile(QStringLiteral("Cron"), QStringLiteral("Udo"), QString(), QString(), QStringLiteral("Q2")),
           Basiszeile(QStringLiteral("Dorn"), QString(), QString(), QString(), QStringLiteral(" Q1")),
           QStringLiteral("Feld|Max|1.1.2005")});
    Oeffnen([&](SchildImport& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Schildimport"));
        EXPECT_EQ(f.size(), QSize(698, 460));
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Year groups appear in order of first occurrence, and " Q1" counts as "Q1" despite its
        // blank. Feld's missing one becomes the empty entry, which makes four rows from five
        // records.
        EXPECT_EQ(Spalte(*f.StufenInhalt, 0), (QStringList {"Q1", "EF", "Q2", ""}));
        EXPECT_TRUE(f.listStufen->AusgewaehlteZeilen().isEmpty());
        EXPECT_EQ(f.SchuelerInhalt->Zeilenzahl(), 0);
        EXPECT_EQ(f.PopupEncoding->currentText(), QStringLiteral("UTF8"));
        EXPECT_TRUE(f.ImportProgress->isHidden());
        EXPECT_TRUE(f.butImport->isDefault());
        // Header sections are numbered one behind the cells: cell column 0 holds the record's
        // index in the file, column 1 the name, column 2 the year group. Clicks on students
        // therefore aim at column 1.
        EXPECT_EQ(f.SchuelerInhalt->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name, Vorname"));
        EXPECT_EQ(f.SchuelerInhalt->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Stufe"));

        // Two year groups: their students mixed in file order.
        Klicken(f.listStufen, 0, 0);
        Klicken(f.listStufen, 2, 0);
        // Rows 0 and 2 are Q1 and Q2, so Berg (EF, index 1) and Feld (none, index 4) drop out.
        // Dorn comes under Q1 but keeps " Q1" as written.
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 0), (QStringList {"0", "2", "3"}));
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), (QStringList {"Adam, Eva", "Cron, Udo", "Dorn, "}));
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 2), (QStringList {"Q1", "Q2", " Q1"}));
        // The plain click starts a new selection and the next two add to it. The order is 0, 2, 1
        // on purpose: position 2 below must still be Cron, not Dorn, who was clicked second.
        Klicken(f.listSchueler, 0, 1, Qt::NoModifier);
        Klicken(f.listSchueler, 2, 1);
        Klicken(f.listSchueler, 1, 1);
        // Holds the window open for that many milliseconds to look at it. An unset or non-numeric
        // variable reads as 0 and skips the wait.
        if (const int warten = qEnvironmentVariableIntValue("KUVRA_SCHILD_WARTEN"))
            QTest::qWait(warten);
        ASSERT_NO_FATAL_FAILURE(Importieren(f));
        EXPECT_EQ(rec->Meldungen,
                  QStringList {"Der Import wurde erfolgreich beendet: 3 Schüler*innen neu angelegt, 0 aktualisiert."});
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
        // Zeigen counts positions from 1.
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Name, QStringLiteral("Cron"));
        // The lists and their selections stay: a second press updates the
        // students of the first, it adds none.
        EXPECT_EQ(f.listSchueler->AusgewaehlteZeilen(), (QList<qint64> {0, 1, 2}));
        EXPECT_EQ(f.listStufen->AusgewaehlteZeilen(), (QList<qint64> {0, 2}));
        EXPECT_TRUE(f.butImport->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Importieren(f));
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
        EXPECT_EQ(rec->Meldungen.last(),
                  QStringLiteral("Der Import wurde erfolgreich beendet: 0 Schüler*innen neu angelegt, 3 aktualisiert."));

        // The empty year group lists the records without one; none selected, none listed.
        Klicken(f.listStufen, 3, 0, Qt::NoModifier);
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), QStringList {"Feld, Max"});
        Klicken(f.listStufen, 3, 0);
        EXPECT_EQ(f.SchuelerInhalt->Zeilenzahl(), 0);
    });
}

// Shows that changing the encoding reads the names again while the year group stays selected, and
// that the student selection is dropped.
TEST_F(SchildImportTest, EineAndereKodierungLiestDieNamenNeu)
{
    Schreibe(
        Schilddaten::Basisdatei,
        SchildFixtur::Datei(
            {Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jürgen"), QString(), QString(), QStringLiteral("Q1")),
             Basiszeile(QStringLiteral("Weiß"), QString(), QString(), QString(), QStringLiteral("Q1"))},
            TextEncoding::WindowsANSI));
    // The encoding offered when the window opens is declined.
    rec->Antworten = {DialogKnopf::Alternativ};
    Oeffnen([&](SchildImport& f) {
        EXPECT_EQ(rec->Anfragen.size(), 1);
        EXPECT_EQ(f.PopupEncoding->currentText(), QStringLiteral("UTF8"));
        Klicken(f.listStufen, 0, 0);
        // In Windows-1252 "ü" is the single byte 0xFC, which is not valid UTF-8, so the name
        // cannot read correctly yet.
        EXPECT_NE(f.SchuelerInhalt->Zelle(0, 1), QStringLiteral("Müller, Jürgen"));
        Klicken(f.listSchueler, 0, 1, Qt::NoModifier);
        f.PopupEncoding->setCurrentIndex(f.PopupEncoding->findText(QStringLiteral("WindowsANSI")));
        // No year group is clicked again: the list refills by itself for the one still selected.
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), (QStringList {"Müller, Jürgen", "Weiß, "}));
        EXPECT_TRUE(f.listSchueler->AusgewaehlteZeilen().isEmpty());
        EXPECT_EQ(Spalte(*f.StufenInhalt, 0), QStringList {"Q1"});
        // The import reads the names in the encoding chosen now; Return
        // presses "Importieren", Escape "Abbrechen".
        Klicken(f.listSchueler, 1, 1, Qt::NoModifier);
        QTest::keyClick(f.listSchueler, Qt::Key_Return);
        // Waiting for the student comes first, because "not running" would also hold before the
        // run has started. Only then does the wait for the end mean anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return KUVRADaten::alleSchueler->AnzahlSchueler() == 1; }, 5000))
            << "got " << KUVRADaten::alleSchueler->AnzahlSchueler();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.ImportLaeuft(); }, 5000));
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Name, QStringLiteral("Weiß"));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
}

// Windows-1252 files under the first encoding, UTF-8: the window asks as it
// opens, and "Ja" brings every name in as written, never U+FFFD. A file
// that is no text offers nothing.
TEST_F(SchildImportTest, DieKodierungWirdFuerJedeZeileGeprueft)
{
    using SchildFixtur::Zusatzzeile;
    Schreibe(Schilddaten::Basisdatei,
             SchildFixtur::Datei({Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("1.1.2005"),
                                             QStringLiteral("w"), QStringLiteral("Q1")),
                                  Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jürgen"),
                                             QStringLiteral("2.2.2005"), QStringLiteral("m"), QStringLiteral("Q1"))},
                                 TextEncoding::WindowsANSI));
    // Carries the same surname, first name and date as Müller's basic record; the further first
    // names and the birthplace expected after the import come from here.
    Schreibe(Schilddaten::Zusatzdatei,
             SchildFixtur::Datei({Zusatzzeile(QStringLiteral("Müller"), QStringLiteral("Jürgen"),
                                              QStringLiteral("2.2.2005"), QStringLiteral("Jürgen Jörg"),
                                              QStringLiteral("Köln"))},
                                 TextEncoding::WindowsANSI));
    Oeffnen([&](SchildImport& f) {
        // Asserted rather than expected, because the next lines read element 0.
        ASSERT_EQ(rec->Anfragen.size(), 1);
        EXPECT_EQ(rec->Anfragen[0].Nachricht,
                  QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet: Zeile 3 der Datei "
                                 "„SchuelerBasisdaten.dat“ ist kein Text in der Textcodierung „UTF8“."));
        EXPECT_EQ(rec->Anfragen[0].Erklaerung,
                  QStringLiteral("In der Textcodierung „WindowsANSI“ sind alle Zeilen Text. Soll sie gewählt werden?"));
        EXPECT_EQ(f.PopupEncoding->currentText(), QStringLiteral("WindowsANSI"));
        Klicken(f.listStufen, 0, 0);
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), (QStringList {"Adam, Eva", "Müller, Jürgen"}));
        Klicken(f.listSchueler, 1, 1, Qt::NoModifier);
        ASSERT_NO_FATAL_FAILURE(Importieren(f));
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
        const Basisdaten& b = *KUVRADaten::alleSchueler->Zeigen(1)->Basis;
        EXPECT_EQ((QStringList {b.Name, b.Rufname, b.Vornamen, b.Geburtsort}),
                  (QStringList {"Müller", "Jürgen", "Jürgen Jörg", "Köln"}));
        // Back to UTF-8 by hand: told, the names shown as they then read.
        rec->Meldungen.clear();
        f.PopupEncoding->setCurrentIndex(f.PopupEncoding->findText(QStringLiteral("UTF8")));
        EXPECT_EQ(rec->Meldungen,
                  QStringList {"Die Daten sind für die gewählte Textcodierung ungeeignet: Zeile 3 der Datei "
                               "„SchuelerBasisdaten.dat“ ist kein Text in der Textcodierung „UTF8“."});
        EXPECT_EQ(rec->Anfragen.size(), 1) << "nothing offered on a change by hand";
    });

    // A binary file in the place of the basic data: no year group, nothing to import.
    rec->Anfragen.clear();
    rec->Meldungen.clear();
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end. The three lines have 12, 21 and 7 bytes, 40 in all.
    Schreibe(Schilddaten::Basisdatei, QByteArray("Kopf|Zeile\r\nAdam|Eva|1.1.2005|w\r\n\x01\x02\x00|x\r\n", 40));
    // With the additional file of the first half gone, the single message expected can only
    // concern the basic data.
    QFile::remove(QDir(Ordner()).filePath(Schilddaten::Zusatzdatei));
    Oeffnen([&](SchildImport& f) {
        EXPECT_EQ(rec->Meldungen, QStringList {"Die Datei „SchuelerBasisdaten.dat“ ist keine Textdatei: Zeile 3 "
                                               "enthält Steuerzeichen. Sie wird nicht importiert."});
        EXPECT_TRUE(rec->Anfragen.isEmpty());
        EXPECT_EQ(f.StufenInhalt->Zeilenzahl(), 0);
        EXPECT_FALSE(f.butImport->isEnabled());
    });
    // The one student is Müller from the first half; the binary file added nobody.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
}

// "Importieren" is enabled only while students are selected, Return follows it.
TEST_F(SchildImportTest, ImportierenNurMitAuswahl)
{
    Basis({Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QString(), QString(), QStringLiteral("Q1"))});
    Oeffnen([&](SchildImport& f) {
        EXPECT_FALSE(f.butImport->isEnabled());
        Klicken(f.listStufen, 0, 0);
        ASSERT_EQ(f.SchuelerInhalt->Zeilenzahl(), 1);
        EXPECT_FALSE(f.butImport->isEnabled()) << "a list, but nothing selected";
        // The default button is disabled, so Return must start no run and leave no message.
        QTest::keyClick(f.listSchueler, Qt::Key_Return);
        EXPECT_TRUE(rec->Meldungen.isEmpty());
        Klicken(f.listSchueler, 0, 1, Qt::NoModifier);
        EXPECT_TRUE(f.butImport->isEnabled());
        Klicken(f.listSchueler, 0, 1);
        EXPECT_FALSE(f.butImport->isEnabled()) << "deselected again";
        // Selects again so that the change of encoding has a selection to lose. Adam's name reads
        // alike in both encodings, so it is the rebuilt list and not a changed text that clears
        // it.
        Klicken(f.listSchueler, 0, 1, Qt::NoModifier);
        // Another encoding rebuilds the list without a selection.
        f.PopupEncoding->setCurrentIndex(f.PopupEncoding->findText(QStringLiteral("WindowsANSI")));
        EXPECT_FALSE(f.butImport->isEnabled());
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
    });
}

// Selected students that the document could not hold are refused before the
// run begins; a student already there is an update and does not count. Texts
// longer than the document keeps are named after the run.
TEST_F(SchildImportTest, DieGrenzeDesDokumentsUndZuLangeTexte)
{
    // Leaves two places free; adding Adam below takes one, so exactly one new student still fits.
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl - 2);
    auto da = std::make_shared<Schueler>();
    da->Basis->Name = QStringLiteral("Adam");
    da->Basis->Rufname = QStringLiteral("Eva");
    da->Basis->Geburtstag = QStringLiteral("1.1.2005");
    KUVRADaten::alleSchueler->Ersetzen(0, da);
    // The 300 letters go into Adam's town, which the document cuts to 255. Adam matches the stored
    // student by name, first name and date, while Berg and Cron are new.
    Basis({Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("1.1.2005"), QString(),
                      QStringLiteral("Q1"), {QString(), QString(), QString(300, QLatin1Char('o'))}),
           Basiszeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QString(), QString(), QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Cron"), QStringLiteral("Udo"), QString(), QString(), QStringLiteral("Q1"))});
    Oeffnen([&](SchildImport& f) {
        Klicken(f.listStufen, 0, 0);
        for (qint64 zeile = 0; zeile < 3; ++zeile)
            Klicken(f.listSchueler, zeile, 1);
        ASSERT_NO_FATAL_FAILURE(Importieren(f));
        // Three are selected, but only Berg and Cron count as new: two for one free place. The
        // whole import is refused, not just the student too many.
        EXPECT_EQ(rec->Meldungen,
                  QStringList {"Der Import wurde nicht begonnen: er würde mehr neue Schülerinnen und Schüler anlegen, "
                               "als das Dokument noch aufnehmen kann (noch 1). Ein Dokument kann höchstens 32.767 "
                               "Schülerinnen und Schüler aufnehmen."});
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl - 1);
        EXPECT_TRUE(f.butImport->isEnabled());
        // Adam and Berg: one update, one new student.
        rec->Meldungen.clear();
        // A Ctrl click takes Cron out again, leaving one new student for the one place.
        Klicken(f.listSchueler, 2, 1);
        ASSERT_NO_FATAL_FAILURE(Importieren(f));
        EXPECT_EQ(rec->Meldungen,
                  QStringList {"Der Import wurde erfolgreich beendet: 1 Schüler*in neu angelegt, 1 aktualisiert."});
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
        ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
        EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Adam, Eva: Ort"));
        // Looked up by internal number, which shows that the update went into the stored student
        // instead of replacing him with another.
        EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(da->internID)->Basis->Ort,
                  QString(255, QLatin1Char('o')));
    });
}

// Runs three states of the folder in which no record can be listed, and expects the window to open
// all the same, with empty lists and at most one message.
TEST_F(SchildImportTest, OhneLesbareDateienOeffnetDasFensterLeer)
{
    struct Fall
    {
        const char* wie;
        std::function<void()> vorbereiten;
        QStringList meldungen;
    };
    // The order matters: the folder is not emptied between cases, so the empty one must come
    // before the case that writes files into it.
    const Fall faelle[] = {
        {"kein Ordner",
         [&] { Schilddaten::SetzeOrdner(zTemp.filePath(QStringLiteral("fehlt"))); },
         {"Der Schild-Ordner konnte nicht gefunden werden."}},
        {"leerer Ordner", [] {}, {}},
        {"unlesbare Datei",
         [&] {
             // The basic data is readable here, yet nothing is listed: one unreadable file is
             // enough to keep the lists empty.
             Basis({Basiszeile(QStringLiteral("Adam"), QString(), QString(), QString(), QStringLiteral("Q1"))});
             // A link to a missing target leaves an entry in the folder that cannot be opened,
             // unlike a file that is simply absent.
             QFile::link(QDir(Ordner()).filePath(QStringLiteral("fehlt")),
                         QDir(Ordner()).filePath(Schilddaten::Zusatzdatei));
         },
         {"Die Datei „SchuelerZusatzdaten.dat“ im Schild-Ordner konnte nicht gelesen werden."}},
    };
    for (const Fall& fall : faelle) {
        rec->Meldungen.clear();
        // Puts the folder back before the preparation, since the first case points it to a missing
        // one.
        Schilddaten::SetzeOrdner(Ordner());
        fall.vorbereiten();
        Oeffnen([&](SchildImport& f) {
            EXPECT_EQ(rec->Meldungen, fall.meldungen) << fall.wie;
            EXPECT_EQ(f.StufenInhalt->Zeilenzahl(), 0) << fall.wie;
            EXPECT_EQ(f.SchuelerInhalt->Zeilenzahl(), 0) << fall.wie;
            // Nothing to select: "Importieren" stays disabled.
            EXPECT_FALSE(f.butImport->isEnabled()) << fall.wie;
            // Return must start nothing, so the messages stay those from opening.
            QTest::keyClick(&f, Qt::Key_Return);
            EXPECT_EQ(rec->Meldungen, fall.meldungen) << fall.wie;
        });
    }
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
}

// Calls the command directly, because Oeffnen expects a window to appear. A plain Datei does not
// count as open; the command still reports true, so that result alone does not say a window was
// opened.
TEST_F(SchildImportTest, OhneOffenesDokumentOeffnetSichNichts)
{
    KUVRADaten::aktuelleDatei = std::make_shared<Datei>();
    EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ImportSchild")).value_or(false));
    EXPECT_EQ(Einzelfenster<SchildImport>::Vorhanden(), nullptr);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}
