/*
 * Drives the course-list window through the menu commands and the widgets a user touches, then
 * checks cells, stored data, messages and printed pages. The fixture builds one small document
 * whose course membership (in the blocking) and grades (in the students) are stored apart, and the
 * tests change one side and watch what the window does. Commands go through the selection dialog,
 * which opens one window for each chosen course or prints them as one job. Windows built directly
 * on a course address stand in for a second list of the same or another course. Changes reach open
 * windows as messages of the Nachrichtenzentrum, so a value set directly in the data stays unseen
 * until a message, a sort or DatenEintragen refills the cells.
 */
#include "Kurslistenfixtur.h"

#include "print/Aufzeichnung.h"
#include "support/Feldgrenze.h"
#include "support/PdfLeser.h"

#include "core/Nachrichtenempfaenger.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "rules/MarkDarstellung.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "print/DruckListe.h"
#include "student/AbiturFach.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/lists/Kursfenster.h"
#include "ui/lists/Kurslistenlauf.h"
#include "ui/lists/Kurstabelle.h"
#include "ui/overview/Gesamtliste.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace
{
// A registered receiver that keeps the course-grade messages.
class Notenprotokoll : public Nachrichtenempfaenger
{
public:
    // Registration is tied to the object's life: it hears messages from its construction until its
    // scope ends, so it has to be a named local made before the edit under test.
    Notenprotokoll() { Nachrichtenzentrum::Anmelden(this); }
    ~Notenprotokoll() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Protokoll"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override
    {
        // One line per message in the order student, subject, half-year, grade: grade 3 for
        // student 11 in D of half-year 1 becomes "11 D 1 3".
        Nachrichten << QStringLiteral("%1 %2 %3 %4").arg(schueler).arg(fach).arg(halbjahr).arg(note);
    }
    QStringList Nachrichten;
};

// Visible course windows sorted by top edge, then by left edge. As windows are placed from left to
// right and further rows lie lower, index 0 is the first one opened, and the tests can address
// windows by number.
QList<Kursfenster*> Kursfenster_()
{
    QList<Kursfenster*> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Kursfenster*>(w); f && f->isVisible())
            liste << f;
    std::sort(liste.begin(), liste.end(), [](const Kursfenster* a, const Kursfenster* b) {
        // Pairs compare by their first member, and x decides only between windows of equal y. With
        // x first, a window starting a new row at the left would come before those above it.
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return liste;
}

// The texts of table column k from top to bottom. Column 0 is the hidden key with the student's
// ID, so template column i stands in table column i + 1: the template's "Name" is its column 1 and
// is read with k = 2. A missing item gives an empty string, which keeps the result as long as the
// table has rows.
QStringList Spalte(const Kursfenster& f, int k)
{
    QStringList texte;
    const DruckListe& t = *f.Tabelle();
    for (int r = 0; r < t.rowCount(); ++r)
        texte << (t.item(r, k) ? t.item(r, k)->text() : QString());
    return texte;
}
} // namespace

// Five students Abel, Berg, Claus, Dahl, Ernst (11 to 15, entered out of
// order): D GK 1 holds Abel, Claus, Dahl, Ernst; D GK 2 Berg; M GK 1 Abel
// and Berg. Every student takes D and M in half-year 1 with grade "2".
// The standard template "Noten" has the columns lfd. Nr, Name, Note(kurz).
class KursfensterTest : public Kurslistenfixtur
{
protected:
    void SetUp() override
    {
        Kurslistenfixtur::SetUp();
        // The course list runs as at start-up.
        KurslistenBefehle::Binden([this] { return tasten; });
        // Names and IDs are parallel arrays whose alphabetical and numerical orders agree (Abel 11
        // to Ernst 15). The entry order differs from both, so a list that merely kept it would
        // show up in the tests.
        const char* namen[] = {"Ernst", "Berg", "Dahl", "Abel", "Claus"};
        const qint64 ids[] = {15, 12, 14, 11, 13};
        for (int i = 0; i < 5; ++i) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QLatin1String(namen[i]);
            s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Kim");
            s->internID = ids[i];
            for (const char* fach : {"D", "M"}) {
                auto f = std::make_shared<FachDaten>(QLatin1String(fach), std::make_shared<Menge>());
                // Each half-year gets its own course object. A shared one would carry a grade
                // typed for half-year 1 into the other five.
                for (qint64 h = 1; h <= 6; ++h) {
                    auto k = std::make_shared<::Kurs>();
                    k->Note = QStringLiteral("2");
                    f->KursEintragen(h, k);
                }
                s->Laufbahn->FachdatenAnfuegen(f);
            }
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        // Membership is kept in the blocking, apart from the subject data above: Berg has D with a
        // grade like the others but sits in D GK 2. Taking a student out of a course therefore
        // need not touch the student's grades.
        for (qint64 id : {11, 13, 14, 15})
            Kurs_(0, 0, 1)->Schueler->Einfuegen(id);
        Kurs_(0, 0, 2)->Schueler->Einfuegen(qint64 {12});
        for (qint64 id : {11, 12})
            Kurs_(0, 1, 1)->Schueler->Einfuegen(id);

        Tabellendaten d;
        // The template is saved, not just held in memory: the menu commands are given no template
        // by the tests, and a later Tabellendaten object finds this one again through
        // ZeigeAktuelleTabelle.
        auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("Noten"), 3);
        t->Aktuell = true;
        const char* codes[] = {"lfd. Nr", "Name", "Note(kurz)"};
        const int breiten[] = {40, 120, 80};
        for (int i = 0; i < 3; ++i) {
            t->Spalte(i)->KursInfo = QStringLiteral("<%1>").arg(QLatin1String(codes[i]));
            t->Spalte(i)->Ueberschrift = QLatin1String(codes[i]);
            t->Spalte(i)->Breite = breiten[i];
        }
        t->Geaendert();
        d.KLEinfuegen(t);
        ASSERT_TRUE(d.Speichern());
    }
    void TearDown() override
    {
        // Windows left open by a test are closed before the base fixture takes its part down,
        // since they show students and courses of the document.
        Nachrichtenzentrum::AlleFensterSchliessen();
        Aufraeumen();
        Kurslistenfixtur::TearDown();
    }

    // The course at an address in half-year 1. Part and group count from 0 but the course from 1:
    // {0, 0, 1} is D GK 1, {0, 0, 2} is D GK 2 and {0, 1, 1} is M GK 1.
    static KursDatenPtr Kurs_(qint64 teil, qint64 gruppe, qint64 kurs)
    {
        return Kurstabelle::Kurs(1, {teil, gruppe, kurs});
    }

    // The selection of the command with the rows chosen, confirmed by OK.
    KurslistenAuswahl* Bestaetigen(const char* befehl, const QStringList& zeilen)
    {
        // The returned selection stays usable after OK, because it remains open; the printing test
        // presses OK on it again. A null result means that the command brought up no selection.
        KurslistenAuswahl* f = Befehl(befehl);
        if (!f)
            return nullptr;
        // Rows below a collapsed branch are not laid out in a tree view, so the whole tree is
        // opened before rows are chosen by their text.
        for (const QModelIndex& i : f->Kursbaum()->AlleZeilen())
            f->LBKurse()->expand(i);
        Waehlen(*f, zeilen);
        QTest::mouseClick(f->butOK(), Qt::LeftButton);
        Aufraeumen();
        return f;
    }

    // Opens the list of D GK 1 through the menu command.
    Kursfenster* DeutschEins()
    {
        // The row's text puts the teacher in brackets, unlike the window title "D GK 1 - Müller".
        if (!Bestaetigen("OrgaKursListen", {"D GK 1 (Müller)"}))
            return nullptr;
        // Exactly one visible course window is accepted, so a test calls this before it builds
        // further lists; otherwise the result is null.
        const auto fenster = Kursfenster_();
        return fenster.size() == 1 ? fenster.front() : nullptr;
    }

    // Types the text into the cell's editor and leaves it with the key.
    static void Eingeben(Kursfenster& f, int zeile, int spalte, const QString& text, Qt::Key taste = Qt::Key_Return)
    {
        // An ASSERT here leaves this helper but not the calling test, which goes on and fails at
        // its own checks. The typed text replaces the old one because everything is selected
        // first; an empty text would type nothing and leave the old value in place.
        DruckListe& t = *f.Tabelle();
        f.activateWindow();
        t.setFocus();
        f.AktiviereEditZelle(zeile, spalte);
        // The editor is looked up as the widget set on the cell. The pointer is not used after the
        // key press, since leaving the cell may close the editor.
        auto* feld = qobject_cast<QLineEdit*>(t.indexWidget(t.model()->index(zeile, spalte)));
        ASSERT_NE(feld, nullptr);
        feld->selectAll();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, taste);
        QCoreApplication::processEvents();
    }
};

TEST_F(KursfensterTest, ZeigenOeffnetProKursEinFensterMitTitelUndZeilen)
{
    // "D GK" is the row of a whole group and stands for its two courses, so these two choices give
    // three windows.
    ASSERT_NE(Bestaetigen("OrgaKursListen", {"D GK", "M GK 1"}), nullptr);
    const auto fenster = Kursfenster_();
    ASSERT_EQ(fenster.size(), 3);
    EXPECT_EQ(fenster[0]->windowTitle(), QStringLiteral("D GK 1 - Müller"));
    EXPECT_EQ(fenster[1]->windowTitle(), QStringLiteral("D GK 2"));
    EXPECT_EQ(fenster[2]->windowTitle(), QStringLiteral("M GK 1"));
    // Table column 2 is the name, 1 the running number and 0 the key, one further right than in
    // the template.
    EXPECT_EQ(Spalte(*fenster[0], 2), (QStringList {"Abel", "Claus", "Dahl", "Ernst"})) << "student list order";
    EXPECT_EQ(Spalte(*fenster[0], 1), (QStringList {"1", "2", "3", "4"}));
    EXPECT_EQ(Spalte(*fenster[0], 0), (QStringList {"11", "13", "14", "15"})) << "the hidden key column";
    EXPECT_EQ(fenster[0]->Tabelle()->columnWidth(0), 0);
    EXPECT_EQ(Spalte(*fenster[1], 2), QStringList {"Berg"});
    EXPECT_EQ(fenster[0]->Tabelle()->horizontalHeaderItem(3)->text(), QStringLiteral("Note(kurz)"));
    EXPECT_EQ(fenster[0]->width(), fenster[0]->minimumWidth());
    EXPECT_EQ(fenster[0]->width(), fenster[0]->maximumWidth()) << "only the height follows the user";
    EXPECT_GE(fenster[0]->maximumHeight(), fenster[0]->height());
    // The selection registers with the message centre as well, hence one more than the course
    // windows.
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 4) << "the selection and three lists";

    // The marking filter narrows the course to the students whose course
    // carries the marking.
    KUVRADaten::alleSchueler->LiefereSchuelerbyID(13)->LiefereKurs(QStringLiteral("D"), 1)->Markierung->Setzen("0,3");
    // Claus now carries the markings 0 and 3, so "[3]" finds him alone among the four. "[1]" below
    // matches nobody and gives a table without rows, not a failure.
    Kursfenster gefiltert(100, 100, fenster[0]->Vorlage(), {0, 0, 1}, QStringLiteral("[3]"));
    EXPECT_EQ(Spalte(gefiltert, 2), QStringList {"Claus"});
    Kursfenster keiner(100, 100, fenster[0]->Vorlage(), {0, 0, 1}, QStringLiteral("[1]"));
    EXPECT_EQ(keiner.Tabelle()->rowCount(), 0);
}

TEST_F(KursfensterTest, FensterStehenNebeneinanderUndBrechenUm)
{
    // "Schiene" brings the three GK courses and "LK" one more, which makes the four windows
    // checked here.
    ASSERT_NE(Bestaetigen("OrgaKursListen", {"Schiene", "LK"}), nullptr);
    const auto fenster = Kursfenster_();
    ASSERT_EQ(fenster.size(), 4);
    // The expected places are worked out from the real screen, so the number of windows in a row
    // may differ between machines. The loop follows the step to the right and the break to a new
    // row; the return to the top is checked with fixed numbers below.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = fenster[0]->width();
    // The rule: beside the last one while two of the width still fit, else a
    // new row 100 lower at the left, from the top again at 50.
    qint64 oben = frei.top() + 30, links = 2;
    for (Kursfenster* f : fenster) {
        EXPECT_EQ(f->width(), w);
        EXPECT_EQ(f->x(), links) << f->windowTitle().toStdString();
        EXPECT_EQ(f->y(), oben) << f->windowTitle().toStdString();
        if (links + 2 * w < frei.width()) {
            links += w;
        } else {
            oben += 100;
            links = 2;
        }
    }

    // The rule itself, on a screen 1000 wide and 400 high.
    struct Fall
    {
        qint64 oben, links, breite, neuOben, neuLinks;
    };
    // Width 499 from left 2 gives 2 + 998 = 1000, not below 1000, so a new row starts at 130;
    // width 498 gives 998 and the next window stands at 2 + 498 = 500. On a screen 400 high a row
    // at 300 may move to 400, but from 330 it would reach 430 and starts again at 50.
    const Fall faelle[] = {
        {30, 2, 300, 30, 302}, {30, 302, 300, 30, 602}, {30, 602, 300, 130, 2},  {30, 2, 499, 130, 2},
        {30, 2, 498, 30, 500}, {330, 602, 300, 50, 2},  {300, 602, 300, 400, 2},
    };
    for (const Fall& f : faelle) {
        // Top and left are passed by reference and overwritten with the next place, so the case's
        // own values are copied and remain available for the failure text.
        qint64 o = f.oben, l = f.links;
        Kurslistenlauf::BestimmeFensterPosition(o, l, f.breite, QRect(0, 0, 1000, 400));
        EXPECT_EQ(std::pair(o, l), std::pair(f.neuOben, f.neuLinks)) << f.oben << " " << f.links << " " << f.breite;
    }
}

TEST_F(KursfensterTest, DruckenSchreibtJedenKursAufEineSeiteEinesAuftrags)
{
    // An empty group in the part-blocking adds no page.
    auto leer = std::make_shared<Kursgruppe>();
    // The group has a subject and a kind but no course is added to it. It lies in the
    // part-blocking chosen as "Schiene", so the page count of three below would show a page
    // printed for it.
    leer->Fach = QStringLiteral("BI");
    leer->KursArt = QStringLiteral("GK");
    KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungZeigen(0)->Kursgruppenliste->Anfuegen(leer);

    const QString pdf = tmp.filePath(QStringLiteral("Kurse.pdf"));
    auto dialoge = TestDruckDialoge::Installieren();
    dialoge->Malen = true;
    // The hook plays the user's part in the print dialog. A file name ending in .pdf makes
    // QPrinter write a PDF, which can then be read back page by page.
    dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(pdf); };

    KurslistenAuswahl* f = Bestaetigen("DruckenKursliste", {"Schiene"});
    ASSERT_NE(f, nullptr);
    // One page setup and one print dialog for three courses show that they share a single job.
    EXPECT_EQ(dialoge->Seitendialoge, 1);
    EXPECT_EQ(dialoge->Druckdialoge, 1);
    EXPECT_TRUE(Kursfenster_().isEmpty()) << "printing builds no window";
    EXPECT_TRUE(f->isVisible()) << "the selection stays open";
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 3);
    const QString datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QStringList titel {"D GK 1 - Müller", "D GK 2", "M GK 1"};
    // Pages count from 1 and the titles from 0. The date follows the title in the page heading,
    // also where the course has no teacher.
    for (int s = 1; s <= 3; ++s) {
        const QString text = PdfLeser::SeitenText(pdf, s);
        EXPECT_TRUE(text.contains(titel[s - 1] + QStringLiteral(" - ") + datum)) << s << text.toStdString();
    }
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Ernst")));
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 2).contains(QStringLiteral("Berg")));

    // Nothing chosen: both dialogs, and no list in the job.
    QFile::remove(pdf);
    f->LBKurse()->clearSelection();
    QTest::mouseClick(f->butOK(), Qt::LeftButton);
    EXPECT_EQ(dialoge->Seitendialoge, 2);
    EXPECT_EQ(dialoge->Druckdialoge, 2);
    // Whether an empty job leaves a file is left open; if there is one, it must hold no course.
    // The earlier PDF was removed first so that it cannot be taken for this job's output.
    if (QFile::exists(pdf)) {
        EXPECT_FALSE(PdfLeser::Ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains("GK"));
    }

    // Cancelling the page setup shows no print dialog.
    QFile::remove(pdf);
    dialoge->SeiteBestaetigen = false;
    Waehlen(*f, {"E LK"});
    QTest::mouseClick(f->butOK(), Qt::LeftButton);
    EXPECT_EQ(dialoge->Seitendialoge, 3);
    // The count stays at 2: the print dialog comes after the page setup and is not reached once
    // that is cancelled.
    EXPECT_EQ(dialoge->Druckdialoge, 2);
    EXPECT_FALSE(QFile::exists(pdf));
    TestDruckDialoge::Entfernen();
}

TEST_F(KursfensterTest, TitelNachBloeckenUndLehrer)
{
    struct Fall
    {
        const char* bloecke;
        const char* lehrer;
        const char* titel;
    };
    // Blocks go in brackets after the course number and the teacher follows a dash with the full
    // name, "MUE" giving "Müller". An abbreviation without a known teacher, "XYZ", is left out
    // together with its dash.
    const Fall faelle[] = {
        {"", "", "D GK 2"},
        {"4", "", "D GK 2 (4)"},
        {"3,7", "MUE", "D GK 2 (3,7) - Müller"},
        {"", "XYZ", "D GK 2"},
    };
    // The list names just the address and the subject. Titel reads blocks and teacher from the
    // course at that address on each call, so one list serves all cases while the course changes.
    Kurstabelle::Kursliste liste;
    liste.Adresse = {0, 0, 2};
    liste.Fach = QStringLiteral("D");
    for (const Fall& f : faelle) {
        Kurs_(0, 0, 2)->Bloecke->Setzen(QString::fromUtf8(f.bloecke));
        Kurs_(0, 0, 2)->SetzeLehrerKuerzel(QString::fromUtf8(f.lehrer));
        EXPECT_EQ(Kurstabelle::Titel(liste), QString::fromUtf8(f.titel)) << f.bloecke << " " << f.lehrer;
    }
}

TEST_F(KursfensterTest, NoteSpeichernMeldetUndAndereFensterFolgen)
{
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    // Both lists are built on addresses and share the template of the first: one shows the same
    // course, the other M GK 1, where Abel is in row 0 too. That way a list that refilled by
    // student alone, without regard to the subject, could be told apart.
    Kursfenster zweites(300, 300, f->Vorlage(), {0, 0, 1}, QString());
    Kursfenster mathe(300, 600, f->Vorlage(), {0, 1, 1}, QString());
    const Notenprotokoll protokoll;
    const auto abel = KUVRADaten::alleSchueler->LiefereSchuelerbyID(11);
    // Cleared so that the flag found set afterwards comes from the typed grade and not from
    // building the fixture.
    KUVRADaten::aktuelleDatei->Geaendert = false;

    Eingeben(*f, 0, 3, QStringLiteral("3"));
    EXPECT_EQ(abel->LiefereKurs(QStringLiteral("D"), 1)->Note, QStringLiteral("3"));
    EXPECT_EQ(protokoll.Nachrichten, QStringList {"11 D 1 3"});
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(zweites.Tabelle()->item(0, 3)->text(), QStringLiteral("3")) << "the other list of D refilled";
    EXPECT_EQ(mathe.Tabelle()->item(0, 3)->text(), QStringLiteral("2")) << "a list of M does nothing";

    // Leaving the untouched cell again writes and sends nothing.
    f->AktiviereEditZelle(0, 3);
    auto* offen = qobject_cast<QLineEdit*>(f->Tabelle()->indexWidget(f->Tabelle()->model()->index(0, 3)));
    ASSERT_NE(offen, nullptr);
    QTest::keyClick(offen, Qt::Key_Tab);
    // Still the one message of the first edit: leaving a cell whose text is unchanged counts as no
    // edit.
    EXPECT_EQ(protokoll.Nachrichten.size(), 1);

    // An unknown grade beeps and keeps the stored one.
    rec->Signaltoene = 0;
    Eingeben(*f, 1, 3, QStringLiteral("9"));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(13)->LiefereKurs(QStringLiteral("D"), 1)->Note,
              QStringLiteral("2"));
    // The editor is looked up again, because the one typed into may have been replaced when the
    // grade was refused.
    auto* feld = qobject_cast<QLineEdit*>(f->Tabelle()->indexWidget(f->Tabelle()->model()->index(1, 3)));
    ASSERT_NE(feld, nullptr) << "the editor stays on the refused cell";
    EXPECT_EQ(feld->text(), QStringLiteral("2"));
    // A refused text keeps the document from closing.
    QTest::keyClicks(feld, QStringLiteral("x"));
    // The typed "x" replaces the restored "2" without a selectAll, so the refused cell comes back
    // with its text selected, ready for the next attempt.
    EXPECT_EQ(feld->text(), QStringLiteral("x"));
    EXPECT_EQ(f->Tabelle()->currentIndex(), f->Tabelle()->model()->index(1, 3));
    // The answer false tells the caller that the window still holds something it could not store.
    // The refused text is dropped at the same time and the stored grade returns.
    EXPECT_FALSE(f->MFensterGesichert());
    EXPECT_EQ(feld->text(), QStringLiteral("2")) << "the stored grade shown again";
    // Nor does the window close over it.
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("x"));
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
}

// A refused grade says why, with the range its grade system takes, as the
// student window's grids say it: as the tooltip of the editor that stays on
// the cell (or opens on it again), shown below it, with no box asked while
// the editor closes. The grade system has 1, 2 and 3 (points 3 to 1,
// values 2 to 0); Abel's grade is 2.
TEST_F(KursfensterTest, EinAbgelehnterWertNenntDenBereich)
{
    // Three columns show the same grade in different notations, so one stored value can be refused
    // with three different ranges.
    auto vorlage = std::make_shared<EinfacheTabelle>(QStringLiteral("Bereiche"), 5);
    const char* codes[] = {"lfd. Nr", "Name", "Note(kurz)", "Punkte", "Punkte(kurz)"};
    for (int i = 0; i < 5; ++i) {
        vorlage->Spalte(i)->KursInfo = QStringLiteral("<%1>").arg(QLatin1String(codes[i]));
        vorlage->Spalte(i)->Ueberschrift = QLatin1String(codes[i]);
    }
    Kursfenster f(30, 30, vorlage, {0, 0, 1}, QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    DruckListe& t = *f.Tabelle();
    struct Fall
    {
        int spalte;
        const char* text;
        const char* gespeichert;
        const char* grund;
    };
    // Abel's grade 2 reads "2" as a grade, "2" as points (3 to 1) and "1" as a value (2 to 0),
    // hence the different restored texts. 16 is outside both point ranges, 9 outside the grades.
    const Fall faelle[] = {
        {3, "9", "2", "„9“ ist keine Note dieses Halbjahres (1 bis 3)."},
        {4, "16", "2", "„16“ ist keine Punktzahl dieses Halbjahres (1 bis 3 Punkte)."},
        {5, "16", "1", "„16“ ist keine Punktzahl dieses Halbjahres (0 bis 2 Punkte)."},
    };
    // Left by Return, by Tab, and by a click into the heading field, whose
    // focus closes the editor before the list opens it again.
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_unknown}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.grund) + " " + std::to_string(taste));
            // Reset for each case, so the expected count of 1 also catches a second beep when the
            // editor closes and opens again.
            rec->Signaltoene = 0;
            f.activateWindow();
            t.setFocus();
            f.AktiviereEditZelle(0, fall.spalte);
            auto* feld = qobject_cast<QLineEdit*>(t.indexWidget(t.model()->index(0, fall.spalte)));
            ASSERT_NE(feld, nullptr);
            feld->selectAll();
            QTest::keyClicks(feld, QLatin1String(fall.text));
            if (taste == Qt::Key_unknown)
                f.UeberschriftFeld()->setFocus();
            else
                QTest::keyClick(feld, taste);
            // The editor may be closed and opened again by way of the event loop, so events are
            // run twice before the cell is examined.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(rec->Signaltoene, 1);
            EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
            EXPECT_TRUE(rec->Anfragen.isEmpty());
            auto* offen = qobject_cast<QLineEdit*>(t.indexWidget(t.model()->index(0, fall.spalte)));
            ASSERT_NE(offen, nullptr) << "the editor stays on the refused cell";
            EXPECT_EQ(offen->text(), QLatin1String(fall.gespeichert));
            EXPECT_EQ(offen->toolTip(), QString::fromUtf8(fall.grund));
            EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() == QString::fromUtf8(fall.grund); }))
                << "shown below the editor";
            EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(11)->LiefereKurs(QStringLiteral("D"), 1)->Note,
                      QStringLiteral("2"));
            // The same reasons return with the next way of leaving; a tooltip still on screen
            // could satisfy the wait without having been shown anew.
            QToolTip::hideText();
        }
    }
    // A grade taken says nothing.
    Eingeben(f, 0, 4, QStringLiteral("3"));
    // Three points are the top of the range 3 to 1 and belong to grade "1". What is stored is the
    // grade, whichever notation the column uses.
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(11)->LiefereKurs(QStringLiteral("D"), 1)->Note,
              QStringLiteral("1"));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(KursfensterTest, SchuelerAusDemKursNehmenKopierenUndUeberschrift)
{
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    DruckListe& t = *f->Tabelle();
    f->activateWindow();
    t.setFocus();
    // Selects whole rows by way of column 1, since column 0 is hidden. Each row is added to the
    // cleared selection in the order given.
    const auto waehlen = [&](std::initializer_list<int> zeilen) {
        t.clearSelection();
        for (int r : zeilen)
            t.selectionModel()->select(t.model()->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };

    // Copy: the chosen rows in their order, tab-separated, no key column, no heading.
    waehlen({2, 0});
    EXPECT_TRUE(*Menuebefehle::Ausfuehren(QStringLiteral("EditCopySpezial"), f));
    // The rows were chosen as 2, 0 but are copied from top to bottom. The running numbers are
    // those of the window, so Dahl keeps his 3.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\tAbel\t2\n3\tDahl\t2\n"));

    // "Nein", the default, leaves list and document as they are.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    waehlen({1, 2, 3});
    EXPECT_TRUE(*Menuebefehle::Ausfuehren(QStringLiteral("EditClearSpezial"), f));
    // No answer has been queued, so the question ends with its default button.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Schülerinnen oder Schüler aus dem Kurs löschen?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(Kurs_(0, 0, 1)->Schueler->Anzahl(), 4);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);

    // "Ja": three adjacent rows go, from the window and from the blocking's
    // course; the students keep their subject choices.
    Kursfenster zweites(300, 300, f->Vorlage(), {0, 0, 1}, QString());
    // Alternativ is the "Ja" of this question. The three rows are still selected from the refused
    // attempt, so the command is simply given again.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    EXPECT_TRUE(*Menuebefehle::Ausfuehren(QStringLiteral("EditClearSpezial"), f));
    EXPECT_EQ(Spalte(*f, 2), QStringList {"Abel"});
    EXPECT_EQ(Spalte(*f, 1), QStringList {"1"});
    // The set writes its members with a comma at both ends, also for a single one.
    EXPECT_EQ(Kurs_(0, 0, 1)->Schueler->Ausgeben(), QStringLiteral(",11,"));
    EXPECT_EQ(Spalte(zweites, 2), QStringList {"Abel"}) << "another list of the course follows";
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    for (qint64 id : {13, 14, 15})
        EXPECT_NE(KUVRADaten::alleSchueler->LiefereSchuelerbyID(id)->LiefereKurs(QStringLiteral("D"), 1), nullptr);

    // With the heading field focused clear empties only the field.
    f->UeberschriftFeld()->setText(QStringLiteral("Klausur"));
    f->UeberschriftFeld()->setFocus();
    waehlen({0});
    f->activateWindow();
    // Activating a window can move the focus, so the heading field is focused again once the
    // window is active. The command goes by the focus: row 0 is selected as well and must survive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->UeberschriftFeld()->setFocus();
    EXPECT_TRUE(*Menuebefehle::Ausfuehren(QStringLiteral("EditClearSpezial"), f));
    EXPECT_EQ(f->UeberschriftFeld()->text(), QString());
    EXPECT_EQ(f->Vorlage()->TabellenUeberschrift, QString());
    EXPECT_EQ(t.rowCount(), 1);
    // The two questions are those of the earlier attempts; emptying the field adds none.
    EXPECT_EQ(rec->Anfragen.size(), 2) << "no question";
}

TEST_F(KursfensterTest, NachrichtenFuellenZeilenOderDieListeNeu)
{
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    // Writing the grades directly sends no message, so the cells still show "2" and a later "3"
    // proves that the row was refilled.
    for (qint64 id : {11, 13, 14, 15})
        KUVRADaten::alleSchueler->LiefereSchuelerbyID(id)->LiefereKurs(QStringLiteral("D"), 1)->Note =
            QStringLiteral("3");
    // Claus (13) is left out on purpose: his row keeps the old "2" although his stored grade is 3
    // by now.
    Menge drei(QStringLiteral("11,14,15"));
    Nachrichtenzentrum::MessageGeprueft(drei);
    EXPECT_EQ(Spalte(*f, 3), (QStringList {"3", "2", "3", "3"})) << "exactly the three rows";

    // A change of regulation version of an unlisted student changes nothing;
    // one of a listed student reads the course's students afresh (as the
    // data module has left them).
    Kurs_(0, 0, 1)->Schueler->Einfuegen(qint64 {12});
    f->MSchuelerAPOGeaendert(Menge(QStringLiteral("12")));
    // The course already has five students, but Berg is not in the window, so the message for him
    // alone does not make it read the course again. The next one names Claus, who is listed, and
    // brings Berg in.
    EXPECT_EQ(f->Tabelle()->rowCount(), 4);
    f->MSchuelerAPOGeaendert(Menge(QStringLiteral("12,13")));
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Abel", "Berg", "Claus", "Dahl", "Ernst"}));

    // Another half-year's blockings leave the window open; its own close it.
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral("2")));
    Aufraeumen();
    EXPECT_EQ(Kursfenster_().size(), 1);
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral("1")));
    // Events are run before looking, so the window has gone by the time the visible ones are
    // counted.
    QCoreApplication::processEvents();
    Aufraeumen();
    EXPECT_TRUE(Kursfenster_().isEmpty());
}

TEST_F(KursfensterTest, KopfSortiertNachDemCodeUndZaehltNeu)
{
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    // The empty grade checks where a student without one is placed, the other three are out of
    // order in the list.
    const char* noten[] = {"3", "1", "", "2"}; // Abel, Claus, Dahl, Ernst
    const qint64 ids[] = {11, 13, 14, 15};
    for (int i = 0; i < 4; ++i)
        KUVRADaten::alleSchueler->LiefereSchuelerbyID(ids[i])->LiefereKurs(QStringLiteral("D"), 1)->Note =
            QLatin1String(noten[i]);
    f->DatenEintragen();
    QHeaderView* kopf = f->Tabelle()->horizontalHeader();
    // Clicks near the left edge of the heading. The section's position is taken relative to the
    // viewport, which is also the widget that receives the click.
    const auto klick = [&](int spalte) {
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2));
    };
    klick(3);
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Claus", "Ernst", "Abel", "Dahl"})) << "highest grade first, none last";
    EXPECT_EQ(Spalte(*f, 1), (QStringList {"1", "2", "3", "4"})) << "the running numbers count again";
    klick(3);
    // The reversal covers the whole list: Dahl, last without a grade, now comes first.
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Dahl", "Abel", "Ernst", "Claus"})) << "a second press reverses";
    klick(1);
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Dahl", "Abel", "Ernst", "Claus"})) << "the running number does not sort";
    // "Name" in the order of the student list, whatever the cells show.
    KUVRADaten::alleSchueler->LiefereSchuelerbyID(11)->Basis->Name = QStringLiteral("Zorn");
    klick(2);
    // "Zorn" would sort last by its text, yet 11 stays first because the student list was not
    // reordered. The new name appears in the cell, so sorting also refills the rows.
    EXPECT_EQ(Spalte(*f, 0), (QStringList {"11", "13", "14", "15"}));
    EXPECT_EQ(Spalte(*f, 2).front(), QStringLiteral("Zorn"));
}

// KUVRA_KURSLISTE_WARTEN=5000 keeps the two windows on screen to look at.
TEST_F(KursfensterTest, DefiziteRotMarkierteSpalteFarbigUndDruckAusDemFenster)
{
    // The display belongs to marking 3, the number Abel's course is given below; Claus gets none
    // and serves as the unmarked row.
    auto d = std::make_shared<MarkDarstellung>(3, QStringLiteral("Abi3"), true);
    d->KurseDarstellen = true;
    d->FarbeAnzeigen = true;
    d->Farbe = QColor(150, 220, 150);
    d->fett = true;
    regeln->apo->MarkDarstellungAnfuegen(d);
    // With the limit at 0, Claus's grade 3, worth 0 in this grade system, is a deficit, while
    // Abel's 2, worth 1, is not. The limit itself thus counts as a deficit.
    KUVRADaten::EinstellungProgramm->KursDefizitGrenzeEPH = 0;
    KUVRADaten::alleSchueler->LiefereSchuelerbyID(11)->LiefereKurs(QStringLiteral("D"), 1)->Markierung->Setzen("0,3");
    KUVRADaten::alleSchueler->LiefereSchuelerbyID(13)->LiefereKurs(QStringLiteral("D"), 1)->Note = QStringLiteral("3");
    {
        // The change is saved before the command is given, because the windows take the stored
        // template when they open. Column 1 of the template is "Name".
        Tabellendaten vorlagen;
        const EinfacheTabellePtr t = vorlagen.ZeigeAktuelleTabelle();
        ASSERT_NE(t, nullptr);
        t->Spalte(1)->Markierung = true;
        t->TabellenUeberschrift = QStringLiteral("Klausurnoten");
        t->Geaendert();
        ASSERT_TRUE(vorlagen.Speichern());
    }
    ASSERT_NE(Bestaetigen("OrgaKursListen", {"D GK 1 (Müller)", "D GK 2"}), nullptr);
    const auto fenster = Kursfenster_();
    ASSERT_EQ(fenster.size(), 2);
    Kursfenster& f = *fenster[0];
    DruckListe& t = *f.Tabelle();
    EXPECT_TRUE(t.item(1, 3)->data(DruckListe::MarkeRolle).toBool()) << "Claus's 3 is a deficit";
    EXPECT_FALSE(t.item(0, 3)->data(DruckListe::MarkeRolle).toBool());
    // Markierungsfarbe counts template columns, item() counts table columns: (0, 1) here and
    // item(0, 2) below mean the same name cell.
    EXPECT_EQ(t.Markierungsfarbe(0, 1), QColor(150, 220, 150)) << "the marked column of Abel, printed too";
    EXPECT_EQ(t.Markierungsfarbe(1, 1), QColor(Qt::white));
    EXPECT_TRUE(t.item(0, 2)->font().bold());

    const QImage bild = t.viewport()->grab().toImage();
    const QRect markiert = t.visualRect(t.model()->index(0, 2));
    // Three pixels in from the corner lies inside the cell, clear of its border and, as a rule, of
    // its text.
    EXPECT_EQ(bild.pixelColor(markiert.left() + 3, markiert.top() + 3), QColor(150, 220, 150));
    const QRect defizit = t.visualRect(t.model()->index(1, 3));
    bool rot = false;
    for (int x = defizit.left(); x <= defizit.right(); ++x)
        for (int y = defizit.top(); y <= defizit.bottom(); ++y) {
            const QColor c = bild.pixelColor(x, y);
            // Smoothed letters blend red with the background, so one clearly red pixel anywhere in
            // the cell is enough and no exact colour is asked for.
            rot = rot || (c.red() > 180 && c.green() < 90 && c.blue() < 90);
        }
    EXPECT_TRUE(rot) << "the deficit is painted red";

    // An unset or non-numeric variable reads as 0, and the test runs on without a pause.
    if (const int warten = qEnvironmentVariableIntValue("KUVRA_KURSLISTE_WARTEN"); warten > 0)
        QTest::qWait(warten);

    // The window prints itself: title, date and heading on its page.
    const QString pdf = tmp.filePath(QStringLiteral("Kurs.pdf"));
    auto dialoge = TestDruckDialoge::Installieren();
    dialoge->Malen = true;
    dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(pdf); };
    f.activateWindow();
    // The command's result is false although the page is printed, unlike the true of the copy and
    // clear commands.
    EXPECT_FALSE(*Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), &f));
    TestDruckDialoge::Entfernen();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    const QString text = PdfLeser::SeitenText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("D GK 1 - Müller - ") +
                              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Klausurnoten")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dahl")));
}

TEST_F(KursfensterTest, SchuelerWechselUndTexteBetreffenNurIhreZeile)
{
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    // A text-module column in place of the grade.
    f->Vorlage()->Spalte(2)->KursInfo = QStringLiteral("<T:Laufbahnhinweis>");
    // The template object is shared with the window, so the changed column takes effect once the
    // rows are filled again.
    f->DatenEintragen();
    const QHeaderView* kopf = f->Tabelle()->horizontalHeader();
    // The first call sorts by name in list order, the second reverses it. A reversed list makes
    // visible whether a later message keeps the order or rebuilds the list.
    f->Sortieren(2);
    f->Sortieren(2);
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Ernst", "Dahl", "Claus", "Abel"}));
    EXPECT_TRUE(kopf->isSortIndicatorShown());

    // The text of one student reaches that student's text cells only.
    Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(QStringLiteral("Laufbahnhinweis"), 14,
                                                          QStringLiteral("Beratung"));
    // Dahl is in row 1 of the reversed list, so the text has to be placed by the student's ID and
    // not by the original order.
    EXPECT_EQ(Spalte(*f, 3), (QStringList {"", "Beratung", "", ""}));

    // A student who leaves the course loses the row only; the order stays.
    Kurs_(0, 0, 1)->Schueler->Entnehmen(qint64 {13});
    const qint64 claus = KUVRADaten::alleSchueler->LiefereNummerbyID(13);
    // The message takes a range of places in the student list, not IDs; one student is a range
    // with equal ends.
    Nachrichtenzentrum::MessageSchuelerGeaendert(claus, claus);
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Ernst", "Dahl", "Abel"}));
    // The text came by message and was not stored with the student, so its staying beside Dahl
    // shows that the remaining rows were not filled again.
    EXPECT_EQ(Spalte(*f, 3), (QStringList {"", "Beratung", ""}));

    // One who joins it rebuilds the list in the order of the student list.
    Kurs_(0, 0, 1)->Schueler->Einfuegen(qint64 {12});
    const qint64 berg = KUVRADaten::alleSchueler->LiefereNummerbyID(12);
    Nachrichtenzentrum::MessageSchuelerGeaendert(berg, berg);
    // A newcomer has no row to refresh, so everything is read anew: the reversed order is lost and
    // the sort indicator goes with it.
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Abel", "Berg", "Dahl", "Ernst"}));
    EXPECT_FALSE(kopf->isSortIndicatorShown());

    // Students taken out of another course change nothing here.
    Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(Menge(QStringLiteral("11")), 0, 0, 2);
    EXPECT_EQ(f->Tabelle()->rowCount(), 4);
    // The last number is the course within the group. With 1 it names this window's course and
    // Abel's row goes, with 2 above it named D GK 2.
    Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(Menge(QStringLiteral("11")), 0, 0, 1);
    EXPECT_EQ(Spalte(*f, 2), (QStringList {"Berg", "Dahl", "Ernst"}));
}

// A grade typed into the course list shows in an open overall list at once,
// in its block view too, whose subjects outside the blocks are copies: the
// list shows what a list opened afresh shows, and so prints and copies it.
TEST_F(KursfensterTest, EineNoteErscheintSofortInDerOffenenGesamtliste)
{
    const BlockungPtr b = KUVRADaten::alleBlockungen->Aktuell();
    ASSERT_TRUE(b);
    b->TeilBlockungZeigen(0)->Kursgruppenliste->LiefereKursgruppe(0)->FachSchueler->Setzen(
        QStringLiteral("11,12,13,14,15"));
    GesamtlisteEinstellungen e(1);
    e.Halbjahre->Setzen(QStringLiteral("1"));
    e.BlockHalbjahr = 1;
    e.NachBloecken = true;
    e.MitLeistung = true;
    e.MitNoten = true;
    auto* gesamt = new Gesamtliste(e);
    const QString vorher = gesamt->Inhalt().Kopieren({0});
    // Makes sure that the copied row holds a grade at all; without one the comparison after the
    // edit would say nothing.
    ASSERT_TRUE(vorher.contains(QStringLiteral("\t2"))) << vorher.toStdString();
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    Eingeben(*f, 0, 3, QStringLiteral("3"));
    const QString nachher = gesamt->Inhalt().Kopieren({0});
    // The two checks belong together: the first shows that the open list changed, the second that
    // it changed to exactly what a new list with the same settings contains.
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(nachher, Gesamtliste(e).Inhalt().Kopieren({0}));
}

// Subject abbreviations and module names in messages are compared without
// letter case, as everywhere in the program.
TEST_F(KursfensterTest, NachrichtenVergleichenFachUndBausteinOhneGrossschreibung)
{
    Kursfenster* f = DeutschEins();
    ASSERT_NE(f, nullptr);
    const auto abel = KUVRADaten::alleSchueler->LiefereSchuelerbyID(11);
    // The messages carry empty grades, a null pointer or a bare subject, so the text expected in
    // the cell can come just from the student's stored course, not from the message.
    for (const auto& melden : std::initializer_list<std::function<void()>> {
             [] { Nachrichtenzentrum::MessageListeFachNoteGeaendert(11, QStringLiteral("d"), 1, QString()); },
             [] { Nachrichtenzentrum::MessageListeKursFehlGeaendert(11, QStringLiteral("d"), 1, nullptr); },
             [] { Nachrichtenzentrum::MessageListeKursInfoGeaendert(11, QStringLiteral("d"), 1, QString()); },
             [] { Nachrichtenzentrum::MessageListeZusatznoteGeaendert(11, QStringLiteral("d"), 1, QString()); },
             [] {
                 auto fach = std::make_shared<AbiturFach>(1);
                 fach->Kuerzel = QStringLiteral("d");
                 Nachrichtenzentrum::MessageListeAbiturdatenGeaendert(11, QStringLiteral("Punkte"), fach);
             }}) {
        // Switches the stored grade between 4 and 5 (2, 4, 5, 4, 5, 4), so before each message the
        // cell is out of date and a message that is ignored leaves a difference.
        QString& note = abel->LiefereKurs(QStringLiteral("D"), 1)->Note;
        note = note == QLatin1String("4") ? QStringLiteral("5") : QStringLiteral("4");
        melden();
        EXPECT_EQ(f->Tabelle()->item(0, 3)->text(), abel->LiefereKurs(QStringLiteral("D"), 1)->Note);
    }
    // Module names take another route than subjects, so the grade column is turned into a text
    // column for the last comparison.
    f->Vorlage()->Spalte(2)->KursInfo = QStringLiteral("<T:Laufbahnhinweis>");
    f->DatenEintragen();
    Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(QStringLiteral("laufbahnHINWEIS"), 11,
                                                          QStringLiteral("Beratung"));
    EXPECT_EQ(f->Tabelle()->item(0, 3)->text(), QStringLiteral("Beratung"));
}

// The course's note, a personal text and the list's heading stop at what the
// document (or the template file) keeps: the editor refuses more and says
// why, and what it took is stored whole.
TEST_F(KursfensterTest, EinFeldNimmtHoechstensWasGespeichertWird)
{
    auto vorlage = std::make_shared<EinfacheTabelle>(QStringLiteral("Grenzen"), 4);
    const char* codes[] = {"lfd. Nr", "Name", "Hinweis", "Geburtsort"};
    for (int i = 0; i < 4; ++i) {
        vorlage->Spalte(i)->KursInfo = QStringLiteral("<%1>").arg(QLatin1String(codes[i]));
        vorlage->Spalte(i)->Ueberschrift = QLatin1String(codes[i]);
    }
    Kursfenster f(30, 30, vorlage, {0, 0, 1}, QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const std::shared_ptr<Schueler> abel = KUVRADaten::alleSchueler->LiefereSchuelerbyID(11);
    DruckListe& t = *f.Tabelle();
    // Table columns 3 and 4 are the note and the birthplace; with the key in column 0 their codes
    // are found at spalte - 1.
    for (const int spalte : {3, 4}) {
        SCOPED_TRACE(codes[spalte - 1]);
        f.activateWindow();
        t.setFocus();
        f.AktiviereEditZelle(0, spalte);
        auto* feld = qobject_cast<QLineEdit*>(t.indexWidget(t.model()->index(0, spalte)));
        ASSERT_NE(feld, nullptr);
        // The check leaves the field filled to its 255 characters, and Return then stores that
        // text; the comparisons after the loop rely on it.
        EXPECT_TRUE(NimmtHoechstens(*feld, 255));
        QTest::keyClick(feld, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(abel->LiefereKurs(QStringLiteral("D"), 1)->ZusatzInfo, Gefuellt(255));
    EXPECT_EQ(abel->Basis->Geburtsort, Gefuellt(255));
    EXPECT_TRUE(NimmtHoechstens(*f.UeberschriftFeld(), 255));
    // No Return is pressed here for the heading, which reaches the template straight from the
    // field.
    EXPECT_EQ(vorlage->TabellenUeberschrift, Gefuellt(255));
    // Reaching the limit is not treated as a refused value, so there is no beep.
    EXPECT_EQ(rec->Signaltoene, 0);
}
