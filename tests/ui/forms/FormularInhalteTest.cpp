/*
 * Drives the form designer's tab of placeholder categories and checks what its lists show, what a
 * press inserts and how the lists answer changed data. The fixture fills the globals in KUVRADaten
 * with small rule, text and module sets before a window opens; a test then puts objects on the
 * current page and presses rows with simulated clicks. The window reads those globals when it is
 * told to refill, so the tests swap the data first and send the message or call the refill method
 * afterwards. A half-year chosen in a selector row is kept in the window and goes into the codes
 * that later presses insert.
 */
#include "rules/NotenFixtur.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"

#include "core/Datenstrom.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularSeite.h"
#include "forms/Graphik.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APOGost.h"
#include "rules/Halbjahr.h"
#include "rules/Pruefliste.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannDaten.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"
#include "ui/forms/Inhaltsliste.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

// The tab "Bausteine" of the form designer: the categories the edited object
// offers, the lists over their sections, the insertion of placeholders and
// the answers to changed modules and rule files.
namespace
{
// Category numbers in the order in which the sections appear for a text object.
const char* const kTextDaten = "1,2,17,9,10,18,24,6,7,8,28";
// The categories of a table. The first test checks that editing a Tabelle brings up the same
// sections as this string does.
const char* const kTabelle = "4,20,31,5,19,29";

// The name is used twice, as constructor argument and as Bezeichnung. A slash in it makes a
// folder: "A/x" is listed as x inside folder A, while "w" stands on a row of its own. With
// anzeigen false the entry must stay out of the list, which the count of three rows in the folder
// test relies on.
std::shared_ptr<Pruefliste> Liste(const char* name, qint64 id, bool anzeigen = true)
{
    auto p = std::make_shared<Pruefliste>(QString::fromUtf8(name), id);
    p->Bezeichnung = QString::fromUtf8(name);
    p->Anzeigen = anzeigen;
    return p;
}

// A rule file of six half-years "EF.1" to "Q2.2" whose one version holds the
// check lists A/x, A/y, w, B/z, b/v and a hidden one.
std::shared_ptr<APODatei> Regeln()
{
    // Renames the eight half-years of the standard fixture. "SI" at index 0 and "Abi" at index 7
    // frame the six that the selector rows offer, so "Q1.1" is index 3 here and cell 3 there; cell
    // 0 of such a row is "akt".
    auto datei = NotenFixtur::Standard();
    const char* const kuerzel[] = {"SI", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    for (qint64 h = 0; h < 8; ++h)
        datei->zHalbjahre[size_t(h)]->Kuerzel = QString::fromUtf8(kuerzel[h]);
    auto apo = std::make_shared<APOGost>();
    apo->APOVersion = 1;
    // The order matters: a folder stands where its first member comes, so the rows read A, w, B.
    // "b/v" differs from "B/z" in case and must still join folder B, and "Intern" must not appear.
    for (const auto& [name, id, zeigen] :
         std::initializer_list<std::tuple<const char*, qint64, bool>> {
             {"A/x", 11, true}, {"A/y/alt", 12, true}, {"w", 13, true}, {"Intern", 14, false}, {"B/z", 15, true},
             {"b/v", 16, true}})
        apo->PrueflistenEintragen(Liste(name, id, zeigen));
    datei->APO.push_back(apo);
    return datei;
}

// Identifiers start at 1 but names at 0: Texte(2, "Brief") gives 1 "Brief0" and 2 "Brief1". With n
// = 0 the collection is empty, not null.
TextdatenPtr Texte(qint64 n, const char* stamm)
{
    auto t = std::make_shared<Textdaten>();
    for (qint64 i = 0; i < n; ++i)
        t->Anfuegen(std::make_shared<TextBaustein>(i + 1, QString::fromUtf8(stamm) + QString::number(i), QString()));
    return t;
}

// The type decides where the module is offered: "laufbahn", in each of the spellings used here,
// leads to list 29 of the table, the other types lead to list 28 of the text object.
WennDannBausteinPtr WennDann(const char* name, const char* typ)
{
    auto b = std::make_shared<WennDannBaustein>();
    b->Bezeichnung = QString::fromUtf8(name);
    b->InhaltTyp = QString::fromUtf8(typ);
    return b;
}

// The test data live in process-wide globals, so each test builds them anew and leaves them reset.
class FormularInhalteTest : public ::testing::Test
{
protected:
    // The data must stand before Oeffnen is called, because a new window fills its lists from
    // them. The reset comes first so that nothing of an earlier test remains. Of the two modules,
    // "Neu" ends up in list 28 and "Weg" in list 29.
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        Nachrichtenzentrum::Init();
        Formularbefehle::Binden();
        KUVRADaten::APODaten = Regeln();
        KUVRADaten::Basistexte = Texte(2, "Brief");
        KUVRADaten::Globaltexte = Texte(1, "Schule");
        KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
        KUVRADaten::WDBausteine->Anfuegen(WennDann("Neu", "PERSON"));
        KUVRADaten::WDBausteine->Anfuegen(WennDann("Weg", "laufbahn"));
        KUVRADaten::BasisZusatzNoten = std::make_shared<ZusatzNoten>();
        KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Kopfnote")));
    }

    // Deletions put off to the event loop are carried out by hand, so that the windows are gone
    // before the globals they read are reset. The test's own editor is a child of its window;
    // zEditor turns null when it dies with the window, and the delete then does nothing.
    void TearDown() override
    {
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete zEditor;
        KUVRADaten::Zuruecksetzen();
    }

    // A new designer through the menu command, with its tab "Bausteine" in
    // front.
    Formularfenster* Oeffnen()
    {
        Formularfenster* fenster = NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular"));
        if (fenster) {
            fenster->InhalteZeigen();
            QCoreApplication::processEvents();
        }
        return fenster;
    }

    // Hands the object to the given area, or to the data area of the current page when bereich is
    // null. The reference is taken before the move and stays good, because only the pointer
    // changes hands; from then on the area owns the object. Making it the edited object is left to
    // the test.
    template <class Objekt>
    static Objekt& Neu(Formularfenster& f, std::unique_ptr<Objekt> objekt, FormularBereich* bereich = nullptr)
    {
        Objekt& o = *objekt;
        (bereich ? *bereich : f.AktuellesFormular()->AktuelleSeite().Daten()).ObjektNeu(std::move(objekt));
        return o;
    }

    // The text object, open in its in-place editor; the window's own editor
    // when it has one, else one of the test's.
    Textrechteck& TextOffen(Formularfenster& f, const QString& text = {})
    {
        auto& t = Neu(f, std::make_unique<Textrechteck>(100, 400, 200, 60, &f));
        QTextDocument dokument(text);
        t.Uebernehmen(dokument);
        // A press in a list inserts nothing while zAktuellesObjekt is null, so the object is made
        // the current one before its editor opens.
        f.zAktuellesObjekt = &t;
        f.zTextRechteck = &t;
        f.InhalteZeigen(QString::fromUtf8(kTextDaten));
        f.TextEditieren(t);
        if (!f.TextfeldOffen()) {
            // The window is the parent and deletes the editor with itself; zEditor just keeps
            // track of it.
            zEditor = new QTextEdit(&f);
            zEditor->setPlainText(text);
            f.InhaltsEditfeldSetzen(zEditor);
            zEditor->show();
        }
        EXPECT_TRUE(f.TextfeldOffen());
        return t;
    }

    // The rows and headings of the accordion's sections.
    static QStringList Abschnitte(const Formularfenster& f)
    {
        // Each heading becomes its category number and a sign, "2+" for an open section and "2-"
        // for a closed one. The blank rows under open headings are passed over, so the result
        // lists the sections in display order.
        QStringList a;
        const AufklappZeilen& z = f.ListBoxInhalteMutter->Zeilen();
        for (qint64 r = 0; r < z.Anzahl(); ++r)
            if (z.Zeile(r).IstUeberschrift())
                a << z.Zeile(r).Schluessel + (z.Zeile(r).IstOffen() ? u'+' : u'-');
        return a;
    }

    // The header row of a category's section.
    static qint64 Kopfzeile(const Formularfenster& f, qint64 rubrik)
    {
        // A row must be a heading and carry the number. -1 means that the current object does not
        // offer the category; KopfDruecken turns that into a failure.
        const AufklappZeilen& z = f.ListBoxInhalteMutter->Zeilen();
        for (qint64 r = 0; r < z.Anzahl(); ++r)
            if (z.Zeile(r).IstUeberschrift() && z.Zeile(r).Schluessel == QString::number(rubrik))
                return r;
        return -1;
    }

    static void KopfDruecken(Formularfenster& f, qint64 rubrik)
    {
        const qint64 r = Kopfzeile(f, rubrik);
        // A failed ASSERT ends this helper, not the test that called it.
        ASSERT_GE(r, 0) << rubrik;
        QTest::mouseClick(f.ListBoxInhalteMutter->viewport(), Qt::LeftButton, {},
                          f.ListBoxInhalteMutter->ZellRechteck(r, 1).center());
    }

    // A press on a row, at x within the list (the middle when negative).
    static void Druecken(Formularfenster& f, qint64 rubrik, qint64 zeile, int x = -1)
    {
        // The row gives the height of the click, x can replace the horizontal position alone.
        // Waehlen uses that to aim at one cell of a selector row.
        Inhaltsliste* l = f.InhaltslisteBei(rubrik);
        const QRect r = l->ZellRechteck(zeile, 0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(x < 0 ? r.center().x() : x, r.center().y()));
    }

    // The row of a category's list whose number column holds the text.
    static qint64 Zeile(const Formularfenster& f, qint64 rubrik, const QString& nummer)
    {
        // Column 1 holds the number by which the tests know a row, such as "113" or "998"; the
        // first match counts. Folders carry "0" there, and a member of a closed folder is not
        // found because it has no row yet.
        const Listeninhalt& z = f.InhaltslisteBei(rubrik)->Zeilen();
        for (qint64 r = 0; r < z.Zeilenzahl(); ++r)
            if (z.Zelle(r, 1) == nummer)
                return r;
        return -1;
    }

    // A press on cell k of a selector row.
    static void Waehlen(Formularfenster& f, qint64 rubrik, const char* code, qint64 k, qint64 zellen)
    {
        // The cell is hit by its position alone. With a viewport 210 wide and 7 cells, w is 30 and
        // k = 3 gives x = 3 * 30 + 15 = 105, the middle of the fourth cell. zellen must match the
        // row's real number of cells, or the press lands on a neighbour.
        const qint64 r = Zeile(f, rubrik, QString::fromUtf8(code));
        ASSERT_GE(r, 0) << rubrik << code;
        const int w = f.InhaltslisteBei(rubrik)->viewport()->width() / int(zellen);
        Druecken(f, rubrik, r, int(k) * w + w / 2);
    }

    // TextOffen has to run first, since this reads the open editor.
    QString Editortext(Formularfenster& f) const { return f.Editfeld()->toPlainText(); }

    // Answers the dialogs: a test queues Antworten before a press and reads Anfragen and Meldungen
    // after it.
    DialogRecorderGuard Rec;
    // Stays null as long as the window brings its own editor.
    QPointer<QTextEdit> zEditor;
};
} // namespace

TEST_F(FormularInhalteTest, DasObjektWaehltDieAbschnitteUndSieBleibenOffen)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // A new window shows no section.
    EXPECT_TRUE(Abschnitte(*f).isEmpty());
    EXPECT_EQ(f->ListBoxInhalteMutter->height(), 0);

    struct Fall
    {
        const char* rubriken;
        QStringList abschnitte;
    };
    // In a fresh window 2, 4, 5 and 19 start open and the other categories closed. Each string
    // replaces the sections of the one before, so going through the cases also shows that nothing
    // is left over.
    const Fall faelle[] = {
        {kTextDaten, {"1-", "2+", "17-", "9-", "10-", "18-", "24-", "6-", "7-", "8-", "28-"}},
        {"11,7", {"11-", "7-"}},
        {kTabelle, {"4+", "20-", "31-", "5+", "19+", "29-"}},
    };
    for (const Fall& fall : faelle) {
        f->InhalteZeigen(QString::fromUtf8(fall.rubriken));
        EXPECT_EQ(Abschnitte(*f), fall.abschnitte) << fall.rubriken;
    }
    // The table asks for its categories itself; a picture clears them.
    auto& tabelle = Neu(*f, std::make_unique<Tabelle>(50, 400, 120, 60, f));
    tabelle.Bearbeiten(true, false);
    // Editing an object brings its properties to the front.
    f->InhalteZeigen();
    // The call without an argument leaves the sections as Bearbeiten set them; the overload with a
    // string would replace them.
    EXPECT_EQ(Abschnitte(*f), faelle[2].abschnitte);
    EXPECT_EQ(FormularBausteine::RubrikUeberschrift(5), QStringLiteral("Abiturfachdaten"));

    // Each open list lies over the blank rows of its section, one point in
    // from the accordion's left edge; a closed one is hidden.
    for (qint64 rubrik : {4, 5, 19}) {
        const Inhaltsliste* l = f->InhaltslisteBei(rubrik);
        const qint64 k = Kopfzeile(*f, rubrik);
        EXPECT_TRUE(l->isVisible()) << rubrik;
        // Rows are 18 high. For a heading in row k = 0 the list starts 1 * 18 + 1 = 19 below the
        // accordion's top, just under the heading.
        EXPECT_EQ(l->y(), f->ListBoxInhalteMutter->y() + (k + 1) * 18 + 1) << rubrik;
        EXPECT_EQ(l->x(), f->ListBoxInhalteMutter->x() + 1);
        EXPECT_EQ(l->width(), f->ListBoxInhalteMutter->width() - 2);
        // Three rows give 3 * 18 + 2 = 56; an empty list would still be 2 high.
        EXPECT_EQ(l->height(), l->Zeilen().Zeilenzahl() * 18 + 2) << rubrik;
    }
    EXPECT_FALSE(f->InhaltslisteBei(20)->isVisible());
    Neu(*f, std::make_unique<Graphik>(50, 500, 60, 60, f)).Bearbeiten(true, false);
    f->InhalteZeigen();
    EXPECT_TRUE(Abschnitte(*f).isEmpty());
    EXPECT_FALSE(f->InhaltslisteBei(4)->isVisible());

    // Closing "Personaldaten" and opening "Fehlstunden" by hand hold for the
    // next object too.
    f->InhalteZeigen(QString::fromUtf8(kTextDaten));
    // Both clicks turn a section away from its starting state: 2 was open, 17 was closed.
    KopfDruecken(*f, 2);
    KopfDruecken(*f, 17);
    EXPECT_FALSE(f->InhaltslisteBei(2)->isVisible());
    EXPECT_TRUE(f->InhaltslisteBei(17)->isVisible());
    // The detour over the table takes the text sections away and brings them back, so the state
    // must be remembered by category and not by the section on screen.
    f->InhalteZeigen(QString::fromUtf8(kTabelle));
    f->InhalteZeigen(QString::fromUtf8(kTextDaten));
    EXPECT_EQ(Abschnitte(*f).mid(0, 3), QStringList({"1-", "2-", "17+"}));
    // The second form opens categories before it shows them.
    f->InhalteEintragen(QStringLiteral("11,7"), QStringLiteral("7"));
    // The second string opens the categories it names and leaves the others as they are: 11 stays
    // closed because it was closed before.
    EXPECT_EQ(Abschnitte(*f), QStringList({"11-", "7+"}));

    // A tree taller than the tab scrolls, with the wheel over the accordion
    // too.
    f->InhalteEintragen(QString::fromUtf8(kTextDaten), QStringLiteral("1,2,9,10"));
    QCoreApplication::processEvents();
    auto* bereich = f->findChild<QScrollArea*>(QStringLiteral("Bausteine"));
    ASSERT_NE(bereich, nullptr);
    // Without an overflow the wheel could move nothing, and the last check would say nothing about
    // the event being passed on.
    ASSERT_GT(bereich->verticalScrollBar()->maximum(), 0);
    QWidget* flaeche = f->ListBoxInhalteMutter->viewport();
    // An angle of -120 is one notch towards the user and scrolls down. The event goes straight to
    // the accordion's viewport, so the surrounding area moves only if the accordion lets it
    // through.
    QWheelEvent rad(QPointF(20, 20), flaeche->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(flaeche, &rad);
    EXPECT_GT(bereich->verticalScrollBar()->value(), 0);
}

TEST_F(FormularInhalteTest, PrueflistenStehenInOrdnernDieAufklappen)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // A reference to the live rows: after ZeileUmklappen it shows the new state without being
    // fetched again. The rows exist although section 8 is still closed.
    const Listeninhalt& z = f->InhaltslisteBei(8)->Zeilen();
    ASSERT_EQ(z.Zeilenzahl(), 3);
    // A folder has number 0 and carries the numbers and names of its members in columns 2 and 3;
    // for a plain check list both are empty. Of "A/y/alt" just the part y is shown.
    const QStringList erwartet[] = {{"A", "0", "11,12", "x,y"}, {"w", "13", "", ""}, {"B", "0", "15,16", "z,v"}};
    for (qint64 r = 0; r < 3; ++r)
        for (qint64 s = 0; s < 4; ++s)
            EXPECT_EQ(z.Zelle(r, s), erwartet[r].at(s)) << r << " " << s;

    // Opening folder A puts x and y below it; the section grows and the
    // sections below move down with it; closing undoes both.
    f->InhalteEintragen(QString::fromUtf8(kTextDaten), QStringLiteral("8,28"));
    const int unten = f->InhaltslisteBei(28)->y();
    // The rows become A, x, y, w, B. Two more rows make the list 2 * 18 = 36 higher, and list 28
    // below must move by as much.
    f->InhaltslisteBei(8)->ZeileUmklappen(0);
    ASSERT_EQ(z.Zeilenzahl(), 5);
    EXPECT_EQ(QStringList({z.Zelle(1, 0), z.Zelle(1, 1), z.Zelle(2, 0), z.Zelle(2, 1)}),
              QStringList({"x", "11", "y", "12"}));
    EXPECT_EQ(f->InhaltslisteBei(8)->height(), 5 * 18 + 2);
    EXPECT_EQ(f->InhaltslisteBei(28)->y(), unten + 2 * 18);
    f->InhaltslisteBei(8)->ZeileUmklappen(0);
    EXPECT_EQ(z.Zeilenzahl(), 3);
    EXPECT_EQ(f->InhaltslisteBei(28)->y(), unten);
}

TEST_F(FormularInhalteTest, AuswahlzeilenZeigenIhreWahl)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    struct Fall
    {
        const char* code;
        QStringList texte;
        QList<bool> gewaehlt;
    };
    // For 998 and 999 the index of a cell is the value a press stores: "akt" is 0, "Q1.1" is 3.
    // Code 996 pairs neighbouring half-years from Q1.1 on, so four of them give three cells. A
    // code that is no selector, like 42, gives no cells.
    const Fall faelle[] = {
        {"998", {"akt", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"}, {1, 0, 0, 0, 0, 0, 0}},
        {"999", {"akt", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"}, {1, 0, 0, 0, 0, 0, 0}},
        {"997", {"1", "2", "3", "4"}, {1, 0, 0, 0}},
        {"996", {"Q1.1-Q1.2", "Q1.2-Q2.1", "Q2.1-Q2.2"}, {1, 0, 0}},
        {"42", {}, {}},
    };
    for (const Fall& fall : faelle) {
        const Auswahlzellen z = AuswahlzellenVon(QString::fromUtf8(fall.code), *f);
        EXPECT_EQ(z.Texte, fall.texte) << fall.code;
        EXPECT_EQ(z.Gewaehlt, fall.gewaehlt) << fall.code;
    }

    // The chosen cell is painted in the selector colour, the others white.
    f->InhalteEintragen(QString::fromUtf8(kTextDaten), QStringLiteral("1,9,17,24"));
    Inhaltsliste* l = f->InhaltslisteBei(1);
    const QRect r = l->ZellRechteck(Zeile(*f, 1, QStringLiteral("998")), 0);
    const QImage bild = l->viewport()->grab().toImage();
    const int w = l->viewport()->width() / 7;
    // Taken 3 in and 2 down from the cell's corner, where the background shows. The next cell
    // starts at w, a seventh of the width.
    EXPECT_EQ(bild.pixelColor(3, r.top() + 2), QColor(0x91, 0xB3, 0xD5));
    EXPECT_EQ(bild.pixelColor(w + 3, r.top() + 2), QColor(Qt::white));
    // The choices: a second half-year joins the set, the last one removed
    // gives back the current half-year.
    Waehlen(*f, 17, "999", 3, 7);
    EXPECT_EQ(f->zSemesterMenge.Anzahl(), 2);
    EXPECT_TRUE(f->zSemesterMenge.Enthalten(qint64(0)) && f->zSemesterMenge.Enthalten(3));
    // The set goes from {0, 3} to {3} to empty, and the empty choice falls back to {0}. Removing 3
    // first and 0 last would end in {0} as well, but could not tell the fallback from a press that
    // does nothing.
    Waehlen(*f, 17, "999", 0, 7);
    Waehlen(*f, 17, "999", 3, 7);
    EXPECT_EQ(f->zSemesterMenge.Anzahl(), 1);
    EXPECT_TRUE(f->zSemesterMenge.Enthalten(qint64(0)));
    // 996 stores the index of the cell, so cell 2 gives 2. 997 stores the number written in the
    // cell, so cell 3 gives 4.
    Waehlen(*f, 24, "996", 2, 3);
    Waehlen(*f, 9, "997", 3, 4);
    EXPECT_EQ(f->zFHRSemester, 2);
    EXPECT_EQ(f->zAbifach, 4);
    // A row never stays selected.
    EXPECT_EQ(l->AusgewaehlteZeile(), -1);
}

TEST_F(FormularInhalteTest, EinDruckFuegtDenPlatzhalterInDenText)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    TextOffen(*f, QStringLiteral("Hallo XX!"));
    f->InhalteEintragen(QString::fromUtf8(kTextDaten), QStringLiteral("1,6,8,17,18,28"));
    QTextEdit* e = f->Editfeld();
    // The press replaces the selection.
    QTextCursor c = e->textCursor();
    // Selects the two X: the anchor stays at 6 while the position moves on to 8.
    c.setPosition(6);
    c.setPosition(8, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
    Druecken(*f, 2, Zeile(*f, 2, QStringLiteral("1")));
    EXPECT_EQ(Editortext(*f), QStringLiteral("Hallo <Name>!"));

    // A half-year chosen in the row of another category holds for all.
    Waehlen(*f, 18, "998", 3, 7);
    // zSemester is one value for the whole window, so the press in category 18 shows in the code
    // from category 1 below. Category 17 goes by zSemesterMenge, which still holds just 0, hence
    // "<Summe Fehlstd-0>".
    EXPECT_EQ(f->zSemester, 3);
    struct Fall
    {
        qint64 rubrik;
        qint64 zeile; // -1: the row of the number
        const char* nummer;
        const char* text; // nullptr: nothing inserted
    };
    const Fall faelle[] = {
        {1, -1, "113", "<Halbjahr-3>"},
        {17, -1, "11", "<Summe Fehlstd-0>"},
        // A folder inserts nothing; its member the whole name.
        {8, 0, nullptr, nullptr},
        {8, -1, "13", "<P:w>"},
        {6, 1, nullptr, "<T:Brief1>"},
        {28, 0, nullptr, "<W:Neu>"},
    };
    for (const Fall& fall : faelle) {
        // Emptied for each case, so that a code left by the one before cannot pass for a new
        // insertion.
        e->clear();
        const qint64 zeile = fall.zeile >= 0 ? fall.zeile : Zeile(*f, fall.rubrik, QString::fromUtf8(fall.nummer));
        ASSERT_GE(zeile, 0) << fall.rubrik;
        Druecken(*f, fall.rubrik, zeile);
        EXPECT_EQ(Editortext(*f), QString::fromUtf8(fall.text ? fall.text : "")) << fall.rubrik;
    }
    // The rows are now A, x, y, w, B, so row 2 is y. Its code carries the full name "A/y/alt" and
    // not the short one on display.
    f->InhaltslisteBei(8)->ZeileUmklappen(0);
    e->clear();
    Druecken(*f, 8, 2);
    EXPECT_EQ(Editortext(*f), QStringLiteral("<P:A/y/alt>"));
    // Keys typed into a list change nothing.
    QTest::keyClick(f->InhaltslisteBei(1), Qt::Key_Down);
    EXPECT_EQ(Editortext(*f), QStringLiteral("<P:A/y/alt>"));

    // Without an edited object a press inserts nothing.
    f->zAktuellesObjekt = nullptr;
    // The editor stays open, so it is the missing object alone that keeps the press from
    // inserting.
    e->clear();
    Druecken(*f, 2, 0);
    EXPECT_TRUE(Editortext(*f).isEmpty());
}

TEST_F(FormularInhalteTest, EinDruckFuellTDieSpalteDerTabelle)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto& t = Neu(*f, std::make_unique<Tabelle>(50, 400, 120, 60, f));
    t.Bearbeiten(true, false);
    f->InhalteZeigen();
    // With these two set, a press goes to the table, into the column that AktuelleSpalte names.
    f->zAktuellesObjekt = &t;
    f->zTabelle = &t;
    f->InhalteEintragen(QString::fromUtf8(kTabelle), QStringLiteral("20,29,31"));
    // Half-year 3 is kept by the window and reaches the course data as well as the additional
    // grades: "<Punkte-3>" and "<Z:Kopfnote-3>".
    Waehlen(*f, 20, "998", 3, 7);
    t.AktuelleSpalte = 1;
    Druecken(*f, 20, Zeile(*f, 20, QStringLiteral("20")));
    EXPECT_EQ(t.Spalten[1].Kursinfo, QStringLiteral("<Punkte-3>"));
    // The table now has a content type of its own, which is why the press in category 5 further
    // down brings up a question.
    EXPECT_EQ(t.zInhaltstyp, QStringLiteral("F"));
    t.AktuelleSpalte = 0;
    // List 29 leaves out modules of other types, so its row 0 is "Weg" although "Neu" was added
    // first.
    Druecken(*f, 29, 0);
    EXPECT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<W:Weg>"));
    // Row 0 of list 31 is the selector row; the kinds of additional grades start at row 1.
    Druecken(*f, 31, 1);
    EXPECT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<Z:Kopfnote-3>"));

    // Abitur data into a table of course data: "Nein" keeps every column,
    // and the form is still marked changed.
    f->AktuellesFormular()->Geaendert = false;
    // The answer must be queued before the press, as the question opens while the click is
    // handled. Alternativ is "Nein" here.
    Rec->Antworten.push_back(DialogKnopf::Alternativ);
    Druecken(*f, 5, 0);
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Verschiedene Inhaltstypen"));
    EXPECT_EQ(t.Spalten[1].Kursinfo, QStringLiteral("<Punkte-3>"));
    EXPECT_TRUE(f->AktuellesFormular()->Geaendert);
}

TEST_F(FormularInhalteTest, ModullistenSetzenIhreHoehe)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    struct Fall
    {
        qint64 module;
        int hoehe;
        Qt::ScrollBarPolicy rollen;
    };
    // Ten rows are the most a list shows at once: 10 * 18 + 2 = 182. Ten modules fit exactly and
    // need no scroll bar, eleven keep the 182 and get one, and an empty list shrinks to 2.
    const Fall faelle[] = {{11, 182, Qt::ScrollBarAlwaysOn}, {10, 182, Qt::ScrollBarAlwaysOff},
                           {15, 182, Qt::ScrollBarAlwaysOn}, {0, 2, Qt::ScrollBarAlwaysOff}};
    for (const Fall& fall : faelle) {
        KUVRADaten::Basistexte = Texte(fall.module, "T");
        // No message is sent about the new Basistexte, so the list is refilled by a direct call.
        f->BauSteineEintragen();
        f->InhalteEintragen(QString::fromUtf8(kTextDaten), QStringLiteral("6"));
        const Inhaltsliste* l = f->InhaltslisteBei(6);
        EXPECT_EQ(l->Zeilen().Zeilenzahl(), fall.module);
        EXPECT_EQ(l->height(), fall.hoehe) << fall.module;
        EXPECT_EQ(l->verticalScrollBarPolicy(), fall.rollen) << fall.module;
        // The heading counts the blank rows reserved below it, with the same limit of ten, so the
        // gap in the accordion and the list's height agree.
        EXPECT_EQ(f->ListBoxInhalteMutter->Zeilen().Zeile(Kopfzeile(*f, 6)).Anzahl, std::min<qint64>(fall.module, 10));
    }

    // Only course-path modules: list 28 is empty but keeps its scroll bar.
    KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
    // The type is compared without regard to case: both modules belong to list 29.
    KUVRADaten::WDBausteine->Anfuegen(WennDann("L1", "LAUFBAHN"));
    KUVRADaten::WDBausteine->Anfuegen(WennDann("L2", "Laufbahn"));
    // Two calls, because lists 28 and 29 are filled separately from the same collection.
    f->WennBausteineEintragen();
    f->WennBausteineEintragenLaufbahn();
    EXPECT_EQ(f->InhaltslisteBei(28)->Zeilen().Zeilenzahl(), 0);
    EXPECT_EQ(f->InhaltslisteBei(28)->height(), 2);
    EXPECT_EQ(f->InhaltslisteBei(28)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f->InhaltslisteBei(29)->Zeilen().Zeilenzahl(), 2);
    EXPECT_EQ(f->InhaltslisteBei(29)->height(), 2 * 18 + 2);
    // No if-then modules at all: emptied, the height stays.
    KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
    // Two rows had made the list 38 high. Unlike list 6, which goes down to 2 without modules,
    // this one keeps its height.
    f->WennBausteineEintragenLaufbahn();
    EXPECT_EQ(f->InhaltslisteBei(29)->Zeilen().Zeilenzahl(), 0);
    EXPECT_EQ(f->InhaltslisteBei(29)->height(), 2 * 18 + 2);
    // No kinds of additional grades: only the selector row.
    KUVRADaten::BasisZusatzNoten = std::make_shared<ZusatzNoten>();
    // With the selector row left, the height is 1 * 18 + 2 = 20.
    f->ZusatzNotenEintragen();
    EXPECT_EQ(f->InhaltslisteBei(31)->Zeilen().Zeilenzahl(), 1);
    EXPECT_EQ(f->InhaltslisteBei(31)->height(), 18 + 2);
}

TEST_F(FormularInhalteTest, GeloeschteModuleVerschwindenAusDemFormular)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // "Neu" stands twice in the text and once in the table, the three places that one message has
    // to cover later. "Zwei" has no module yet; it gets one before the first message is sent.
    auto& text = Neu(*f, std::make_unique<Textrechteck>(100, 400, 200, 60, f));
    QTextDocument inhalt(QStringLiteral("<G:Schule0> <W:Neu> <W:Neu> <W:Zwei>"));
    text.Uebernehmen(inhalt);
    auto& tabelle = Neu(*f, std::make_unique<Tabelle>(50, 500, 120, 60, f));
    tabelle.Spalten[0].Kursinfo = QStringLiteral("<W:Neu>");
    // A removed code leaves the blanks beside it in the text, hence the trim.
    const auto Text = [&] { return text.ZeigeStilText().ZeigeText().trimmed(); };

    // An import refills the lists and leaves the form alone.
    KUVRADaten::WDBausteine->Anfuegen(WennDann("Zwei", "PRUEF"));
    KUVRADaten::WDBausteine->Anfuegen(WennDann("Neu2", "SPRACHE"));
    // "Neu" and the two added modules make three rows; "Weg" belongs to list 29.
    Nachrichtenzentrum::MessageWDBausteineImportiert();
    EXPECT_EQ(f->InhaltslisteBei(28)->Zeilen().Zeilenzahl(), 3);
    EXPECT_FALSE(f->AktuellesFormular()->Geaendert);

    // A global module deleted: its placeholders go, without a message.
    KUVRADaten::Globaltexte = Texte(0, "");
    // The codes are compared with Globaltexte when the message arrives, so the collection has to
    // be replaced before it is sent.
    Nachrichtenzentrum::MessageGlobaleTexteGeaendert();
    EXPECT_EQ(Text(), QStringLiteral("<W:Neu> <W:Neu> <W:Zwei>"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    EXPECT_TRUE(f->AktuellesFormular()->Geaendert);
    EXPECT_EQ(f->InhaltslisteBei(7)->Zeilen().Zeilenzahl(), 0);

    // If-then modules: one renamed (three places), then none removed, then
    // the last one deleted with another one.
    struct Fall
    {
        std::vector<const char*> bleiben;
        const char* text;
        const char* meldung;
    };
    // In the first case "Neu" is gone under its old name. Three codes are removed, yet the message
    // is in the singular and comes once: it goes by modules, not by places. In the second case the
    // missing modules are not used in the form, so the text stays and nothing is said.
    const Fall faelle[] = {
        {{"Neu umbenannt", "Zwei", "Neu2"}, "<W:Zwei>",
         "Ein bedingter Bausteine wurde aus dem Formular gelöscht, weil seine Bezeichung geändert oder er ganz "
         "gelöscht wurde."},
        {{"Zwei"}, "<W:Zwei>", nullptr},
    };
    for (const Fall& fall : faelle) {
        KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
        for (const char* name : fall.bleiben)
            KUVRADaten::WDBausteine->Anfuegen(WennDann(name, "PERSON"));
        Rec->Meldungen.clear();
        // Taken back for each case. The second one shows that the form is marked changed even when
        // no code was removed.
        f->AktuellesFormular()->Geaendert = false;
        Nachrichtenzentrum::MessageWDBausteineGeaendert();
        EXPECT_EQ(Text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(Rec->Meldungen, fall.meldung ? QStringList({QString::fromUtf8(fall.meldung)}) : QStringList());
        EXPECT_TRUE(f->AktuellesFormular()->Geaendert);
        EXPECT_EQ(f->InhaltslisteBei(28)->Zeilen().Zeilenzahl(), qint64(fall.bleiben.size()));
    }
    EXPECT_TRUE(tabelle.Spalten[0].Kursinfo.isEmpty());

    // Two gone at once: the plural message, once.
    tabelle.Spalten[1].Kursinfo = QStringLiteral("<W:Drei>");
    // "Zwei" in the text and "Drei" in the table now both lack their module; two different names
    // call for the plural.
    KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
    Rec->Meldungen.clear();
    Nachrichtenzentrum::MessageWDBausteineGeaendert();
    EXPECT_EQ(Rec->Meldungen, QStringList({QStringLiteral("Bedingte Bausteine wurden aus dem Formular gelöscht, "
                                                          "weil deren Bezeichung geändert oder sie ganz gelöscht "
                                                          "wurden.")}));
    EXPECT_TRUE(Text().isEmpty());
    EXPECT_TRUE(tabelle.Spalten[1].Kursinfo.isEmpty());
}

TEST_F(FormularInhalteTest, EineNeueRegeldateiFuelltDieListenNeu)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // Category 8 is closed in a new window; opened here, it must still be open after the refill.
    f->InhalteEintragen(QString::fromUtf8(kTextDaten), QStringLiteral("8"));
    auto neu = Regeln();
    // One visible check list takes the place of the old ones, so the three rows must shrink to
    // one.
    neu->APO.front() = std::make_shared<APOGost>();
    neu->APO.front()->PrueflistenEintragen(Liste("Zulassung", 21));
    neu->zHalbjahre[1]->Kuerzel = QStringLiteral("11.1");
    // The window looks up APODaten when the message arrives, so the new file is put there first.
    KUVRADaten::APODaten = neu;
    Nachrichtenzentrum::MessageAPODateiGeaendert();
    const Listeninhalt& z = f->InhaltslisteBei(8)->Zeilen();
    ASSERT_EQ(z.Zeilenzahl(), 1);
    EXPECT_EQ(z.Zelle(0, 0), QStringLiteral("Zulassung"));
    EXPECT_EQ(Abschnitte(*f).mid(0, 2), QStringList({"1-", "2+"}));
    // Index 9 of kTextDaten is category 8.
    EXPECT_EQ(Abschnitte(*f).at(9), QStringLiteral("8+"));
    EXPECT_EQ(f->InhaltslisteBei(8)->height(), 18 + 2);
    // Cell 0 is "akt", so half-year 1 stands at index 1, under its new name.
    EXPECT_EQ(AuswahlzellenVon(QStringLiteral("998"), *f).Texte.at(1), QStringLiteral("11.1"));
}

TEST_F(FormularInhalteTest, SchuelerdatenZeichnenNurImBrowseModusNeu)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The handlers are called on the window itself instead of through the Nachrichtenzentrum, so a
    // count that is off points to one handler by name.
    const std::vector<std::pair<const char*, std::function<void()>>> nachrichten = {
        {"MErlaubteFaecherGeaendert", [f] { f->MErlaubteFaecherGeaendert(Menge()); }},
        {"MFremdsprachenGeaendert", [f] { f->MFremdsprachenGeaendert(true); }},
        {"MKurslehrerGeaendert", [f] { f->MKurslehrerGeaendert(); }},
        {"MLehrergeaendert", [f] { f->MLehrergeaendert(QStringLiteral("A"), QStringLiteral("B")); }},
        {"MSchuelerAPOGeaendert", [f] { f->MSchuelerAPOGeaendert(Menge()); }},
        {"MNeuesHalbjahr", [f] { f->MNeuesHalbjahr(); }},
        {"MZeugnisVorgabenGeaendert", [f] { f->MZeugnisVorgabenGeaendert(); }},
        {"MListeKursFehlGeaendert", [f] { f->MListeKursFehlGeaendert(1, QStringLiteral("D"), 1, nullptr); }},
        {"MListeLernleistungGeaendert", [f] { f->MListeLernleistungGeaendert(1, QString()); }},
        {"MNeueKennungen", [f] { f->MNeueKennungen(); }},
        {"MListeKursInfoGeaendert", [f] { f->MListeKursInfoGeaendert(1, QString(), 1, QString()); }},
        {"MListeZusatznoteGeaendert", [f] { f->MListeZusatznoteGeaendert(1, QString(), 1, QString()); }},
        {"MErlaubteKurseGeloescht", [f] { f->MErlaubteKurseGeloescht(Menge()); }},
        {"MFehlStundenImportiert", [f] { f->MFehlStundenImportiert(); }},
        {"MSchuelerImportiert", [f] { f->MSchuelerImportiert(Menge()); }},
    };
    // In edit mode a handler may not rebuild at all. In browse mode each must rebuild exactly
    // once; drawing twice would already fail.
    for (const bool browse : {false, true}) {
        // Sets the flag alone, without the other effects of the toolbar button.
        f->BrowseMode = browse;
        for (const auto& [name, senden] : nachrichten) {
            const qint64 vorher = f->Neuaufbauten();
            senden();
            EXPECT_EQ(f->Neuaufbauten(), vorher + (browse ? 1 : 0)) << name;
            EXPECT_FALSE(f->AktuellesFormular()->Geaendert) << name;
        }
    }
    const qint64 vorher = f->Neuaufbauten();
    // BrowseMode is still true from the last round, so it is the argument false that keeps the
    // picture as it is.
    f->MFremdsprachenGeaendert(false);
    EXPECT_EQ(f->Neuaufbauten(), vorher);
    // Undoes the directly set flag before TearDown closes the window.
    f->BrowseMode = false;
}

// A table column keeps its placeholder in 255 bytes: an if-then module
// whose placeholder would take more is refused with a message, and the
// column keeps its content; a placeholder of 255 bytes is taken, and the
// form saves and reads it back whole.
TEST_F(FormularInhalteTest, EineSpalteNimmtHoechstensWasDieFormulardateiHaelt)
{
    // The code adds four bytes to the name, "<W:" and ">": 252 + 4 = 256 is one too many, 251 + 4
    // = 255 just fits. The letters are ASCII, so characters and bytes count the same.
    const QString zuLang(252, u'x');
    const QString passt(251, u'y');
    // Added before the window opens, so that list 29 already holds both.
    KUVRADaten::WDBausteine->Anfuegen(WennDann(zuLang.toUtf8().constData(), "laufbahn"));
    KUVRADaten::WDBausteine->Anfuegen(WennDann(passt.toUtf8().constData(), "laufbahn"));
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto& t = Neu(*f, std::make_unique<Tabelle>(50, 400, 120, 60, f));
    t.Bearbeiten(true, false);
    f->InhalteZeigen();
    f->zAktuellesObjekt = &t;
    f->zTabelle = &t;
    f->InhalteEintragen(QString::fromUtf8(kTabelle), QStringLiteral("29"));
    t.AktuelleSpalte = 0;
    // Gives the column a known content that the refusal must leave alone.
    Druecken(*f, 29, 0);
    ASSERT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<W:Weg>"));
    // Searches the name in column 0, where the fixture's Zeile goes by the number in column 1.
    // Both returns have to be qint64, or the lambda's return type could not be deduced.
    const auto zeileVon = [f](const QString& name) {
        const Listeninhalt& z = f->InhaltslisteBei(29)->Zeilen();
        for (qint64 r = 0; r < z.Zeilenzahl(); ++r)
            if (z.Zelle(r, 0) == name)
                return r;
        return qint64(-1);
    };
    ASSERT_GE(zeileVon(zuLang), 0);

    Druecken(*f, 29, zeileVon(zuLang));
    EXPECT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<W:Weg>"));
    EXPECT_EQ(Rec->Meldungen,
              QStringList {QStringLiteral("Der Inhalt »<W:xxxxxxxxxxxxxxxxx…« passt nicht in die "
                                          "Spalte (256 Bytes, höchstens 255).")});
    // A refusal offers no choice: there is a message but no question.
    EXPECT_TRUE(Rec->Anfragen.isEmpty());

    Druecken(*f, 29, zeileVon(passt));
    const QString code = QStringLiteral("<W:") + passt + u'>';
    EXPECT_EQ(t.Spalten[0].Kursinfo, code);
    // The form is written to memory and read back from there, so the full 255 bytes must survive
    // both directions.
    QByteArray bytes;
    Datenstrom s(&bytes);
    ASSERT_TRUE(f->AktuellesFormular()->Speichern(s)) << s.Fehlermeldung().toStdString();
    // The reader is handed the preview the designer writes before the body.
    const QByteArray vorschau("\0\0\0\3jpg", 7);
    QString meldung;
    // On failure the result is null and meldung holds the reason. The preview above needs its
    // length of 7 spelled out, since the literal starts with a zero byte and would otherwise count
    // as empty.
    const std::unique_ptr<Formular> gelesen =
        Formular::Lesen(Formular::Version, vorschau + bytes, QStringLiteral("Test.kvf"), nullptr, meldung);
    ASSERT_TRUE(gelesen) << meldung.toStdString();
    const FormularBereich& daten = gelesen->Seiten[0]->Daten();
    const Tabelle* tabelle = nullptr;
    // The page holds a single table, so it makes no difference that the loop keeps the last one
    // found.
    for (qint64 i = 0; i < daten.AnzahlObjekte(); ++i)
        if (const auto* o = dynamic_cast<const Tabelle*>(daten.Objekt(i)))
            tabelle = o;
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->Spalten[0].Kursinfo, code);
}
