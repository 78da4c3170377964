/*
 * Drives the list template editor as a user would, with synthetic clicks, typed text and drag
 * events, then compares the window's state, the template objects and the files on disk. A fixture
 * gives each test its own temporary list folder and a recorder that collects messages and
 * questions and hands out queued answers. Tests usually write sample templates, open the window
 * through its menu command, select a template and edit it. An answer has to be queued before the
 * call that raises the question. Files are checked by building a new Tabellendaten, which reads
 * the folder again, and not by asking the window.
 */
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "lists/Tabellendaten.h"
#include "placeholders/FormularBausteine.h"
#include "support/DialogRecorder.h"
#include "support/Feldgrenze.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "support/OffeneFenster.h"
#include "support/Nachrichtenprotokoll.h"
#include "support/Schliessfragen.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/lists/ListenGenerator.h"
#include "ui/lists/Jahrgangsbefehle.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/Jahrgangslistenauswahl.h"
#include "ui/lists/ListenGeneratorBefehle.h"
#include "ui/lists/Kurslistenfixtur.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannDaten.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Sends a single mouse event straight to the widget, with no check that the point lies inside it.
// Border drags need this: a press at x = 38 moved by 50 ends at x = -12, left of the table.
void Druecken(QWidget* ziel, QEvent::Type art, QPoint p, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    // Qt reports the buttons held after the event, so a release carries none, while a press or a
    // move carries the left button.
    const Qt::MouseButtons knoepfe = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, p, ziel->mapToGlobal(p), Qt::LeftButton, knoepfe, tasten);
    QApplication::sendEvent(ziel, &e);
}

// Clicks the middle of a cell, or x pixels right of the cell's left edge when x is not negative;
// selector rows use this to hit one of their parts. The ASSERT leaves this helper alone and not
// the calling test, so after a failure the test runs on without the click.
void Klick(Listenfeld* liste, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = Qt::NoModifier,
           int x = -1)
{
    const QRect r = liste->ZellRechteck(zeile, spalte);
    ASSERT_FALSE(r.isEmpty()) << zeile << "," << spalte;
    // The y coordinate stays at the row's middle in both cases; x = 130 gives the point 130 pixels
    // right of the cell's left edge.
    const QPoint p(x < 0 ? r.center().x() : r.left() + x, r.center().y());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, p);
}

// Reads the texts from the list's model in display order, so a comparison with the result checks
// sorting as well as content.
QStringList Namen(Listenfeld* liste, qint64 spalte)
{
    QStringList namen;
    for (qint64 z = 0; z < liste->Modell()->Zeilenzahl(); ++z)
        namen << liste->Modell()->Text(z, spalte);
    return namen;
}

// Types into the open in-place editor of a list and ends the edit.
void Tippen(Listenfeld* liste, const QString& text)
{
    // Pending events run first, so that an editor opened by the preceding click is in place and
    // visible before the search below.
    QCoreApplication::processEvents();
    QLineEdit* editor = nullptr;
    // A list may still hold hidden line edits from earlier edits, so visibility decides; if
    // several were visible, the last one found would be taken.
    for (QLineEdit* e : liste->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // Selecting the old text first makes the typed keys replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Clicks the button widget that belongs to the action and does not trigger the action itself, so a
// disabled button swallows the click just as it would for a user.
void Knopf(ListenGenerator* f, QAction* knopf)
{
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(knopf), Qt::LeftButton);
}

// Opens a heading of the content tree with a click, as the user does.
void RubrikOeffnen(ListenGenerator* f, qint64 rubrik)
{
    // A click on a heading that is already open might close it, so the helper leaves early and can
    // be called again for the same category.
    if (f->Inhaltsliste(rubrik)->isVisible())
        return;
    const AufklappZeilen& z = f->ListBoxInhalteMutter->Zeilen();
    // A heading's row carries its category number as decimal text in Schluessel, so category 16 is
    // found by comparing with "16". The position is looked up on each call and not assumed.
    for (qint64 i = 0; i < z.Anzahl(); ++i)
        if (z.Zeile(i).Schluessel == QString::number(rubrik)) {
            Klick(f->ListBoxInhalteMutter, i, 1);
            ASSERT_TRUE(f->Inhaltsliste(rubrik)->isVisible()) << rubrik;
            return;
        }
    FAIL() << "no heading " << rubrik;
}

// The row of a content list with that catalogue number or module name.
qint64 ZeileVon(ListenGenerator* f, qint64 rubrik, const QString& schluessel)
{
    // Catalogue entries keep their number in cell 1. Text modules have an empty cell 1 and are
    // matched by the name in cell 0. The result is -1 when neither fits, which callers compare
    // against to prove that an entry has gone.
    const Listeninhalt* inhalt = f->InhaltslistenInhalt(rubrik);
    for (qint64 z = 0; z < inhalt->Zeilenzahl(); ++z)
        if (inhalt->Zelle(z, 1) == schluessel || (inhalt->Zelle(z, 1).isEmpty() && inhalt->Zelle(z, 0) == schluessel))
            return z;
    return -1;
}

// Menge counts its elements from 1 up to and including Anzahl(), unlike the lists in this file,
// which start at 0.
QStringList Elemente(const Menge& m)
{
    QStringList e;
    for (qint64 i = 1; i <= m.Anzahl(); ++i)
        e << m.Element(i);
    return e;
}

// Shared fixture: points the program's global list folder and data at a fresh state before a test
// and takes them back afterwards. The window is reached through ListenGenerator::Vorhanden(), so
// TearDown can find it even when a test stopped half way.
class ListenGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Only the path is set here; the folder itself does not exist until Vorlagen() or the
        // editor creates it. The test for a missing folder depends on that.
        ordner = tmp.filePath(QStringLiteral("Listen"));
        Tabellendaten::SetzeListenOrdner(ordner);
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        FormularBausteine::ErzeugeBausteine();
        // Clearing the bindings before adding the editor's own gives the same command table
        // whichever test ran before.
        Menuebefehle::AnwendungsbindungenLoeschen();
        ListenGeneratorBefehle::Binden();
    }
    // Windows go first and the global data last, so that no window outlives the data it was built
    // on. Tests may end with the editor still open and edits unsaved.
    void TearDown() override
    {
        if (ListenGenerator* f = ListenGenerator::Vorhanden())
            f->FensterSchliessen(true);
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Jahrgangsfenster*>(w) || qobject_cast<Jahrgangslistenauswahl*>(w))
                w->close();
        // close() may leave a widget waiting for deletion. Qt holds such deferred deletes back
        // until an event loop takes them, and a test has none running, so they are delivered here
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        Tabellendaten::SetzeListenOrdner(QString());
        KUVRADaten::Zuruecksetzen();
    }

    // The folder with three course lists ("Abitur" the standard one) and one
    // overall list of four columns "A" to "D", 40 pixels wide.
    void Vorlagen()
    {
        // Tests that open the window in a loop call this again for each case; the early return
        // keeps the files as the first call made them.
        if (QFileInfo::exists(ordner))
            return;
        QDir().mkpath(ordner);
        // Written in an order other than the displayed one. The editor sorts without regard to
        // case, so row 0 is "Abitur", row 1 "Neue Kursliste" and row 2 "neue kursliste1"; the row
        // numbers in the tests rest on this.
        for (const char* name : {"Neue Kursliste", "neue kursliste1", "Abitur"}) {
            EinfacheTabelle t(QLatin1String(name), 2);
            t.Aktuell = QLatin1String(name) == QLatin1String("Abitur");
            t.Geaendert();
            ASSERT_TRUE(t.DatenSpeichernKL(ordner));
        }
        EinfacheTabelle g(QStringLiteral("Jahrgang"), 4);
        // Four columns of 40 give a table 160 wide, in which column i covers x = 40 * i to 40 * i
        // + 39. The drag, drop and marker tests calculate with these positions.
        for (qint64 i = 0; i < 4; ++i) {
            g.Spalte(i)->Breite = 40;
            g.Spalte(i)->Ueberschrift = QString(QChar(char16_t(u'A' + i)));
        }
        g.Geaendert();
        ASSERT_TRUE(g.DatenSpeichernGL(ordner));
    }

    // Opens the editor through the menu command, so the binding is tested along the way. EXPECT is
    // used because gtest's ASSERT macros need a function returning void.
    ListenGenerator* Oeffnen()
    {
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("AblageListen")), std::optional<bool>(true));
        ListenGenerator* f = ListenGenerator::Vorhanden();
        EXPECT_NE(f, nullptr);
        return f;
    }

    // Closes the window as its close button does.
    bool Schliessen(ListenGenerator* f)
    {
        // The QPointer turns null when the window is destroyed, so the result is true for a real
        // closing and false when the window refused. After true the caller's own pointer dangles
        // and must not be used again.
        QPointer<ListenGenerator> w(f);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

    // Shows the overall list "Jahrgang".
    ListenGenerator* Jahrgang()
    {
        Vorlagen();
        ListenGenerator* f = Oeffnen();
        // The tab comes first, because the editing area follows the selection of the tab in front.
        // Afterwards zTabelle is the four-column list, with column 0 current.
        f->TabPanelListen->setCurrentIndex(1);
        f->Gesamtlisten->ZeileAuswaehlen(0);
        return f;
    }

    QStringList Ueberschriften(const ListenGenerator& f) const
    {
        QStringList h;
        for (const EinfacheSpaltePtr& s : f.zTabelle->Spalten())
            h << s->Ueberschrift;
        return h;
    }

    // Members are destroyed in reverse order, so the recorder goes first and the temporary folder
    // last.
    QTemporaryDir tmp;
    QString ordner;
    // Takes the place of the dialogs: Meldungen collects messages, Anfragen collects questions,
    // and Antworten holds the replies to give. In the save questions Standard means "Ja",
    // Alternativ "Nein" and Abbrechen keeps the window open.
    DialogRecorderGuard rec;
};

// With no template chosen, just "Neu" and the help button can be used, and the parts for editing
// stay hidden.
TEST_F(ListenGeneratorTest, DerMenuebefehlOeffnetEinFensterMitLeeremRechtenTeil)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listen-Editor "));
    EXPECT_EQ(f->Inhalt->size(), QSize(900, 572));
    EXPECT_EQ(f->maximumSize(), QSize(3200, 32000));
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << "the full-screen button";
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(f->TabPanelListen->currentIndex(), 0);
    EXPECT_EQ(f->TabPanelListen->tabText(0), QStringLiteral("Kurslisten"));
    EXPECT_EQ(f->TabPanelListen->tabText(1), QStringLiteral("Jahrgangslisten"));
    EXPECT_EQ(Namen(f->Kurslisten, 1), (QStringList {"Abitur", "Neue Kursliste", "neue kursliste1"}));
    EXPECT_EQ(Namen(f->Gesamtlisten, 0), QStringList {"Jahrgang"});
    EXPECT_TRUE(f->zToolNeu->isEnabled());
    EXPECT_TRUE(f->ToolbarWerkzeuge->ToolItemHilfe->isEnabled());
    for (QAction* k : {f->zToolDuplizieren, f->zToolLoeschen, f->zToolZeigen, f->zToolSichern})
        EXPECT_FALSE(k->isEnabled()) << k->text().toStdString();
    // isHidden() looks at the widget's own hidden state and not at whether its parents are on
    // screen, so these checks do not depend on the window being shown.
    EXPECT_TRUE(f->MusterTabelle->isHidden());
    EXPECT_TRUE(f->EditUeberschrift->isHidden());
    EXPECT_TRUE(f->MarkAktuelleSpalte->isHidden());
    EXPECT_TRUE(f->ScrollBarX->isHidden());
    EXPECT_TRUE(f->ListBoxTabelle->isHidden());
    EXPECT_FALSE(f->ListBoxEigenschaftenMutter->isEnabled());
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // A second command brings the same window, edits intact.
    f->Kurslisten->ZeileAuswaehlen(0);
    // The changed mark serves as the edit here: a window built anew would read the files and lose
    // it.
    f->zTabelle->Geaendert();
    EXPECT_EQ(Oeffnen(), f);
    EXPECT_TRUE(f->zTabellen->IstGeaendert());
}

// Vorlagen() is left out on purpose, so the folder is missing when the window opens. The second
// opening finds the folder made by the first and has nothing to report.
TEST_F(ListenGeneratorTest, OhneListenordnerWirdErAngelegt)
{
    ListenGenerator* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The store reports the missing folder first, then the window creates it.
    EXPECT_EQ(rec->Meldungen,
              (QStringList {"Der Listenordner konnte nicht gefunden werden.",
                            "Der Listenordner konnte nicht gefunden werden. KUVRA wird einen neuen Listenordner anlegen."}));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    ASSERT_TRUE(Schliessen(f));
    // Messages add up in the recorder, so it is emptied before the opening that is expected to
    // stay silent.
    rec->Meldungen.clear();
    Oeffnen();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(ListenGeneratorTest, NeuUndDuplizierenGebenFreieNamen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolNeu), Qt::LeftButton);
    ASSERT_NE(f->zTabelle, nullptr);
    // "Neue Kursliste" is taken and so is "neue kursliste1", since letter case does not count,
    // which makes 2 the first free number.
    EXPECT_EQ(f->zTabelle->Name, QStringLiteral("Neue Kursliste2"));
    EXPECT_EQ(f->zTabelle->SpaltenAnzahl(), 3);
    EXPECT_TRUE(f->zTabelle->IstGeaendert());
    EXPECT_EQ(f->Kurslisten->Modell()->Text(f->Kurslisten->AusgewaehlteZeile(), 1), QStringLiteral("Neue Kursliste2"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(f->zToolDuplizieren->isEnabled());
    EXPECT_FALSE(f->MusterTabelle->isHidden());

    // The copies sort behind the original, so row 0 is still "Abitur" in the second round. That
    // round finds "Abitur Kopie" taken and gets the number 1.
    for (const char* erwartet : {"Abitur Kopie", "Abitur Kopie1"}) {
        f->Kurslisten->ZeileAuswaehlen(0);
        ASSERT_EQ(f->zTabelle->Name, QStringLiteral("Abitur"));
        QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolDuplizieren), Qt::LeftButton);
        EXPECT_EQ(f->zTabelle->Name, QLatin1String(erwartet));
        // "Abitur" is the standard template, but its copy must not take the mark along, or two
        // templates would carry it.
        EXPECT_FALSE(f->zTabelle->Aktuell);
    }
    // "Neu" on the other tab makes an overall list.
    f->TabPanelListen->setCurrentIndex(1);
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolNeu), Qt::LeftButton);
    EXPECT_EQ(f->zTabelle->Name, QStringLiteral("Neue Gesamtliste"));
    // GLMaxTabellen() gives the highest index and not the count: "Jahrgang" and the new list make
    // it 1.
    EXPECT_EQ(f->zTabellen->GLMaxTabellen(), 1);
}

TEST_F(ListenGeneratorTest, UmbenennenHaengtNurBeiFremdemNamenEineZahlAn)
{
    struct Fall
    {
        const char* alt;
        const char* getippt;
        const char* neu;
    };
    // Changing just the case of its own name is no clash, so no number is added. "ABITUR" meets
    // the other course list "Abitur" and becomes "ABITUR1". "Jahrgang" belongs to an overall list,
    // a separate kind, so a course list may have it too.
    for (const Fall& fall : {Fall {"Neue Kursliste", "neue KURSLISTE", "neue KURSLISTE"},
                             Fall {"Neue Kursliste", "ABITUR", "ABITUR1"}, Fall {"Abitur", "Jahrgang", "Jahrgang"}}) {
        Vorlagen();
        ListenGenerator* f = Oeffnen();
        const qint64 zeile = Namen(f->Kurslisten, 1).indexOf(QLatin1String(fall.alt));
        Klick(f->Kurslisten, zeile, 1);
        ASSERT_EQ(f->zTabelle->Name, QLatin1String(fall.alt));
        Klick(f->Kurslisten, zeile, 1); // the selected row's name opens for editing
        Tippen(f->Kurslisten, QLatin1String(fall.getippt));
        EXPECT_EQ(f->zTabelle->Name, QLatin1String(fall.neu)) << fall.getippt;
        EXPECT_TRUE(f->zTabelle->IstGeaendert());
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        // The row keeps the typed text until the list is rebuilt.
        EXPECT_EQ(f->Kurslisten->Modell()->Text(zeile, 1), QLatin1String(fall.getippt));
        // Without changed marks the window closes with no question and writes nothing, so the next
        // case starts from the same files.
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }
}

TEST_F(ListenGeneratorTest, DieStandardmarkeUndDasLoeschen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    // A click on column 0 moves the standard mark, while column 1 holds the name. The mark leaves
    // row 0 for row 1, so exactly these two templates count as changed and row 2 does not.
    Klick(f->Kurslisten, 1, 0); // "Neue Kursliste"
    EXPECT_TRUE(f->zTabellen->ZeigeKursliste(1)->Aktuell);
    EXPECT_FALSE(f->zTabellen->ZeigeKursliste(0)->Aktuell);
    EXPECT_TRUE(f->zTabellen->ZeigeKursliste(0)->IstGeaendert());
    EXPECT_TRUE(f->zTabellen->ZeigeKursliste(1)->IstGeaendert());
    EXPECT_FALSE(f->zTabellen->ZeigeKursliste(2)->IstGeaendert());
    EXPECT_EQ(f->Kurslisten->AusgewaehlteZeile(), 1); // the click goes on to select the row
    // Clicking the mark of the template that already has it must change nothing; the marks are
    // cleared first so that a new one would show.
    f->zTabellen->NichtGeaendert();
    Klick(f->Kurslisten, 1, 0);
    EXPECT_FALSE(f->zTabellen->IstGeaendert());

    // The standard template is refused, and stays in the editing area.
    const EinfacheTabellePtr standard = f->zTabelle;
    // Holding the shared pointer lets the checks below prove that the editor still shows the same
    // object, and not one reloaded under the same name.
    ASSERT_TRUE(standard);
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolLoeschen), Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Diese Tabelle kann nicht gelöscht werden, da es sich um die Standardvorlage handelt."});
    EXPECT_EQ(f->zTabelle, standard);
    EXPECT_TRUE(f->zToolLoeschen->isEnabled());
    EXPECT_FALSE(f->MusterTabelle->isHidden());
    EXPECT_EQ(f->Kurslisten->AusgewaehlteZeile(), 1);
    // Highest index 2 means that three course lists are still there.
    EXPECT_EQ(f->zTabellen->KLMaxTabellen(), 2);

    // A file that cannot be removed (a folder in its place) keeps its template too.
    f->Kurslisten->ZeileAuswaehlen(0);
    const EinfacheTabellePtr abitur = f->zTabelle;
    // "Abitur" lost the standard mark above, so the refusal tested here can come from the file
    // alone. The entry "drin" keeps the folder from being empty, so a call that removes empty
    // folders fails on it too.
    ASSERT_TRUE(QFile::remove(ordner + QStringLiteral("/Abitur.kkl")));
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Abitur.kkl/drin")));
    rec->Meldungen.clear();
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolLoeschen), Qt::LeftButton);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(f->zTabelle, abitur);
    EXPECT_FALSE(f->MusterTabelle->isHidden());
    EXPECT_EQ(f->zTabellen->KLMaxTabellen(), 2);
    // With the obstacle gone there is no file of that name, and the deletion that follows takes
    // the template out of the list.
    ASSERT_TRUE(QDir(ordner + QStringLiteral("/Abitur.kkl")).removeRecursively());

    // Another one goes with its file at once.
    f->Kurslisten->ZeileAuswaehlen(0);
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolLoeschen), Qt::LeftButton);
    EXPECT_EQ(Namen(f->Kurslisten, 1), (QStringList {"Neue Kursliste", "neue kursliste1"}));
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/Abitur.kkl")));
}

// Each tab keeps its own selected row. The overall tab has none yet, so zTabelle turns null there;
// going back restores the same object, compared by pointer.
TEST_F(ListenGeneratorTest, DerReiterwechselBehaeltDieGewaehlteVorlage)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(2);
    const EinfacheTabellePtr kurs = f->zTabelle;
    f->TabPanelListen->setCurrentIndex(1);
    EXPECT_EQ(f->zTabelle, nullptr);
    EXPECT_FALSE(f->zToolLoeschen->isEnabled());
    f->TabPanelListen->setCurrentIndex(0);
    EXPECT_EQ(f->zTabelle, kurs);
    EXPECT_TRUE(f->zIstKursliste);
}

TEST_F(ListenGeneratorTest, SchliessenFragtNurNachAenderungen)
{
    Vorlagen();
    Protokoll log;
    // The observer window writes the announcements it hears into log, so an empty log means that
    // saving was not announced.
    Protokollfenster beobachter(QStringLiteral("Auswahl"), log);

    // Unchanged: no question, no message.
    ASSERT_TRUE(Schliessen(Oeffnen()));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(log.Eintraege.isEmpty());

    // "Nein": no file changes; the next window shows the files' state.
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Verworfen"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // The question comes up inside close(), so its answer must be waiting beforehand.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    ASSERT_TRUE(Schliessen(f));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Sichern"));
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Sollen die Änderungen an den Listenvorlagen gesichert werden?"));
    EXPECT_EQ(rec->Anfragen.at(0).AbbrechenKnopf, QStringLiteral("Abbrechen"));
    EXPECT_TRUE(log.Eintraege.isEmpty());
    f = Oeffnen();
    EXPECT_EQ(f->zTabellen->ZeigeKursliste(0)->TabellenUeberschrift, QString());

    // "Abbrechen" (Escape's answer): the window stays with its edit, nothing
    // is written.
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Offen"));
    // The question from the "Nein" round is still recorded and would make the count 2.
    rec->Anfragen.clear();
    rec->Antworten.push_back(DialogKnopf::Abbrechen);
    EXPECT_FALSE(Schliessen(f));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(ListenGenerator::Vorhanden(), f);
    EXPECT_TRUE(f->zTabelle->IstGeaendert());
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(log.Eintraege.isEmpty());
    // The temporary object reads the folder now, so it shows the file's state while the window
    // still holds "Offen".
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QString());

    // "Ja": written, and every window hears of it before the editor goes.
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Gesichert"));
    // Runs while an announcement arrives and notes whether the editor still exists at that moment;
    // that proves the order: first saved and announced, then closed.
    beobachter.Bei = [&log](const QString&) {
        log.Schreiben(ListenGenerator::Vorhanden() ? QStringLiteral("offen") : QStringLiteral("zu"));
    };
    rec->Antworten.push_back(DialogKnopf::Standard);
    ASSERT_TRUE(Schliessen(f));
    EXPECT_TRUE(log.Eintraege.contains(QStringLiteral("offen")));
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QStringLiteral("Gesichert"));
}

TEST_F(ListenGeneratorTest, EinMisslungenesSichernLaesstDasFensterOffen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Neu"));
    // With the folder gone the save behind "Ja" has nowhere to write. The window must then stay
    // with its edit, because closing would lose it.
    ASSERT_TRUE(QDir(ordner).removeRecursively());
    rec->Antworten.push_back(DialogKnopf::Standard);
    EXPECT_FALSE(Schliessen(f));
    EXPECT_EQ(ListenGenerator::Vorhanden(), f);
    EXPECT_TRUE(f->zTabelle->IstGeaendert());
    EXPECT_FALSE(rec->Meldungen.isEmpty());
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

// Font size and row height are tied: the height never falls below the size in these cases. Size 20
// lifts the height from 16 to 20, height 10 pulls the size from 12 down to 10, and size 8 leaves
// the height at 16. "17.9" is cut to 17, while "12,5" with a comma is refused like a word.
TEST_F(ListenGeneratorTest, TabelleneigenschaftenNehmenNurPositiveZahlen)
{
    struct Fall
    {
        int zeile;
        const char* text;
        qint64 groesse;
        qint64 hoehe;
    };
    // Start: size 12, row height 16.
    for (const Fall& fall : {Fall {1, "8", 8, 16}, Fall {1, "20", 20, 20}, Fall {2, "10", 10, 10},
                             Fall {1, "0", 12, 16}, Fall {1, "-3", 12, 16}, Fall {2, "abc", 12, 16},
                             Fall {1, "12,5", 12, 16}, Fall {2, "17.9", 12, 17}}) {
        ListenGenerator* f = Jahrgang();
        Klick(f->ListBoxTabelle, fall.zeile, 1);
        Tippen(f->ListBoxTabelle, QLatin1String(fall.text));
        EXPECT_EQ(f->zTabelle->Schriftgroesse, fall.groesse) << fall.text;
        EXPECT_EQ(f->zTabelle->ReihenHoehe, fall.hoehe) << fall.text;
        EXPECT_EQ(f->TabellenInhalt()->Zelle(1, 1), QString::number(fall.groesse));
        EXPECT_EQ(f->TabellenInhalt()->Zelle(2, 1), QString::number(fall.hoehe));
        // Four sample rows plus 2 pixels, at most 160: height 16 gives 66 and height 20 gives 82.
        EXPECT_EQ(f->MusterTabelle->height(), std::min<qint64>(4 * fall.hoehe + 2, 160));
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }
}

TEST_F(ListenGeneratorTest, SpalteneigenschaftenUndMenues)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    EXPECT_EQ(f->SpaltenInhalt()->Zeilenzahl(), 7);
    // Seven rows of 18 pixels plus 2, which makes 128. The seventh row, "Markierung", exists for
    // course lists and is missing for overall lists, as the end of the test shows.
    EXPECT_EQ(f->ListBoxSpalte->height(), 7 * 18 + 2);
    EXPECT_EQ(f->ListBoxEigenschaftenMutter->Zeilen().Anzahl(), 2 + 6 + 7);

    Klick(f->ListBoxSpalte, 1, 1);
    Tippen(f->ListBoxSpalte, QStringLiteral("5"));
    // A width of 5 is a valid number but below the minimum, so it is raised to 10 and not refused.
    EXPECT_EQ(f->zTabelle->Spalte(0)->Breite, 10);

    const EinfacheSpaltePtr s = f->zTabelle->Spalte(0);
    // The style rows and the mark exclude each other: bold and italic go together, setting the
    // mark clears both, and setting underline clears the mark.
    Klick(f->ListBoxSpalte, 3, 1); // Fett
    Klick(f->ListBoxSpalte, 4, 1); // Kursiv
    EXPECT_TRUE(s->Fett && s->Kursiv);
    Klick(f->ListBoxSpalte, 6, 1); // Markierung clears the styles
    EXPECT_TRUE(s->Markierung);
    EXPECT_FALSE(s->Fett || s->Kursiv);
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(3, 2), QStringLiteral("0"));
    Klick(f->ListBoxSpalte, 5, 1); // Unterstrichen clears the mark
    EXPECT_TRUE(s->Unterstrichen);
    EXPECT_FALSE(s->Markierung);

    QList<MenueEintrag> angeboten;
    // MenueWahl takes the place of the popup menu, which would wait for a user. It receives the
    // offered entries and returns the chosen text; an empty optional stands for a menu closed
    // without a choice.
    f->MenueWahl = [&angeboten](const QList<MenueEintrag>& e, const QPoint&) -> std::optional<QString> {
        angeboten = e;
        return QStringLiteral("rechts");
    };
    Klick(f->ListBoxSpalte, 2, 1);
    EXPECT_EQ(angeboten, (QList<MenueEintrag> {MenueEintrag::Punkt("links", true), MenueEintrag::Punkt("zentriert"),
                                               MenueEintrag::Punkt("rechts")}));
    // Alignment is stored as a number; "rechts", third in the menu, is 3.
    EXPECT_EQ(s->Ausrichtung, 3);
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(2, 1), QStringLiteral("rechts"));
    f->MenueWahl = [](const QList<MenueEintrag>&, const QPoint&) { return std::optional<QString>(); };
    Klick(f->ListBoxTabelle, 0, 1);
    EXPECT_EQ(f->zTabelle->Schriftart, QStringLiteral("Arial"));

    // The content is cleared only with Option held.
    s->KursInfo = QStringLiteral("<Name>");
    // The column was changed behind the window's back, so the property list has to be filled again
    // before the clicks on it.
    f->ListeSpalteEintragen();
    Klick(f->ListBoxSpalte, 0, 1);
    EXPECT_EQ(s->KursInfo, QStringLiteral("<Name>"));
    Klick(f->ListBoxSpalte, 0, 1, Qt::AltModifier);
    EXPECT_EQ(s->KursInfo, QString());

    // An overall list has no "Markierung" row.
    f->TabPanelListen->setCurrentIndex(1);
    f->Gesamtlisten->ZeileAuswaehlen(0);
    EXPECT_EQ(f->SpaltenInhalt()->Zeilenzahl(), 6);
}

TEST_F(ListenGeneratorTest, InhaltsbaumSchreibtCodesMitHalbjahr)
{
    ListenGenerator* f = Jahrgang();
    Listeninhalt* fehl = f->InhaltslistenInhalt(16);
    ASSERT_NE(fehl, nullptr);
    // Looks an entry up by its catalogue number in cell 1, so the clicks below do not depend on
    // the order of the rows.
    auto zeileVon = [fehl](const char* nummer) {
        for (qint64 z = 0; z < fehl->Zeilenzahl(); ++z)
            if (fehl->Zelle(z, 1) == QLatin1String(nummer))
                return z;
        return qint64(-1);
    };
    // Open the section "Fehlstunden" with a click on its heading.
    const AufklappZeilen& z = f->ListBoxInhalteMutter->Zeilen();
    qint64 kopf = -1;
    for (qint64 i = 0; i < z.Anzahl(); ++i)
        if (z.Zeile(i).Schluessel == QLatin1String("16"))
            kopf = i;
    ASSERT_GE(kopf, 0);
    Klick(f->ListBoxInhalteMutter, kopf, 1);
    ASSERT_TRUE(f->Inhaltsliste(16)->isVisible());
    EXPECT_TRUE(f->zOrdnerInhalteOffen.Enthalten(16));

    // Without a current column nothing is written, not even a choice.
    f->zTabelle->AktuelleSpalte = -1;
    Klick(f->Inhaltsliste(16), zeileVon("998"), 0, Qt::NoModifier, 130);
    Klick(f->Inhaltsliste(16), zeileVon("11"), 0);
    EXPECT_EQ(f->zSemester, 0);
    EXPECT_FALSE(f->zTabellen->IstGeaendert());

    f->zTabelle->AktuelleSpalte = 1;
    Klick(f->Inhaltsliste(16), zeileVon("11"), 0);
    // The half-year stands at the end of the code. zSemester is still 0, because the earlier click
    // on row 998 was ignored.
    EXPECT_EQ(f->zTabelle->Spalte(1)->KursInfo, QStringLiteral("<Summe Fehlstd-0>"));
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(0, 1), QStringLiteral("<Summe Fehlstd-0>"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    Klick(f->Inhaltsliste(16), zeileVon("998"), 0, Qt::NoModifier, 130); // cell 3 of 7
    EXPECT_EQ(f->zSemester, 3);
    // The code is written by the click on the entry, so row 11 is clicked again after the
    // half-year changed from 0 to 3.
    Klick(f->Inhaltsliste(16), zeileVon("11"), 0);
    EXPECT_EQ(f->zTabelle->Spalte(1)->KursInfo, QStringLiteral("<Summe Fehlstd-3>"));
    // Entry 98 gets no half-year at its end, although 3 is still selected.
    Klick(f->Inhaltsliste(16), zeileVon("98"), 0);
    EXPECT_EQ(f->zTabelle->Spalte(1)->KursInfo, QStringLiteral("<ManuellWahl Fehlstd>"));
}

TEST_F(ListenGeneratorTest, AuswahlzellenWerdenVonRechtsGemessen)
{
    ListenGenerator* f = Jahrgang();
    struct Fall
    {
        qint64 x;
        bool gewaehlt;
        qint64 fhr;
    };
    // The three cells are 86 pixels wide and end at the right edge, so with width 260 they start
    // behind 260 - 3 * 86 = 2. That puts x = 2 outside, 3 to 88 in cell 0 and 89 in cell 1.
    for (const Fall& fall : {Fall {2, false, 0}, Fall {3, true, 0}, Fall {88, true, 0}, Fall {89, true, 1},
                             Fall {260, true, 2}}) {
        f->zFHRSemester = 0;
        EXPECT_EQ(f->FHRWahl(fall.x, 260), fall.gewaehlt) << fall.x;
        EXPECT_EQ(f->zFHRSemester, fall.fhr) << fall.x;
    }
    // The narrow strip on the left differs with the number of cells: four of 65 fill 260 and leave
    // just x = 0 outside, seven of 37 make 259 and leave 0 and 1.
    EXPECT_FALSE(f->AbiFachWahl(0, 260));
    EXPECT_TRUE(f->AbiFachWahl(1, 260));
    EXPECT_EQ(f->zAbifach, 1);
    EXPECT_FALSE(f->Semesterwahl(1, 260, true));
    EXPECT_TRUE(f->Semesterwahl(2, 260, true));
}

TEST_F(ListenGeneratorTest, MustertabelleZeigtVierZeilenInDenBreitenDerVorlage)
{
    ListenGenerator* f = Jahrgang();
    EXPECT_FALSE(f->MusterTabelle->isHidden());
    EXPECT_EQ(f->MusterTabelle->Modell()->Zeilenzahl(), 4);
    EXPECT_EQ(f->MusterTabelle->Modell()->Spaltenzahl(), 4);
    EXPECT_EQ(f->MusterTabelle->width(), 160);
    EXPECT_EQ(f->MusterTabelle->height(), 4 * 16 + 2);
    EXPECT_EQ(f->MusterTabelle->columnWidth(2), 40);
    EXPECT_EQ(f->MusterTabelle->Modell()->Text(0, 1), QStringLiteral("B"));
    // The marker is a strip 5 pixels high over the current column, here column 0 with its width of
    // 40.
    EXPECT_EQ(f->MarkAktuelleSpalte->geometry(), QRect(f->MusterTabelle->x(), 40, 40, 5));
    EXPECT_TRUE(f->ScrollBarX->isHidden());

    // Wider than the pane: the scroll bar shows the rest.
    Klick(f->ListBoxTabelle, 3, 1);
    // Ten columns instead of four: the six new ones are 100 wide each, so the total is 160 + 600 =
    // 760. The table shows 568 of that, and the scroll bar covers the remaining 192.
    Tippen(f->ListBoxTabelle, QStringLiteral("10"));
    EXPECT_EQ(f->zTabelle->Gesamtbreite(), 160 + 6 * 100);
    EXPECT_EQ(f->MusterTabelle->width(), 568);
    EXPECT_FALSE(f->ScrollBarX->isHidden());
    EXPECT_EQ(f->ScrollBarX->maximum(), 760 - 568);
    EXPECT_EQ(f->ScrollBarX->y(), f->MusterTabelle->y() + f->MusterTabelle->height());
    f->ScrollBarX->setValue(100);
    EXPECT_EQ(f->MusterTabelle->horizontalScrollBar()->value(), 100);
}

TEST_F(ListenGeneratorTest, SpaltenrandZiehenAbZweiPunktenAbstand)
{
    struct Fall
    {
        int x;
        bool zieht;
    };
    // The border between the first two columns lies at x = 40 and can be grabbed up to 2 pixels
    // away on both sides, so 38 and 42 drag while 37 and 43 press a cell.
    for (const Fall& fall : {Fall {38, true}, Fall {42, true}, Fall {43, false}, Fall {37, false}}) {
        ListenGenerator* f = Jahrgang();
        QWidget* v = f->MusterTabelle->viewport();
        Druecken(v, QEvent::MouseButtonPress, QPoint(fall.x, 5));
        // Moving 50 to the left would give a width of -10, so a drag ends at the minimum of 10.
        Druecken(v, QEvent::MouseMove, QPoint(fall.x - 50, 5));
        Druecken(v, QEvent::MouseButtonRelease, QPoint(fall.x - 50, 5));
        // A press beside the border falls into the heading row; Escape ends a heading editor
        // without a change, should one have opened.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v, Qt::Key_Escape);
        EXPECT_EQ(f->zTabelle->Spalte(0)->Breite, fall.zieht ? 10 : 40) << fall.x;
        // The dragged border's column does not become current; a cell press does.
        EXPECT_EQ(f->zTabelle->AktuelleSpalte, fall.zieht || fall.x < 40 ? 0 : 1) << fall.x;
        if (fall.zieht) {
            EXPECT_EQ(f->MusterTabelle->columnWidth(0), 10);
            // The dragged column has 10 and the other three keep 40 each, so the table shrinks to
            // 130.
            EXPECT_EQ(f->MusterTabelle->width(), 130);
            EXPECT_TRUE(f->zToolSichern->isEnabled());
        }
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }
}

TEST_F(ListenGeneratorTest, SpaltenVerschiebenLoeschenUndUeberschrift)
{
    struct Fall
    {
        qint64 von;
        int x;
        QStringList folge;
        qint64 aktuell;
    };
    // The column under the drop point decides the target: x = 140 lies in column 3, so "A" goes to
    // the end, and x = 20 lies in column 0. Dropping "B" on itself at 60 keeps the order but makes
    // it current. x = 80 is exactly a border and 170 lies past the 160 wide table; both drops
    // change nothing, so the current column stays 0.
    for (const Fall& fall : {Fall {0, 140, {"B", "C", "D", "A"}, 3}, Fall {3, 20, {"D", "A", "B", "C"}, 0},
                             Fall {1, 60, {"A", "B", "C", "D"}, 1}, Fall {1, 80, {"A", "B", "C", "D"}, 0},
                             Fall {1, 170, {"A", "B", "C", "D"}, 0}}) {
        ListenGenerator* f = Jahrgang();
        qint64 gezogen = -1;
        // A real drag would run its own loop until the mouse is let go. The hook records the
        // pressed column instead, and the drop is built by hand below.
        f->SpalteZiehen = [&gezogen](qint64 s) { gezogen = s; };
        Klick(f->MusterTabelle, 1, fall.von);
        EXPECT_EQ(gezogen, fall.von);
        // The press has made the dragged column current; back at 0, the check after the drop shows
        // what the drop itself did.
        f->zTabelle->AktuelleSpalte = 0;
        QMimeData daten;
        daten.setData(QLatin1String(ListenGenerator::kMimeSpalten), QByteArray::number(fall.von));
        // Qt delivers a drop to the widget that accepted the drag before, so the enter event has
        // to be sent first. The data carries the column number as decimal text.
        QDragEnterEvent hinein(QPoint(fall.x, 30), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->MusterTabelle->viewport(), &hinein);
        QDropEvent fallen(QPointF(fall.x, 30), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->MusterTabelle->viewport(), &fallen);
        EXPECT_EQ(Ueberschriften(*f), fall.folge) << fall.von << "->" << fall.x;
        EXPECT_EQ(f->zTabelle->AktuelleSpalte, fall.aktuell) << fall.von << "->" << fall.x;
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }

    ListenGenerator* f = Jahrgang();
    f->SpalteZiehen = [](qint64) { };
    // Option on a column that is not current only makes it current.
    Klick(f->MusterTabelle, 1, 2, Qt::AltModifier);
    EXPECT_EQ(f->zTabelle->SpaltenAnzahl(), 4);
    EXPECT_EQ(f->zTabelle->AktuelleSpalte, 2);
    // Column 2 is current by now, so the same click with Option held deletes "C". The current
    // column falls back to 0, and the column count in row 3 of the table properties follows.
    Klick(f->MusterTabelle, 1, 2, Qt::AltModifier);
    EXPECT_EQ(Ueberschriften(*f), (QStringList {"A", "B", "D"}));
    EXPECT_EQ(f->zTabelle->AktuelleSpalte, 0);
    EXPECT_EQ(f->TabellenInhalt()->Zelle(3, 1), QStringLiteral("3"));

    // A heading edited in place enables saving.
    f->zTabellen->NichtGeaendert();
    // The buttons are set again after the marks were cleared, so saving is off before the heading
    // is typed and its being on later comes from that edit.
    f->ToolAnpassen();
    Klick(f->MusterTabelle, 0, 1);
    Tippen(f->MusterTabelle, QStringLiteral("Neu"));
    EXPECT_EQ(f->zTabelle->Spalte(1)->Ueberschrift, QStringLiteral("Neu"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // The window's own writing of the heading field marks nothing.
    f->zTabellen->NichtGeaendert();
    f->zTabelle->TabellenUeberschrift = QStringLiteral("Kopf");
    // Filling the field from the template must not be taken for typing, or merely selecting a
    // template would mark it as changed.
    f->UpdateUeberschrift();
    EXPECT_EQ(f->EditUeberschrift->text(), QStringLiteral("Kopf"));
    EXPECT_FALSE(f->zTabellen->IstGeaendert());
}

// The template files keep 255 bytes of a name, of the heading and of a
// column's heading: each of their editors refuses more and says why, and what
// it took is kept whole, never cut at saving.
TEST_F(ListenGeneratorTest, TexteNehmenHoechstensWasDieVorlagendateiHaelt)
{
    ListenGenerator* f = Jahrgang();
    // Finds the open editor like Tippen() but returns it, because the limit is tested on the
    // editor itself before the edit ends.
    const auto offen = [](Listenfeld* liste) {
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : liste->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        return editor;
    };
    // One case for each in-place editor: tab, list, cell and a function that reads the stored
    // value. The value is fetched through a function because it must be read after the edit and
    // not when the table is built.
    const struct
    {
        int reiter;
        Listenfeld* liste;
        qint64 zeile, spalte;
        std::function<QString()> wert;
    } faelle[] = {
        {0, f->Kurslisten, 0, 1, [f] { return f->zTabelle->Name; }},
        {1, f->Gesamtlisten, 0, 0, [f] { return f->zTabelle->Name; }},
        {1, f->MusterTabelle, 0, 1, [f] { return f->zTabelle->Spalte(1)->Ueberschrift; }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.liste->objectName().toStdString());
        f->TabPanelListen->setCurrentIndex(fall.reiter);
        // In the two template lists the first click selects the row and the second opens the name.
        // The sample table opens a heading at the first click, so the extra one is left out.
        if (fall.liste != f->MusterTabelle)
            Klick(fall.liste, fall.zeile, fall.spalte); // selects the row
        Klick(fall.liste, fall.zeile, fall.spalte); // opens the cell
        QCoreApplication::processEvents();
        QLineEdit* editor = offen(fall.liste);
        ASSERT_NE(editor, nullptr);
        // The check leaves the editor filled with the longest accepted text. Return then has to
        // store exactly that text, which the comparison with Gefuellt(255) proves.
        EXPECT_TRUE(NimmtHoechstens(*editor, 255));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(fall.wert(), Gefuellt(255));
    }
    EXPECT_TRUE(NimmtHoechstens(*f->EditUeberschrift, 255));
    EXPECT_EQ(f->zTabelle->TabellenUeberschrift, Gefuellt(255));
    f->zTabellen->NichtGeaendert();
}

TEST_F(ListenGeneratorTest, DerTeilerBleibtZwischenDenGrenzen)
{
    ListenGenerator* f = Jahrgang();
    f->resize(1200, f->height());
    ASSERT_EQ(f->Inhalt->width(), 1200);
    // Presses the divider at von and drags to nach without letting go, so that later moves
    // continue the same drag.
    auto ziehen = [f](int von, int nach) {
        f->Event_MouseDown(von, 100);
        f->Event_MouseDrag(nach);
    };
    // Moving by -100 from 300 would give 200 and stops at the lower limit 300. The next move, from
    // 203 to 803, would give 900 and stops at 600.
    ziehen(303, 203);
    EXPECT_EQ(f->Teiler->x(), 300);
    f->Event_MouseDrag(803);
    EXPECT_EQ(f->Teiler->x(), 600);
    // The reference is 803 now, although the divider stopped at 600 on the way: 653 - 803 = -150,
    // and 600 - 150 = 450.
    f->Event_MouseDrag(653); // the reference moved with the pointer
    EXPECT_EQ(f->Teiler->x(), 450);
    f->Event_MouseUp();
    EXPECT_EQ(f->minimumWidth(), 1050);
    EXPECT_EQ(f->GroupBoxEigenschaften->x(), 462);
    // The width left for the sample table is the window's width less the divider's position and
    // 32, here 718. At the initial 900 with the divider at 300 it is the 568 seen in other tests.
    EXPECT_EQ(f->zMaxBreite, 1200 - 450 - 32);
    // A press beside the divider is not taken.
    EXPECT_FALSE(f->Event_MouseDown(450, 100));
}
TEST_F(ListenGeneratorTest, DasSchliessenDerDateiFragtEinmal)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Verworfen"));
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    // Asks the question that belongs to closing the document. True lets the closing go on, and the
    // "Nein" is remembered for the window's own closing below.
    EXPECT_TRUE(f->MFensterGesichert());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht,
              QStringLiteral("Sollen die Änderungen an den Listenvorlagen vor dem Schließen der Datei gesichert werden?"));
    // The window's own closing that follows asks nothing more.
    ASSERT_TRUE(Schliessen(f));
    EXPECT_EQ(rec->Anfragen.size(), 1);
    // The file still has its empty heading, so the remembered "Nein" dropped the edit and wrote
    // nothing.
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QString());
}

// The question before the document closes, on the real message box: Escape
// answers "Abbrechen", and "Nein" followed by "Abbrechen" at "Datei sichern?"
// stops the quit as well; either way the edits stay, unsaved and marked.
// Once a closing goes through after "Nein", the editor closes without a
// second question and writes nothing.
TEST_F(ListenGeneratorTest, DasSchliessenDerDateiBehaeltDieAenderungenBisEsGeschieht)
{
    Vorlagen();
    KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
    // The window is destroyed inside the helper at the end of this test, so a QPointer is needed
    // to see that it has gone.
    QPointer<ListenGenerator> f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Offen"));
    ASSERT_TRUE(f->zTabellen->IstGeaendert());
    // Escape alone stops the quit of an unchanged document too.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    AbgebrochenesBeendenBehaeltDieArbeit(
        QStringLiteral("Sollen die Änderungen an den Listenvorlagen vor dem Schließen der Datei gesichert werden?"),
        QStringLiteral("Nein"), [&f] {
            ASSERT_EQ(ListenGenerator::Vorhanden(), f);
            EXPECT_TRUE(f->zTabellen->IstGeaendert());
            EXPECT_TRUE(f->zToolSichern->isEnabled());
            // A "Nein" given before the quit was stopped must not linger; if it did, a later
            // closing would drop the edits without asking.
            EXPECT_FALSE(f->VerwerfenZugesagt());
            EXPECT_EQ(f->zTabellen->ZeigeKursliste(0)->TabellenUeberschrift, QStringLiteral("Offen"));
            EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QString());
        });

    // Another file is opened: "Nein" to both, then the windows close.
    const auto danach = DateiOhneSichernSchliessen(
        QStringLiteral("Sollen die Änderungen an den Listenvorlagen vor dem Schließen der Datei gesichert werden?"));
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(danach->Anfragen.isEmpty());
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QString());
}

TEST_F(ListenGeneratorTest, NeueTextbausteineErscheinenImInhaltsbaum)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    // MaxBausteine() is the highest index, so one more is the number of rows; category 6 lists the
    // text modules.
    EXPECT_EQ(f->InhaltslistenInhalt(6)->Zeilenzahl(), KUVRADaten::Basistexte->MaxBausteine() + 1);
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gruß"), QStringLiteral("x")));
    f->MBasisTexteGeaendert();
    // The new module was appended to the collection, so it is expected in the last row.
    const qint64 z = f->InhaltslistenInhalt(6)->Zeilenzahl() - 1;
    EXPECT_EQ(f->InhaltslistenInhalt(6)->Zelle(z, 0), QStringLiteral("Gruß"));
    // A template is selected before the code is asked for. The code of a text module is its name
    // between "<T:" and ">".
    f->Kurslisten->ZeileAuswaehlen(0);
    EXPECT_EQ(f->InhaltsCode(6, z), QStringLiteral("<T:Gruß>"));
}
TEST_F(ListenGeneratorTest, KopierenIstInDenVorlagenlistenAus)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    QAction kopieren(QStringLiteral("Kopieren"));
    // Replaces the search for menu entries so that just the copy entry is found; other names give
    // null.
    Menuebefehle::SetzeEintragssuche([&kopieren](const QString& name) {
        return name == QLatin1String("EditCopy") ? &kopieren : nullptr;
    });
    f->EditUeberschrift->setFocus();
    // The menu state follows the widget that has the focus: copying stays on in the heading field
    // and goes off in the template list. A new QAction starts enabled, so the second check is the
    // one that sees a change.
    Menuebefehle::FensterMenueEreignis(f);
    EXPECT_TRUE(kopieren.isEnabled());
    f->Kurslisten->setFocus();
    Menuebefehle::FensterMenueEreignis(f);
    EXPECT_FALSE(kopieren.isEnabled());
    // The search function holds a reference to the local action, which dies at the end of the
    // test, so it has to be removed before that.
    Menuebefehle::SetzeEintragssuche(nullptr);
}

TEST_F(ListenGeneratorTest, EineNeueJahrgangslisteWirdMitIhremInhaltGesichert)
{
    Vorlagen();
    // SetUp binds just the editor's own commands; the command for the overall lists has to be
    // added here.
    Jahrgangsbefehle::Binden();
    ASSERT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("DatenJahrgangslisten")), std::optional<bool>(true));
    ASSERT_EQ(Offen<Jahrgangslistenauswahl>().size(), 1);

    ListenGenerator* f = Oeffnen();
    f->TabPanelListen->setCurrentIndex(1);
    Knopf(f, f->zToolNeu);
    ASSERT_EQ(f->zTabelle->Name, QStringLiteral("Neue Gesamtliste"));
    Klick(f->ListBoxTabelle, 3, 1);
    Tippen(f->ListBoxTabelle, QStringLiteral("3"));
    EXPECT_EQ(f->zTabelle->SpaltenAnzahl(), 3);
    RubrikOeffnen(f, 16);
    Klick(f->Inhaltsliste(16), ZeileVon(f, 16, QStringLiteral("998")), 0, Qt::NoModifier, 130);
    EXPECT_EQ(f->zSemester, 3);
    Klick(f->Inhaltsliste(16), ZeileVon(f, 16, QStringLiteral("11")), 0);
    // Choosing a content also fills this new column's heading, with the code less its angle
    // brackets, and row 0 of the sample shows it.
    EXPECT_EQ(f->MusterTabelle->Modell()->Text(0, 0), QStringLiteral("Summe Fehlstd-3"));
    Knopf(f, f->zToolSichern);
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // The choice built on the old set closes on the broadcast.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Offen<Jahrgangslistenauswahl>().isEmpty());
    ASSERT_TRUE(QFile::exists(ordner + QStringLiteral("/Neue Gesamtliste.kgl")));
    // Reads the folder again; the loop includes GLMaxTabellen(), since that is an index and not a
    // count.
    Tabellendaten gelesen;
    EinfacheTabellePtr t;
    for (qint64 i = 0; i <= gelesen.GLMaxTabellen(); ++i)
        if (gelesen.GLBezeichnung(i) == QLatin1String("Neue Gesamtliste"))
            t = gelesen.ZeigeGesamtliste(i);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->SpaltenAnzahl(), 3);
    EXPECT_EQ(t->Spalte(0)->KursInfo, QStringLiteral("<Summe Fehlstd-3>"));
    EXPECT_EQ(t->Spalte(0)->Ueberschrift, QStringLiteral("Summe Fehlstd-3"));
}

TEST_F(ListenGeneratorTest, RollbalkenUndMarkeFolgenDenSpalten)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    // Clicks on the sample table would otherwise start a drag, so the hook is replaced by one that
    // does nothing.
    f->SpalteZiehen = [](qint64) { };
    Knopf(f, f->zToolNeu);
    const int links = f->MusterTabelle->x();
    EXPECT_EQ(f->MusterTabelle->width(), 300);
    EXPECT_TRUE(f->ScrollBarX->isHidden());
    EXPECT_EQ(f->MarkAktuelleSpalte->geometry(), QRect(links, 40, 100, 5));

    Klick(f->ListBoxTabelle, 3, 1);
    Tippen(f->ListBoxTabelle, QStringLiteral("7"));
    // Seven columns of 100 make 700. The table shows 568, leaving 132 to scroll, and both steps
    // are a quarter of that, 33.
    EXPECT_EQ(f->MusterTabelle->width(), 568);
    EXPECT_FALSE(f->ScrollBarX->isHidden());
    EXPECT_EQ(f->ScrollBarX->maximum(), 132);
    EXPECT_EQ(f->ScrollBarX->singleStep(), 33);
    EXPECT_EQ(f->ScrollBarX->pageStep(), 33);
    EXPECT_EQ(f->ScrollBarX->width(), 568);

    struct Fall
    {
        qint64 spalten;
        int rollen;
        qint64 spalte;
        QRect marke;
    };
    // Cut to the visible part on either side; 0 wide once out of view.
    for (const Fall& fall : {Fall {10, 50, 0, {links, 40, 50, 5}}, Fall {10, 150, 0, {links, 40, 0, 5}},
                             Fall {7, 0, 5, {links + 500, 40, 68, 5}}, Fall {7, 132, 6, {links + 468, 40, 100, 5}}}) {
        Klick(f->ListBoxTabelle, 3, 1);
        Tippen(f->ListBoxTabelle, QString::number(fall.spalten));
        Klick(f->MusterTabelle, 1, fall.spalte);
        f->ScrollBarX->setValue(fall.rollen);
        EXPECT_EQ(f->MusterTabelle->horizontalScrollBar()->value(), fall.rollen);
        EXPECT_EQ(f->MarkAktuelleSpalte->geometry(), fall.marke) << fall.rollen << " " << fall.spalte;
        // The next case clicks a column of the sample table again, which needs that column in
        // view.
        f->ScrollBarX->setValue(0);
    }

    // Four rows plus 2 pixels give 66 for height 16 and 122 for 30, while 40 would give 162 and is
    // held at 160. The scroll bar moves along with the table's lower edge.
    for (const auto& [hoehe, tabelle] : {std::pair {"40", 160}, std::pair {"16", 66}, std::pair {"30", 122}}) {
        Klick(f->ListBoxTabelle, 2, 1);
        Tippen(f->ListBoxTabelle, QLatin1String(hoehe));
        EXPECT_EQ(f->MusterTabelle->height(), tabelle) << hoehe;
        EXPECT_EQ(f->ScrollBarX->y(), f->MusterTabelle->y() + tabelle) << hoehe;
    }
}

TEST_F(ListenGeneratorTest, SpaltenzahlUndBreiteNehmenNurZahlenDieDieDateiHaelt)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->SpalteZiehen = [](qint64) { };
    Knopf(f, f->zToolNeu);
    // Refused entries leave the 3 columns and put the 3 back on display. "0.5" is refused although
    // it is positive, since a whole column is needed; as a width the same text is accepted further
    // down.
    for (const char* text : {"0.5", "0", "-2", "abc", "40000"}) {
        Klick(f->ListBoxTabelle, 3, 1);
        Tippen(f->ListBoxTabelle, QLatin1String(text));
        EXPECT_EQ(f->zTabelle->SpaltenAnzahl(), 3) << text;
        EXPECT_EQ(f->TabellenInhalt()->Zelle(3, 1), QStringLiteral("3")) << text;
    }
    Klick(f->ListBoxTabelle, 3, 1);
    Tippen(f->ListBoxTabelle, QStringLiteral("5"));
    // The headings number the columns, so it can be seen that the first three survive the cut from
    // five to three.
    for (qint64 i = 0; i < 5; ++i)
        f->zTabelle->Spalte(i)->Ueberschrift = QString::number(i + 1);
    f->zTabelle->Spalte(0)->Breite = 70;
    Klick(f->MusterTabelle, 1, 4);
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(1, 1), QStringLiteral("100"));
    // Column 4 is current and disappears with the cut. The current column goes back to 0, and the
    // property list must show that column's width of 70 instead of 100.
    Klick(f->ListBoxTabelle, 3, 1);
    Tippen(f->ListBoxTabelle, QStringLiteral("3"));
    EXPECT_EQ(Ueberschriften(*f), (QStringList {"1", "2", "3"}));
    EXPECT_EQ(f->zTabelle->AktuelleSpalte, 0);
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(1, 1), QStringLiteral("70"));
    EXPECT_EQ(f->MusterTabelle->Modell()->Spaltenzahl(), 3);

    // A font size the file cannot keep is refused like a word.
    Klick(f->ListBoxTabelle, 1, 1);
    Tippen(f->ListBoxTabelle, QStringLiteral("40000"));
    EXPECT_EQ(f->zTabelle->Schriftgroesse, 12);

    struct Fall
    {
        const char* text;
        qint64 breite;
    };
    // Any positive number is taken, at least 10; the rest leaves 70.
    for (const Fall& fall : {Fall {"5", 10}, Fall {"0.5", 10}, Fall {"150.9", 150}, Fall {"abc", 70},
                             Fall {"0", 70}, Fall {"-20", 70}, Fall {"40000", 70}, Fall {"32767", 32767}}) {
        // Each case starts at 70, so a refused text can be told from an accepted one. "0.5" ends
        // at the minimum of 10, "150.9" is cut to 150, and 32767 is accepted while 40000 is not.
        f->zTabelle->Spalte(0)->Breite = 70;
        Klick(f->ListBoxSpalte, 1, 1);
        Tippen(f->ListBoxSpalte, QLatin1String(fall.text));
        EXPECT_EQ(f->zTabelle->Spalte(0)->Breite, fall.breite) << fall.text;
        EXPECT_EQ(f->SpaltenInhalt()->Zelle(1, 1), QString::number(fall.breite)) << fall.text;
    }
}

TEST_F(ListenGeneratorTest, AuswahlzeilenTreffenIhreZellenVonRechts)
{
    ListenGenerator* f = Jahrgang();
    // A range of x with both ends included and the value a click in it must give.
    struct Zone
    {
        qint64 von, bis, wert;
    };
    // Tries both ends of each zone, and each x left of the first one, where the choice must be
    // refused. feld is a reference to the window's own field, set to -9 before each call: no zone
    // has that value, so an untouched field can be recognised.
    auto pruefen = [](const std::vector<Zone>& zonen, qint64 links, const std::function<bool(qint64)>& wahl,
                      qint64& feld, const char* name) {
        for (const Zone& z : zonen)
            for (qint64 x : {z.von, z.bis}) {
                feld = -9;
                EXPECT_TRUE(wahl(x)) << name << " " << x;
                EXPECT_EQ(feld, z.wert) << name << " " << x;
            }
        for (qint64 x = 0; x < links; ++x) {
            feld = -9;
            EXPECT_FALSE(wahl(x)) << name << " " << x;
            EXPECT_EQ(feld, -9) << name << " " << x;
        }
    };
    // The cells are counted back from the right edge at 260: seven of 37, four of 65 and three of
    // 86 pixels. The half-years therefore start at 260 - 259 + 1 = 2.
    pruefen({{224, 260, 6}, {187, 223, 5}, {150, 186, 4}, {113, 149, 3}, {76, 112, 2}, {39, 75, 1}, {2, 38, 0}}, 2,
            [f](qint64 x) { return f->Semesterwahl(x, 260, true); }, f->zSemester, "Halbjahr");
    pruefen({{196, 260, 4}, {131, 195, 3}, {66, 130, 2}, {1, 65, 1}}, 1,
            [f](qint64 x) { return f->AbiFachWahl(x, 260); }, f->zAbifach, "Abiturfach");
    pruefen({{175, 260, 2}, {89, 174, 1}, {3, 88, 0}}, 3, [f](qint64 x) { return f->FHRWahl(x, 260); },
            f->zFHRSemester, "FHR");

    // Several half-years: each cell toggles, and the set never empties.
    f->zSemester = 0;
    EXPECT_EQ(Elemente(f->zSemesterMenge), QStringList {"0"});
    EXPECT_TRUE(f->Semesterwahl(20, 260, false));
    EXPECT_EQ(Elemente(f->zSemesterMenge), QStringList {"0"});
    EXPECT_TRUE(f->Semesterwahl(80, 260, false));
    EXPECT_TRUE(f->Semesterwahl(200, 260, false));
    EXPECT_EQ(Elemente(f->zSemesterMenge), (QStringList {"0", "2", "5"}));
    EXPECT_FALSE(f->Semesterwahl(1, 260, false));
    EXPECT_TRUE(f->Semesterwahl(80, 260, false));
    EXPECT_EQ(Elemente(f->zSemesterMenge), (QStringList {"0", "5"}));
    EXPECT_EQ(f->zSemester, 0) << "the single choice stays apart";
}

TEST_F(ListenGeneratorTest, DieAuswahlzeilenGebenDenCodesIhreEndung)
{
    ListenGenerator* f = Jahrgang();
    // Ten headings for an overall list, in this order.
    QStringList koepfe;
    const AufklappZeilen& z = f->ListBoxInhalteMutter->Zeilen();
    for (qint64 i = 0; i < z.Anzahl(); ++i)
        koepfe << z.Zeile(i).Schluessel;
    EXPECT_EQ(koepfe, (QStringList {"12", "13", "16", "25", "9", "15", "24", "6", "7", "28"}));

    struct Fall
    {
        qint64 rubrik;
        const char* wahl; // the selector row, or nullptr
        int x;            // where it is clicked
        const char* eintrag;
        const char* code;
    };
    // The selector click comes before the entry and decides the ending: x = 150 lies in the third
    // of four cells and gives "-A3". For the "FHR" row, cell 1 at x = 100 gives "-5" and cell 2 at
    // 250 gives "-6". Entries such as 34 take no ending although a subject is still selected.
    const Fall faelle[] = {
        {9, "997", 150, "24", "<Abiturfach-A3>"},   {9, nullptr, 0, "34", "<Lernleistung Note>"},
        {9, "997", 10, "101", "<Lehrername-A1>"},  {24, "996", 100, "94", "<FHRNote-5>"},
        {24, "996", 250, "90", "<FHRLKSumme(einfach)-6>"}, {25, "998", 250, "65", "<Unterrichtsveranstaltungen-6>"},
        {13, nullptr, 0, "1", "<Name>"},            {15, nullptr, 0, "43", "<Endnote>"},
    };
    for (const Fall& fall : faelle) {
        RubrikOeffnen(f, fall.rubrik);
        Listenfeld* liste = f->Inhaltsliste(fall.rubrik);
        if (fall.wahl)
            Klick(liste, ZeileVon(f, fall.rubrik, QLatin1String(fall.wahl)), 0, Qt::NoModifier, fall.x);
        const qint64 zeile = ZeileVon(f, fall.rubrik, QLatin1String(fall.eintrag));
        ASSERT_GE(zeile, 0) << fall.eintrag;
        // Klick() needs a visible cell, and a category can hold more rows than it shows at once.
        liste->scrollTo(liste->model()->index(int(zeile), 0));
        Klick(liste, zeile, 0);
        EXPECT_EQ(f->zTabelle->Spalte(0)->KursInfo, QLatin1String(fall.code)) << fall.eintrag;
    }
    // Category 9 shows ten of its rows and scrolls.
    EXPECT_EQ(f->Inhaltsliste(9)->height(), 10 * 18 + 2);
}

TEST_F(ListenGeneratorTest, EinGeloeschterTextbausteinLeertSeineSpalten)
{
    // The modules exist before the window opens, so the content tree has them from the start; a
    // later change would need the announcement.
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gruß"), QStringLiteral("x")));
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Abschied"), QStringLiteral("y")));
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->SpalteZiehen = [](qint64) { };
    f->Kurslisten->ZeileAuswaehlen(0);
    RubrikOeffnen(f, 6);
    const qint64 zeilenVorher = f->ListBoxInhalteMutter->Zeilen().Anzahl();
    Klick(f->Inhaltsliste(6), ZeileVon(f, 6, QStringLiteral("Gruß")), 0);
    // Makes column 1 current, so that the second module goes there and not over the first.
    Klick(f->MusterTabelle, 1, 1);
    Klick(f->Inhaltsliste(6), ZeileVon(f, 6, QStringLiteral("Abschied")), 0);
    const EinfacheTabellePtr kurs = f->zTabelle;
    EXPECT_EQ(kurs->Spalte(0)->KursInfo, QStringLiteral("<T:Gruß>"));
    EXPECT_EQ(kurs->Spalte(0)->Ueberschrift, QStringLiteral("Gruß"));
    EXPECT_EQ(f->MusterTabelle->Modell()->Text(1, 0), QStringLiteral("Dies ist ein Textbaustein."));
    const EinfacheTabellePtr jahrgang = f->zTabellen->ZeigeGesamtliste(0);
    // Written in lower case on purpose, in a template that is not on display, to show that the
    // search covers other templates and ignores case.
    jahrgang->Spalte(2)->KursInfo = QStringLiteral("<T:gruß>");
    // With the marks cleared, the changed state checked at the end can come from the removal
    // alone.
    f->zTabellen->NichtGeaendert();

    // The defaults window removes the module and announces it.
    KUVRADaten::Basistexte->Loeschen(KUVRADaten::Basistexte->ZeigeIndexZurBezeichnung(QStringLiteral("Gruß")));
    // The window hears of the removal through the announcement. It then drops the row, empties the
    // content and heading of the columns that used the module, and leaves the column with
    // "Abschied" alone.
    Nachrichtenzentrum::MessageBasisTexteGeaendert();
    EXPECT_EQ(ZeileVon(f, 6, QStringLiteral("Gruß")), -1);
    EXPECT_EQ(f->ListBoxInhalteMutter->Zeilen().Anzahl(), zeilenVorher - 1);
    EXPECT_EQ(kurs->Spalte(0)->KursInfo, QString());
    EXPECT_EQ(kurs->Spalte(0)->Ueberschrift, QString());
    EXPECT_EQ(kurs->Spalte(1)->KursInfo, QStringLiteral("<T:Abschied>"));
    EXPECT_EQ(jahrgang->Spalte(2)->KursInfo, QString()) << "letter case ignored, every template";
    EXPECT_TRUE(kurs->IstGeaendert() && jahrgang->IstGeaendert());
    EXPECT_EQ(f->MusterTabelle->Modell()->Text(0, 0), QString());
    EXPECT_EQ(f->MusterTabelle->Modell()->Text(1, 1), QStringLiteral("Dies ist ein Textbaustein."));
}

TEST_F(ListenGeneratorTest, EinMisslungenesSichernHaeltDieDateiOffen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Neu"));
    ASSERT_TRUE(QDir(ordner).removeRecursively());
    rec->Antworten.push_back(DialogKnopf::Standard);
    // The announcement carries the windows' answers back: one failed save makes it false, which
    // keeps the document open.
    EXPECT_FALSE(Nachrichtenzentrum::MessageFensterGesichert());
    EXPECT_FALSE(rec->Meldungen.isEmpty());
    EXPECT_EQ(ListenGenerator::Vorhanden(), f);
    EXPECT_TRUE(f->zTabelle->IstGeaendert());
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // Once the folder is back the same question writes the edits.
    ASSERT_TRUE(QDir().mkpath(ordner));
    rec->Antworten.push_back(DialogKnopf::Standard);
    EXPECT_TRUE(Nachrichtenzentrum::MessageFensterGesichert());
    // Two attempts, two questions: the failed save must not count as an answer for the next one.
    EXPECT_EQ(rec->Anfragen.size(), 2);
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QStringLiteral("Neu"));
}

TEST_F(ListenGeneratorTest, ZeigenOeffnetDieJahrgangslisteAufDerVorlageSelbst)
{
    ListenGenerator* f = Jahrgang();
    Knopf(f, f->zToolZeigen);
    const QList<Jahrgangsfenster*> fenster = Offen<Jahrgangsfenster>();
    ASSERT_EQ(fenster.size(), 1);
    // The window works on the template object itself, compared by pointer; the course-list command
    // below opens on a copy instead.
    EXPECT_EQ(fenster.first()->Vorlage(), f->zTabelle);
    EXPECT_EQ(fenster.first()->windowTitle(), QStringLiteral("Gesamtliste-Jahrgang"));
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Without a template the command does nothing.
    f->TabPanelListen->setCurrentIndex(0);
    ASSERT_EQ(f->zTabelle, nullptr);
    EXPECT_FALSE(f->zToolZeigen->isEnabled());
    // The handler is called directly, because a disabled button would not pass a click on to it.
    f->ToolbarWerkzeuge_Pressed(f->zToolZeigen);
    EXPECT_EQ(Offen<Jahrgangsfenster>().size(), 1);
}

// The course-list show command, in a document with a current blocking.
class ListenGeneratorKurslistenTest : public Kurslistenfixtur
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the modules and the command binding are set up on
        // top of its document.
        Kurslistenfixtur::SetUp();
        FormularBausteine::ErzeugeBausteine();
        ListenGeneratorBefehle::Binden();
    }
    void TearDown() override
    {
        // The editor has to go before the base fixture takes down the data it shows.
        if (ListenGenerator* f = ListenGenerator::Vorhanden())
            f->FensterSchliessen(true);
        Kurslistenfixtur::TearDown();
    }
};

TEST_F(ListenGeneratorKurslistenTest, ZeigenOeffnetDieKurswahlUeberEinerKopie)
{
    Vorlagen({"Noten", "Fehlzeiten"}, "Noten");
    ASSERT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("AblageListen")), std::optional<bool>(true));
    ListenGenerator* f = ListenGenerator::Vorhanden();
    ASSERT_NE(f, nullptr);
    // Sorted by name, "Fehlzeiten" is row 0 and "Noten" row 1, although they were passed in the
    // other order.
    f->Kurslisten->ZeileAuswaehlen(1);
    ASSERT_EQ(f->zTabelle->Name, QStringLiteral("Noten"));
    Knopf(f, f->zToolZeigen);
    Aufraeumen();
    ASSERT_EQ(Fenster().size(), 1);
    KurslistenAuswahl* w = Fenster().first();
    EXPECT_EQ(w->Vorlagenname()->text(), QStringLiteral("Noten Kopie"));
    EXPECT_EQ(w->butOK()->text(), QStringLiteral("Zeigen"));
    EXPECT_NE(w->Vorlage(), f->zTabelle);
    EXPECT_FALSE(f->zTabellen->IstGeaendert()) << "the copy's name is not the template's";

    // Without a current blocking there are no courses to choose from, so the command reports this
    // and the earlier window remains the sole one.
    KUVRADaten::alleBlockungen->Zeigen(0)->Aktuell = false;
    Knopf(f, f->zToolZeigen);
    Aufraeumen();
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Es können keine Kurse ausgewählt werden, weil keine aktuelle Blockung existiert."});
    EXPECT_EQ(Fenster().size(), 1);
}
} // namespace

namespace
{
TEST_F(ListenGeneratorTest, ModullistenZeigenZehnZeilenUndDieWennDannArtenDerSchueler)
{
    struct Art
    {
        const char* name;
        const char* typ;
    };
    // Each new module goes in front, so the collection reads Person, Weg, Prüfung.
    for (const Art& a : {Art {"Prüfung", "pruef"}, Art {"Weg", "LAUFBAHN"}, Art {"Person", "PERSON"}}) {
        auto b = std::make_shared<WennDannBaustein>();
        b->Bezeichnung = QString::fromUtf8(a.name);
        b->InhaltTyp = QLatin1String(a.typ);
        KUVRADaten::WDBausteine->Einfuegen(b);
    }
    // Fills the collection up to index 9, that is ten modules: the largest number category 6 can
    // show without a scroll bar, at 10 * 18 + 2 = 182 pixels.
    for (qint64 i = KUVRADaten::Basistexte->MaxBausteine() + 1; i < 10; ++i)
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(i + 1, QStringLiteral("T%1").arg(i), QStringLiteral("x")));
    ASSERT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 9);
    ListenGenerator* f = Jahrgang();
    EXPECT_EQ(Namen(f->Inhaltsliste(28), 0), (QStringList {"Person", "Prüfung"}));
    EXPECT_EQ(f->Inhaltsliste(6)->height(), 182);
    EXPECT_EQ(f->Inhaltsliste(6)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // An eleventh text module scrolls; new if-then modules wait for the next window.
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(11, QStringLiteral("Elf"), QStringLiteral("x")));
    auto neu = std::make_shared<WennDannBaustein>();
    neu->Bezeichnung = QStringLiteral("Später");
    neu->InhaltTyp = QStringLiteral("PERSON");
    KUVRADaten::WDBausteine->Einfuegen(neu);
    // The announcement refreshes the text modules but not the if-then modules, so category 28
    // keeps its 2 rows.
    Nachrichtenzentrum::MessageBasisTexteGeaendert();
    EXPECT_EQ(f->Inhaltsliste(6)->height(), 182);
    EXPECT_EQ(f->Inhaltsliste(6)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f->InhaltslistenInhalt(28)->Zeilenzahl(), 2);
    RubrikOeffnen(f, 6);
    qint64 reserviert = -1;
    const AufklappZeilen& z = f->ListBoxInhalteMutter->Zeilen();
    for (qint64 i = 0; i < z.Anzahl(); ++i)
        if (z.Zeile(i).Schluessel == QLatin1String("6"))
            reserviert = z.Zeile(i).Anzahl;
    // The tree keeps ten rows for the open category even with eleven modules; the rest is reached
    // by scrolling inside it.
    EXPECT_EQ(reserviert, 10);
}
} // namespace

// A template keeps a column's code in 255 bytes: a text module whose code
// would take more is refused with a message and the column keeps its
// content; a code of 255 bytes is taken, saved and read back whole.
TEST_F(ListenGeneratorTest, EinInhaltscodeNimmtHoechstensWasDieVorlagendateiHaelt)
{
    // The code adds four bytes to the name, "<T:" and ">". With letters of one byte each, 252
    // gives 256 and is refused, while 251 gives exactly the permitted 255.
    const QString zuLang(252, u'x');
    const QString passt(251, u'y');
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gruß"), QStringLiteral("x")));
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(2, zuLang, QStringLiteral("a")));
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(3, passt, QStringLiteral("b")));
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    const QString name = f->zTabelle->Name;
    RubrikOeffnen(f, 6);
    Klick(f->Inhaltsliste(6), ZeileVon(f, 6, QStringLiteral("Gruß")), 0);
    ASSERT_EQ(f->zTabelle->Spalte(0)->KursInfo, QStringLiteral("<T:Gruß>"));
    // Marks and messages are cleared after the valid choice, so the checks below see just what the
    // refused one leaves behind.
    f->zTabellen->NichtGeaendert();
    rec->Meldungen.clear();

    f->Inhaltsliste(6)->scrollTo(f->Inhaltsliste(6)->model()->index(int(ZeileVon(f, 6, zuLang)), 0));
    Klick(f->Inhaltsliste(6), ZeileVon(f, 6, zuLang), 0);
    EXPECT_EQ(f->zTabelle->Spalte(0)->KursInfo, QStringLiteral("<T:Gruß>"));
    EXPECT_EQ(f->zTabelle->Spalte(0)->Ueberschrift, QStringLiteral("Gruß"));
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Der Inhalt »<T:xxxxxxxxxxxxxxxxx…« passt nicht in die Spalte (256 Bytes, "
                                          "höchstens 255).")});
    // A refused content must not mark the template as changed, or closing would ask to save an
    // edit that never happened.
    EXPECT_FALSE(f->zTabelle->IstGeaendert());

    f->Inhaltsliste(6)->scrollTo(f->Inhaltsliste(6)->model()->index(int(ZeileVon(f, 6, passt)), 0));
    Klick(f->Inhaltsliste(6), ZeileVon(f, 6, passt), 0);
    const QString code = QStringLiteral("<T:") + passt + u'>';
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(0, 1), code);
    Knopf(f, f->zToolSichern);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    Tabellendaten gelesen;
    EinfacheTabellePtr t;
    // Looks the template up by its name in the newly read set, so the check does not depend on its
    // position there.
    for (qint64 i = 0; i <= gelesen.KLMaxTabellen(); ++i)
        if (gelesen.KLBezeichnung(i) == name)
            t = gelesen.ZeigeKursliste(i);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Spalte(0)->KursInfo, code);
    EXPECT_EQ(t->Spalte(0)->Ueberschrift, passt);
}
