// The blocking window's distribution page: the course list, the student list
// and its colours, the course sizes and the average, the runs and moving
// students by a press or by dragging a course.

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Codierer.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/SATSolver.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "document/Schuelerliste.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "support/Modalschleife.h"
#include "ui/blocking/BlockSolver.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/VerteilKursModell.h"
#include "ui/blocking/VorgabenDialog.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ModalerDialog.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// The tests fill the static KUVRADaten with students and one blocking, open a real BlockFenster on
// its distribution page and act on it by mouse, by key or by calling its handlers directly. They
// then compare what the lists show with what the part-blocking holds, and check the recorded
// messages and whether saving is enabled. The blocking must be in KUVRADaten before the window
// opens, because the window is not handed one. The automatic runs pass through two static hooks,
// one for the settings and one for the solver, so that a test can decide how they end. A
// successful run puts a new part-blocking in place of the old one, so results are read through the
// window again afterwards.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
// The using declaration makes the average's label public here, so that a test can read its text
// without BlockFenster having to open it to everyone.
class PruefFenster : public BlockFenster
{
public:
    using BlockFenster::LabelSchuelerzahl;
};

// These must equal the painted colours exactly: Farbe reads one pixel and the tests compare it
// without tolerance.
const QColor kWeiss(255, 255, 255);
const QColor kRot(255, 0, 0);
const QColor kGruen(0, 200, 0);

// Blocks and students come as plain lists such as "1,2", which Menge::Normalisiert brings into the
// form the sets keep and print, ",1,2,". A null string gives a course nobody sits in yet.
KursDatenPtr Kurs(const QString& fach, const QString& bloecke, const QString& schueler)
{
    auto k = std::make_shared<KursDaten>(1, fach);
    k->Bloecke->Setzen(Menge::Normalisiert(bloecke));
    k->Schueler->Setzen(Menge::Normalisiert(schueler));
    return k;
}

// The courses take their numbers from their order here, and these count from 1, while groups count
// from 0: the first course of the first group is KursgruppeZeigen(0)->ZeigeKurs(1). The group is
// returned so that a caller can set more on it, as the two-block courses do with Blockzahl.
KursgruppePtr Gruppe(const TeilblockungPtr& t, const QString& fach, const QString& fachschueler,
                     std::initializer_list<KursDatenPtr> kurse)
{
    auto g = std::make_shared<Kursgruppe>(fach, QString());
    // This becomes the second part of the names the tests look for, as in "D GK" for the group and
    // "D GK 2" for its second course.
    g->KursArt = QStringLiteral("GK");
    g->FachSchueler->Setzen(Menge::Normalisiert(fachschueler));
    for (const KursDatenPtr& k : kurse)
        g->KursAnfuegen(k);
    t->Kursgruppenliste->Anfuegen(g);
    return g;
}

// GoogleTest builds a new fixture object for each test, so recorder and window pointer start
// afresh. KUVRADaten and the hooks of BlockFenster are static and outlive it, which is why SetUp
// and TearDown reset them by hand.
class VerteilenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before Init so that nothing an earlier test left in the static data
        // shows up in this one.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        const QStringList namen = {"Albers", "Bergmann", "Celik", "Dietrich", "Engel", "Fischer"};
        const QStringList vornamen = {"Anna", "Ben", "Can", "Dana", "Emil", "Fiona"};
        for (int i = 0; i < namen.size(); ++i) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = namen[i];
            s->Basis->Rufname = vornamen[i];
            // The ids run from 1 to 6 in the order of the names, so Albers is 1 and Fischer is 6.
            // These are the numbers used in every student set below.
            s->internID = i + 1;
            // With 0 as first argument Ersetzen adds the student instead of replacing one: after
            // six calls the student list of a group with ids 1 to 6 has six rows.
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        // The first German course of Beispiel refers to this teacher by the short form "MÜL"; the
        // teacher field is then expected to show the full name "Müller".
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MÜL"), QStringLiteral("Müller")));
    }
    void TearDown() override
    {
        // A test stopped by a failed assertion leaves its window behind.
        TearDownFenster();
        // The hooks belong to the class, not to a window. Left set, a replacement from one test
        // would also answer the runs of the next; nullptr brings back the window's own dialogs.
        BlockFenster::SetzeMenuewahl(nullptr);
        BlockFenster::SetzeVerteilvorgaben(nullptr);
        BlockFenster::SetzeVerteilsolver(nullptr);
        KUVRADaten::Zuruecksetzen();
    }

    // A blocking of three blocks: German in blocks 1 and 2, mathematics in
    // 2 and 3, English with one course in block 1 for Emil alone.
    TeilblockungPtr Beispiel()
    {
        // The last argument of the part-blocking is its number of blocks, here 3, and every block
        // named in the courses below has to lie within it.
        auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
        auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 3);
        b->TeilBlockungAnfuegen(t);
        auto d1 = Kurs(QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("1,2"));
        d1->SetzeLehrerKuerzel(QStringLiteral("MÜL"));
        Gruppe(t, QStringLiteral("D"), QStringLiteral("1,2,3,4,5,6"),
               {d1, Kurs(QStringLiteral("D"), QStringLiteral("2"), QString())});
        // Together with German 1 this fixes who is free where: Anna (1) is taken in blocks 1 and
        // 3, Ben (2) in block 1 and Can (3) in block 2. Can therefore cannot enter German 2, which
        // also lies in block 2, while Dana (4) can go anywhere.
        Gruppe(t, QStringLiteral("M"), QStringLiteral("1,2,3,4,5,6"),
               {Kurs(QStringLiteral("M"), QStringLiteral("2"), QStringLiteral("3")),
                Kurs(QStringLiteral("M"), QStringLiteral("3"), QStringLiteral("1"))});
        Gruppe(t, QStringLiteral("E"), QStringLiteral("5"),
               {Kurs(QStringLiteral("E"), QStringLiteral("1"), QString())});
        // Both calls work on the finished groups, so they come after the last one. A test that
        // changes groups or students directly before opening the window repeats them in the same
        // order, or block occupancy and Umwahlen would still describe the earlier state.
        t->BlockungVorbereiten();
        t->ErmittleUmwahlenNeu();
        // This is how the window finds the blocking, so Beispiel has to run before Oeffnen.
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return t;
    }

    // The window on the distribution page.
    void Oeffnen()
    {
        // The fixture owns the window through a plain pointer, and TearDownFenster deletes it. A
        // test that opens a window in a loop must tear it down in each round, or the pointer to
        // the earlier one is lost.
        w = new PruefFenster();
        w->show();
        // The tests click on cell rectangles and read pixels, which needs a window that is really
        // shown and laid out. ASSERT macros leave the function with a plain return, so this helper
        // has to be void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The distribution page has index 3. Tests that change the data behind the window's back
        // go to page 0 and return to 3 to have the page built anew.
        w->Panel()->SetzeSelectedPanelIndex(3);
        ASSERT_EQ(w->Panel()->SelectedPanelIndex(), 3);
    }
    // Setting the pointer to null lets TearDown call this again after a test has already done so,
    // since deleting a null pointer does nothing.
    void TearDownFenster()
    {
        delete w;
        w = nullptr;
    }

    // Asks the window each time, because a successful run exchanges the part-blocking. A pointer
    // kept from before such a run still shows the old distribution.
    TeilblockungPtr Teil() const { return w->Steuerung().zTeilblockung; }
    VerteilKursModell& Kurse() const { return *w->VerteilenKursliste(); }
    Listeninhalt& SListe() const { return *w->VerteilenSchuelerliste(); }
    // Selects course k of the group in row zeile, opening the group first.
    void KursWaehlen(qint64 zeile, qint64 k)
    {
        // The courses stand directly below their group in order, so course k lies k rows further
        // down: group row 0 and course 2 give row 2. Opening a group that is already open must
        // leave it open, as tests call this twice for the same group.
        Kurse().Aufklappen(zeile);
        w->ListBoxVerteilenKurse()->ZeileAuswaehlen(zeile + k);
    }
    qint64 Zeile(qint64 id) const
    {
        // The first column holds the id as text, so the search compares texts. The result is a row
        // for the list as it stands now and should be looked up again after the list changes; -1
        // means the student is not in it.
        for (qint64 z = 0; z < SListe().Zeilenzahl(); ++z)
            if (SListe().Zelle(z, 0) == QString::number(id))
                return z;
        return -1;
    }
    // The background colour of a row of the student list, right of its text.
    QColor Farbe(qint64 zeile) const
    {
        Listenfeld* liste = w->ListBoxVerteilenSchueler();
        // The viewport is grabbed, not the whole list, because the cell rectangle is given in the
        // viewport's coordinates and can then be used on the image directly. The row has to be
        // scrolled into view.
        const QImage bild = liste->viewport()->grab().toImage();
        const QRect r = liste->ZellRechteck(zeile, 1);
        return bild.pixelColor(r.right() - 3, r.center().y());
    }

    // Takes the place of the user for messages and questions: it records their texts and answers
    // from Antworten. Tests clear the recorded lists before a step whose messages they count.
    DialogRecorderGuard rec;
    PruefFenster* w = nullptr;
};

// With nothing selected there is no group whose students could be listed and no course whose
// teacher could be named, so both fields must be empty and locked, not filled from the first row.
TEST_F(VerteilenTest, KursFelderUndListenOhneAuswahl)
{
    Beispiel();
    Oeffnen();
    // One collapsed row per group; columns as the list shows them.
    ASSERT_EQ(Kurse().Zeilenzahl(), 3);
    EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Bezeichnung), "D GK");
    // A group row counts the students who take the subject, a course row those who sit in the
    // course. German therefore shows 6 here, while its first course shows 2 further down.
    EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Schueler), "6");
    EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Kurse), "2");
    EXPECT_TRUE(Kurse().Angekreuzt(0, VerteilKursModell::Neu));
    EXPECT_EQ(w->StaticBlockInfoVerteilen()->text(), "Plan () - Schiene");
    // No row selected: an empty, disabled student list and teacher field.
    EXPECT_EQ(SListe().Zeilenzahl(), 0);
    EXPECT_FALSE(w->ListBoxVerteilenSchueler()->isEnabled());
    EXPECT_FALSE(w->EditLehrer()->isEnabled());
    EXPECT_TRUE(w->EditLehrer()->text().isEmpty());
    // Opening the group lists its courses below it.
    Kurse().Aufklappen(0);
    // Three group rows and the two German courses make five. The rows are now German, German 1,
    // German 2, mathematics, English, so row 1 is a course and row 3 a group.
    ASSERT_EQ(Kurse().Zeilenzahl(), 5);
    EXPECT_EQ(Kurse().Zelle(2, VerteilKursModell::Bezeichnung), "D GK 2");
    EXPECT_EQ(Kurse().Zelle(1, VerteilKursModell::Schueler), "2");
    EXPECT_TRUE(Kurse().IstKurszeile(1));
    EXPECT_FALSE(Kurse().IstKurszeile(3));
    TearDownFenster();
}

// The same student list serves two views. For a group it shows who is already placed, red, and who
// is not, white, and selects nobody; for a course it also marks that course's own students green
// and selects them.
TEST_F(VerteilenTest, GruppeZeigtAlleFachschuelerWeissOderRot)
{
    Beispiel();
    Oeffnen();
    w->ListBoxVerteilenKurse()->ZeileAuswaehlen(0);
    ASSERT_EQ(SListe().Zeilenzahl(), 6);
    EXPECT_EQ(SListe().Zelle(0, 1), "Albers, Anna");
    EXPECT_TRUE(w->ListBoxVerteilenSchueler()->isEnabled());
    EXPECT_TRUE(w->EditLehrer()->isEnabled());
    EXPECT_TRUE(w->EditLehrer()->text().isEmpty());
    EXPECT_TRUE(w->ListBoxVerteilenSchueler()->AusgewaehlteZeilen().isEmpty());
    // Anna and Ben sit in a German course, the others in none; none green.
    for (qint64 id = 1; id <= 6; ++id)
        EXPECT_EQ(Farbe(Zeile(id)), id <= 2 ? kRot : kWeiss) << id;
    // A course: its students green and selected, the teacher named.
    KursWaehlen(0, 1);
    EXPECT_EQ(w->EditLehrer()->text(), "Müller");
    EXPECT_EQ(Farbe(Zeile(1)), kGruen);
    EXPECT_EQ(Farbe(Zeile(3)), kWeiss);
    // These are rows counted from 0, not ids: Anna and Ben, ids 1 and 2, stand in the first two
    // rows.
    EXPECT_EQ(w->ListBoxVerteilenSchueler()->AusgewaehlteZeilen(), QList<qint64>({0, 1}));
    TearDownFenster();
}

// One press has to keep several places in step: the course, the occupancy of its block, the row
// colour, the count in the course list and the table of sizes. The first press is a real mouse
// click, the later ones call the handler directly.
TEST_F(VerteilenTest, DruckAufSchuelerSetztEinUndNimmtHeraus)
{
    const TeilblockungPtr t = Beispiel();
    Oeffnen();
    KursWaehlen(0, 1);
    // This pointer stays valid through the presses, as they change the course in place. Only a run
    // puts other objects there.
    const KursDatenPtr d1 = Teil()->KursgruppeZeigen(0)->ZeigeKurs(1);
    // Dana is white and block 1 is free for her: she joins, green, +1.
    Listenfeld* liste = w->ListBoxVerteilenSchueler();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(Zeile(4), 1).center());
    EXPECT_TRUE(d1->Schueler->Enthalten(4));
    EXPECT_TRUE(Teil()->SchuelerImBlock(1)->Enthalten(4));
    EXPECT_EQ(Farbe(Zeile(4)), kGruen);
    EXPECT_EQ(Kurse().Zelle(1, VerteilKursModell::Schueler), "3");
    // In the table of sizes row 0 is the first group, column 0 its name and column 1 its first
    // course, so this is German 1 with Anna, Ben and now Dana.
    EXPECT_EQ(w->VerteilenZahlenliste()->Zelle(0, 1), "3");
    EXPECT_TRUE(w->ToolSichern()->isEnabled());
    // A second press takes her out again.
    w->ListBoxVerteilenSchueler_CellPressed(Zeile(4), 1);
    EXPECT_FALSE(d1->Schueler->Enthalten(4));
    EXPECT_FALSE(Teil()->SchuelerImBlock(1)->Enthalten(4));
    EXPECT_EQ(Farbe(Zeile(4)), kWeiss);
    EXPECT_EQ(Kurse().Zelle(1, VerteilKursModell::Schueler), "2");
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // A red student (in the other course) stays where he is, silently.
    KursWaehlen(0, 2);
    w->ListBoxVerteilenSchueler_CellPressed(Zeile(1), 1);
    // Anna sits in German 1. Letting her into German 2 as well would put her into two courses of
    // one group.
    EXPECT_FALSE(Teil()->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Enthalten(1));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    (void)t;
    TearDownFenster();
}

TEST_F(VerteilenTest, BelegterBlockUndNeueUmwahlWerdenGemeldet)
{
    Beispiel();
    Oeffnen();
    // Can sits in mathematics course 1, which lies in block 2 like German 2.
    KursWaehlen(0, 2);
    // The refusal depends on the block, not on the subject: Can has no German course and is white
    // in the list, but mathematics already takes his block 2.
    w->ListBoxVerteilenSchueler_CellPressed(Zeile(3), 1);
    EXPECT_EQ(rec->Meldungen, QStringList({"Celik, Can ist bereits in einem anderen Kurs des Blockes."}));
    EXPECT_FALSE(Teil()->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Enthalten(3));
    // German 1 closed for a new distribution lies in block 1 with Emil's
    // only English course: in it he must change.
    rec->Meldungen.clear();
    // Without the mark, a student in German 1 counts as fixed in block 1. English exists only
    // there, so for Emil the two exclude each other and he must give one up.
    Teil()->KursgruppeZeigen(0)->ZeigeKurs(1)->NeuVerteilen = false;
    KursWaehlen(0, 1);
    // The message is meant for someone who newly has to change, so the test first makes sure Emil
    // does not have to yet.
    ASSERT_FALSE(Teil()->Umwahlen->Enthalten(5));
    w->ListBoxVerteilenSchueler_CellPressed(Zeile(5), 1);
    EXPECT_TRUE(Teil()->Umwahlen->Enthalten(5));
    EXPECT_EQ(rec->Meldungen, QStringList({"Bei dieser Verteilung muss Engel, Emil umwählen!"}));
    // Taken out again, he no longer must; pressed in once more while he
    // still must, nothing new is told.
    rec->Meldungen.clear();
    w->ListBoxVerteilenSchueler_CellPressed(Zeile(5), 1);
    EXPECT_FALSE(Teil()->Umwahlen->Enthalten(5));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    TearDownFenster();
}

// A student taken out of a course is remembered until he is placed elsewhere. If the new course
// refuses him he goes back to the old one, even when another student was taken out after him;
// saving in between ends this.
TEST_F(VerteilenTest, AbgewiesenerSchuelerKehrtInSeinenKursZurueck)
{
    // Ben and Can sit in German 1; Can also sits in mathematics 1, which
    // lies in block 2 like German 2, so Can's move to German 2 is refused.
    struct Fall
    {
        const char* was;
        bool benZuletzt;  // Ben taken out after Can
        bool gesichert;   // the distribution saved after Can was taken out
        bool canZurueck;  // Can back in German 1 after the refusal
    };
    const Fall faelle[] = {
        {"Can taken out last", false, false, true},
        {"Ben taken out after Can", true, false, true},
        {"saved in between", true, true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Each round needs the first blocking to be its own. MaxBlockung is the highest index and
        // falls below 0 once the list is empty, so deleting index 0 repeatedly clears it.
        while (KUVRADaten::alleBlockungen->MaxBlockung() >= 0)
            KUVRADaten::alleBlockungen->Loeschen(0);
        const TeilblockungPtr t = Beispiel();
        // Replaces Anna and Ben by Ben and Can. Setting the students directly leaves the occupancy
        // of block 1 behind, hence the two calls that follow.
        t->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Setzen(QStringLiteral(",2,3,"));
        t->BlockungVorbereiten();
        t->ErmittleUmwahlenNeu();
        Oeffnen();
        Listenfeld* liste = w->ListBoxVerteilenSchueler();
        // The row is looked up at each press, so the click meets the right student even after the
        // list has been filled again.
        const auto druecken = [&](qint64 id) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(Zeile(id), 1).center());
        };
        const KursDatenPtr d1 = Teil()->KursgruppeZeigen(0)->ZeigeKurs(1);
        const KursDatenPtr d2 = Teil()->KursgruppeZeigen(0)->ZeigeKurs(2);
        KursWaehlen(0, 1);
        // Ben goes out either before or after Can. Were only the last student taken out
        // remembered, the second order would lose Can.
        if (!fall.benZuletzt)
            druecken(2);
        druecken(3);
        if (fall.benZuletzt)
            druecken(2);
        ASSERT_FALSE(d1->Schueler->Enthalten(3));
        ASSERT_FALSE(d1->Schueler->Enthalten(2));
        // Saving makes the distribution without Can the valid one, so there is no earlier place
        // left to restore.
        if (fall.gesichert)
            w->ToolSichern()->trigger();
        rec->Meldungen.clear();
        // The group is still open from KursWaehlen, so German 2 is simply row 2; the check of the
        // name guards that assumption.
        w->ListBoxVerteilenKurse()->ZeileAuswaehlen(2);
        ASSERT_EQ(Kurse().Zelle(2, VerteilKursModell::Bezeichnung), "D GK 2");
        druecken(3);
        EXPECT_FALSE(d2->Schueler->Enthalten(3));
        // The return must reach the course and the occupancy of block 1 alike. With one of them
        // missing, Can would count as free in a block in which he sits, or the other way round.
        EXPECT_EQ(d1->Schueler->Enthalten(3), fall.canZurueck);
        EXPECT_EQ(Teil()->SchuelerImBlock(1)->Enthalten(3), fall.canZurueck);
        EXPECT_FALSE(d1->Schueler->Enthalten(2)) << "Ben stays out until placed";
        ASSERT_FALSE(rec->Meldungen.isEmpty());
        // The longer text appears exactly when Can was put back, naming the course he stays in.
        // After saving, the plain refusal is all there is to tell.
        EXPECT_EQ(rec->Meldungen[0], fall.canZurueck ? QStringLiteral("Celik, Can ist bereits in einem anderen Kurs des "
                                                                      "Blockes. Der Wechsel unterbleibt: Celik, Can "
                                                                      "bleibt im Kurs D GK 1.")
                                                     : QStringLiteral("Celik, Can ist bereits in einem anderen Kurs "
                                                                      "des Blockes."));
        // German 1 held Ben and Can and lost both, so its row shows 1 after Can's return and 0
        // without it.
        EXPECT_EQ(Kurse().Zelle(1, VerteilKursModell::Schueler), fall.canZurueck ? "1" : "0")
            << "German 1's row counts him";
        w->Steuerung().GeaendertReset();
        TearDownFenster();
    }
}

TEST_F(VerteilenTest, KursAufKursZiehen)
{
    Beispiel();
    Oeffnen();
    Kurse().Aufklappen(0);
    // With German open, mathematics has moved from row 1 to row 3. Opened as well, it has its
    // courses in rows 4 and 5, which is where the 5 for mathematics 2 below comes from.
    Kurse().Aufklappen(3);
    // A group row starts no drag; a course row carries its students.
    EXPECT_TRUE(w->ListBoxVerteilenKurse_DragRow(0).isEmpty());
    const QString d1 = w->ListBoxVerteilenKurse_DragRow(1);
    EXPECT_EQ(d1, ",1,2,");
    // mimeData returns a new object that belongs to the caller, so the smart pointer frees it at
    // the end of the test.
    std::unique_ptr<QMimeData> daten(Kurse().mimeData({Kurse().index(1, 0)}));
    ASSERT_TRUE(daten);
    // The drag carries the same text as the handler returns, as UTF-8 under a format name of the
    // program's own. The name is part of the contract between dragging and dropping.
    EXPECT_EQ(QString::fromUtf8(daten->data("kuvra.kursschueler")), ",1,2,");
    EXPECT_FALSE(Kurse().mimeData({Kurse().index(0, 0)}));
    EXPECT_FALSE(Kurse().canDropMimeData(daten.get(), Qt::CopyAction, -1, -1, Kurse().index(0, 0)));
    // On mathematics 2 (block 3): Anna sits there already, Ben joins.
    const qint64 m2 = 5;
    ASSERT_EQ(Kurse().Zelle(m2, VerteilKursModell::Bezeichnung), "M GK 2");
    // The answer is false although the drop is accepted: for a Qt view this means the model did
    // not take over the data itself. The students may arrive after the call has returned, so the
    // test waits for the count.
    EXPECT_TRUE(Kurse().dropMimeData(daten.get(), Qt::CopyAction, -1, -1, Kurse().index(int(m2), 0)) == false);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Kurse().Zelle(m2, VerteilKursModell::Schueler) == QStringLiteral("2"); }, 5000))
        << "got " << Kurse().Zelle(m2, VerteilKursModell::Schueler).toStdString();
    // The dragged students are united with those already there: mathematics 2 held Anna, the drag
    // brings Anna and Ben, and the result has two students, not three.
    EXPECT_EQ(Teil()->KursgruppeZeigen(1)->ZeigeKurs(2)->Schueler->Ausgeben(), ",1,2,");
    EXPECT_EQ(w->ListBoxVerteilenKurse()->AusgewaehlteZeile(), m2);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // A drag copies. The students stay in German 1, as they need a course in both subjects.
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(), ",1,2,");
    // On a course of the same group nobody goes, and that is told once.
    w->ListBoxVerteilenKurse_DropObjectOnRow(2, d1);
    // Both dragged students are refused, but the messages are gathered into one, so that a large
    // course does not bring up one box per student.
    EXPECT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(Teil()->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Leer());
    // A course without students places nobody and says nothing.
    rec->Meldungen.clear();
    w->ListBoxVerteilenKurse_DropObjectOnRow(1, QStringLiteral(","));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    TearDownFenster();
}

TEST_F(VerteilenTest, KurszahlUndNeuMarken)
{
    Beispiel();
    Oeffnen();
    w->ListBoxVerteilenKurse()->ZeileAuswaehlen(0);
    Kurse().Aufklappen(0);
    QTest::keyClick(w->ListBoxVerteilenKurse(), Qt::Key_5);
    // The key press only asks for the new number; it is carried out once the event loop runs
    // again. Every check of the count therefore has to come after this wait.
    Abwarten();
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->Kurszahl(), 5);
    EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Kurse), "5");
    EXPECT_EQ(Kurse().Zelle(5, VerteilKursModell::Bezeichnung), "D GK 5");
    // German with five courses fills rows 0 to 5, so mathematics moves down to row 6.
    EXPECT_EQ(Kurse().Zelle(6, VerteilKursModell::Bezeichnung), "M GK");
    // One column for the name and one for each course of the largest group: 1 + 5 = 6.
    EXPECT_EQ(w->VerteilenZahlenliste()->Spaltenzahl(), 6) << "the table follows at once";
    EXPECT_TRUE(w->ToolSichern()->isEnabled()) << "a new number of courses is to be saved";
    // The key 0 would drop the course with students: asked first, "Nein"
    // (the default) keeps every course.
    const qint64 mitSchuelern = Teil()->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Anzahl();
    ASSERT_GT(mitSchuelern, 0);
    rec->Anfragen.clear();
    // No answer has been set for the recorder, so it gives the default one, and the count must
    // stay at 5.
    QTest::keyClick(w->ListBoxVerteilenKurse(), Qt::Key_0);
    Abwarten();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Kurse löschen?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    // The number in the text is the count of students who would lose their place, which lets the
    // user see what the deletion costs.
    EXPECT_TRUE(rec->Anfragen[0].Nachricht.startsWith(QStringLiteral("Der Kurs D GK 1 wird gelöscht. %1 ").arg(mitSchuelern)))
        << rec->Anfragen[0].Nachricht.toStdString();
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->Kurszahl(), 5);
    EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Kurse), "5");
    rec->Antworten = {DialogKnopf::Alternativ};
    QTest::keyClick(w->ListBoxVerteilenKurse(), Qt::Key_0);
    Abwarten();
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->Kurszahl(), 0);
    // With no courses left, the open German group has no rows below it and mathematics follows
    // directly in row 1.
    EXPECT_EQ(Kurse().Zelle(1, VerteilKursModell::Bezeichnung), "M GK");
    // The dropped course took its students out of block 1.
    EXPECT_FALSE(Teil()->SchuelerImBlock(1)->Enthalten(1));
    // A letter changes nothing.
    QTest::keyClick(w->ListBoxVerteilenKurse(), Qt::Key_A);
    Abwarten();
    EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Kurse), "0");

    // One course's box cleared clears its group's; set again, sets it.
    Kurse().Aufklappen(1);
    // The changes of number have already enabled saving. Clearing that state lets the check
    // further down prove that the box alone enables it again.
    w->Steuerung().GeaendertReset();
    // This sets the tick in the model, as the view would; the handler called next carries it over
    // to the course and its group. Row 2 is mathematics 1, since German has no courses now.
    Kurse().AnkreuzenSetzen(2, VerteilKursModell::Neu, false);
    w->ListBoxVerteilenKurse_CellAction(2, VerteilKursModell::Neu);
    EXPECT_FALSE(Teil()->KursgruppeZeigen(1)->ZeigeKurs(1)->NeuVerteilen);
    EXPECT_FALSE(Kurse().Angekreuzt(1, VerteilKursModell::Neu));
    EXPECT_TRUE(w->ToolSichern()->isEnabled());
    Kurse().AnkreuzenSetzen(2, VerteilKursModell::Neu, true);
    w->ListBoxVerteilenKurse_CellAction(2, VerteilKursModell::Neu);
    EXPECT_TRUE(Kurse().Angekreuzt(1, VerteilKursModell::Neu));
    // The heading "neu" turns every mark to the opposite of the first row's.
    w->ListBoxVerteilenKurse_HeaderPressed(VerteilKursModell::Neu);
    for (qint64 z = 0; z < Kurse().Zeilenzahl(); ++z)
        EXPECT_FALSE(Kurse().Angekreuzt(z, VerteilKursModell::Neu)) << z;
    // English is closed, so its course has no row. The heading must reach such courses too and not
    // just the rows on show.
    EXPECT_FALSE(Teil()->KursgruppeZeigen(2)->NeuVerteilen());
    TearDownFenster();
}

TEST_F(VerteilenTest, WenigerKurseFragenEinmalNachDemEditorUndDasFensterBleibt)
{
    // German course 2 gets a student, so dropping it asks. The count comes
    // by a digit into the open editor of the group's "Kurse" cell or by a
    // key on the selected group row; the question comes as a real dialog
    // would, taking the focus and running its own event loop.
    struct Fall
    {
        // True types the digit into the cell's open editor, false presses it on the selected row.
        // Both ways must end in the same single question.
        bool editor;
        DialogKnopf antwort;
        // The number of courses expected after the answer: 1 if the deletion is confirmed, 2 if it
        // is declined.
        qint64 danach;
    };
    const Fall faelle[] = {
        {true, DialogKnopf::Alternativ, 1},
        {true, DialogKnopf::Standard, 2},
        {false, DialogKnopf::Alternativ, 1},
        {false, DialogKnopf::Standard, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.editor ? "editor" : "row") +
                     (fall.antwort == DialogKnopf::Standard ? " Nein" : " Ja"));
        while (KUVRADaten::alleBlockungen->MaxBlockung() >= 0)
            KUVRADaten::alleBlockungen->Loeschen(0);
        // Dana in German 2 makes the step from two courses to one cost a student. An empty course
        // would not serve here, as the question is about students losing their place.
        Beispiel()->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Einfuegen(qint64(4));
        Oeffnen();
        // A QPointer turns null when its object is destroyed, so a window lost during the dialog
        // shows as a failed check and not as an access to freed memory.
        QPointer<PruefFenster> fenster(w);
        Listenfeld* liste = w->ListBoxVerteilenKurse();
        Kurse().Aufklappen(0);
        liste->ZeileAuswaehlen(0);
        liste->setFocus();
        rec->Anfragen.clear();
        rec->Antworten = {fall.antwort};
        // Runs an event loop while the question is open. Events such as the editor losing its
        // focus are then handled in the middle of the change, which is where a second question
        // could arise.
        rec->WaehrendDesDialogs = &Modalschleife;
        if (fall.editor) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->ZellRechteck(0, VerteilKursModell::Kurse).center());
            // The click must have opened the editor and given it the focus. The digit goes to the
            // editor itself, because a key sent to the list would test the other way.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_1);
        } else {
            QTest::keyClick(liste, Qt::Key_1);
        }
        // The question has to wait until the key press is over: a dialog opened from within it
        // could close the editor that is still handling the key.
        EXPECT_TRUE(rec->Anfragen.isEmpty()) << "asked inside the key press";
        Abwarten();
        rec->WaehrendDesDialogs = nullptr;
        ASSERT_FALSE(fenster.isNull());
        EXPECT_EQ(rec->Anfragen.size(), 1) << "asked once";
        // The check above only notes a wrong count and goes on. Stopping here on an empty list
        // protects the access to the first question.
        ASSERT_FALSE(rec->Anfragen.isEmpty());
        EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Kurse löschen?"));
        EXPECT_EQ(Teil()->KursgruppeZeigen(0)->Kurszahl(), fall.danach);
        EXPECT_EQ(Kurse().Zelle(0, VerteilKursModell::Kurse), QString::number(fall.danach));
        // The next group follows the remaining courses: row 2 when one is left, row 3 when two
        // are.
        EXPECT_EQ(Kurse().Zelle(1 + fall.danach, VerteilKursModell::Bezeichnung), "M GK")
            << "the open group lists its courses anew";
        EXPECT_FALSE(liste->indexWidget(liste->currentIndex())) << "no editor left open";
        w->Steuerung().GeaendertReset();
        TearDownFenster();
    }
}

TEST_F(VerteilenTest, SortierenEditorUndDoppelklick)
{
    const TeilblockungPtr t = Beispiel();
    // Ten and nine students: numbers sort as numbers, not as texts.
    for (int i = 7; i <= 10; ++i)
        t->KursgruppeZeigen(1)->FachSchueler->Einfuegen(qint64(i));
    // This gives 6 students for German, 10 for mathematics and 9 for English. Compared as texts,
    // "10" would come before "6".
    t->KursgruppeZeigen(2)->FachSchueler->Setzen(Menge::Normalisiert(QStringLiteral("1,2,3,4,5,6,7,8,9")));
    Oeffnen();
    Kurse().Aufklappen(1);
    w->ListBoxVerteilenKurse_HeaderPressed(VerteilKursModell::Schueler);
    const auto namen = [this] {
        QStringList n;
        for (qint64 z = 0; z < Kurse().Zeilenzahl(); ++z)
            n << Kurse().Zelle(z, VerteilKursModell::Bezeichnung);
        return n.join(QLatin1Char('|'));
    };
    // The first press sorts upwards by the groups' numbers, 6, 9, 10. The two mathematics courses
    // are not sorted among the groups by their own sizes; they move along with their group.
    EXPECT_EQ(namen(), "D GK|E GK|M GK|M GK 1|M GK 2") << "the open group keeps its courses below it";
    w->ListBoxVerteilenKurse_HeaderPressed(VerteilKursModell::Schueler);
    // The second press turns the groups round, but the courses within mathematics keep the order
    // 1, 2.
    EXPECT_EQ(namen(), "M GK|M GK 1|M GK 2|E GK|D GK");

    // The editor of "Kurse": a refused text shows the present number, a
    // digit from 1 to 9 is taken at once.
    const qint64 d = 4;
    ASSERT_EQ(Kurse().Zelle(d, VerteilKursModell::Bezeichnung), "D GK");
    // True tells the list that the press has been dealt with, so it opens no editor.
    EXPECT_TRUE(w->ListBoxVerteilenKurse_CellPressed(1, VerteilKursModell::Kurse)) << "no editor on a course row";
    ASSERT_TRUE(w->ListBoxVerteilenKurse()->ZelleBearbeiten(d, VerteilKursModell::Kurse));
    auto* editor = w->ListBoxVerteilenKurse()->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    for (const char* falsch : {"", "0", "x", "12"}) {
        // The editor does not take "0", although the key 0 on a selected row removes all courses.
        // Two digits are refused too, because a single digit is applied as soon as it is typed.
        editor->setText(QString::fromLatin1(falsch));
        w->ListBoxVerteilenKurse_CellTextChanged(d, VerteilKursModell::Kurse);
        EXPECT_EQ(editor->text(), "2") << falsch;
    }
    editor->setText(QStringLiteral("3"));
    w->ListBoxVerteilenKurse_CellTextChanged(d, VerteilKursModell::Kurse);
    Abwarten();
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->Kurszahl(), 3);

    // A double-click opens and closes a selected group row.
    w->ListBoxVerteilenKurse()->ZeileAuswaehlen(d);
    // The handler gets no row and works on the selected one, so the selection has to be made
    // first.
    w->ListBoxVerteilenKurse_DoublePressed();
    EXPECT_TRUE(Kurse().Aufgeklappt(d));
    w->ListBoxVerteilenKurse_DoublePressed();
    EXPECT_FALSE(Kurse().Aufgeklappt(d));
    TearDownFenster();
}

TEST_F(VerteilenTest, KursgroessenUndDurchschnitt)
{
    const TeilblockungPtr t = Beispiel();
    // A group of twelve courses with 128 subject students: 140 choices over
    // 6 + ... courses in the whole; here German and mathematics count.
    Oeffnen();
    const Listeninhalt* zahlen = w->VerteilenZahlenliste();
    ASSERT_EQ(zahlen->Zeilenzahl(), 3);
    EXPECT_EQ(zahlen->Spaltenzahl(), 3);
    EXPECT_EQ(zahlen->Zelle(0, 0), "D GK");
    EXPECT_EQ(zahlen->Zelle(0, 2), "0") << "a course without students shows 0";
    // English has one course while the table is as wide as the largest group. An empty text sets
    // "no such course" apart from "0", a course nobody sits in.
    EXPECT_EQ(zahlen->Zelle(2, 2), "") << "no cell beyond the last course";
    // With two course columns this comes to 70 + 60 + 18 = 148.
    EXPECT_EQ(w->ListBoxVerteilenZahlen()->width(), 70 + 2 * 30 + 18);
    EXPECT_FALSE(w->ButtonVerteilenLeeren()->isEnabled());

    // Twelve courses widen the table; beyond "10" no heading.
    Teil()->KursgruppeZeigen(2)->AendereKurszahl(12);
    w->Panel()->SetzeSelectedPanelIndex(0);
    w->Panel()->SetzeSelectedPanelIndex(3);
    // The list is fetched again after the page was rebuilt; the earlier pointer is not relied on.
    zahlen = w->VerteilenZahlenliste();
    ASSERT_EQ(zahlen->Spaltenzahl(), 13);
    EXPECT_EQ(zahlen->SpalteBeschreibung(10).Ueberschrift, "10");
    EXPECT_EQ(zahlen->SpalteBeschreibung(11).Ueberschrift, "");
    // Twelve columns would need 70 + 360 = 430, but the table may not take more than the panel's
    // width less 525. The 18 is added after the limit.
    EXPECT_EQ(w->ListBoxVerteilenZahlen()->width(), std::min(70 + 12 * 30, w->Panel()->width() - 525) + 18);
    // A wider window: the shell's rule, 30 a column and 45 besides.
    w->resize(w->width() + 300, w->height());
    // Computed anew at each poll, as the panel reaches its new width only while events are
    // handled. Thirteen columns ask for 390 + 45 = 435, again under the same limit.
    const auto breite = [&] { return std::min(30 * 13 + 45, w->Panel()->width() - 525) + 18; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ListBoxVerteilenZahlen()->width() == breite(); }, 5000))
        << "got " << w->ListBoxVerteilenZahlen()->width() << ", expected " << breite();

    // 140 subject choices over 6 courses: 23.3; half a student: .5.
    const QString punkt = QLocale().decimalPoint();
    auto& s = w->Steuerung();
    Teil()->KursgruppeZeigen(2)->AendereKurszahl(2);
    Teil()->KursgruppeZeigen(0)->FachSchueler->Setzen(Menge::Normalisiert(QStringLiteral("1,2,3,4,5,6")));
    QStringList viele;
    // The ids 100 to 233 are 134 students. No such students exist in the school's list, which does
    // not matter: the average counts entries.
    for (int i = 100; i < 234; ++i)
        viele << QString::number(i);
    Teil()->KursgruppeZeigen(1)->FachSchueler->Setzen(Menge::Normalisiert(viele.join(',')));
    Teil()->KursgruppeZeigen(2)->FachSchueler->Leeren();
    // 6 German, 134 mathematics and 0 English choices make 140. Over two courses in each of three
    // groups that is 140 / 6 = 23.33, shown with one decimal place.
    EXPECT_EQ(s.SchuelerDurchschnitt(true), "23" + punkt + "3");
    Teil()->KursgruppeZeigen(0)->FachSchueler->Setzen(QStringLiteral(",1,"));
    Teil()->KursgruppeZeigen(1)->FachSchueler->Setzen(QStringLiteral(",2,"));
    Teil()->KursgruppeZeigen(2)->FachSchueler->Setzen(QStringLiteral(",3,"));
    // Three choices over six courses give 0.5, and the zero before the decimal sign is left out.
    EXPECT_EQ(s.SchuelerDurchschnitt(true), punkt + "5");
    w->Panel()->SetzeSelectedPanelIndex(0);
    w->Panel()->SetzeSelectedPanelIndex(3);
    EXPECT_EQ(w->LabelSchuelerzahl()->text(), punkt + "5");
    (void)t;
    TearDownFenster();
}

TEST_F(VerteilenTest, LeerenNurDerAusgewaehltenGruppenMitNeuMarke)
{
    Beispiel();
    Oeffnen();
    // Nothing selected: nothing emptied, nothing to save.
    w->ButtonVerteilenLeeren_Pressed();
    EXPECT_FALSE(w->ToolSichern()->isEnabled());
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(), ",1,2,");
    // German without marks keeps its students; mathematics loses them.
    Teil()->KursgruppeZeigen(0)->SetzeNeuVerteilen(false);
    w->ListBoxVerteilenZahlen()->ZeileAuswaehlen(0);
    w->ListBoxVerteilenZahlen()->ZeileAuswaehlen(1);
    ASSERT_TRUE(w->ButtonVerteilenLeeren()->isEnabled());
    QTest::mouseClick(w->ButtonVerteilenLeeren(), Qt::LeftButton);
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(), ",1,2,");
    EXPECT_TRUE(Teil()->KursgruppeZeigen(1)->ZeigeKurs(1)->Schueler->Leer());
    // Can was in block 2 through mathematics 1 alone, so emptying that course must free the block
    // for him.
    EXPECT_FALSE(Teil()->SchuelerImBlock(2)->Enthalten(3));
    // Anna loses her place in mathematics 2 but keeps German 1, so block 1 stays taken: occupancy
    // is removed only for the emptied courses.
    EXPECT_TRUE(Teil()->SchuelerImBlock(1)->Enthalten(1));
    EXPECT_EQ(w->VerteilenZahlenliste()->Zelle(1, 1), "0");
    EXPECT_TRUE(w->ToolSichern()->isEnabled());
    TearDownFenster();
}

TEST_F(VerteilenTest, HeuristischeVerteilungAlsAuftrag)
{
    Beispiel();
    Oeffnen();
    // Holding the old part-blocking also keeps it alive, so the new one cannot get the same
    // address and the comparison below means something.
    const TeilblockungPtr vorher = Teil();
    QTest::mouseClick(w->ButtonVerteilenStart(), Qt::LeftButton);
    // The press returns while the run is still going on, so its result may be read only after the
    // wait.
    EXPECT_TRUE(w->VerteilungLaeuft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->VerteilungLaeuft(); }, 5000));
    // The run's copy took the part-blocking's place, and every list shows it.
    EXPECT_NE(Teil(), vorher);
    // The new part-blocking must also stand in the blocking itself. If just the control held it,
    // saving would write the old distribution.
    EXPECT_EQ(Teil(), w->Steuerung().zBlockung->TeilBlockungZeigen(0));
    for (qint64 g = 0; g < 2; ++g) {
        const KursgruppePtr gruppe = Teil()->KursgruppeZeigen(g);
        EXPECT_TRUE(gruppe->ZeigeRestSchueler()->Leer()) << g;
        // Columns 1 and 2 exist for German and mathematics alike, so the table can be compared
        // course by course with the data. English has one course and is left out.
        for (qint64 k = 1; k <= 2; ++k)
            EXPECT_EQ(w->VerteilenZahlenliste()->Zelle(g, k),
                      QString::number(gruppe->ZeigeKurs(k)->Schueler->Anzahl()));
    }
    EXPECT_TRUE(w->ToolSichern()->isEnabled());
    TearDownFenster();
}

TEST_F(VerteilenTest, AbgebrocheneVerteilungLaesstAllesWieVorher)
{
    Beispiel();
    Oeffnen();
    const TeilblockungPtr vorher = Teil();
    const QString d1 = vorher->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben();
    w->ButtonVerteilenStart_Pressed();
    // The progress dialog is a child of the window and exists as soon as the press returns, which
    // lets the test cancel before the run has had an event loop.
    auto* fortschritt = w->findChild<QProgressDialog*>();
    ASSERT_TRUE(fortschritt);
    emit fortschritt->canceled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->VerteilungLaeuft(); }, 5000));
    // The very same object is expected, not one with equal content: a cancelled run leaves its
    // copy unused.
    EXPECT_EQ(Teil(), vorher);
    EXPECT_EQ(Teil()->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(), d1);
    EXPECT_FALSE(w->ToolSichern()->isEnabled());
    TearDownFenster();
}

// The solver run of the tests: at once, without its window.
bool SofortLoesen(Codierer& codierer, QWidget*)
{
    // The solver lives for this call only. Loesen leaves the outcome in the codierer, and the
    // answer says whether a solution was found.
    SATSolver solver;
    codierer.Loesen(solver);
    return codierer.IstGeloest();
}
// Plays a run without a solution: the codierer stays unsolved and false makes the window keep the
// present distribution.
bool NieLoesen(Codierer&, QWidget*)
{
    return false;
}
// Answers in place of the settings dialog as if the user had pressed start. It begins with the
// values the window offers and overrides those the tests depend on.
VorgabenErgebnis Bestaetigt(Teilblockung& t, const SATVorgaben& vorgaben, QWidget*)
{
    VorgabenErgebnis e;
    e.start = true;
    e.Werte = vorgaben;
    e.Werte.maxDifferenz = -1;
    e.Werte.maxKursteilnehmer = -1;
    e.Werte.NeueVerteilung = true;
    // The limit is the number of students who must change at present, so a run may not make it
    // worse. With Emil alone having to change it is 1.
    e.UmwahlGrenze = t.Umwahlen->Anzahl();
    return e;
}

TEST_F(VerteilenTest, AutomatikVerteiltJedenSchuelerEinmalProGruppe)
{
    // Three students, two groups of two courses in blocks 1/2 and 2/3.
    KUVRADaten::alleSchueler = std::make_shared<::Schuelerliste>();
    // These three replace the six of SetUp, so id 1 is now "S1". The groups below use the same
    // ids.
    for (int i = 1; i <= 3; ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("S%1").arg(i);
        s->internID = i;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 3);
    b->TeilBlockungAnfuegen(t);
    Gruppe(t, QStringLiteral("D"), QStringLiteral("1,2,3"),
           {Kurs(QStringLiteral("D"), QStringLiteral("1"), QString()),
            Kurs(QStringLiteral("D"), QStringLiteral("2"), QString())});
    Gruppe(t, QStringLiteral("M"), QStringLiteral("1,2,3"),
           {Kurs(QStringLiteral("M"), QStringLiteral("2"), QString()),
            Kurs(QStringLiteral("M"), QStringLiteral("3"), QString())});
    t->BlockungVorbereiten();
    t->ErmittleUmwahlenNeu();
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Oeffnen();
    BlockFenster::SetzeVerteilvorgaben(&Bestaetigt);

    // No model: everything stays.
    BlockFenster::SetzeVerteilsolver(&NieLoesen);
    // Kept for both runs: the first must leave this object in place, the second must exchange it.
    const TeilblockungPtr vorher = Teil();
    w->ButtonVerteilenAutomat_Pressed();
    EXPECT_EQ(Teil(), vorher);
    EXPECT_FALSE(w->ToolSichern()->isEnabled());
    // Neither the limit nor the new blocking of a failed run may remain in the control, where it
    // would be taken for a result.
    EXPECT_EQ(w->Steuerung().zAutUmwahlen, 0);
    EXPECT_FALSE(w->Steuerung().zAutBlockungNeu);

    BlockFenster::SetzeVerteilsolver(&SofortLoesen);
    const qint64 umwahlenVorher = Teil()->Umwahlen->Anzahl();
    w->ButtonVerteilenAutomat_Pressed();
    ASSERT_NE(Teil(), vorher);
    EXPECT_EQ(Teil(), w->Steuerung().zBlockung->TeilBlockungZeigen(0));
    EXPECT_LE(Teil()->Umwahlen->Anzahl(), umwahlenVorher);
    for (qint64 g = 0; g < 2; ++g) {
        const KursgruppePtr gruppe = Teil()->KursgruppeZeigen(g);
        for (qint64 id = 1; id <= 3; ++id) {
            int kurse = 0;
            // Counting over all courses of the group finds both errors: 0 for a student left out,
            // 2 for one placed twice.
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
                kurse += gruppe->ZeigeKurs(k)->Schueler->Enthalten(id) ? 1 : 0;
            EXPECT_EQ(kurse, 1) << "group " << g << " student " << id;
        }
        // The blocks were kept.
        EXPECT_EQ(gruppe->ZeigeKurs(1)->Bloecke->Ausgeben(), g == 0 ? ",1," : ",2,");
    }
    EXPECT_TRUE(w->ToolSichern()->isEnabled());
    TearDownFenster();
}

// Same confirmation as Bestaetigt with one limit put back. It has to come second, since Bestaetigt
// overwrites that value.
VorgabenErgebnis EinerJeKurs(Teilblockung& t, const SATVorgaben& vorgaben, QWidget* eltern)
{
    VorgabenErgebnis e = Bestaetigt(t, vorgaben, eltern);
    e.Werte.maxKursteilnehmer = 1;
    return e;
}

// Two courses of two blocks share block 2 without lying within each other,
// as the heuristic blocks such courses: the distribution into these blocks
// is found, by the solver window as the user runs it. Where a limit leaves
// no distribution, the window names that limit, not the blocks.
TEST_F(VerteilenTest, AutomatikVerteiltInNichtGeschachtelteBloeckeUndNenntDenWahrenGrund)
{
    KUVRADaten::alleSchueler = std::make_shared<::Schuelerliste>();
    for (int i = 1; i <= 4; ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("S%1").arg(i);
        s->internID = i;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 4);
    b->TeilBlockungAnfuegen(t);
    // A group with one course of two blocks. Blockzahl on the group has to agree with the number
    // of blocks given to the course.
    const auto leistungskurs = [&t](const QString& fach, const QString& schueler, const QString& bloecke) {
        auto k = std::make_shared<KursDaten>(2, fach);
        k->Bloecke->Setzen(Menge::Normalisiert(bloecke));
        Gruppe(t, fach, schueler, {k})->Blockzahl = 2;
    };
    // Biology takes blocks 1 and 2, history below 2 and 3. They meet in block 2 but share no
    // student, so a distribution exists.
    leistungskurs(QStringLiteral("BI"), QStringLiteral("1,2"), QStringLiteral("1,2"));
    leistungskurs(QStringLiteral("GE"), QStringLiteral("3,4"), QStringLiteral("2,3"));
    // Both German courses lie in block 4, which the two-block courses leave free. With no limit on
    // size all four students can therefore be placed.
    Gruppe(t, QStringLiteral("D"), QStringLiteral("1,2,3,4"),
           {Kurs(QStringLiteral("D"), QStringLiteral("4"), QString()),
            Kurs(QStringLiteral("D"), QStringLiteral("4"), QString())});
    t->BlockungVorbereiten();
    t->ErmittleUmwahlenNeu();
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Oeffnen();
    // With nullptr the window runs its own solver dialog, which this test operates by mouse.
    BlockFenster::SetzeVerteilsolver(nullptr);

    QString meldung;
    QString stand;
    const auto rechnen = [&] {
        // Registered before the button is pressed, because the press returns only when the dialog
        // has closed; the steps run inside the dialog's own event loop.
        ImNaechstenDialog([&](QWidget* dialog) {
            auto* fenster = qobject_cast<BlockSolver*>(dialog);
            ASSERT_NE(fenster, nullptr);
            QTest::mouseClick(fenster->PushButtonStart(), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->PushButtonOK()->isVisible(); }, 20000));
            // The texts are copied out before OK is pressed, as the dialog's labels are not to be
            // used once it has closed.
            meldung = fenster->LabelMeldung()->text();
            stand = fenster->LabelStand()->text();
            QTest::mouseClick(fenster->PushButtonOK(), Qt::LeftButton);
        });
        w->ButtonVerteilenAutomat_Pressed();
    };

    // A limit of one student per course leaves two of German without one.
    BlockFenster::SetzeVerteilvorgaben(&EinerJeKurs);
    const TeilblockungPtr vorher = Teil();
    rechnen();
    EXPECT_EQ(meldung, BlockSolver::KeineLoesungText());
    // Two German courses with one seat each hold 2 of 4 students. The size limit is the cause, and
    // the missing word "Blöcke" in the next check shows that the blocks are not blamed.
    EXPECT_TRUE(stand.contains(QStringLiteral("höchstens 1 Schüler je Kurs"))) << stand.toStdString();
    EXPECT_FALSE(stand.contains(QStringLiteral("Blöcke"))) << stand.toStdString();
    EXPECT_EQ(Teil(), vorher);

    BlockFenster::SetzeVerteilvorgaben(&Bestaetigt);
    rechnen();
    EXPECT_EQ(meldung, BlockSolver::Loesungstext());
    ASSERT_NE(Teil(), vorher);
    // Group 1 is the history course, whose blocks overlap with biology. The run has to distribute
    // into the given blocks and not move the course out of the way.
    EXPECT_EQ(Teil()->KursgruppeZeigen(1)->ZeigeKurs(1)->Bloecke->Ausgeben(), ",2,3,");
    for (qint64 g = 0; g <= 2; ++g) {
        const KursgruppePtr gruppe = Teil()->KursgruppeZeigen(g);
        EXPECT_TRUE(gruppe->ZeigeRestSchueler()->Leer()) << "group " << g;
    }
    EXPECT_TRUE(Teil()->Umwahlen->Leer());
    TearDownFenster();
}

TEST_F(VerteilenTest, AutomatikLaesstNichtMehrUmwaehlenAlsVorher)
{
    // Emil's English and biology each have one course, both in block 1:
    // he must change, and no distribution can spare him that.
    const TeilblockungPtr t = Beispiel();
    // The group is added after Beispiel has prepared the part-blocking, so the preparation is
    // repeated. Without it Umwahlen would not yet hold Emil.
    Gruppe(t, QStringLiteral("BI"), QStringLiteral("5"), {Kurs(QStringLiteral("BI"), QStringLiteral("1"), QString())});
    t->BlockungVorbereiten();
    t->ErmittleUmwahlenNeu();
    ASSERT_EQ(t->Umwahlen->Ausgeben(), ",5,");
    Oeffnen();
    BlockFenster::SetzeVerteilvorgaben(&Bestaetigt);
    BlockFenster::SetzeVerteilsolver(&SofortLoesen);
    w->ButtonVerteilenAutomat_Pressed();
    EXPECT_EQ(w->Steuerung().zAutUmwahlen, 1) << "the limit is the number who must change now";
    ASSERT_NE(Teil(), t);
    // Emil cannot be helped, so at most 1 stays reachable. The next check makes sure that the run
    // has not shifted the burden to Anna.
    EXPECT_LE(Teil()->Umwahlen->Anzahl(), 1);
    EXPECT_FALSE(Teil()->Umwahlen->Enthalten(1));
    TearDownFenster();
}

TEST_F(VerteilenTest, TeilblockungImMenueDerInfozeile)
{
    Beispiel();
    auto zweite = std::make_shared<Teilblockung>(QStringLiteral("Zweite"), 1, 2);
    Gruppe(zweite, QStringLiteral("BI"), QStringLiteral("1"),
           {Kurs(QStringLiteral("BI"), QStringLiteral("1"), QString())});
    KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungAnfuegen(zweite);
    Oeffnen();
    QMenu menue;
    // The handler fills a menu it is given, so the entries can be checked without opening the
    // menu, which would wait for the user.
    w->StaticBlockInfoVerteilen_MenueFuellen(menue);
    ASSERT_EQ(menue.actions().size(), 2);
    EXPECT_TRUE(menue.actions()[0]->isChecked());
    EXPECT_FALSE(menue.actions()[1]->isChecked());
    // The text is written in lower case while the part-blocking is called "Zweite": the choice
    // must not depend on capitals.
    w->StaticBlockInfoVerteilen_Gewaehlt(QStringLiteral("zweite"));
    EXPECT_EQ(w->Steuerung().zAktTeilblockung, 1);
    EXPECT_EQ(w->StaticBlockInfoVerteilen()->text(), "Plan () - Zweite");
    EXPECT_EQ(Kurse().Zeilenzahl(), 1);
    EXPECT_EQ(w->VerteilenZahlenliste()->Zelle(0, 0), "BI GK");
    // Looking at another part-blocking changes no data, so there is nothing to save.
    EXPECT_FALSE(w->ToolSichern()->isEnabled());
    TearDownFenster();
}
} // namespace
