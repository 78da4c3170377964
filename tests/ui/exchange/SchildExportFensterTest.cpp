/*
 * Drives the SchILD export window from the menu command to the files on disk. The fixture adds an
 * open document, a temporary folder and the menu bindings to the export data it inherits. Save
 * dialogs are answered from a prepared list in rec, which also records the requests, messages and
 * warnings the tests compare. The export tests follow the ticked boxes through dialogs, files and
 * closing message; the converter tests edit the value tables and check what is written back to the
 * global KonverterSchild. A successful click on export closes the window, so the tests keep the
 * reference to it in a block of its own.
 */
#include "exchange/SchildExportFixtur.h"
#include "support/Feldgrenze.h"

#include "document/Datei.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/SchildExport1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Stands in for a loaded document: it reports itself as open although no file was read.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// Joins the two cells of each row by "*", the form in which a converter stores its rows in zDaten,
// so the table and the store can be compared with the same kind of list. The cells "M" and
// "Mathematik" give "M*Mathematik"; an empty entry row gives "*".
QStringList Zeilen(const Listeninhalt& inhalt)
{
    QStringList zeilen;
    for (qint64 z = 0; z < inhalt.Zeilenzahl(); ++z)
        zeilen << inhalt.Zelle(z, 0) + QLatin1Char('*') + inhalt.Zelle(z, 1);
    return zeilen;
}

// Opens the window through its menu command and looks it up again through Einzelfenster, so each
// test has to leave no window behind for the next.
class SchildExportFensterTest : public SchildExportTest
{
protected:
    void SetUp() override
    {
        SchildExportTest::SetUp();
        ASSERT_TRUE(zOrdner.isValid());
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        // The uvd.txt test below expects "6.15" from this version, without the last part.
        QCoreApplication::setApplicationVersion(QStringLiteral("6.15.2"));
        // Bindings are global, so those left from elsewhere are dropped before the exchange
        // commands are bound.
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT leaves its window open, so it is closed here.
        if (SchildExport1* f = Einzelfenster<SchildExport1>::Vorhanden())
            f->close();
        // Deferred deletions would otherwise wait for an event loop. They are carried out now,
        // before the base fixture takes its data down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        SchildExportTest::TearDown();
    }

    // "Ablage › Exportieren › Schild/ASDPC".
    SchildExport1& Oeffnen()
    {
        // The command returns an optional; an empty result counts as a failure just like false.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ExportSchild")).value_or(false));
        SchildExport1* f = Einzelfenster<SchildExport1>::Vorhanden();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // Carries out waiting deletions before it looks for the window, since a closed window may
    // still exist until then. A caller must not use its old reference to the window afterwards.
    static bool Geschlossen()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Einzelfenster<SchildExport1>::Vorhanden() == nullptr;
    }
    QString Pfad(const QString& name) const { return zOrdner.filePath(name); }

    QTemporaryDir zOrdner;
};
} // namespace

TEST_F(SchildExportFensterTest, DasFensterBeginntLeerUndFolgtSeinenHaken)
{
    SchildExport1& f = Oeffnen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SchILD-Export"));
    EXPECT_EQ(f.size(), QSize(600, 594));
    EXPECT_FALSE(f.isModal());
    for (QCheckBox* feld : {f.CheckKurse, f.CheckLeistung, f.CheckAbitur, f.CheckASDPCUVD, f.CheckASDPCAbitur})
        EXPECT_FALSE(feld->isChecked()) << feld->objectName().toStdString();
    // The two options for the Blockung depend on the box they belong to and stay disabled while it
    // is not ticked.
    EXPECT_FALSE(f.CheckKurseMitBlockung->isEnabled());
    EXPECT_FALSE(f.CheckLeistungMitBlockung->isEnabled());
    EXPECT_FALSE(f.zToolExport->isEnabled());
    EXPECT_EQ(f.ComboBoxFilter->count(), 0);
    EXPECT_EQ(f.TabellenInhalt->Zeilenzahl(), 0);
    EXPECT_TRUE(f.TextfeldGliederung->text().isEmpty());
    EXPECT_EQ(f.PopupEncoding->currentText(), QStringLiteral("UTF8"));
    EXPECT_TRUE(f.LabelInformation->toPlainText().isEmpty());
    EXPECT_FALSE(f.ProgressBalken->isVisible());
    EXPECT_FALSE(f.ToolbarSeparator->isVisible());
    EXPECT_EQ(f.LabelAktuellesHalbjahr->text(), QStringLiteral("EF.1 - Halbjahr 1"));
    EXPECT_EQ(f.ToolbarWerkzeuge->ButtonAt(0), f.zToolExport);
    EXPECT_EQ(f.ToolbarWerkzeuge->ButtonAt(f.ToolbarWerkzeuge->Count() - 1), f.ToolbarWerkzeuge->ToolItemHilfe);

    f.CheckKurse->click();
    EXPECT_TRUE(f.zToolExport->isEnabled());
    EXPECT_TRUE(f.CheckKurseMitBlockung->isEnabled());
    // The option keeps its tick while it is disabled, so ticking "Kurse" again brings back the
    // earlier choice.
    f.CheckKurseMitBlockung->click();
    f.CheckKurse->click();
    EXPECT_FALSE(f.CheckKurseMitBlockung->isEnabled());
    EXPECT_TRUE(f.CheckKurseMitBlockung->isChecked());
    EXPECT_FALSE(f.zToolExport->isEnabled());
    // The notice belongs to abi.txt alone: ticking uvd.txt leaves it empty, and it goes again with
    // the tick for abi.txt.
    f.CheckASDPCUVD->click();
    EXPECT_TRUE(f.LabelInformation->toPlainText().isEmpty());
    f.CheckASDPCAbitur->click();
    EXPECT_EQ(f.LabelInformation->toPlainText(), SchildExport1::AbiHinweis());
    f.CheckASDPCAbitur->click();
    f.CheckASDPCUVD->click();
    EXPECT_TRUE(f.LabelInformation->toPlainText().isEmpty());
    // With the last box unticked there is nothing to export, so the button is disabled again.
    EXPECT_FALSE(f.zToolExport->isEnabled());
    // The help button starts nothing.
    f.ToolbarWerkzeuge->ToolItemHilfe->trigger();
    EXPECT_FALSE(Geschlossen());
}

TEST_F(SchildExportFensterTest, OhneAktiveBlockungNurDieAbiturdateien)
{
    // Without a current Blockung there are no courses to export, so the files built on them drop
    // out, uvd.txt among them.
    blockung->Aktuell = false;
    {
        SchildExport1& f = Oeffnen();
        f.CheckASDPCUVD->click();
        f.zToolExport->trigger();
    }
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Da im aktuellen Halbjahr keine Blockung vorhanden ist, können keine Kurse "
                           "und keine kursbezogenen Leistungsdaten exportiert werden."});
    // The file drops out before its save dialog is reached, and with nothing else ticked the run
    // ends after the one message.
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
    EXPECT_TRUE(Geschlossen());

    // "Kurse" and the SchILD Abitur file: the message, then the Abitur file only.
    rec->Meldungen.clear();
    {
        SchildExport1& f = Oeffnen();
        f.CheckKurse->click();
        f.CheckAbitur->click();
        // A single answer is enough because "Kurse" drops out without asking for a path.
        rec->SpeicherAntworten = {Pfad(QStringLiteral("SchuelerAbitur.dat"))};
        f.zToolExport->trigger();
    }
    ASSERT_EQ(rec->Meldungen.size(), 2);
    // One file is worded "eine Datei" instead of a number; the 12 are the fixture's students.
    EXPECT_EQ(rec->Meldungen[1],
              QStringLiteral("Der Export ist abgeschlossen: eine Datei für 12 Schülerinnen und "
                             "Schüler.\n\n") +
                  Pfad(QStringLiteral("SchuelerAbitur.dat")));
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(rec->SpeicherAnfragen[0].VorgeschlagenerName, QStringLiteral("SchuelerAbitur"));
    EXPECT_EQ(rec->SpeicherAnfragen[0].Titel, QStringLiteral("SchILD-Export: Abitur"));
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("SchuelerAbitur.dat"))));
    EXPECT_TRUE(Geschlossen());
}

TEST_F(SchildExportFensterTest, AlleDateienInIhrerReihenfolgeUndEinSchreibfehler)
{
    // An ordinary file takes the name of a folder, so a path such as keinOrdner/Kurse.dat cannot
    // be created on any platform.
    QFile datei(Pfad(QStringLiteral("keinOrdner")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // The "|" separates the fields of the SchILD files, so this surname cannot go out as it
    // stands; the warning checked at the end names it.
    Adler->Basis->Name = QStringLiteral("A|B");
    // The document lies in a folder of its own, where the first dialog starts.
    QTemporaryDir dokument;
    ASSERT_TRUE(dokument.isValid());
    KUVRADaten::aktuelleDatei->DateiFolderItem = dokument.filePath(QStringLiteral("Schule.kvd"));
    // Eleven students without foreign languages: ten are named.
    Neu(QStringLiteral("Zeh13"), QStringLiteral("Zoe"), QString(), Geschlechter::weiblich, 13);
    // With these two the document holds 14 students, and 11 of them have no foreign languages.
    Neu(QStringLiteral("Zeh14"), QStringLiteral("Zoe"), QString(), Geschlechter::weiblich, 14);
    {
        SchildExport1& f = Oeffnen();
        for (QCheckBox* feld : {f.CheckKurse, f.CheckLeistung, f.CheckAbitur, f.CheckASDPCUVD, f.CheckASDPCAbitur})
            feld->click();
        // The encoding shows later in Björn's name: in WindowsANSI the ö is the single byte F6, in
        // UTF-8 it would be two.
        f.PopupEncoding->setCurrentIndex(f.PopupEncoding->findText(QStringLiteral("WindowsANSI")));
        // This text has to turn up in the third field of the abi.txt row checked below.
        f.TextfeldGliederung->setText(QStringLiteral("B01"));
        // The courses cannot be written; every other file is, the
        // performance data under a name of the user's.
        rec->SpeicherAntworten = {Pfad(QStringLiteral("keinOrdner/Kurse.dat")),
                                  Pfad(QStringLiteral("Leistungen Q1.dat")), Pfad(QStringLiteral("uvd.txt")),
                                  Pfad(QStringLiteral("SchuelerAbitur.dat")), Pfad(QStringLiteral("abi.txt"))};
        f.zToolExport->trigger();
    }
    // Each dialog is titled with its file; after the first, each starts in
    // the folder of the file chosen last.
    QStringList namen;
    QStringList titel;
    // Names and titles are gathered first, so a wrong order shows up as one readable difference
    // between two lists.
    for (const DateiAnfrage& anfrage : rec->SpeicherAnfragen) {
        namen << anfrage.VorgeschlagenerName;
        titel << anfrage.Titel;
    }
    EXPECT_EQ(namen, (QStringList {"Kurse", "SchuelerLeistungsdaten", "uvd.txt", "SchuelerAbitur", "abi.txt"}));
    EXPECT_EQ(titel,
              (QStringList {"SchILD-Export: Kurse", "SchILD-Export: Leistungsdaten", "ASDPC-Export: uvd.txt",
                            "SchILD-Export: Abitur", "ASDPC-Export: abi.txt"}));
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 5);
    EXPECT_EQ(QDir(rec->SpeicherAnfragen[0].Verzeichnis), QDir(dokument.path()));
    // The first answer pointed below keinOrdner, which is a file, so its folder cannot serve as a
    // start and the document's folder is used once more.
    EXPECT_EQ(QDir(rec->SpeicherAnfragen[1].Verzeichnis), QDir(dokument.path())) << "the first file's folder is none";
    // From the third dialog on, the start is the folder of "Leistungen Q1.dat", the first answer
    // that lies in a real folder.
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(QDir(rec->SpeicherAnfragen[i].Verzeichnis), QDir(zOrdner.path())) << i;
    // The failed file is told at once; the files written, the students and
    // those without foreign languages in one message after the last dialog.
    ASSERT_EQ(rec->Meldungen.size(), 2);
    EXPECT_TRUE(rec->Meldungen[0].startsWith(QStringLiteral("Die Datei „Kurse.dat“ konnte nicht geschrieben werden.")))
        << rec->Meldungen[0].toStdString();
    QStringList ohne;
    // The numbers are padded to two digits, 4 giving "Zeh04". The loop yields the ten names from
    // Zeh04 to Zeh13; Zeh14 is the eleventh and appears as "1 weitere".
    for (int i = 4; i <= 13; ++i)
        ohne << QStringLiteral("Zeh%1, Zoe").arg(i, 2, 10, QLatin1Char('0'));
    const QStringList geschrieben {Pfad(QStringLiteral("Leistungen Q1.dat")), Pfad(QStringLiteral("uvd.txt")),
                                   Pfad(QStringLiteral("SchuelerAbitur.dat")), Pfad(QStringLiteral("abi.txt"))};
    // The message counts the four files written, not the five asked for, and lists the paths as
    // the user chose them. The closing remark also uses the chosen name "Leistungen Q1.dat", not
    // the suggested one.
    EXPECT_EQ(
        rec->Meldungen[1],
        QStringLiteral("Der Export ist abgeschlossen: 4 Dateien für 14 Schülerinnen und Schüler.\n\n") +
            geschrieben.join(QLatin1Char('\n')) +
            QStringLiteral("\n\nAllerdings sind für 11 Schülerinnen oder Schüler keine Fremdsprachen in der Sek "
                           "I eingetragen: ") +
            ohne.join(QStringLiteral("; ")) +
            QStringLiteral(" und 1 weitere. Das führt zu Fehlern in der Exportdatei „Leistungen Q1.dat“!"));
    for (const char* name : {"Leistungen Q1.dat", "uvd.txt", "SchuelerAbitur.dat", "abi.txt"})
        EXPECT_TRUE(QFile::exists(Pfad(QLatin1String(name)))) << name;
    QFile abi(Pfad(QStringLiteral("abi.txt")));
    ASSERT_TRUE(abi.open(QIODevice::ReadOnly));
    // The leading line break ties the match to the start of a row, so the "1" cannot be the tail
    // of a longer number.
    EXPECT_TRUE(abi.readAll().contains("\r\n1;;\"B01\";;;\"01.02.2005\";\"4\";"));
    QFile uvd(Pfad(QStringLiteral("uvd.txt")));
    ASSERT_TRUE(uvd.open(QIODevice::ReadOnly));
    EXPECT_TRUE(uvd.readAll().contains(";\"KUVRA\";\"6.15\"\r\n"));
    QFile leistung(Pfad(QStringLiteral("Leistungen Q1.dat")));
    ASSERT_TRUE(leistung.open(QIODevice::ReadOnly));
    EXPECT_TRUE(leistung.readAll().contains("\r\nBerg|Bj\xf6rn|"));
    // One warning names the student whose surname held the separator.
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    // The warning row holds the file, the student and the field. The student appears with the
    // surname as entered, separator included, so that the user can find the record.
    EXPECT_TRUE(rec->ListenWarnungen[0].Zeilen.contains(
        QStringList {"Leistungen Q1.dat", "A|B, Anna Maria", "Nachname"}));
    EXPECT_TRUE(Geschlossen());
}

TEST_F(SchildExportFensterTest, DieKonverter)
{
    {
        SchildExport1& f = Oeffnen();
        QTest::mouseClick(f.BevelFilterNeu, Qt::LeftButton);
        EXPECT_EQ(f.ComboBoxFilter->currentText(), QStringLiteral("Neuer Konverter"));
        // A new converter starts with a heading row and an empty row for the next entry.
        EXPECT_EQ(Zeilen(*f.TabellenInhalt), (QStringList {"Eingabe*Ergebnis", "*"}));
        // The plain name is taken by now, so the second converter gets a 1 appended.
        QTest::mouseClick(f.BevelFilterNeu, Qt::LeftButton);
        EXPECT_EQ(f.ComboBoxFilter->currentText(), QStringLiteral("Neuer Konverter1"));
        // A value typed into the entry row adds a new entry row.
        f.TabellenInhalt->SetzeZelle(1, 0, QStringLiteral("M"));
        // Setting the cell in the model does not count as an edit by the user, so the signal the
        // list sends after one is emitted by hand.
        emit f.ListboxTabelle->ZelleBearbeitet(1, 0);
        EXPECT_EQ(f.TabellenInhalt->Zeilenzahl(), 3);
        // Choosing the other writes the rows back.
        f.ComboBoxFilter->setCurrentIndex(0);
        // Tables are counted from 0, so 1 is the second converter. The empty entry row is not
        // stored: three rows on screen become two in zDaten.
        EXPECT_EQ(KUVRADaten::KonverterSchild->ZeigeTabelle(1)->zDaten, (QStringList {"Eingabe*Ergebnis", "M*"}));
        f.ComboBoxFilter->setCurrentIndex(1);
        // Showing the converter again adds the entry row that the store does not hold.
        EXPECT_EQ(Zeilen(*f.TabellenInhalt), (QStringList {"Eingabe*Ergebnis", "M*", "*"}));
        // For a look by hand, the variable gives a pause in milliseconds. Unset or not a number it
        // reads as 0 and the block is skipped; the boxes are ticked for the view and unticked
        // again.
        if (const int warten = qEnvironmentVariableIntValue("KUVRA_SCHILD_WARTEN")) {
            f.CheckLeistung->click();
            f.CheckASDPCAbitur->click();
            QTest::qWait(warten);
            f.CheckLeistung->click();
            f.CheckASDPCAbitur->click();
        }
        // A copy, then the same copy again: nothing added.
        QTest::mouseClick(f.BevelFilterKopie, Qt::LeftButton);
        EXPECT_EQ(f.ComboBoxFilter->currentText(), QStringLiteral("Neuer Konverter1 Kopie"));
        // The original is chosen again, so the copy would get the name " Kopie" a second time.
        // That name exists, so the chooser stays at three entries and no message appears.
        f.ComboBoxFilter->setCurrentIndex(1);
        QTest::mouseClick(f.BevelFilterKopie, Qt::LeftButton);
        EXPECT_EQ(f.ComboBoxFilter->count(), 3);
        EXPECT_EQ(rec->Meldungen, QStringList());
        // Deleting one: the first entry is chosen.
        QTest::mouseClick(f.BevelFilterLoeschen, Qt::LeftButton);
        EXPECT_EQ(f.ComboBoxFilter->count(), 2);
        EXPECT_EQ(f.ComboBoxFilter->currentText(), QStringLiteral("Neuer Konverter"));
        // MaxTabellen gives the highest index, not the count: two converters remain and the result
        // is 1.
        EXPECT_EQ(KUVRADaten::KonverterSchild->MaxTabellen(), 1);
        f.close();
    }
    // The old window has to be gone, or the next Oeffnen could hand it back instead of a fresh
    // one.
    ASSERT_TRUE(Geschlossen());
    // The converters outlive the window: the next new one counts on; the
    // only entry of the chooser cannot be deleted.
    SchildExport1& f = Oeffnen();
    // The chooser starts empty even though KonverterSchild still holds converters, so a single new
    // one is already its last entry.
    EXPECT_EQ(f.ComboBoxFilter->count(), 0);
    QTest::mouseClick(f.BevelFilterNeu, Qt::LeftButton);
    QTest::mouseClick(f.BevelFilterLoeschen, Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen, QStringList {"Der letzte Konverter kann nicht gelöscht werden."});
    EXPECT_EQ(f.ComboBoxFilter->currentText(), QStringLiteral("Neuer Konverter1"));
}

TEST_F(SchildExportFensterTest, DieKonverterlisteBearbeiten)
{
    SchildExport1& f = Oeffnen();
    QTest::mouseClick(f.BevelFilterNeu, Qt::LeftButton);
    Listenfeld* liste = f.ListboxTabelle;
    // Types into whichever cell editor has the focus. With tab the editor is left and the events
    // are processed, so the next cell's editor is open before the following call; without it the
    // text stays in the open editor. The ASSERT leaves just this lambda, not the test.
    const auto tippen = [&](const QString& text, bool tab = true) {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        if (tab)
            QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    // The current cell as row and column, which after a Tab is the cell being edited next.
    const auto bearbeitet = [&] {
        return std::pair {qint64(liste->currentIndex().row()), qint64(liste->currentIndex().column())};
    };
    // A click in a cell edits it; Tab goes on to the next cell, after the
    // last column to the next row, after the last row to row 0.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(1, 0).center());
    tippen(QStringLiteral("M"));
    EXPECT_EQ(bearbeitet(), (std::pair<qint64, qint64> {1, 1}));
    // Row 1 was the entry row. Filling its first cell makes it an ordinary row, and a new entry
    // row follows as row 2.
    EXPECT_EQ(f.TabellenInhalt->Zeilenzahl(), 3);
    tippen(QStringLiteral("Mathematik"));
    EXPECT_EQ(bearbeitet(), (std::pair<qint64, qint64> {2, 0}));
    // Two empty texts pass through both cells of the entry row. It stays empty, so no row is added
    // and the next Tab wraps to row 0.
    tippen(QString());
    tippen(QString());
    EXPECT_EQ(bearbeitet(), (std::pair<qint64, qint64> {0, 0}));
    EXPECT_EQ(f.TabellenInhalt->Zeilenzahl(), 3);
    tippen(QStringLiteral("Kurs"), false);
    // Taking the current cell away closes the open editor and commits its text, without a Tab that
    // would open another. The heading in row 0 can be edited like any other row.
    liste->setCurrentIndex({});
    EXPECT_EQ(Zeilen(*f.TabellenInhalt), (QStringList {"Kurs*Ergebnis", "M*Mathematik", "*"}));

    // Dragging row 1 onto row 0 puts it first; the next write-back takes
    // the rows in that order.
    const QPoint von = liste->ZellRechteck(1, 0).center();
    const QPoint nach = liste->ZellRechteck(0, 0).center();
    // The drag is played as press, move and release on the viewport, with both points taken
    // beforehand, while the rows still stand in their old order.
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, von);
    QTest::mouseMove(liste->viewport(), nach);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, nach);
    // The entry row keeps its place at the end, and the write-back below leaves it out.
    EXPECT_EQ(Zeilen(*f.TabellenInhalt), (QStringList {"M*Mathematik", "Kurs*Ergebnis", "*"}));
    f.UebernehmeFilter();
    EXPECT_EQ(f.zAktTabelle->zDaten, (QStringList {"M*Mathematik", "Kurs*Ergebnis"}));

    // A name typed into the chooser renames the converter when the focus
    // leaves it; the entry keeps its text.
    f.ComboBoxFilter->lineEdit()->setText(QStringLiteral("Fächer"));
    // The event is sent straight to the field, so the renaming does not depend on where the focus
    // really goes in a test run.
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.ComboBoxFilter->lineEdit(), &weg);
    EXPECT_EQ(f.zAktTabelle->Bezeichnung, QStringLiteral("Fächer"));
    // Only the converter's Bezeichnung changes; the entry in the list still shows the old name.
    EXPECT_EQ(f.ComboBoxFilter->itemText(0), QStringLiteral("Neuer Konverter"));
}

// The document keeps 255 bytes of a converter's name and of each row (its
// two cells joined by "*"): the name and a cell refuse more where it is typed
// or pasted and say why, a cell taking what the other leaves; the name of a
// copy gives way to its " Kopie".
TEST_F(SchildExportFensterTest, KonverterTexteNehmenHoechstensWasDasDokumentSpeichert)
{
    SchildExport1& f = Oeffnen();
    QTest::mouseClick(f.BevelFilterNeu, Qt::LeftButton);
    Listenfeld* liste = f.ListboxTabelle;
    const struct
    {
        // The bytes are what the other cell leaves of the 255. In row 0 "Eingabe" and the "*" take
        // 8, so 247 remain for column 1. In row 1 the other cell is empty and the "*" takes 1, so
        // 254 remain for column 0.
        qint64 zeile, spalte, bytes;
        QString zeilentext;
    } faelle[] = {
        {0, 1, 247, QStringLiteral("Eingabe*") + Gefuellt(247)},
        {1, 0, 254, Gefuellt(254) + QStringLiteral("*")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(fall.zeile, fall.spalte).center());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(NimmtHoechstens(*editor, fall.bytes));
        // Tab commits the text but opens the next cell's editor. Clearing the current cell closes
        // that one too, so the write-back sees finished rows.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        liste->setCurrentIndex({});
        f.UebernehmeFilter();
        // The stored row has to come back whole, at exactly 255 bytes: 8 + 247 and 254 + 1.
        EXPECT_EQ(f.zAktTabelle->ZeigeReihe(fall.zeile), fall.zeilentext);
    }

    QLineEdit* name = f.ComboBoxFilter->lineEdit();
    EXPECT_TRUE(NimmtHoechstens(*name, 255));
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(name, &weg);
    EXPECT_EQ(f.zAktTabelle->Bezeichnung, Gefuellt(255));
    QTest::mouseClick(f.BevelFilterKopie, Qt::LeftButton);
    // " Kopie" has 6 characters, so the copied name is cut from 255 to 249 and the two together
    // fill the 255 again.
    EXPECT_EQ(f.zAktTabelle->Bezeichnung, Gefuellt(255).left(249) + QStringLiteral(" Kopie"));
}

TEST_F(SchildExportFensterTest, EineBeschaedigteZulassungslisteNenntIhreDatei)
{
    // The list "Zulassung" calls a list the rule file does not hold.
    auto aufruf = std::make_shared<Pruefung>(401);
    // The added check refers to list 77, so evaluating the list fails while the export runs, not
    // when the window opens.
    aufruf->Pruefbedingung = QStringLiteral("PRUEFE?(77)");
    KUVRADaten::APODaten->APO.front()->PrueflistenZeigen(0)->PruefungEintragen(aufruf);
    {
        SchildExport1& f = Oeffnen();
        f.CheckAbitur->click();
        f.CheckASDPCAbitur->click();
        // Both save dialogs are answered: the user is asked for the first path although that file
        // then cannot be built.
        rec->SpeicherAntworten = {Pfad(QStringLiteral("SchuelerAbitur.dat")), Pfad(QStringLiteral("abi.txt"))};
        f.zToolExport->trigger();
    }
    ASSERT_EQ(rec->Meldungen.size(), 2);
    // The wording is "nicht erstellt", unlike the "nicht geschrieben" for a path that cannot be
    // written: here the contents could not be made.
    EXPECT_TRUE(
        rec->Meldungen[0].startsWith(QStringLiteral("Die Datei „SchuelerAbitur.dat“ konnte nicht erstellt werden.")))
        << rec->Meldungen[0].toStdString();
    // The failure does not stop the run. The closing message counts the one file that was written,
    // abi.txt.
    EXPECT_TRUE(rec->Meldungen[1].startsWith(QStringLiteral("Der Export ist abgeschlossen: eine Datei für")))
        << rec->Meldungen[1].toStdString();
    // The file that failed leaves nothing on disk, not even an empty or partial one.
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("SchuelerAbitur.dat"))));
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("abi.txt"))));
    EXPECT_TRUE(Geschlossen());
}
