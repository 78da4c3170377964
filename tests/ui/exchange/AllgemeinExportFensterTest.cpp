/*
 * Drives the export window through its widgets, handlers and public state, and compares the schema
 * behind the grids, the buttons and the files written. Tests open the window with Oeffnen, which
 * hands back the same instance while one is open, then click, type or drop. Questions, messages
 * and save dialogs mostly go to the recorder rec: replies are queued in Antworten or
 * SpeicherAntworten before the step that asks, and Anfragen and Meldungen are read afterwards. The
 * flags zGeaendert and zFilterGeaendert decide whether closing asks, so tests also set them by
 * hand to isolate one question. Work that finishes in the event loop, such as an export run, is
 * awaited with qWaitFor before it is checked.
 */
#include "ui/exchange/AllgemeinExportFixtur.h"

#include "document/Datei.h"
#include "core/Nachrichtenzentrum.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "support/Schliessfragen.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/AllgemeinExport.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/ExportBoxModell.h"
#include "ui/exchange/ExportInhaltsliste.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/Klickzonen.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Seitenpanel.h"
#include "rules/Markierung.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QDropEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace
{
// Adds two things to the shared fixture: it takes back static settings that would otherwise reach
// the next test, and it offers a check that the window is really gone.
class AllgemeinExportFensterTest : public AllgemeinExportFixtur
{
protected:
    // The student choice and the quitting flag are static, so they outlive the window and the
    // test. The student choice may hold a reference to a local of the test that set it, and a
    // quitting flag left on would silence the closing questions of later tests. Both are reset
    // before the base class takes down its part.
    void TearDown() override
    {
        AllgemeinExport::SetzeSchuelerwahl(nullptr);
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        AllgemeinExportFixtur::TearDown();
    }

    // Tells whether the single window has been destroyed, not merely hidden. Once it returns true,
    // a reference obtained from Oeffnen dangles and must not be used.
    static bool Geschlossen()
    {
        // deleteLater takes effect in the event loop, which does not run between two statements of
        // a test. Sending the DeferredDelete events by hand, for any receiver, carries the
        // deletion out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Einzelfenster<AllgemeinExport>::Vorhanden() == nullptr;
    }
};
} // namespace

TEST_F(AllgemeinExportFensterTest, FrischesFensterEinmalOffenUndOhneFrageZu)
{
    AllgemeinExport& f = Oeffnen();
    // Compares addresses: a second opening must hand back the existing window and not build
    // another.
    EXPECT_EQ(&Oeffnen(), &f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Export"));
    EXPECT_EQ(f.width(), AllgemeinExport::Breite);
    EXPECT_EQ(f.minimumSize(), QSize(1055, 350));
    EXPECT_EQ(f.maximumHeight(), 600);
    EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Neues Schema"));
    EXPECT_TRUE(f.RadioWaagerecht->isChecked());
    EXPECT_FALSE(f.RadioSenkrecht->isChecked());
    // The dividing line sits below row 1 at first, so row 0 is the heading row and row 1 the one
    // content row.
    EXPECT_EQ(f.zSchema.TrennLinie(), 1);
    EXPECT_EQ(f.LabelExportSchueler->text(),
              QStringLiteral("Für alle Schülerinnen und Schüler werden Daten exportiert."));
    EXPECT_FALSE(f.zToolSichern->isEnabled());
    EXPECT_FALSE(f.zToolFilterSpeichern->isEnabled());
    EXPECT_TRUE(f.zToolExport->isEnabled());
    EXPECT_FALSE(f.ProgressBalken->isVisible());
    EXPECT_FALSE(f.ToolbarSeparator->isVisible());
    EXPECT_EQ(f.PagePanelListen->currentIndex(), 0);
    EXPECT_EQ(f.PopupEncoding->currentText(), QStringLiteral("UTF8"));
    // One group of separator buttons belongs to each of the three kinds of grid: base, subject and
    // language. Button 0 stands for the semicolon, 1 for the comma and 2 for the tab, as the
    // separator test below shows.
    for (const auto* gruppe : {&f.RadioTrenner0, &f.RadioTrenner1, &f.RadioTrenner2}) {
        ASSERT_EQ(gruppe->size(), 4);
        EXPECT_TRUE(gruppe->at(0)->isChecked());
    }
    EXPECT_EQ(f.Excelliste->Modell()->Spaltenzahl(), 10);
    EXPECT_EQ(f.ToolbarWerkzeuge->ButtonAt(0), f.zToolNeu);
    EXPECT_EQ(f.ToolbarWerkzeuge->ButtonAt(f.ToolbarWerkzeuge->Count() - 1), f.ToolbarWerkzeuge->ToolItemHilfe);
    f.close();
    EXPECT_TRUE(Geschlossen());
    // No answer was queued and no question recorded: opening and filling the window must not count
    // as a change by the user.
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

// Walks through the closing question for a changed schema, for changed converters and for a
// quitting application. The same window is used throughout, so a refused close must leave it fully
// usable.
TEST_F(AllgemeinExportFensterTest, SchliessenFragtNachDenAenderungen)
{
    AllgemeinExport& f = Oeffnen();
    f.TextFieldExportschema->setText(QStringLiteral("Statistik"));
    EXPECT_TRUE(f.zToolSichern->isEnabled());
    // Standard is the button the dialog presets and Alternativ the other one. Which words they
    // carry depends on the question: here the preset one is "Nein", while the question before a
    // new schema presets "Ja".
    rec->Antworten = {DialogKnopf::Standard}; // "Nein"
    f.close();
    // Stops the test here if the window did close, because the lines below go on using the
    // reference f.
    ASSERT_FALSE(Geschlossen());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Fenster schließen?"));
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht,
              QStringLiteral("Sie haben das Exportschema nicht gespeichert.\nSoll das "
                             "Fenster dennoch geschlossen werden?"));
    EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Statistik"));

    // Only the converters changed: their own text.
    f.zGeaendert = false;
    // With the schema flag cleared and the filter flag set, the message must name the filters
    // alone.
    f.GeaendertFilter();
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Standard};
    f.close();
    ASSERT_FALSE(Geschlossen());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_TRUE(rec->Anfragen.at(0).Nachricht.startsWith(
        QStringLiteral("Sie haben die Änderungen der Filter nicht gespeichert.")));

    // Quitting asks the document-level question only.
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"
    // Answering "Ja" lets the closing go on, so the result is true even though the changes are
    // unsaved.
    EXPECT_TRUE(f.MFensterGesichert());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Daten speichern?"));
    // Marks the converters as changed again, so that the next close would have a reason to ask.
    // The silence that follows is then due to the quitting flag and not to a window without
    // changes.
    f.GeaendertFilter();
    Nachrichtenfenster::SetzeAnwendungWirdBeendet(true);
    rec->Anfragen.clear();
    f.close();
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

// Escape on the save questions of the window (the real message box) stops
// what asked: the converter page stays with its working copy, and no new
// schema replaces the changed one.
TEST_F(AllgemeinExportFensterTest, EscapeAufDenSicherungsfragenBehaeltDieArbeit)
{
    struct Fall
    {
        const char* name;
        // A pointer to member names the button without a window, because each case opens a window
        // of its own inside the loop.
        QAction* AllgemeinExport::*werkzeug;
        bool konverterseite; // a new converter on the converter page, else a changed schema name
        QString frage;
    };
    const QString filterFrage = QStringLiteral("Sollen die Änderungen der Filter gespeichert werden?");
    const QString schemaFrage = QStringLiteral("Soll das vorhandene Exportschema zuvor gesichert werden?");
    // The second case shows that the page decides the question: "Neues Schema" pressed on the
    // converter page asks about the filters, not about the schema.
    for (const Fall& fall : {Fall {"Filter released", &AllgemeinExport::zToolFilter, true, filterFrage},
                             Fall {"Neues Schema on the converter page", &AllgemeinExport::zToolNeu, true, filterFrage},
                             Fall {"Neues Schema", &AllgemeinExport::zToolNeu, false, schemaFrage}}) {
        SCOPED_TRACE(fall.name);
        AllgemeinExport& f = Oeffnen();
        if (fall.konverterseite) {
            // The first step switches to the converter page, the second adds a converter to its
            // working copy. That leaves zFilterGeaendert set and the schema itself untouched.
            f.zToolFilter->trigger();
            f.BevelFilterNeu->click();
        } else {
            f.TextFieldExportschema->setText(QStringLiteral("Statistik"));
        }
        // Counts the stored converters after the new one was added to the page. An equal count
        // after Escape proves that the addition stayed in the working copy.
        const qint64 konverter = KUVRADaten::KonverterExport->MaxTabellen();
        {
            Meldungsfenster meldungen;
            // The key press has to be arranged before the trigger: a modal question keeps
            // trigger() from returning until it is answered.
            meldungen.TasteSpaeter(fall.frage, Qt::Key_Escape);
            (f.*fall.werkzeug)->trigger();
            ASSERT_EQ(meldungen.Texte, QStringList {fall.frage});
            EXPECT_EQ(meldungen.Knoepfe.at(0).size(), 3);
            EXPECT_TRUE(meldungen.Knoepfe.at(0).contains(QStringLiteral("Abbrechen")));
        }
        if (fall.konverterseite) {
            EXPECT_EQ(f.PagePanelListen->currentIndex(), 3);
            // Triggering a checkable action flips its check mark before its handler runs. After
            // Escape the button must therefore be checked again, to match the page that stays
            // open.
            EXPECT_TRUE(f.zToolFilter->isChecked());
            EXPECT_TRUE(f.zFilterGeaendert);
            EXPECT_TRUE(f.zToolFilterSpeichern->isEnabled());
            EXPECT_EQ(f.ListBoxKonverter->Modell()->Zeilenzahl(), 1);
            EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), konverter) << "nothing written";
        } else {
            EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Statistik"));
            // The name in the schema must stay as well as the text in the field, since the two
            // could drift apart.
            EXPECT_EQ(f.zSchema.Name, QStringLiteral("Statistik"));
            EXPECT_TRUE(f.zGeaendert);
            EXPECT_TRUE(f.zToolSichern->isEnabled());
        }
        // Clears both flags so that the window closes without a question and the next case starts
        // with a new one.
        f.zGeaendert = false;
        f.zFilterGeaendert = false;
        f.close();
        ASSERT_TRUE(Geschlossen());
    }
}

// "Ja" (close anyway) at the window's question before the document closes
// drops the schema and the converters only when the document really
// closes: a quit stopped at "Datei sichern?" leaves them marked, and a
// closing that goes through closes the window without asking again.
TEST_F(AllgemeinExportFensterTest, DatenSpeichernGiltErstWennDieDateiSchliesst)
{
    // Installs a test document as the current file, so that closing it runs through the document's
    // own questions as well as the window's.
    KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
    AllgemeinExport& f = Oeffnen();
    // Watches this very window and turns null when it is destroyed. Geschlossen, in contrast, asks
    // whether an instance is registered.
    QPointer<AllgemeinExport> fenster(&f);
    f.TextFieldExportschema->setText(QStringLiteral("Statistik"));
    f.zToolFilter->trigger();
    f.BevelFilterNeu->click();
    // Marks the document itself as changed. Without this "Datei sichern?" would have no reason to
    // appear, and the quit could not be stopped there.
    KUVRADaten::DateiGeaendert();
    // The state that must hold after the stopped quit. VerwerfenZugesagt must be false again: a
    // consent that outlived the stopped quit would let a later close drop the work without asking.
    const auto behalten = [&f] {
        EXPECT_TRUE(f.zGeaendert);
        EXPECT_TRUE(f.zFilterGeaendert);
        EXPECT_TRUE(f.zToolSichern->isEnabled());
        EXPECT_TRUE(f.zToolFilterSpeichern->isEnabled());
        EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Statistik"));
        EXPECT_EQ(f.ListBoxKonverter->Modell()->Zeilenzahl(), 1);
        EXPECT_FALSE(f.VerwerfenZugesagt());
    };
    // Both the schema and the converters are changed, so one question names the two together
    // instead of asking twice.
    AbgebrochenesBeendenBehaeltDieArbeit(QStringLiteral("Das Exportschema und die Änderungen der Filter wurden noch "
                                                        "nicht gespeichert.\nSoll die Datei dennoch geschlossen "
                                                        "werden?"),
                                         QStringLiteral("Ja"), behalten);

    // Another file opened: "Ja", "Nein" at "Datei sichern?", and the window
    // closes without its own question.
    DialogRecorderGuard danach;
    // The answers are used in the order of the questions. Alternativ means "Ja" at "Daten
    // speichern?" and "Nein" at "Datei sichern?".
    danach->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Alternativ};
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    // Comes after DateiGeschlossen has returned true, because the consent given there is what lets
    // the window close silently. The count of two questions below would be three if the window
    // asked again.
    Nachrichtenzentrum::AlleFensterSchliessen();
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(fenster.isNull());
    ASSERT_EQ(danach->Anfragen.size(), 2);
    EXPECT_EQ(danach->Anfragen.at(0).Titel, QStringLiteral("Daten speichern?"));
    EXPECT_EQ(danach->Anfragen.at(1).Titel, QStringLiteral("Datei sichern?"));
}

// The label has three wordings: for everyone, for a number of students and for nobody. The chosen
// set and the label have to agree after a choice, an empty choice and a deletion.
TEST_F(AllgemeinExportFensterTest, SchuelerauswahlUndIhrText)
{
    // Ids start at 4, behind the three students of the fixture. With 120 students in all, a choice
    // of 25 is clearly a part and not everyone.
    for (qint64 id = 4; id <= 120; ++id)
        Neu(QStringLiteral("Zeh"), QStringLiteral("Zoe"), id);
    AllgemeinExport& f = Oeffnen();
    MengePtr antwort;
    // Stands in for the selection dialog. It captures antwort by reference, so assigning a new set
    // changes what the next press on the button returns.
    AllgemeinExport::SetzeSchuelerwahl([&antwort] { return antwort; });
    auto fuenfundzwanzig = std::make_shared<Menge>();
    for (qint64 id = 1; id <= 25; ++id)
        fuenfundzwanzig->Einfuegen(id);
    antwort = fuenfundzwanzig;
    f.zToolSchueler->trigger();
    EXPECT_EQ(f.LabelExportSchueler->text(),
              QStringLiteral("Für 25 Schülerinnen oder Schüler werden Daten exportiert."));
    // Choosing none keeps the earlier selection.
    antwort = std::make_shared<Menge>();
    f.zToolSchueler->trigger();
    EXPECT_EQ(f.zExportSchueler.Anzahl(), 25);
    // A set that holds every student has to read "alle" and not a number.
    antwort = KUVRADaten::alleSchueler->Schuelermenge();
    f.zToolSchueler->trigger();
    EXPECT_EQ(f.LabelExportSchueler->text(),
              QStringLiteral("Für alle Schülerinnen und Schüler werden Daten exportiert."));
    // Deleted students leave the selection.
    f.zExportSchueler = *fuenfundzwanzig;
    // The 25 selected students are exactly the ones deleted, so the selection ends up empty. The
    // label must then say that nobody is selected and not fall back to everyone.
    f.MSchuelerLoeschen(*fuenfundzwanzig);
    EXPECT_EQ(f.LabelExportSchueler->text(),
              QStringLiteral("Keine Schülerinnen oder Schüler wurden für den Datenexport ausgewählt."));
}

// Covers the dividing line with its limits, the export direction with its rule of one sub-table,
// and the separators of the grids.
TEST_F(AllgemeinExportFensterTest, ZeilenRichtungUndTrenner)
{
    AllgemeinExport& f = Oeffnen();
    const int oben = f.UpDownTrennlinie->y();
    for (int i = 0; i < 16; ++i)
        f.UpDownRunter->click();
    // Sixteen steps down from row 1 lead to 17, the lowest position. The click after that must
    // change neither the schema nor the position of the control.
    EXPECT_EQ(f.zSchema.TrennLinie(), 17);
    EXPECT_EQ(f.UpDownTrennlinie->y(), oben + 16 * AllgemeinExport::Zeilenhoehe);
    f.UpDownRunter->click();
    EXPECT_EQ(f.zSchema.TrennLinie(), 17);
    // The line holds for the sub-table boxes too, even for the one of column 3, which is not shown
    // as a sub-table here.
    EXPECT_EQ(f.zSchema.FachBox(3)->zTrennLinie, 17);
    EXPECT_TRUE(f.zToolSichern->isEnabled());
    // From 17, sixteen clicks reach 1 and the other four have no effect. Row 1 therefore always
    // stays a content row.
    for (int i = 0; i < 20; ++i)
        f.UpDownHoch->click();
    EXPECT_EQ(f.zSchema.TrennLinie(), 1);
    EXPECT_EQ(f.UpDownTrennlinie->y(), oben);

    // Two sub-tables: "senkrecht" is refused with the message.
    f.zGeaendert = false;
    // The flag was set directly, which no widget notices. ToolbarAnpassen brings the save button
    // in line, so that the check after the refusal starts from a disabled button.
    f.ToolbarAnpassen();
    ExportBox& basis = f.zSchema.Basis();
    // A tag joins the kind of a column and its number with an asterisk. Writing tags and cells
    // straight into the box builds two sub-tables without the checks of a drop and without marking
    // the schema as changed.
    basis.SetzeTag(0, QStringLiteral("fachtabelle*0"));
    basis.SetzeZelle(1, 0, QStringLiteral("Fächer/Kurse"));
    basis.SetzeTag(1, QStringLiteral("sprachtabelle*1"));
    basis.SetzeZelle(1, 1, QStringLiteral("Fremdsprachen"));
    f.RadioSenkrecht->click();
    EXPECT_EQ(
        rec->Meldungen,
        QStringList {QStringLiteral("Bei senkrechter Exportanordnung kann nur eine Untertabelle verwendet werden. "
                                    "Sie müssen die überzähligen Untertabellen löschen.")});
    // The click has already moved the radio button when the rule is checked, so a refusal has to
    // move it back. Button and zWaagerecht must never disagree.
    EXPECT_TRUE(f.RadioWaagerecht->isChecked());
    EXPECT_TRUE(f.zSchema.zWaagerecht);
    EXPECT_FALSE(f.zToolSichern->isEnabled());
    // With one the direction turns and the timetable button goes; the
    // direction belongs to the schema.
    basis.SetzeTag(1, QStringLiteral("export*1"));
    basis.SetzeZelle(1, 1, QString());
    f.RadioSenkrecht->click();
    EXPECT_FALSE(f.zSchema.zWaagerecht);
    EXPECT_FALSE(f.butPlan->isVisibleTo(&f));
    EXPECT_TRUE(f.zToolSichern->isEnabled());
    f.RadioWaagerecht->click();
    EXPECT_TRUE(f.butPlan->isVisibleTo(&f));

    // Each grid keeps its own separator.
    f.RadioTrenner0.at(2)->click();
    f.UntertabelleZeigen(0);
    EXPECT_EQ(f.PagePanelListen->currentIndex(), 1);
    EXPECT_TRUE(f.RadioTrenner1.at(0)->isChecked());
    // Sets the comma while the subject table of column 0 is shown. The base grid keeps its tab and
    // the subject box of column 1 its semicolon, so the choice belongs to one box and not to all
    // boxes of that kind.
    f.RadioTrenner1.at(1)->click();
    f.butZurueckFaecher->click();
    EXPECT_EQ(f.PagePanelListen->currentIndex(), 0);
    EXPECT_TRUE(f.RadioTrenner0.at(2)->isChecked());
    EXPECT_EQ(basis.Trennzeichen, QStringLiteral("\t"));
    EXPECT_EQ(f.zSchema.FachBox(0)->Trennzeichen, QStringLiteral(","));
    EXPECT_EQ(f.zSchema.FachBox(1)->Trennzeichen, QStringLiteral(";"));
    EXPECT_TRUE(f.zToolSichern->isEnabled());
}

// Takes an export from typed cells to the bytes of the file, then covers a failing write, the
// growing grid and a window closed in mid-run.
TEST_F(AllgemeinExportFensterTest, ExportDurchDasFenster)
{
    QTemporaryDir ordner;
    AllgemeinExport& f = Oeffnen();
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));
    Tippen(f.Excelliste, 1, 1, QStringLiteral("<Vorname>"));
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), QStringLiteral("<Name>"));
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 1), QStringLiteral("<Vorname>"));
    EXPECT_TRUE(f.zToolSichern->isEnabled());
    f.PopupEncoding->setCurrentIndex(f.PopupEncoding->findText(QStringLiteral("WindowsANSI")));
    ASSERT_EQ(f.PopupEncoding->LiefereEncoding(), TextEncoding::WindowsANSI);

    const QString pfad = ordner.filePath(QStringLiteral("export.csv"));
    rec->SpeicherAntworten = {pfad};
    int hoechsterStand = 0;
    // The bar is hidden again once the run is over, so its highest value is collected while the
    // run goes on.
    QObject::connect(f.ProgressBalken, &QProgressBar::valueChanged,
                     [&](int v) { hoechsterStand = std::max(hoechsterStand, v); });
    f.zToolExport->trigger();
    // trigger() returns while the run is still going on. The button must be disabled at once, and
    // the rest is checked only after the event loop has let the run finish.
    EXPECT_FALSE(f.zToolExport->isEnabled()) << "no second run while one is active";
    // One step per student: Adler, Berg and Cramer give 3.
    EXPECT_EQ(f.ProgressBalken->maximum(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Laeuft(); }, 5000));
    EXPECT_FALSE(f.ProgressBalken->isVisible());
    EXPECT_EQ(hoechsterStand, 3);
    EXPECT_TRUE(f.zToolExport->isEnabled());
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(rec->SpeicherAnfragen.at(0).VorgeschlagenerName, QStringLiteral("Neues Schema.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Row 0 was left empty and gives no heading line, so the file starts with the first student.
    // The ö is the single byte F6 in WindowsANSI, where UTF-8 would write the two bytes C3 B6.
    EXPECT_EQ(datei.readAll(), QByteArray("Adler;Anna\nBerg;Bj\xF6rn\nCramer;Clara\n"));
    EXPECT_GE(rec->Signaltoene, 1);
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Datei »export.csv« mit 3 Schülern wurde geschrieben."});

    // A folder that cannot be written into.
    rec->Meldungen.clear();
    // The folder "fehlt" does not exist, so the file cannot be created. The run must still end and
    // report the error, or the wait below would time out.
    rec->SpeicherAntworten = {ordner.filePath(QStringLiteral("fehlt/export.csv"))};
    f.zToolExport->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Laeuft(); }, 5000));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Beim Export ist ein Fehler aufgetreten!")));

    // A column appears behind text in the last one.
    Tippen(f.Excelliste, 0, 9, QStringLiteral("Ende"));
    // The grid starts with columns 0 to 9. Text in column 9 fills the last one, so an eleventh is
    // added, and the schema gains a matching set of sub-table boxes.
    EXPECT_EQ(f.zSchema.Basis().SpaltenAnzahl(), 11);
    EXPECT_EQ(f.zSchema.BoxAnzahl(), 11);
    // The box grows at once, while the model of the grid follows through the event loop and has to
    // be awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Excelliste->Modell()->Spaltenzahl() == 11; }, 5000))
        << "got " << f.Excelliste->Modell()->Spaltenzahl();

    // Closing the window during a run ends the run: no file is asked for.
    rec->SpeicherAnfragen.clear();
    // Without this the typed cells would bring up the closing question, and the window could stay
    // open.
    f.zGeaendert = false;
    f.zToolExport->trigger();
    ASSERT_TRUE(f.Laeuft());
    f.close();
    EXPECT_TRUE(Geschlossen());
    // Gives the event loop time to run, so that a step left over from the ended run would show
    // itself as a save dialog.
    QTest::qWait(50);
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
}

// KUVRA_FENSTER_ANSICHT=/tmp/export keeps a picture of the base page and of a
// subject sub-table page, for a look by hand.
TEST_F(AllgemeinExportFensterTest, Ansicht)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT is not set";
    AllgemeinExport& f = Oeffnen();
    f.move(20, 20);
    Tippen(f.Excelliste, 0, 0, QStringLiteral("Name"));
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));
    Tippen(f.Excelliste, 0, 1, QStringLiteral("Vorname"));
    Tippen(f.Excelliste, 1, 1, QStringLiteral("<Vorname>"));
    f.UpDownRunter->click();
    ExportBox& basis = f.zSchema.Basis();
    basis.SetzeTag(2, QStringLiteral("fachtabelle*2"));
    for (qint64 r = 0; r <= 2; ++r)
        basis.SetzeZelle(r, 2, QStringLiteral("Fächer/Kurse"));
    const auto bild = [&](const QString& name) {
        // Lets the window lay itself out and paint before the picture is taken. The grab covers
        // the whole screen, not just the window, and the name is put behind the given path:
        // /tmp/export with "basis" becomes /tmp/export-basis.png.
        QTest::qWait(300);
        EXPECT_TRUE(f.screen()->grabWindow(0).save(ziel + QLatin1Char('-') + name + QStringLiteral(".png")));
    };
    f.SeiteZeigen(0);
    f.ListBoxInhalteMutter->Aufklappen(2);
    f.Inhaltsliste_CellPressed(3, 0, 38 * 3 + 10);
    bild(QStringLiteral("basis"));
    f.UntertabelleZeigen(2);
    Tippen(f.ExcellisteFach, 0, 0, QStringLiteral("Fach"));
    Tippen(f.ExcellisteFach, 1, 0, QStringLiteral("<Fach>"));
    f.TabPanelEinstellungen->SetzeSelectedPanelIndex(1);
    bild(QStringLiteral("fach"));
    f.SeiteZeigen(0);
    f.resize(1400, 450);
    bild(QStringLiteral("breit"));
    // The converter page with a converter of two inputs shown.
    f.resize(AllgemeinExport::Breite, AllgemeinExport::Hoehe);
    auto k = std::make_shared<Transfertabelle>();
    k->Bezeichnung = QStringLiteral("Kursart");
    // Headings and rows keep their fields in one string, parted by asterisks. With two input
    // columns, the row "D*LK*Deutsch (LK)" turns the inputs D and LK into the result "Deutsch
    // (LK)".
    k->SetzeUeberschrift(QStringLiteral("Fach*Art*Ergebnis"));
    k->SetzeEingabeSpaltenzahl(2);
    k->ZeileAnhaengen(QStringLiteral("D*LK*Deutsch (LK)"));
    k->ZeileAnhaengen(QStringLiteral("M*GK*Mathematik"));
    KUVRADaten::KonverterExport->Anfuegen(k);
    f.zToolFilter->trigger();
    f.BevelFilterNeu->click();
    f.ListBoxKonverter->ZeileAuswaehlen(0);
    QCoreApplication::processEvents();
    bild(QStringLiteral("konverter"));
    f.zFilterGeaendert = false;
}

namespace
{
// Builds the drag data of a sub-table under its own format. The caller owns it: as a temporary in
// a call it lives until that call has returned, which is long enough for a drop handler.
std::unique_ptr<QMimeData> Tabelle(const char* text)
{
    auto daten = std::make_unique<QMimeData>();
    daten->setData(AllgemeinExport::TabellenTyp(), QByteArray(text));
    return daten;
}

// Builds the drag data of a placeholder. Its format differs from that of a sub-table, which lets a
// grid tell the two apart before it reads the text.
std::unique_ptr<QMimeData> Platzhalter(const QString& text)
{
    auto daten = std::make_unique<QMimeData>();
    daten->setData(AllgemeinExport::BausteinTyp(), text.toUtf8());
    return daten;
}
} // namespace

// Follows columns of the base grid as they turn into sub-tables and back. The steps build on each
// other: the language table dropped on column 3 is still needed by the vertical check, the
// dividing line and the last replacement.
TEST_F(AllgemeinExportFensterTest, UntertabellenFallenlassenUndEntfernen)
{
    AllgemeinExport& f = Oeffnen();
    ExportBox& basis = f.zSchema.Basis();

    // "Fächer/Kurse" on the empty last column: a subject column, yellow, the
    // schema changed, a new empty column behind it.
    f.Excelliste_DropObject(*Tabelle("Fächer/Kurse"), 1, 9);
    EXPECT_EQ(basis.Tag(9), QStringLiteral("fachtabelle*9"));
    EXPECT_EQ(basis.Zelle(1, 9), QStringLiteral("Fächer/Kurse"));
    EXPECT_TRUE(f.zToolSichern->isEnabled());
    EXPECT_EQ(basis.SpaltenAnzahl(), 11);
    EXPECT_EQ(basis.Tag(10), QStringLiteral("export*10"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Excelliste->Modell()->Spaltenzahl() == 11; }, 5000))
        << "got " << f.Excelliste->Modell()->Spaltenzahl();
    auto* modell = static_cast<ExportBoxModell*>(f.Excelliste->Modell());
    // Colours go by row: yellow for the content row of a sub-table column, green for the heading
    // row above it, grey for row 2, which lies below the dividing line.
    EXPECT_EQ(modell->Farbe(1, 9), QColor(255, 255, 0));
    EXPECT_EQ(modell->Farbe(0, 9), QColor(0, 200, 0));
    EXPECT_EQ(modell->Farbe(2, 9), QColor(170, 170, 170));

    // "Fremdsprachen" on the same kind changes nothing and asks nothing; a
    // plain press shows its page with its box.
    f.Excelliste_DropObject(*Tabelle("Fremdsprachen"), 1, 3);
    EXPECT_EQ(basis.Tag(3), QStringLiteral("sprachtabelle*3"));
    // A second drop of the same kind would have nothing to delete, so the question about losing
    // the old table must not appear.
    f.Excelliste_DropObject(*Tabelle("Fremdsprachen"), 1, 3);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(f.Excelliste_CellPressed(1, 3, false));
    EXPECT_EQ(f.PagePanelListen->currentIndex(), 2);
    // Compares the address of the box behind the grid with the one in the schema: edits must reach
    // the schema itself and not a copy. A grid without a model gives a null pointer, and the check
    // fails instead of crashing.
    EXPECT_EQ(f.ExcellisteSprache->Modell() ? &static_cast<ExportBoxModell*>(f.ExcellisteSprache->Modell())->Box()
                                            : nullptr,
              f.zSchema.SprachBox(3).get());
    f.SeiteZeigen(0);

    // Alt-press on the subject column removes it after the question.
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"; "Nein" is the default
    // The last argument stands for the Alt key. The same press without it opened the page of
    // column 3 above.
    EXPECT_TRUE(f.Excelliste_CellPressed(1, 9, true));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Möchten Sie die Fachtabelle in dieser Spalte löschen?"));
    EXPECT_EQ(rec->Anfragen.at(0).StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(basis.Tag(9), QStringLiteral("export*9"));
    EXPECT_TRUE(basis.Zelle(1, 9).isEmpty());

    // Vertical with one sub-table: a second is refused, nothing changes.
    f.RadioSenkrecht->click();
    // The language table in column 3 is the only sub-table left, so the vertical direction is
    // allowed here.
    ASSERT_FALSE(f.zSchema.zWaagerecht);
    EXPECT_FALSE(f.butPlan->isVisibleTo(&f));
    f.Excelliste_DropObject(*Tabelle("Fächer/Kurse"), 1, 5);
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Bei senkrechter Exportanordnung kann nur eine Untertabelle "
                                          "verwendet werden. Sie können keine weitere Untertabelle "
                                          "einfügen.")});
    EXPECT_EQ(basis.Tag(5), QStringLiteral("export*5"));
    f.RadioWaagerecht->click();

    // "Stundenplan" on a converter column: the converter goes after the
    // question, the timetable button and the vertical choice with it.
    auto konverter = std::make_shared<Transfertabelle>();
    konverter->Bezeichnung = QStringLiteral("Kurzform");
    // The converter is stored first, because the column refers to it by its name.
    KUVRADaten::KonverterExport->Eintragen(konverter);
    f.KonverterEinsetzen(f.Excelliste, 1, QStringLiteral("Kurzform"));
    // The converter takes up two columns: column 1 carries its name, and column 2 is marked as
    // belonging to it. Removing it must therefore free both, or column 2 would stay blocked.
    ASSERT_EQ(basis.Tag(1), QStringLiteral("filterauf*Kurzform*1*1"));
    EXPECT_EQ(basis.Tag(2), QStringLiteral("filterexport"));
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Alternativ};
    // Row 4 lies below the dividing line. For a sub-table the column alone counts, so the drop
    // still works.
    f.Excelliste_DropObject(*Tabelle("Stundenplan"), 4, 1);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Filter löschen"));
    EXPECT_EQ(basis.Tag(1), QStringLiteral("plantabelle*1"));
    EXPECT_EQ(basis.Tag(2), QStringLiteral("export*2"));
    // With a timetable in the schema, a second one is not on offer and the vertical direction is
    // locked. Both come back once the table is deleted below.
    EXPECT_FALSE(f.butPlan->isVisibleTo(&f));
    EXPECT_FALSE(f.RadioSenkrecht->isEnabled());
    // Its removal is also in the context menu.
    std::unique_ptr<QMenu> menue(f.KontextmenueBauen(f.Excelliste, 1, 1));
    ASSERT_TRUE(menue);
    QStringList texte;
    for (QAction* a : menue->actions())
        texte.append(a->text());
    // The empty text in the middle is the separator between the stored converters and the command
    // for the sub-table.
    EXPECT_EQ(texte, (QStringList {QStringLiteral("Kurzform"), QString(), QStringLiteral("Tabelle löschen")}));
    rec->Antworten = {DialogKnopf::Alternativ};
    menue->actions().last()->trigger();
    EXPECT_EQ(basis.Tag(1), QStringLiteral("export*1"));
    EXPECT_TRUE(f.butPlan->isVisibleTo(&f));
    EXPECT_TRUE(f.RadioSenkrecht->isEnabled());

    // A placeholder dropped on the language grid loses its prefix; an edit of
    // its last column appends exactly one column.
    f.UntertabelleZeigen(3);
    f.Untertabelle_DropObject(f.ExcellisteSprache, *Platzhalter(QStringLiteral("<S:Sprache>")), 1, 0);
    ExportSprachBox& sprache = *f.zSchema.SprachBox(3);
    EXPECT_EQ(sprache.Zelle(1, 0), QStringLiteral("<Sprache>"));
    f.Untertabelle_DropObject(f.ExcellisteSprache, *Platzhalter(QStringLiteral("<S:GeR>")), 0, 1);
    EXPECT_TRUE(sprache.Zelle(0, 1).isEmpty()) << "only the content rows take placeholders";
    Tippen(f.ExcellisteSprache, 1, 9, QStringLiteral("x"));
    EXPECT_EQ(sprache.SpaltenAnzahl(), 11);
    // In a sub-table box the tag of a plain column has no number, unlike "export*10" in the base
    // box.
    EXPECT_EQ(sprache.Tag(10), QStringLiteral("export"));

    // Three lines: the labels come into the new rows of every grid.
    f.SeiteZeigen(0);
    f.UpDownRunter->click();
    f.UpDownRunter->click();
    // Two steps move the line from 1 to 3, so rows 2 and 3 become content rows and take over the
    // label. One step back must clear row 3 again, or a label would remain below the line.
    EXPECT_EQ(basis.Zelle(3, 3), QStringLiteral("Fremdsprachen"));
    EXPECT_EQ(sprache.zTrennLinie, 3);
    f.UpDownHoch->click();
    EXPECT_TRUE(basis.Zelle(3, 3).isEmpty());

    // A placeholder dropped on the sub-table column replaces it after the
    // question.
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Alternativ};
    f.Excelliste_DropObject(*Platzhalter(QStringLiteral("<Name>")), 1, 3);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht,
              QStringLiteral("Möchten Sie die Fremdsprachentabelle in dieser Spalte löschen?"));
    EXPECT_EQ(basis.Tag(3), QStringLiteral("export*3"));
    EXPECT_EQ(basis.Zelle(1, 3), QStringLiteral("<Name>"));
    // The language box of column 3 still exists after its table was deleted, but it is emptied.
    // Old content would otherwise come back with the next language table dropped there.
    EXPECT_TRUE(sprache.Zelle(1, 0).isEmpty());
}

// Checks the mapping from a horizontal position to a choice at the edges, where an error by one
// pixel would show. The result is -1 left of the first zone.
TEST_F(AllgemeinExportFensterTest, Klickzonen)
{
    struct Fall
    {
        qint64 (*wahl)(qint64, qint64);
        qint64 x, zone;
    };
    // The values sit on both sides of an edge. For Semesterwahl zone 0 starts at 5 and zone 6 at
    // 233, which fits zones of 38 pixels: 5 + 6 * 38 = 233. The subject zones count from 1, not
    // from 0.
    const Fall faelle[] = {
        {&Klickzonen::Semesterwahl, 4, -1},  {&Klickzonen::Semesterwahl, 5, 0},  {&Klickzonen::Semesterwahl, 232, 5},
        {&Klickzonen::Semesterwahl, 233, 6}, {&Klickzonen::AbiFachWahl, 2, -1},  {&Klickzonen::AbiFachWahl, 3, 1},
        {&Klickzonen::AbiFachWahl, 203, 3},  {&Klickzonen::AbiFachWahl, 204, 4}, {&Klickzonen::FHRWahl, 0, -1},
        {&Klickzonen::FHRWahl, 1, 0},        {&Klickzonen::FHRWahl, 181, 2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.wahl(f.x, 270), f.zone) << f.x;
}

// Covers the tree of contents: which sections a page offers, which of them stay open, and which
// placeholder a press hands to the drag.
TEST_F(AllgemeinExportFensterTest, InhaltsbaumZiehtPlatzhalter)
{
    AllgemeinExport& f = Oeffnen();
    QStringList gezogen;
    // Replaces the start of a real drag, which would need a moving mouse, and collects the
    // placeholder text instead.
    AllgemeinExport::SetzeZiehstart([&gezogen](const QString& code) { gezogen.append(code); });
    // The base page's rubrics, every section closed.
    EXPECT_EQ(f.zRubriken.Ausgeben(), QStringLiteral(",1,13,3,9,15,6,7,"));
    EXPECT_TRUE(f.zInhalteOrdnerOffen.Leer());
    ExportInhaltsliste* fehl = f.Inhaltsliste(3);
    ASSERT_NE(fehl, nullptr);
    EXPECT_EQ(fehl->height(), 92);
    EXPECT_FALSE(fehl->isVisible());

    // Opening "Fehlstunden" (the third section) shows its list; it stays open
    // across the pages.
    f.ListBoxInhalteMutter->Aufklappen(2);
    // Aufklappen takes a position counted from 0, while the set of open sections holds rubric ids.
    // Position 2 is the third entry of ",1,13,3,9,15,6,7,", and so rubric 3.
    EXPECT_TRUE(f.zInhalteOrdnerOffen.Enthalten(qint64(3)));
    EXPECT_TRUE(fehl->isVisible());
    f.zSchema.UntertabelleSetzen(4, QStringLiteral("fachtabelle"));
    f.UntertabelleZeigen(4);
    EXPECT_EQ(f.zRubriken.Ausgeben(), QStringLiteral(",4,20,21,"));
    // The subject page does not offer rubric 3, so its list is hidden there, but the mark for
    // being open is kept for the way back.
    EXPECT_FALSE(fehl->isVisible());
    f.SeiteZeigen(0);
    EXPECT_TRUE(fehl->isVisible());

    // Zone 3 of the half-year row joins the set; "Summe Fehlstd" then drags
    // both half-years.
    f.Inhaltsliste_CellPressed(3, 0, 38 * 3 + 10);
    // The press is at 38 * 3 + 10 = 124. Zone 3 starts at 5 + 3 * 38 = 119, so it is hit, and 3
    // joins the 0 already in the set. The next row then adds both to its placeholder as "-0,3".
    EXPECT_EQ(f.zWahl.Semester.Ausgeben(), QStringLiteral(",0,3,"));
    f.Inhaltsliste_CellPressed(3, 1, 20);
    f.Inhaltsliste_CellPressed(9, 5, 140); // the Abitur subject 3
    f.Inhaltsliste_CellPressed(9, 6, 20);
    f.Inhaltsliste_CellPressed(22, 0, 20);
    EXPECT_EQ(gezogen,
              (QStringList {QStringLiteral("<Summe Fehlstd-0,3>"), QStringLiteral("<Abiturfach-A3>"),
                            QStringLiteral("<S:Sprache>")}));
    // A press on a selector row drags nothing.
    f.Inhaltsliste_CellPressed(3, 0, 2);
    // Position 2 also lies left of the first zone, so the half-years chosen above are not changed
    // by this press.
    EXPECT_EQ(gezogen.size(), 3);
}

// Covers the tab with the choices of one subject table: half-years, marking conditions and
// subjects. They are checked in the box of column 2, where the window has to put them.
TEST_F(AllgemeinExportFensterTest, AuswahlDerFachtabelle)
{
    for (const auto& [id, name] : {std::pair {1, "Leistungskurs"}, std::pair {5, "schriftlich"}}) {
        auto m = std::make_shared<Markierung>();
        m->ID = id;
        m->Bezeichnung = QString::fromUtf8(name);
        m->manuell = true;
        // Both lists share the same object, so the marking is the same one wherever it is looked
        // up.
        KUVRADaten::APODaten->zAlleFachmarkierung.push_back(m);
        KUVRADaten::APODaten->zAlleMarkierung.push_back(m);
    }
    AllgemeinExport& f = Oeffnen();
    EXPECT_EQ(f.zEigenschaftenOrdnerOffen.Ausgeben(), QStringLiteral(",6,7,8,"));
    f.zSchema.UntertabelleSetzen(2, QStringLiteral("fachtabelle"));
    f.UntertabelleZeigen(2);
    ExportFachBox& fach = *f.zSchema.FachBox(2);
    f.TabPanelEinstellungen->SetzeSelectedPanelIndex(1);
    EXPECT_EQ(f.TabPanelEinstellungen->SelectedPanelIndex(), 1);
    // The clicks below aim at cell rectangles, which are reliable only once the list is shown and
    // laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ListBoxHalbjahre->isVisible(); }, 5000));

    // Row 1, column 3 stands for half-year 4; "akt" for "0".
    const auto klick = [&f](qint64 zeile, qint64 spalte) {
        // The cell rectangle is given in coordinates of the viewport, so the click has to go there
        // and not to the list itself.
        QTest::mouseClick(f.ListBoxHalbjahre->viewport(), Qt::LeftButton, {},
                          f.ListBoxHalbjahre->ZellRechteck(zeile, spalte).center());
    };
    klick(1, 3);
    EXPECT_TRUE(fach.Halbjahre.Enthalten(qint64(4)));
    klick(1, 3);
    EXPECT_FALSE(fach.Halbjahre.Enthalten(qint64(4)));
    klick(0, 7);
    EXPECT_FALSE(fach.Halbjahre.Enthalten(qint64(0)));
    klick(1, 7);
    // A set is printed with a comma at both ends, so a single comma means that it is empty.
    EXPECT_EQ(fach.Halbjahre.Ausgeben(), QStringLiteral(","));

    // A marking chosen in the menu becomes the condition; choices leave the
    // schema unchanged.
    const bool vorher = f.zGeaendert;
    QString wahl = QStringLiteral("Leistungskurs");
    // Answers the menu by its text in place of the user. No match returns null, which stands for a
    // menu closed without a choice. The text is captured by reference, so changing wahl steers the
    // next menu.
    AllgemeinExport::SetzeMenuewahl([&wahl](QMenu& menue) -> QAction* {
        for (QAction* a : menue.actions())
            if (a->text() == wahl)
                return a;
        return nullptr;
    });
    f.ListBoxMarkierung->ZeileAuswaehlen(0);
    f.ListBoxMarkierung_MenueOeffnen();
    EXPECT_EQ(fach.MarkString, QStringLiteral("[1]"));
    // Row 0 now holds the first condition, and row 1 adds another behind it. The ids join in one
    // string, so "[1]" becomes "[1,5]".
    f.ListBoxMarkierung->ZeileAuswaehlen(1);
    wahl = QStringLiteral("schriftlich");
    f.ListBoxMarkierung_MenueOeffnen();
    EXPECT_EQ(fach.MarkString, QStringLiteral("[1,5]"));
    EXPECT_EQ(f.zGeaendert, vorher);
    // The function refers to the local wahl and must be taken back before that variable goes away.
    AllgemeinExport::SetzeMenuewahl(nullptr);

    // The subject list works on a copy that goes into the box.
    ASSERT_EQ(fach.Faecher.Anzahl(), 4);
    f.ListBoxFaecher->AuswahlMenge()->Entnehmen(QStringLiteral("M"));
    // Leaving the page is the step that writes the edited copy into the box.
    f.SeiteZeigen(0);
    EXPECT_FALSE(fach.Faecher.Enthalten(QStringLiteral("M")));
    EXPECT_EQ(f.TabPanelEinstellungen->SelectedPanelIndex(), 0);
    // "Auswahl" belongs to the subject page.
    f.TabPanelEinstellungen->SetzeSelectedPanelIndex(1);
    EXPECT_EQ(f.TabPanelEinstellungen->SelectedPanelIndex(), 0);
}

// Sends real drag events to the grids instead of calling the drop handlers, so the check of the
// format on entering is covered as well.
TEST_F(AllgemeinExportFensterTest, FallenlassenAufDieAnsicht)
{
    AllgemeinExport& f = Oeffnen();
    // Kept in a variable because the events hold just a pointer to the data, which must live until
    // the last of them has been handled.
    const auto daten = Tabelle("Stundenplan");
    const QPoint ort = f.Excelliste->ZellRechteck(1, 4).center();
    QDragEnterEvent hinein(ort, Qt::CopyAction, daten.get(), Qt::LeftButton, {});
    // The enter event comes before the drop, as in a real drag. A grid that does not accept it
    // there would not be offered the drop.
    QCoreApplication::sendEvent(f.Excelliste->viewport(), &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(QPointF(ort), Qt::CopyAction, daten.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.Excelliste->viewport(), &fallen);
    EXPECT_EQ(f.zSchema.Basis().Tag(4), QStringLiteral("plantabelle*4"));
    EXPECT_TRUE(f.zSchema.MitPlan());
    // The sub-table grids take placeholders only.
    f.zSchema.UntertabelleSetzen(5, QStringLiteral("fachtabelle"));
    f.UntertabelleZeigen(5);
    // Carries the same timetable data that the base grid accepted, so the refusal comes from the
    // kind of grid and not from the data.
    QDragEnterEvent fremd(f.ExcellisteFach->ZellRechteck(1, 0).center(), Qt::CopyAction, daten.get(), Qt::LeftButton,
                          {});
    QCoreApplication::sendEvent(f.ExcellisteFach->viewport(), &fremd);
    EXPECT_FALSE(fremd.isAccepted());
}

// Fills the name, a cell, the dividing line and a sub-table first, so that a part forgotten by the
// reset would show up at the end.
TEST_F(AllgemeinExportFensterTest, NeuesSchemaLeert)
{
    AllgemeinExport& f = Oeffnen();
    f.TextFieldExportschema->setText(QStringLiteral("Statistik"));
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));
    f.UpDownRunter->click();
    f.Excelliste_DropObject(*Tabelle("Fremdsprachen"), 1, 2);
    // Writes into the box behind the sub-table. Clearing the base grid alone would leave this cell
    // behind.
    f.zSchema.SprachBox(2)->SetzeZelle(1, 0, QStringLiteral("<Sprache>"));
    ASSERT_TRUE(f.zToolSichern->isEnabled());
    // No answer is queued, so the preset "Ja" applies, and the save dialog that follows gets no
    // path.
    f.zToolNeu->trigger();
    // The changed schema was offered for saving: "Ja", then the save dialog
    // cancelled, keeps it as it is.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Neues Exportschema?"));
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Soll das vorhandene Exportschema zuvor gesichert werden?"));
    EXPECT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Statistik"));
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), QStringLiteral("<Name>"));
    EXPECT_TRUE(f.zToolSichern->isEnabled());

    // "Nein" gives it up for the new one.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    // Alternativ means "Nein" here, since "Ja" is the preset button of this question. No save
    // dialog follows, and the old schema is dropped.
    f.zToolNeu->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 2);
    EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Neues Schema"));
    EXPECT_EQ(f.zSchema.TrennLinie(), 1);
    EXPECT_TRUE(f.zSchema.Basis().Zelle(1, 0).isEmpty());
    EXPECT_EQ(f.zSchema.Basis().Tag(2), QStringLiteral("export*2"));
    EXPECT_TRUE(f.zSchema.SprachBox(2)->Zelle(1, 0).isEmpty());
    EXPECT_FALSE(f.zToolSichern->isEnabled());
    EXPECT_EQ(f.PagePanelListen->currentIndex(), 0);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}
