/*
 * Works the form designer through its toolbar, menus and canvas, then checks the form, the labels,
 * the drawn picture or the printed PDF. The fixture swaps the global student list for twelve
 * made-up students and installs scripted dialogs, so an answer has to be queued before the press
 * that opens a dialog. Where the layout matters, Datei writes a form file and Laden opens it,
 * because its heights decide how many students share a browse page or a sheet. Edit and browse
 * mode are two states of one window; browsing repeats the data area for the chosen students and
 * must leave the form unchanged.
 */
#include "print/Aufzeichnung.h"
#include "print/FormularBeispiel.h"
#include "support/DialogRecorder.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "support/OffeneFenster.h"
#include "support/PdfLeser.h"
#include "support/Schliessfragen.h"

#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularDruckdatei.h"
#include "forms/FormularSeite.h"
#include "forms/Graphik.h"
#include "forms/Rechteck.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "forms/Trenner.h"
#include "placeholders/FormularBausteine.h"
#include "student/Basisdaten.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QUrl>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <tuple>

// The designer's toolbar and commands, its object tools, the page button,
// browse mode with the student list, printing and the answers to the
// messages about students, driven through the buttons and menus a teacher
// uses in a designer opened with "Ablage › Formulare".
namespace
{
// Installed through SetzeSeitenformatWahl as the choice of the page format. It fills in A4
// portrait with 20 points on each side and returns true without showing anything, so no test waits
// for a window.
bool Wahl(QPageLayout& layout)
{
    layout =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Point);
    return true;
}

// A student whose forecast needs no rule file either.
class Blaetterschueler : public FormularBeispiel::Druckschueler
{
public:
    using Druckschueler::Druckschueler;
    void BerechneAbiturPrognose() override { }
};

std::shared_ptr<Schueler> Neuer(qint64 i);

// Index, list row and id run in step: row 0 is "Adler" with id 1. The tests rely on that when they
// leave out index 9 and report student 10 as deleted.
const char* const kNamen[] = {"Adler", "Bach", "Cramer", "Dorn", "Ebert", "Fink",
                              "Graf",  "Hahn", "Illig",  "Jung", "Kern",  "Lang"};

// i is the index into kNamen, from 0 to 11, and is not checked. The id is one higher, so index 2
// gives student 3, "Cramer".
std::shared_ptr<Schueler> Neuer(qint64 i)
{
    return std::make_shared<Blaetterschueler>(i + 1, QString::fromUtf8(kNamen[i]));
}

// The elements of a set, separated by commas.
QString Liste(const Menge& menge)
{
    // Elements of a Menge count from 1 up to and including Anzahl. An empty set gives an empty
    // text.
    QStringList elemente;
    for (qint64 i = 1; i <= menge.Anzahl(); ++i)
        elemente << menge.Element(i);
    return elemente.join(u',');
}

class FormularWerkzeugeTest : public ::testing::Test
{
protected:
    // All this has to stand before a designer opens, because the window builds its list from
    // KUVRADaten::alleSchueler. The previous list is kept for TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(zOrdner.isValid());
        Nachrichtenzentrum::Init();
        Formularbefehle::Binden();
        Formularfenster::SetzeSeitenformatWahl(&Wahl);
        FormularBausteine::ErzeugeBausteine();
        zAlteSchueler = KUVRADaten::alleSchueler;
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        for (qint64 i = 0; i < 12; ++i)
            KUVRADaten::alleSchueler->Ersetzen(0, Neuer(i));
        Dialoge = TestDruckDialoge::Installieren();
    }

    // The changed marks come off first, so that closing raises no question about saving. The
    // deferred deletions are then carried out, so the windows are gone before the student list
    // they show is exchanged.
    void TearDown() override
    {
        TestDruckDialoge::Entfernen();
        Formularfenster::SetzeSeitenformatWahl(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Formularfenster*>(w))
                f->AktuellesFormular()->Geaendert = false;
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KUVRADaten::alleSchueler = zAlteSchueler;
    }

    Formularfenster* Oeffnen() { return NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular")); }

    // A one-page form with the header ending at k, the data area at d and
    // the footer beginning at f, on an A4 page with a printable area from
    // 30 to 810; the data area holds a framed rectangle and the student's
    // running number and name; with rand, the header (at 40) and the footer
    // (20 below its top) hold the student's name.
    QString Datei(const QString& name, qint64 k, qint64 d, qint64 f, qint64 seiten = 1, bool rand = false)
    {
        // An area puts its newest object at index 0, so the text added last becomes Objekt(0) and
        // the rectangle Objekt(1). The rectangle's place, k + 2, serves later tests as the mark
        // that browsing and printing have moved nothing.
        Formular form(595, 842, nullptr);
        // Drops what pages the constructor may have made, so the file holds exactly the number
        // asked for.
        form.Seiten.clear();
        for (qint64 s = 0; s < seiten; ++s) {
            auto seite = std::make_unique<FormularSeite>(595, 842, k, d, f, nullptr);
            seite->Daten().ObjektNeu(std::make_unique<Rechteck>(40, k + 2, 20, 10, nullptr));
            FormularBeispiel::Text(seite->Daten(), 80, k + 4, QStringLiteral("Block <lfd. Nr> <Name>"));
            if (rand) {
                FormularBeispiel::Text(seite->Kopf(), 40, 40, QStringLiteral("<Name>"));
                FormularBeispiel::Text(seite->Fuss(), 40, f + 20, QStringLiteral("<Name>"));
            }
            form.Seiten.push_back(std::move(seite));
        }
        // The printable area ends at 30 + 780 = 810. That edge limits the students on a browse
        // page when the footer lies low or the form has several pages.
        FormularSetup& setup = form.ZeigeFormularSetup();
        setup.SeitenBreite = 595;
        setup.SeitenHoehe = 842;
        setup.RandLinks = 30;
        setup.RandOben = 30;
        setup.DruckBreite = 535;
        setup.DruckHoehe = 780;
        const QString pfad = zOrdner.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        // The destructor of datei closes the file on return, so it is complete when a test loads
        // it.
        datei.write(FormularDruckdatei::Schreiben(form, QByteArray()));
        return pfad;
    }

    // Closes a designer of a loop at once: each holds a page picture of
    // 96 MB.
    static void Schliessen(Formularfenster* fenster)
    {
        fenster->AktuellesFormular()->Geaendert = false;
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the file through the toolbar's "Öffnen".
    void Laden(Formularfenster& fenster, const QString& pfad)
    {
        // The path must be queued before the press, as the file dialog is answered while the
        // action runs. Comparing the name makes sure that the new form has really arrived in the
        // window.
        Rec->DateiAntworten.push_back(pfad);
        ASSERT_TRUE(Druecken(fenster, "ToolItemOeffnen"));
        ASSERT_EQ(fenster.FormularName(), QFileInfo(pfad).completeBaseName());
    }

    // The button of that name on the toolbar now; nullptr when it is not there.
    static QAction* Knopf(Formularfenster& fenster, const char* name)
    {
        // Goes by the object name and not the caption. Which actions are there depends on the
        // mode: "ToolItemVor" is found while browsing and gives nullptr while editing.
        for (QAction* a : fenster.ToolbarEdit()->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    }
    // Presses it as a user can: only when it is on the toolbar and enabled.
    static bool Druecken(Formularfenster& fenster, const char* name)
    {
        // False covers both a missing and a disabled button, so a test can also use it to show
        // that a press is not possible.
        QAction* a = Knopf(fenster, name);
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }
    // Compares the whole text, so "Seite 1" does not also match "Seite 10".
    static QAction* Eintrag(QMenu* menue, const QString& text)
    {
        for (QAction* a : menue->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // A null button, an unknown text and a disabled entry all give false, so a lookup can be
    // passed on unchecked. A button given here must have a menu.
    static bool Waehlen(QAction* knopf, const QString& text)
    {
        QAction* e = knopf ? Eintrag(knopf->menu(), text) : nullptr;
        if (!e || !e->isEnabled())
            return false;
        e->trigger();
        return true;
    }
    // The toolbar read left to right: captions, "|" for a divider and "~" for
    // the stretch.
    static QStringList Leiste(Formularfenster& fenster)
    {
        // The separator is asked for before the text, since one without a caption would otherwise
        // be read as the stretch.
        QStringList texte;
        for (QAction* a : fenster.ToolbarEdit()->actions())
            texte << (a->isSeparator() ? QStringLiteral("|") : a->text().isEmpty() ? QStringLiteral("~") : a->text());
        return texte;
    }
    // With KUVRA_FORMULAR_BILDER naming a folder, the screen as the X server
    // shows it goes there, for looking at the window by hand.
    static void Bildschirm(const QString& name)
    {
        const QString ordner = qEnvironmentVariable("KUVRA_FORMULAR_BILDER");
        if (ordner.isEmpty())
            return;
        // Gives the window half a second to be drawn. Normal runs do not wait, as they have
        // returned above.
        QTest::qWait(500);
        QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + u'/' + name);
    }
    static QStringList Seitenmenue(Formularfenster& fenster, QString* haken = nullptr)
    {
        // The checked entries are strung together in haken, so two marks would read "Seite 1Seite
        // 2" and fail the comparison. Nothing is cleared here: a caller that asks again has to
        // empty its string first.
        QStringList texte;
        for (QAction* a : fenster.SeitenButton()->menu()->actions()) {
            texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (haken && a->isChecked())
                *haken += a->text();
        }
        return texte;
    }
    static void Seitenwahl(Formularfenster& fenster, const QString& text)
    {
        QAction* a = Eintrag(fenster.SeitenButton()->menu(), text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        a->trigger();
    }
    // Chooses the first n students of the list, as by clicks on their rows.
    static void Schueler(Formularfenster& fenster, qint64 n)
    {
        // Starts from an empty choice, so exactly students 1 to n are chosen and n = 0 leaves
        // nobody. Each step changes the selection as a click would, and the browse pages are
        // divided anew.
        fenster.ListBoxSchueler()->AuswahlAufheben();
        for (qint64 i = 0; i < n; ++i)
            fenster.ListBoxSchueler()->ZeileAuswaehlen(i);
    }

    // Holds the queued answers for files, pages and questions and records what was asked and
    // reported.
    DialogRecorderGuard Rec;
    // The print dialogs in force during a test. Here a test sets which of them are confirmed and
    // where the print goes, and reads how often they opened.
    std::shared_ptr<TestDruckDialoge> Dialoge;
    QTemporaryDir zOrdner;

private:
    // The list that was in place before the test; TearDown puts it back last.
    SchuelerlistePtr zAlteSchueler;
};

// What Leiste must read in edit mode, order included. Its length is compared as well, so a button
// added twice would show.
const QStringList kEditLeiste = {"Blättern", "|",       "Neu",       "Öffnen",      "Speichern", "|",
                                 "Format",   "Zoomen",  "Markieren", "|",           "Rechteck",  "Textbereich",
                                 "Tabelle",  "Graphik", "|",         "Duplizieren", "Verbinden", "Ausrichten",
                                 "Ordnen",   "Löschen", "~",         "Hilfe"};
// "Zoomen", "Markieren" and "Hilfe" are there in both modes, the other buttons are exchanged. The
// first button leads back into the other mode.
const QStringList kBrowseLeiste = {"Edit",        "|",      "Drucken", "|",        "Zoomen", "Markieren", "|",
                                   "Ganz Zurück", "Zurück", "Vor",     "Ganz Vor", "~",      "Hilfe"};
} // namespace

TEST_F(FormularWerkzeugeTest, DieLeisteWechseltMitDemModusUndBehaeltDieZustaende)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(Leiste(*fenster), kEditLeiste);
    EXPECT_TRUE(fenster->zToolVerbinden->isCheckable());
    EXPECT_FALSE(fenster->zToolVerbinden->isChecked());
    EXPECT_EQ(fenster->zToolAusrichten->menu()->actions().size(), 5);
    EXPECT_EQ(fenster->zToolOrdnen->menu()->actions().size(), 4);
    // Collects all checked entries, so comparing with a single text also proves that the previous
    // zoom has lost its check.
    const auto geprueft = [&] {
        QStringList texte;
        for (QAction* a : fenster->zToolZoom->menu()->actions())
            if (a->isChecked())
                texte << a->text();
        return texte;
    };
    EXPECT_EQ(geprueft(), QStringList {"100%"});

    ASSERT_TRUE(Druecken(*fenster, "ToolItemVerbinden"));
    EXPECT_TRUE(fenster->zMitVerbindungen);
    // Connection mode belongs to the window and not to the form, so switching it leaves nothing to
    // save.
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
    ASSERT_TRUE(Waehlen(fenster->zToolZoom, QStringLiteral("200%")));
    EXPECT_DOUBLE_EQ(fenster->Faktor(), 2.0);
    EXPECT_EQ(geprueft(), QStringList {"200%"});

    // Switching back and forth never adds a button twice and keeps what the
    // buttons show.
    for (int runde = 0; runde < 2; ++runde) {
        // Two rounds, because a leftover of the first switch might not show before the second.
        ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
        EXPECT_FALSE(fenster->EditMode);
        EXPECT_TRUE(fenster->BrowseMode);
        EXPECT_EQ(Leiste(*fenster), kBrowseLeiste);
        ASSERT_TRUE(Druecken(*fenster, "ToolItemEdit"));
        EXPECT_TRUE(fenster->EditMode);
        EXPECT_FALSE(fenster->BrowseMode);
        EXPECT_EQ(Leiste(*fenster), kEditLeiste);
    }
    EXPECT_EQ(fenster->ToolbarEdit()->actions().size(), kEditLeiste.size());
    EXPECT_TRUE(fenster->zToolVerbinden->isChecked());
    EXPECT_EQ(geprueft(), QStringList {"200%"});

    // "Ganze Seite" fits the page's height into the canvas and shows its
    // picture on the button.
    ASSERT_TRUE(Waehlen(fenster->zToolZoom, QStringLiteral("Ganze Seite")));
    // The 60 leave 30 free above and below, and 842 is the height of the page. A canvas 902 high
    // would give (902 - 60) / 842 = 1.0.
    EXPECT_DOUBLE_EQ(fenster->Faktor(), static_cast<double>(fenster->Ebene()->height() - 60) / 842.0);
    EXPECT_EQ(geprueft(), QStringList {"Ganze Seite"});
    EXPECT_EQ(fenster->zToolZoom->icon().pixmap(32, 32).toImage(),
              Bildressourcen::Bild(QStringLiteral("ToolZoomSeite")).toImage());

    // Help opens the designer's topic in both modes.
    QList<QUrl> geoeffnet;
    // Records the address instead of starting a browser. The function refers to the local list
    // geoeffnet, so it has to be taken out again before the test ends.
    Hilfsmittel::SetzeAdressOeffner([&geoeffnet](const QUrl& url) {
        geoeffnet.append(url);
        return true;
    });
    ASSERT_TRUE(Hilfsmittel::SetzeHilfeBasisadresse(QStringLiteral("https://hilfe.example/kuvra/")));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemHilfe"));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemHilfe"));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemEdit"));
    // Opener and base address are global and would carry over into later tests.
    Hilfsmittel::SetzeAdressOeffner({});
    Hilfsmittel::SetzeHilfeBasisadresse(QString());
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet[0].toString(), QStringLiteral("https://hilfe.example/kuvra/formulare.html"));
    EXPECT_EQ(geoeffnet[1], geoeffnet[0]);

    // Pressing the button part of "Zoomen" does nothing; a press on
    // "Verbinden" switches connection mode off again.
    const double faktor = fenster->Faktor();
    ASSERT_TRUE(Druecken(*fenster, "ToolItemZoom"));
    EXPECT_DOUBLE_EQ(fenster->Faktor(), faktor);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemVerbinden"));
    EXPECT_FALSE(fenster->zMitVerbindungen);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
}

TEST_F(FormularWerkzeugeTest, DieKnoepfeFolgenAuswahlUndBereich)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    // The result of Knopf is used unchecked, so this works just for names that are on the toolbar
    // of the current mode.
    const auto frei = [&](const char* name) { return Knopf(*fenster, name)->isEnabled(); };
    const auto ausrichten = [&] {
        QStringList texte;
        for (QAction* a : fenster->zToolAusrichten->menu()->actions())
            if (a->isEnabled())
                texte << a->text();
        return texte;
    };
    const char* const auswahlKnoepfe[] = {"ToolItemDuplizieren", "ToolItemAusrichten", "ToolItemOrdnen",
                                          "ToolItemLoeschen"};
    // Nothing is selected in a new form, so the commands that need a selection are closed, while
    // the tools that make an object can be used.
    for (const char* name : auswahlKnoepfe)
        EXPECT_FALSE(frei(name)) << name;
    EXPECT_TRUE(frei("ToolItemTabelle"));

    ASSERT_TRUE(Druecken(*fenster, "ToolItemRechteck"));
    for (const char* name : auswahlKnoepfe)
        EXPECT_TRUE(frei(name)) << name;
    // Lining up edges takes at least two objects; with one selected, centring is all there is.
    EXPECT_EQ(ausrichten(), QStringList {"zentrieren"});

    ASSERT_TRUE(Druecken(*fenster, "ToolItemDuplizieren"));
    // The copy takes the place of the original in the selection, so the count stays at 1.
    EXPECT_EQ(fenster->AktuellerBereich()->AnzahlAktiveObjekte(), 1);
    fenster->AktuellerBereich()->ObjekteAktivAlle();
    // Selecting through the area does not reach the toolbar; this call brings the buttons in line
    // with the two objects now selected.
    fenster->UpdateZeichenebene(true, false);
    EXPECT_EQ(ausrichten(), (QStringList {"oben", "links", "rechts", "unten", "zentrieren"}));

    // A press in the header makes it the current area: no tables there.
    QTest::mouseClick(fenster->Ebene(), Qt::LeftButton, {}, QPoint(300, 30 + 60));
    // The canvas shows the page with a margin of 30. The click at 30 + 60 therefore hits page
    // height 60, inside the header, and the one at 30 + 250 below hits the data area.
    ASSERT_EQ(fenster->AktuellerBereich(), &fenster->AktuellesFormular()->AktuelleSeite().Kopf());
    EXPECT_FALSE(frei("ToolItemTabelle"));
    EXPECT_FALSE(Druecken(*fenster, "ToolItemTabelle"));
    // The rectangles are in the data area; the header, now current, has no selection of its own.
    for (const char* name : auswahlKnoepfe)
        EXPECT_FALSE(frei(name)) << name;
    QTest::mouseClick(fenster->Ebene(), Qt::LeftButton, {}, QPoint(300, 30 + 250));
    EXPECT_TRUE(frei("ToolItemTabelle"));
}

TEST_F(FormularWerkzeugeTest, NeueObjekteNurWoSiePassen)
{
    const QString rechteck = QStringLiteral(
        "Das neue Rechteck passt nicht in den aktuellen Bereich. Vergrößern Sie den Bereich und versuchen es erneut!");
    const QString text = QStringLiteral("Das neue Textrechteck passt nicht in den aktuellen Bereich. Vergrößern Sie "
                                        "den Bereich und versuchen es erneut!");
    const QString tabelle = QStringLiteral(
        "Die neue Tabelle passt nicht in den aktuellen Bereich. Vergrößern Sie den Bereich und versuchen es erneut!");
    const QString graphik = QStringLiteral(
        "Die neue Gaphik passt nicht in den aktuellen Bereich. Vergrößern Sie den Bereich und versuchen es erneut!");
    struct Fall
    {
        const char* Werkzeug;
        qint64 RandLinks, Links, Rechts, Hoehe;
        QString Meldung; // empty: the object is made
        // Checked when the object is made; in the refused cases it plays no part.
        qint64 Breite;
    };
    // A new object starts 10 below the area's top and is 40 high, so 49 is refused and 50 is
    // enough. Sideways, with the margin at 40 and the area ending at 100, a rectangle of 50 ends
    // at 90 and the picture at 40 + 20 + 40 = 100, which just fits. The table would end at 160 and
    // is refused.
    const Fall faelle[] = {
        {"ToolItemRechteck", 30, 0, 595, 49, rechteck, 50},       {"ToolItemTextRechteck", 30, 0, 595, 49, text, 50},
        {"ToolItemTabelle", 30, 0, 595, 49, tabelle, 120},        {"ToolItemGraphik", 30, 0, 595, 49, graphik, 40},
        {"ToolItemRechteck", 30, 0, 595, 50, QString(), 50},      {"ToolItemRechteck", 40, 0, 100, 200, QString(), 50},
        {"ToolItemTextRechteck", 40, 0, 100, 200, QString(), 50}, {"ToolItemGraphik", 40, 0, 100, 200, QString(), 40},
        {"ToolItemTabelle", 40, 0, 100, 200, tabelle, 120},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.Werkzeug) + " " + std::to_string(fall.Hoehe) + " " + std::to_string(fall.Rechts));
        // Each case gets a fresh window, since the area is resized for it and must start without
        // objects.
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        fenster->AktuellesFormular()->ZeigeFormularSetup().RandLinks = fall.RandLinks;
        FormularBereich& daten = *fenster->AktuellerBereich();
        daten.Links = fall.Links;
        daten.Rechts = fall.Rechts;
        // Moves the lower edge alone, so Hoehe is the room that the new object finds.
        daten.Unten = daten.Oben + fall.Hoehe;
        Rec->Meldungen.clear();
        ASSERT_TRUE(Druecken(*fenster, fall.Werkzeug));
        if (!fall.Meldung.isEmpty()) {
            EXPECT_EQ(Rec->Meldungen, QStringList {fall.Meldung});
            // A refusal must leave no trace, neither an object nor a changed mark.
            EXPECT_EQ(daten.AnzahlObjekte(), 0);
            EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
            Schliessen(fenster);
            continue;
        }
        EXPECT_TRUE(Rec->Meldungen.isEmpty());
        ASSERT_EQ(daten.AnzahlObjekte(), 1);
        const Rechteck& neu = *daten.Objekt(0);
        const bool bild = QLatin1String(fall.Werkzeug) == QLatin1String("ToolItemGraphik");
        // A picture starts 20 to the right of the left margin, the other kinds directly on it.
        EXPECT_EQ(neu.HPos, fall.RandLinks + (bild ? 20 : 0));
        EXPECT_EQ(neu.VPos, daten.Oben + 10);
        EXPECT_EQ(neu.Breite, fall.Breite);
        EXPECT_EQ(neu.Hoehe, 40);
        EXPECT_EQ(fenster->zAktuellesObjekt, &neu);
        EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
        // A new text area is not opened for typing.
        EXPECT_FALSE(fenster->TextfeldOffen());
        Schliessen(fenster);
    }
}

TEST_F(FormularWerkzeugeTest, ObjekteDerWerkzeugeUndIhreDuplikate)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    FormularBereich& daten = *fenster->AktuellerBereich();
    // The checks are lambdas without captures, which convert to plain function pointers. They look
    // at Objekt(0), because a new object goes to the front.
    const std::pair<const char*, bool (*)(const Rechteck*)> arten[] = {
        {"ToolItemTextRechteck", [](const Rechteck* r) { return dynamic_cast<const Textrechteck*>(r) != nullptr; }},
        {"ToolItemTabelle", [](const Rechteck* r) { return dynamic_cast<const Tabelle*>(r) != nullptr; }},
        {"ToolItemGraphik", [](const Rechteck* r) { return dynamic_cast<const Graphik*>(r) != nullptr; }},
    };
    for (const auto& [name, art] : arten) {
        ASSERT_TRUE(Druecken(*fenster, name));
        EXPECT_TRUE(art(daten.Objekt(0))) << name;
    }
    // Two rectangles in a row lie on top of each other, the second alone
    // selected.
    ASSERT_TRUE(Druecken(*fenster, "ToolItemRechteck"));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemRechteck"));
    ASSERT_EQ(daten.AnzahlObjekte(), 5);
    // The order is from newest to oldest. Both rectangles are made at the same starting place, so
    // just the pointers tell them apart.
    Rechteck* zweites = daten.Objekt(0);
    Rechteck* erstes = daten.Objekt(1);
    EXPECT_EQ(std::tie(zweites->HPos, zweites->VPos, zweites->Breite, zweites->Hoehe),
              std::tie(erstes->HPos, erstes->VPos, erstes->Breite, erstes->Hoehe));
    EXPECT_EQ(daten.zAktuelleObjekte, std::vector<Rechteck*> {zweites});

    // A duplicate lies 5 points to the right and is the selection; near the
    // right edge of the area it goes 5 points to the left.
    fenster->AktuellesFormular()->Geaendert = false;
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDuplizieren"));
    ASSERT_EQ(daten.AnzahlObjekte(), 6);
    Rechteck* kopie = daten.Objekt(0);
    EXPECT_NE(kopie, zweites);
    EXPECT_EQ(kopie->HPos, zweites->HPos + 5);
    EXPECT_EQ(kopie->VPos, zweites->VPos);
    EXPECT_EQ(daten.zAktuelleObjekte, std::vector<Rechteck*> {kopie});
    EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
    // With 2 points left to the edge, a copy shifted 5 to the right would stick out by 3. It goes
    // left instead, from Rechts - Breite - 2 to Rechts - Breite - 7.
    kopie->HPos = daten.Rechts - kopie->Breite - 2;
    // HPos was changed directly, so the frame around the selected object is made anew for its new
    // place.
    daten.ObjektRahmenErzeugen();
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDuplizieren"));
    EXPECT_EQ(daten.Objekt(0)->HPos, daten.Rechts - kopie->Breite - 7);
}

TEST_F(FormularWerkzeugeTest, DasSeitenmenueFuegtEinWechseltUndLoescht)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Formular& form = *fenster->AktuellesFormular();
    QString haken;
    EXPECT_EQ(Seitenmenue(*fenster, &haken), (QStringList {"Neue Seite...", "-", "Seite 1"}));
    EXPECT_EQ(haken, QStringLiteral("Seite 1"));
    EXPECT_EQ(fenster->SeitenButton()->text(), QStringLiteral("Seite 1"));
    // Choosing the page that is already shown must not count as a change.
    Seitenwahl(*fenster, QStringLiteral("Seite 1"));
    EXPECT_FALSE(form.Geaendert);

    // A cancelled page dialog changes nothing.
    Rec->SeitenAntworten = {-1};
    // An answer of -1 means the dialog was cancelled; any other answer in this test is the place
    // at which the new page goes in.
    Seitenwahl(*fenster, QStringLiteral("Neue Seite..."));
    EXPECT_EQ(Rec->SeitenAnfragen, QList<qint64> {1});
    EXPECT_EQ(form.SeitenZahl(), 1);
    EXPECT_FALSE(form.Geaendert);
    EXPECT_EQ(Seitenmenue(*fenster), (QStringList {"Neue Seite...", "-", "Seite 1"}));

    // The pages are held by unique_ptr, so their addresses stay the same when the vector moves
    // them up. The raw pointers follow each page through the insertions.
    FormularSeite* erste = form.Seiten[0].get();
    Rec->SeitenAntworten = {2};
    Seitenwahl(*fenster, QStringLiteral("Neue Seite..."));
    ASSERT_EQ(form.SeitenZahl(), 2);
    EXPECT_TRUE(form.Geaendert);
    haken.clear();
    EXPECT_EQ(Seitenmenue(*fenster, &haken),
              (QStringList {"Neue Seite...", "Seite löschen", "-", "Seite 1", "Seite 2"}));
    EXPECT_EQ(haken, QStringLiteral("Seite 2"));
    EXPECT_EQ(fenster->SeitenButton()->text(), QStringLiteral("Seite 2"));
    EXPECT_EQ(fenster->AktuellerBereich(), &form.Seiten[1]->Daten());
    // With two pages the footer's separator is inactive; it becomes active again when one page is
    // left. The other separators must already refer to the areas of the new page.
    EXPECT_FALSE(fenster->Fusstrenner().zAktiv);
    EXPECT_EQ(fenster->DatenTrenner().UnterBereich, &form.Seiten[1]->Fuss());

    // Inserting at 1 moves the pages on; the new page is current and empty.
    FormularSeite* zweite = form.Seiten[1].get();
    Rec->SeitenAntworten = {1};
    Seitenwahl(*fenster, QStringLiteral("Neue Seite..."));
    ASSERT_EQ(form.SeitenZahl(), 3);
    EXPECT_EQ(form.AktuelleSeitenNummer, 1);
    EXPECT_EQ(form.Seiten[1].get(), erste);
    EXPECT_EQ(form.Seiten[2].get(), zweite);
    // "Neue Seite...", "Seite löschen", the divider and three pages.
    EXPECT_EQ(Seitenmenue(*fenster).size(), 6);
    EXPECT_EQ(fenster->SeitenButton()->text(), QStringLiteral("Seite 1"));

    // Switching pages marks nothing changed.
    form.Geaendert = false;
    Seitenwahl(*fenster, QStringLiteral("Seite 3"));
    EXPECT_EQ(form.AktuelleSeitenNummer, 3);
    EXPECT_EQ(fenster->AktuellerBereich(), &zweite->Daten());
    // Changing the page also takes the separators to the positions of that page.
    EXPECT_EQ(fenster->KopfTrenner().Position, zweite->Kopf().Unten);
    EXPECT_FALSE(form.Geaendert);

    // "Nein" (the default) keeps the page; "Ja" deletes it and page 1 becomes current.
    Rec->Antworten = {DialogKnopf::Standard};
    // In this question Standard is the preset "Nein" and Alternativ is "Ja", so confirming the
    // preset button keeps the page.
    Seitenwahl(*fenster, QStringLiteral("Seite löschen"));
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Formularseite löschen"));
    EXPECT_EQ(Rec->Anfragen[0].Nachricht, QStringLiteral("Soll die aktuelle Formularseite gelöscht werden?"));
    EXPECT_EQ(Rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(form.SeitenZahl(), 3);
    EXPECT_FALSE(form.Geaendert);
    // The first round deletes page 3, the second the then current page 1. What remains is the page
    // the form started with.
    for (int i = 0; i < 2; ++i) {
        Rec->Antworten = {DialogKnopf::Alternativ};
        Seitenwahl(*fenster, QStringLiteral("Seite löschen"));
        EXPECT_EQ(form.AktuelleSeitenNummer, 1);
        EXPECT_TRUE(form.Geaendert);
    }
    ASSERT_EQ(form.SeitenZahl(), 1);
    haken.clear();
    EXPECT_EQ(Seitenmenue(*fenster, &haken), (QStringList {"Neue Seite...", "-", "Seite 1"}));
    EXPECT_EQ(haken, QStringLiteral("Seite 1"));
    EXPECT_EQ(fenster->SeitenButton()->text(), QStringLiteral("Seite 1"));
    EXPECT_TRUE(fenster->Fusstrenner().zAktiv);
    EXPECT_EQ(fenster->Fusstrenner().Position, form.Seiten[0]->Fuss().Oben);
    EXPECT_EQ(fenster->Fusstrenner().UnterBereich, &form.Seiten[0]->Fuss());
    EXPECT_EQ(fenster->AktuellerBereich(), &form.Seiten[0]->Daten());
}

TEST_F(FormularWerkzeugeTest, BlaetternTeiltDieGewaehltenAufSeitenAuf)
{
    struct Fall
    {
        // The three heights handed to Datei and the number of chosen students, then the expected
        // students on a full browse page and the number of pages.
        qint64 K, D, F, Schueler, ProSeite, Seiten;
    };
    // The limit is the footer's top, at most 30 below the printable area's
    // bottom (840).
    const Fall faelle[] = {
        {100, 200, 600, 12, 5, 3}, {100, 200, 350, 5, 2, 3}, {150, 300, 760, 7, 4, 2}, {100, 200, 840, 12, 7, 2},
        {100, 200, 841, 12, 7, 2}, {100, 102, 600, 3, 1, 3}, {100, 200, 600, 0, 5, 0}, {100, 200, 600, 1, 5, 1},
    };
    // With the header ending at 100 and the data area at 200, the copies lie 98 apart. Five fit
    // between 100 and 600, so 12 students make pages of 5, 5 and 2. A footer at 841 counts as 840,
    // where seven fit and two pages are enough. A data area at 102 gives each student a page, and
    // without students there are no pages.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.K << " " << fall.D << " " << fall.F << " " << fall.Schueler);
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        Laden(*fenster, Datei(QStringLiteral("Blaettern.kvf"), fall.K, fall.D, fall.F));
        ASSERT_EQ(fenster->Fusstrenner().Position, fall.F);
        ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
        // Index 1 of the stack is the view for browsing, index 0 the one for designing.
        EXPECT_EQ(fenster->findChild<QStackedWidget*>()->currentIndex(), 1);
        Schueler(*fenster, fall.Schueler);
        // Exactly one student takes the singular; 0 takes the plural as the larger numbers do.
        EXPECT_EQ(fenster->LabelSchuelerzahl()->text(),
                  QString::number(fall.Schueler) +
                      (fall.Schueler == 1 ? QStringLiteral(" Schüler*in ausgewählt ")
                                          : QStringLiteral(" Schüler*innen ausgewählt ")));
        EXPECT_EQ(fenster->BrowseSeite, 1);
        EXPECT_EQ(fenster->BrowseSeitenMax, fall.Seiten);
        // A page need not be full: with room for five, one student gives 1 and an empty choice
        // gives 0.
        EXPECT_EQ(fenster->TeilDruckSchueler->Anzahl(), std::min(fall.Schueler, fall.ProSeite));
        EXPECT_EQ(fenster->LabelSeitenzahl()->text(), QStringLiteral("Seite 1/") + QString::number(fall.Seiten));
        // The result is left unchecked, because on the last page the button is disabled and
        // Druecken returns false.
        Druecken(*fenster, "ToolItemGanzVor");
        if (fall.Seiten > 1) {
            EXPECT_EQ(fenster->BrowseSeite, fall.Seiten);
            // The last page takes what is left: 12 - 2 * 5 = 2 students, and the first of them is
            // number 2 * 5 + 1 = 11.
            EXPECT_EQ(fenster->TeilDruckSchueler->Anzahl(), fall.Schueler - (fall.Seiten - 1) * fall.ProSeite);
            EXPECT_EQ(fenster->TeilDruckSchueler->Element(1), QString::number((fall.Seiten - 1) * fall.ProSeite + 1));
        }
        // Browsing marks nothing changed and leaves the objects as designed.
        EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
        ASSERT_TRUE(Druecken(*fenster, "ToolItemEdit"));
        EXPECT_EQ(fenster->findChild<QStackedWidget*>()->currentIndex(), 0);
        // Objekt(1) is the rectangle that Datei made at K + 2. Drawing it further down for the
        // other students must not leave it there.
        EXPECT_EQ(fenster->AktuellesFormular()->AktuelleSeite().Daten().Objekt(1)->VPos, fall.K + 2);
        Schliessen(fenster);
    }
}

TEST_F(FormularWerkzeugeTest, KopfUndFussEinerBlaetterseiteMitEinemSchuelerZeigenIhn)
{
    // The header's and the footer's "<Name>" as drawn: the picture of the
    // text box (page point plus the margin of 30).
    const auto text = [](Formularfenster& fenster, qint64 oben) {
        // The text box starts at x 40 on the page. copy makes a picture of its own, so kopf below
        // keeps the first student's name when the next page is drawn.
        return fenster.Buffer().copy(30 + 40, static_cast<int>(30 + oben), 300, 30);
    };
    // A picture counts as empty when no pixel is darker than the middle value 128, so faint traces
    // are not taken for text.
    const auto leer = [](const QImage& bild) {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y).lightness() < 128)
                    return false;
        return true;
    };
    // One student a browse page, as on paper, and five.
    for (const auto& [daten, einzeln] : {std::pair {102, true}, {200, false}}) {
        // With the data area at 102 each student has a page alone. At 200 five would fit, so the
        // three chosen ones share the first page.
        SCOPED_TRACE(daten);
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        Laden(*fenster, Datei(QStringLiteral("Rand.kvf"), 100, daten, 600, 1, true));
        ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
        Schueler(*fenster, 3);
        ASSERT_EQ(fenster->TeilDruckSchueler->Anzahl(), einzeln ? 1 : 3);
        const QImage kopf = text(*fenster, 40);
        // A name outside the data area can stand for one student only. With several on the page,
        // header and footer stay blank.
        EXPECT_EQ(leer(kopf), !einzeln);
        EXPECT_EQ(leer(text(*fenster, 620)), !einzeln);
        if (einzeln) {
            // The next page's student.
            ASSERT_TRUE(Druecken(*fenster, "ToolItemVor"));
            EXPECT_FALSE(leer(text(*fenster, 40)));
            // The second student has another name, so the two pictures must differ.
            EXPECT_NE(text(*fenster, 40), kopf);
        }
        Schliessen(fenster);
    }
}

TEST_F(FormularWerkzeugeTest, DieBlaetterknoepfeUndDasGezeigteBild)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    // Five students a browse page, 98 points apart.
    Laden(*fenster, Datei(QStringLiteral("Fuenf.kvf"), 100, 200, 600));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    Schueler(*fenster, 12);
    // One digit for each button in the order of the toolbar, 1 for enabled: "0011" on the first
    // page means that just the two forward buttons can be used.
    const auto frei = [&] {
        QString s;
        for (const char* name : {"ToolItemGanzZurueck", "ToolItemZurueck", "ToolItemVor", "ToolItemGanzVor"})
            s += Knopf(*fenster, name)->isEnabled() ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(frei(), QStringLiteral("0011"));
    // The framed rectangle of each copy of the data area, 98 points below
    // the one before.
    const QImage& bild = fenster->Buffer();
    // Page x 50 is the middle of the rectangle, which runs from 40 to 60, and 102 is its upper
    // edge in the first copy. The canvas margin of 30 is added to both. Five copies must be dark
    // there; at 102 + 5 * 98 = 592, where a sixth would begin, the page stays bright.
    for (qint64 j = 0; j < 5; ++j)
        EXPECT_LT(bild.pixelColor(30 + 50, static_cast<int>(30 + 102 + j * 98)).lightness(), 100) << j;
    EXPECT_GT(bild.pixelColor(30 + 50, static_cast<int>(30 + 102 + 5 * 98)).lightness(), 200);

    // The steps lead from page 1 to 2, 3, 2 and back to 1. Page 3 is the last, so both forward
    // buttons are disabled there.
    const std::pair<const char*, const char*> schritte[] = {
        {"ToolItemVor", "1111"}, {"ToolItemVor", "1100"}, {"ToolItemZurueck", "1111"}, {"ToolItemGanzZurueck", "0011"}};
    qint64 seite = 1;
    for (const auto& [name, erwartet] : schritte) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Druecken(*fenster, name));
        // Works out the expected page from the button's name; what remains is "Ganz Zurück", which
        // leads to page 1.
        seite = QLatin1String(name) == QLatin1String("ToolItemVor")   ? seite + 1
            : QLatin1String(name) == QLatin1String("ToolItemZurueck") ? seite - 1
                                                                      : 1;
        EXPECT_EQ(fenster->BrowseSeite, seite);
        EXPECT_EQ(frei(), QString::fromLatin1(erwartet));
        EXPECT_EQ(fenster->LabelSeitenzahl()->text(), QStringLiteral("Seite %1/3").arg(seite));
    }

    // A changed choice returns to the first browse page; without a student
    // every button but "Ganz Vor" is disabled.
    ASSERT_TRUE(Druecken(*fenster, "ToolItemGanzVor"));
    // The choice changes while the last page is shown, so the return to page 1 can be seen.
    Schueler(*fenster, 0);
    EXPECT_EQ(fenster->BrowseSeite, 1);
    // No students give no pages, yet the current page does not fall below 1, and the label reads
    // 1/0.
    EXPECT_EQ(fenster->BrowseSeitenMax, 0);
    EXPECT_EQ(fenster->LabelSeitenzahl()->text(), QStringLiteral("Seite 1/0"));
    EXPECT_EQ(frei(), QStringLiteral("0001"));
    // With no pages the button can be pressed but has nowhere to go: it neither changes the page
    // nor draws again.
    const qint64 vorher = fenster->Neuaufbauten();
    ASSERT_TRUE(Druecken(*fenster, "ToolItemGanzVor"));
    EXPECT_EQ(fenster->BrowseSeite, 1);
    EXPECT_EQ(fenster->Neuaufbauten(), vorher);

    // In browse mode the page menu lists the pages alone.
    EXPECT_EQ(Seitenmenue(*fenster), QStringList {"Seite 1"});
}

TEST_F(FormularWerkzeugeTest, DieSchuelerlisteZeigtDieGewaehltenUndDieGezeigten)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Listenfeld& liste = *fenster->ListBoxSchueler();
    ASSERT_EQ(liste.Modell()->Zeilenzahl(), 12);
    // A new designer starts with everyone chosen. Column 0 holds the running number, column 1 the
    // name with the first name Kim, which these students share.
    for (qint64 i = 0; i < 12; ++i) {
        EXPECT_EQ(liste.Modell()->Text(i, 1), QString::fromUtf8(kNamen[i]) + QStringLiteral(", Kim"));
        EXPECT_EQ(liste.Modell()->Text(i, 0), QString::number(i + 1));
        EXPECT_TRUE(liste.ZeileAusgewaehlt(i));
    }
    EXPECT_EQ(fenster->DruckSchueler->Anzahl(), 12);
    EXPECT_EQ(fenster->LabelSchuelerzahl()->text(), QStringLiteral("12 Schüler*innen ausgewählt "));

    // Rebuilding the list keeps the choice as it was.
    Laden(*fenster, Datei(QStringLiteral("Liste.kvf"), 150, 300, 760));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    Schueler(*fenster, 6);
    // Refilling the rows would lose the selection unless it is set again from the chosen students,
    // so both the set and the rows are compared.
    fenster->ListeSchuelerErzeugen();
    EXPECT_EQ(Liste(*fenster->DruckSchueler), QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(liste.AusgewaehlteZeilen(), (QList<qint64> {0, 1, 2, 3, 4, 5}));

    // Chosen rows on the browse page shown dark green, other chosen ones
    // light green, the rest plain.
    liste.resize(236, 493);
    // Lets the new size take effect, so that the picture shows the final layout.
    QCoreApplication::processEvents();
    const QImage bild = liste.viewport()->grab().toImage();
    // Reads the background 10 points from the right edge at half the row's height. Four students
    // fit on a page here, so rows 0 to 3 are shown, rows 4 and 5 are chosen but belong to the next
    // page, and row 6 is not chosen.
    const auto farbe = [&](int zeile) {
        return bild.pixelColor(bild.width() - 10, liste.rowViewportPosition(zeile) + liste.rowHeight(zeile) / 2);
    };
    EXPECT_EQ(farbe(0), QColor(0, 127, 0));
    EXPECT_EQ(farbe(3), QColor(0, 127, 0));
    EXPECT_EQ(farbe(4), QColor(0, 200, 0));
    EXPECT_NE(farbe(6), QColor(0, 200, 0));
    EXPECT_NE(farbe(6), QColor(0, 127, 0));
}

TEST_F(FormularWerkzeugeTest, NachrichtenUeberSchuelerHaltenWahlUndBildAktuell)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Laden(*fenster, Datei(QStringLiteral("Nachricht.kvf"), 150, 300, 760));
    // Students 1 to 6 are chosen; the numbers in the messages below are picked to lie inside or
    // outside that set.
    Schueler(*fenster, 6);

    // In edit mode no data message redraws; the student messages still
    // follow the list.
    qint64 vorher = fenster->Neuaufbauten();
    Nachrichtenzentrum::MessageGeprueft(Menge(QStringLiteral("1")));
    // Student 2 is chosen, so the same message would redraw while browsing. Here it is the edit
    // mode that prevents it.
    Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(Menge(QStringLiteral("2")), 0, 0, 0);
    EXPECT_EQ(fenster->Neuaufbauten(), vorher);

    // A student that was not chosen goes: the choice stays.
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    // Index 9 is the student with id 10. The list without that student is put in place first, as
    // the message refills the window from it.
    for (qint64 i = 0; i < 12; ++i)
        if (i != 9)
            KUVRADaten::alleSchueler->Ersetzen(0, Neuer(i));
    Nachrichtenzentrum::MessageSchuelerLoeschen(Menge(QStringLiteral("10")));
    EXPECT_EQ(Liste(*fenster->DruckSchueler), QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(fenster->ListBoxSchueler()->Modell()->Zeilenzahl(), 11);
    EXPECT_EQ(fenster->Neuaufbauten(), vorher);

    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    struct Fall
    {
        const char* Wie;
        std::function<void()> Senden;
        bool Neu;
    };
    // The chosen students are still 1 to 6. 8 and 9 are outside, so nothing is drawn; of 9 and 3
    // one is chosen, and that is enough. The message about checked students redraws even for 11,
    // who is not chosen.
    const Fall faelle[] = {
        {"Menge ohne Gewählte",
         [] { Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(Menge(QStringLiteral("8,9")), 0, 0, 0); }, false},
        {"Menge mit Gewähltem",
         [] { Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(Menge(QStringLiteral("9,3")), 0, 0, 0); }, true},
        {"geprüft", [] { Nachrichtenzentrum::MessageGeprueft(Menge(QStringLiteral("11"))); }, true},
        {"geändert", [] { Nachrichtenzentrum::MessageSchuelerGeaendert(1, 1); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Wie);
        vorher = fenster->Neuaufbauten();
        fall.Senden();
        // Compares with > and not with an exact count, so a message may rebuild the picture more
        // than once.
        EXPECT_EQ(fenster->Neuaufbauten() > vorher, fall.Neu);
    }

    // A chosen student that goes leaves the choice and the list.
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    // Leaves out index 9 again, as student 10 is already gone, and now index 2, the student with
    // id 3.
    for (qint64 i = 0; i < 12; ++i)
        if (i != 9 && i != 2)
            KUVRADaten::alleSchueler->Ersetzen(0, Neuer(i));
    vorher = fenster->Neuaufbauten();
    Nachrichtenzentrum::MessageSchuelerLoeschen(Menge(QStringLiteral("3")));
    EXPECT_EQ(Liste(*fenster->DruckSchueler), QStringLiteral("1,2,4,5,6"));
    EXPECT_EQ(fenster->LabelSchuelerzahl()->text(), QStringLiteral("5 Schüler*innen ausgewählt "));
    EXPECT_EQ(fenster->ListBoxSchueler()->Modell()->Zeilenzahl(), 10);
    // The choice goes by id and the rows follow it: without student 3 the students 4, 5 and 6 have
    // moved up to rows 2, 3 and 4.
    EXPECT_EQ(fenster->ListBoxSchueler()->AusgewaehlteZeilen(), (QList<qint64> {0, 1, 2, 3, 4}));
    EXPECT_GT(fenster->Neuaufbauten(), vorher);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
}

TEST_F(FormularWerkzeugeTest, DieFrageVorDemSchliessenDerDatei)
{
    struct Fall
    {
        bool Geaendert;
        std::deque<DialogKnopf> Antworten;
        // Whether a file is to be written; the path for it is then queued as well.
        bool Speichern;
        // The expected return value: false means that the document must not close.
        bool Antwort;
        bool Frage;
        bool DanachGeaendert;
    };
    // "Nein" keeps the form and its changed mark until the document has
    // really closed; "Abbrechen" stops the closing.
    const Fall faelle[] = {
        {false, {}, false, true, false, false},
        {true, {DialogKnopf::Alternativ}, false, true, true, true},
        {true, {DialogKnopf::Abbrechen}, false, false, true, true},
        {true, {DialogKnopf::Standard}, true, true, true, false},
    };
    // The saving case has to stay last. All cases look for the same file, and those before it
    // check that it does not exist.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.Geaendert << " " << fall.Speichern << " answer "
                                        << (fall.Antworten.empty() ? -1 : static_cast<int>(fall.Antworten.front())));
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        fenster->AktuellesFormular()->Geaendert = fall.Geaendert;
        Rec->Anfragen.clear();
        // In this question Standard saves and Alternativ is "Nein", which allows the closing
        // without saving.
        Rec->Antworten = fall.Antworten;
        if (fall.Speichern)
            Rec->SpeicherAntworten.push_back(zOrdner.filePath(QStringLiteral("Gesichert.kvf")));
        // This call asks and answers but does not close the window, so the form can be looked at
        // afterwards.
        EXPECT_EQ(fenster->MFensterGesichert(), fall.Antwort);
        ASSERT_EQ(Rec->Anfragen.size(), fall.Frage ? 1 : 0);
        if (fall.Frage) {
            EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
            EXPECT_EQ(Rec->Anfragen[0].Nachricht,
                      QStringLiteral("Soll das Formular vor dem Schließen der Datei gesichert werden?"));
            EXPECT_EQ(Rec->Anfragen[0].AbbrechenKnopf, QStringLiteral("Abbrechen"));
        }
        EXPECT_EQ(fenster->AktuellesFormular()->Geaendert, fall.DanachGeaendert);
        EXPECT_EQ(QFile::exists(zOrdner.filePath(QStringLiteral("Gesichert.kvf"))), fall.Speichern);
        Schliessen(fenster);
    }
}

// The question before the document closes, on the real message box: Escape
// answers "Abbrechen", and "Nein" followed by "Abbrechen" at "Datei sichern?"
// stops the quit as well; either way the form keeps its new page and its
// changed mark. Once a closing goes through after "Nein", the designer
// closes without a second question.
TEST_F(FormularWerkzeugeTest, DasSchliessenDerDateiBehaeltDasFormularBisEsGeschieht)
{
    // The destructor puts the old document back, so it is restored even when a failed ASSERT
    // leaves the test early.
    struct Dokument
    {
        DateiPtr alt = KUVRADaten::aktuelleDatei;
        ~Dokument() { KUVRADaten::aktuelleDatei = alt; }
    } dokument;
    KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
    // The window is deleted in the course of this test. A QPointer turns null then, where a plain
    // pointer would dangle.
    QPointer<Formularfenster> fenster = Oeffnen();
    ASSERT_FALSE(fenster.isNull());
    // A second page gives the form a change that can be recognised later by the page count.
    Rec->SeitenAntworten = {2};
    Seitenwahl(*fenster, QStringLiteral("Neue Seite..."));
    ASSERT_TRUE(fenster->AktuellesFormular()->Geaendert);
    // Escape alone stops the quit of an unchanged document too.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // The checks handed over here look at what a cancelled quit leaves behind. Besides the window,
    // the page and the mark, no promise to discard may remain from the "Nein", or a later closing
    // could throw the form away unasked.
    AbgebrochenesBeendenBehaeltDieArbeit(
        QStringLiteral("Soll das Formular vor dem Schließen der Datei gesichert werden?"), QStringLiteral("Nein"),
        [&fenster] {
            ASSERT_FALSE(fenster.isNull());
            EXPECT_TRUE(fenster->isVisible());
            EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
            EXPECT_EQ(fenster->AktuellesFormular()->SeitenZahl(), 2);
            EXPECT_FALSE(fenster->VerwerfenZugesagt());
        });

    // Another file is opened: "Nein" to both, then the windows close.
    const auto danach =
        DateiOhneSichernSchliessen(QStringLiteral("Soll das Formular vor dem Schließen der Datei gesichert werden?"));
    // The window is gone, and what was recorded after the two answers must be empty: no further
    // question and no request for a file name.
    EXPECT_TRUE(fenster.isNull());
    EXPECT_TRUE(danach->Anfragen.isEmpty());
    EXPECT_TRUE(danach->SpeicherAnfragen.isEmpty());
}

TEST_F(FormularWerkzeugeTest, DruckenFuerDieGewaehltenSchueler)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    // Four students a sheet.
    Laden(*fenster, Datei(QStringLiteral("Zeugnis.kvf"), 150, 300, 760));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));

    // With nobody chosen the message comes before any dialog, so the count of page dialogs stays
    // at 0.
    Schueler(*fenster, 0);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDrucken"));
    EXPECT_EQ(Rec->Meldungen,
              QStringList {QStringLiteral("Es wurden keine Schülerinnen oder Schüler für den Druck ausgewählt!")});
    EXPECT_EQ(Dialoge->Seitendialoge, 0);

    // Cancelled dialogs print nothing.
    Schueler(*fenster, 7);
    // The page dialog comes first, and refusing it ends the command before the print dialog. On
    // the second press it is confirmed and the print dialog is refused, so that one has opened
    // once in all.
    Dialoge->SeiteBestaetigen = false;
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDrucken"));
    Dialoge->SeiteBestaetigen = true;
    Dialoge->DruckBestaetigen = false;
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDrucken"));
    EXPECT_EQ(Dialoge->Druckdialoge, 1);
    Dialoge->DruckBestaetigen = true;

    const QString pdf = zOrdner.filePath(QStringLiteral("Zeugnis.pdf"));
    // From here the print runs through and ends in a file whose text can be read back.
    Dialoge->FormularAufPdf(pdf);
    Rec->Meldungen.clear();
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDrucken"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
    // Seven students at four a sheet make two pages, 1 to 4 and 5 to 7.
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2);
    const QString erste = PdfLeser::SeitenText(pdf, 1);
    const QString zweite = PdfLeser::SeitenText(pdf, 2);
    EXPECT_TRUE(erste.contains(QStringLiteral("Block 1 Adler"))) << qPrintable(erste);
    EXPECT_TRUE(erste.contains(QStringLiteral("Block 4 Dorn"))) << qPrintable(erste);
    EXPECT_TRUE(zweite.contains(QStringLiteral("Block 7 Graf"))) << qPrintable(zweite);
    // "Hahn" is student 8, the first one who was not chosen.
    EXPECT_FALSE(zweite.contains(QStringLiteral("Hahn"))) << qPrintable(zweite);
    // The print leaves the choice, the page and the objects as they were.
    EXPECT_EQ(fenster->DruckSchueler->Anzahl(), 7);
    EXPECT_EQ(fenster->AktuellesFormular()->AktuelleSeitenNummer, 1);
    // 150 + 2 is where Datei put the rectangle, so printing the lower copies has left it in place.
    EXPECT_EQ(fenster->AktuellesFormular()->AktuelleSeite().Daten().Objekt(1)->VPos, 152);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
}

// The designer's print names a box too small for its text once the run is
// done, one notice for all the students printed: two students of one name
// a line each, told apart by the birth date.
TEST_F(FormularWerkzeugeTest, DruckenNenntEinZuKleinesFeld)
{
    const QString geburtsdaten[] = {QStringLiteral("01.02.2007"), QStringLiteral("03.04.2006")};
    for (qint64 id = 1; id <= 2; ++id) {
        // The leading :: names the class, because inside the fixture Schueler is the function that
        // chooses students.
        const std::shared_ptr<::Schueler> s = KUVRADaten::alleSchueler->ZeigenbyID(id);
        ASSERT_NE(s, nullptr);
        // Both get the same name before the designer opens, so that nothing but the birth date
        // separates them in the notice.
        s->Basis->Name = QStringLiteral("Adler");
        s->Basis->Geburtstag = geburtsdaten[id - 1];
    }
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Laden(*fenster, Datei(QStringLiteral("Zeugnis.kvf"), 150, 300, 760));
    // A box of 60 by 20 cannot hold this text in 12 point. At height 160 it lies in the data area,
    // which begins at 150 here, so it is printed for each student.
    auto kasten = std::make_unique<Textrechteck>(400, 160, 60, 20, nullptr);
    kasten->ZeigeStilText().TextAnfuegen(QStringLiteral("Notiz <Name>: viel zu lang für hier"),
                                         QStringLiteral("Liberation Sans"), 12, false, false, false, Qt::black);
    fenster->AktuellesFormular()->AktuelleSeite().Daten().ObjektNeu(std::move(kasten));
    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    Schueler(*fenster, 2);
    const QString pdf = zOrdner.filePath(QStringLiteral("Zeugnis.pdf"));
    Dialoge->FormularAufPdf(pdf);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDrucken"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
    // Both students fit on one sheet of four, so the single page carries both boxes.
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    ASSERT_EQ(Rec->ZusatzWarnungen.size(), 1);
    // Counted are the texts as printed: the form has one box that is too small, but two students
    // make it 2.
    EXPECT_TRUE(Rec->ZusatzWarnungen[0].Warnung.startsWith(
        QStringLiteral("Nicht ganz gedruckt: Im Formular »Zeugnis« passten 2 Texte nicht in ihr Feld")))
        << qPrintable(Rec->ZusatzWarnungen[0].Warnung);
    // The notice has a line for each student. They are sorted because their order is not what is
    // tested; the field is named by its text as designed, with "<Name>" not filled in.
    QStringList genannt = Rec->ZusatzWarnungen[0].Zusatz.split(u'\n');
    genannt.sort();
    EXPECT_EQ(genannt,
              (QStringList {"Adler, Kim (geb. 01.02.2007): Feld „Notiz <Name>: viel zu lang für hier“",
                            "Adler, Kim (geb. 03.04.2006): Feld „Notiz <Name>: viel zu lang für hier“"}));
}

TEST_F(FormularWerkzeugeTest, EineDateiJenseitsJedesFormularsWirdNichtGelesen)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    // Kept to compare addresses: after the refusal the very same form must be in the window, not a
    // new empty one.
    const Formular* vorher = fenster->AktuellesFormular();
    // A sparse file one byte beyond the limit.
    const QString pfad = zOrdner.filePath(QStringLiteral("Riesig.kvf"));
    {
        // The inner block closes the file before the designer opens it. resize sets the length
        // without that many bytes being written.
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_TRUE(datei.resize(FormularDruckdatei::MaxBytes + 1));
    }
    Rec->DateiAntworten.push_back(pfad);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemOeffnen"));
    EXPECT_EQ(Rec->Meldungen, QStringList {QStringLiteral("Das Formular kann nicht gelesen werden.")});
    EXPECT_EQ(fenster->AktuellesFormular(), vorher);
    EXPECT_NE(fenster->FormularName(), QStringLiteral("Riesig"));
}

TEST_F(FormularWerkzeugeTest, EinGangDurchDenDesigner)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemTextRechteck"));
    // The table goes below the text area.
    FormularBereich& daten = *fenster->AktuellerBereich();
    // Moves the text aside, since a new table starts at the left margin and would cover it. The
    // value 300 is looked for again once the file has been saved and reloaded.
    daten.Objekt(0)->HPos = 300;
    ASSERT_TRUE(Druecken(*fenster, "ToolItemTabelle"));
    ASSERT_EQ(daten.AnzahlObjekte(), 2);
    Bildschirm(QStringLiteral("bearbeiten.png"));

    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    Schueler(*fenster, 2);
    Bildschirm(QStringLiteral("blaettern.png"));
    EXPECT_EQ(Liste(*fenster->TeilDruckSchueler), QStringLiteral("1,2"));
    const QString pdf = zOrdner.filePath(QStringLiteral("Gang.pdf"));
    Dialoge->Malen = true;
    // The path is captured by value, because the function is kept in Dialoge and called later,
    // during the print.
    Dialoge->Auswaehlen = [pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    ASSERT_TRUE(Druecken(*fenster, "ToolItemDrucken"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
    EXPECT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemEdit"));

    const QString pfad = zOrdner.filePath(QStringLiteral("Gang.kvf"));
    Rec->SpeicherAntworten.push_back(pfad);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemSpeichern"));
    // Saving takes the changed mark away and names the window after the file, without its suffix.
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Gang"));

    // A second designer reads the file, so what it shows can only come from there.
    Formularfenster* zweites = Oeffnen();
    ASSERT_NE(zweites, nullptr);
    Laden(*zweites, pfad);
    FormularBereich& gelesen = zweites->AktuellesFormular()->AktuelleSeite().Daten();
    ASSERT_EQ(gelesen.AnzahlObjekte(), 2);
    // The file keeps the order of the objects: the table, made last, is at index 0 again.
    EXPECT_NE(dynamic_cast<Tabelle*>(gelesen.Objekt(0)), nullptr);
    EXPECT_NE(dynamic_cast<Textrechteck*>(gelesen.Objekt(1)), nullptr);
    EXPECT_EQ(gelesen.Objekt(1)->HPos, 300);
    EXPECT_EQ(Seitenmenue(*zweites), (QStringList {"Neue Seite...", "-", "Seite 1"}));
}

TEST_F(FormularWerkzeugeTest, ImBlaetternWechseltDasSeitenmenueNurDieSeite)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    // Two pages: the footer separator lies at the footer's bottom, inactive.
    Laden(*fenster, Datei(QStringLiteral("Zwei.kvf"), 100, 200, 600, 2));
    // Deleting is offered because there is a second page. While browsing, the commands and the
    // divider disappear and the pages remain.
    EXPECT_EQ(Seitenmenue(*fenster), (QStringList {"Neue Seite...", "Seite löschen", "-", "Seite 1", "Seite 2"}));
    EXPECT_FALSE(fenster->Fusstrenner().zAktiv);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemBrowse"));
    EXPECT_EQ(Seitenmenue(*fenster), (QStringList {"Seite 1", "Seite 2"}));
    // Seven students a browse page up to 30 points below the printable area.
    EXPECT_EQ(fenster->BrowseSeitenMax, 2);
    // The twelve students are still all chosen, 7 on the first browse page and 5 on the second.
    // The footer at 600 would allow only five a page, but in this form of two pages it is not the
    // limit.
    ASSERT_TRUE(Druecken(*fenster, "ToolItemVor"));
    // Two counts run side by side: the page of the form changes from 1 to 2, while the browse page
    // stays at 2 with its 5 students.
    Seitenwahl(*fenster, QStringLiteral("Seite 2"));
    EXPECT_EQ(fenster->AktuellesFormular()->AktuelleSeitenNummer, 2);
    EXPECT_EQ(fenster->SeitenButton()->text(), QStringLiteral("Seite 2"));
    EXPECT_EQ(fenster->BrowseSeite, 2);
    EXPECT_EQ(fenster->TeilDruckSchueler->Anzahl(), 5);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
    ASSERT_TRUE(Druecken(*fenster, "ToolItemEdit"));
    QString haken;
    // Both commands and the divider are back beside the two pages, and the page chosen while
    // browsing is still the current one.
    EXPECT_EQ(Seitenmenue(*fenster, &haken).size(), 5);
    EXPECT_EQ(haken, QStringLiteral("Seite 2"));
}
