// The blocking window's students page: one student's triples of lists
// across the part-blockings, their layout, texts and yellow marks, changing
// his course by a press, and the window's reactions to student messages.

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/VerteilKursModell.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <QRadioButton>

#include <gtest/gtest.h>

#include <ostream>

// Declared in the global namespace because gtest finds PrintTo by argument-dependent lookup, which
// searches the namespace of QString itself; inside the unnamed namespace below it would not be
// found. Failures then show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Prints x,y and then width x height, for example "95,63 200x20", so a failed layout check reads
// in the same order as the QRect arguments.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace
{
// Compared for equality with grabbed pixels, so a slightly different shade fails too.
const QColor kWeiss(255, 255, 255);
const QColor kGelb(255, 255, 0);

// A course of the blocks with students 1..anzahl (the shown student 1 only
// where mit says so, the others numbered from 100).
KursDatenPtr Kurs(const QString& bloecke, int anzahl, bool mit)
{
    // The numbers depend on the size: three students with mit are 1, 131, 132, without it 130,
    // 131, 132. Two courses of equal size therefore share students, and larger neighbouring sizes
    // overlap as well (17 gives 270 to 286, 18 reaches from 280 to 297).
    auto k = std::make_shared<KursDaten>();
    k->Bloecke->Setzen(Menge::Normalisiert(bloecke));
    for (int i = 0; i < anzahl; ++i)
        k->Schueler->Einfuegen(qint64(i == 0 && mit ? 1 : 100 + i + anzahl * 10));
    return k;
}

// Appends a "GK" group to t. The order of kurse gives the course numbers, which count from 1, and
// the order of the calls gives the rows on the page, which count from 0.
KursgruppePtr Gruppe(const TeilblockungPtr& t, const QString& fach, std::initializer_list<KursDatenPtr> kurse)
{
    auto g = std::make_shared<Kursgruppe>(fach, QString());
    g->KursArt = QStringLiteral("GK");
    // Student 1 belongs to the group even if none of its courses holds her. That gives the tests a
    // subject she takes without having a course in it.
    g->FachSchueler->Einfuegen(1);
    for (const KursDatenPtr& k : kurse) {
        g->KursAnfuegen(k);
        g->FachSchueler->MengeEinfuegen(*k->Schueler);
    }
    t->Kursgruppenliste->Anfuegen(g);
    return g;
}

// Stands in for the user's choice in the course menu. The blank at the end of the prefix keeps a
// "Kurs Nr.20" from matching; without a matching entry the result is nullptr, the same as a
// dismissed menu.
QAction* WahlZwei(QMenu& menue)
{
    for (QAction* a : menue.actions())
        if (a->text().startsWith(QStringLiteral("Kurs Nr.2 ")))
            return a;
    return nullptr;
}
// A menu closed without a choice: nullptr is what the window gets when nothing was picked.
QAction* KeineWahl(QMenu&)
{
    return nullptr;
}

// Each test builds its blockings in the document first and then calls Zeigen, which opens the
// window on the students page. Later checks read the list models for texts and grabbed pixels for
// colours. Changes made on the page are looked for in the window's copies, reached through
// Steuerung(), and not in the objects the test built.
class SchuelerSeiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        // The tests create their blockings and part-blockings for half-year 1, so the current
        // half-year has to agree.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("Albers");
        s->Basis->Rufname = QStringLiteral("Anna");
        // The courses refer to her by this number, while the list position she is put into is 0;
        // the two must not be mixed up.
        s->internID = 1;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    void TearDown() override
    {
        // The window goes before the data it was opened on is reset. If a test failed before
        // Zeigen, w is still null and the delete does nothing.
        delete w;
        // The menu choice is set on the class, not on a window, so it would otherwise carry over
        // into the next test.
        BlockFenster::SetzeMenuewahl(nullptr);
        KUVRADaten::Zuruecksetzen();
    }

    // A blocking of n part-blockings without groups.
    static BlockungPtr Leer(const QString& name, int n)
    {
        auto b = std::make_shared<Blockung>(name, 1);
        for (int i = 0; i < n; ++i)
            b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("T%1").arg(i), 1, 2));
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }

    // Shows the student with number schueler, or nobody for -1, in the blocking at position
    // blockung. The window is created on the first call, so the document must be complete by then;
    // further calls reuse it, which lets a test watch lists grow and disappear.
    void Zeigen(qint64 blockung, qint64 schueler)
    {
        if (!w) {
            w = new BlockFenster();
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            // The course-change list is the students page's navigator: a
            // student it does not list is not shown, so it lists everyone.
            w->findChildren<QRadioButton*>(QStringLiteral("RadioButtonUmwahl"))[2]->setChecked(true);
        }
        // Blocking and student are set before the page is entered, because entering it is what
        // fills the lists.
        w->Steuerung().BlockungWaehlen(blockung);
        w->Steuerung().zAktSchuelerID = schueler;
        // When the students page is already the selected one, there is no change of page to react
        // to, so its handler is called directly to fill it again.
        if (w->Panel()->SelectedPanelIndex() == 4)
            w->PanelWechseln(4);
        else
            w->Panel()->SetzeSelectedPanelIndex(4);
    }
    // Counts the visible triples and checks on the way that the three lists of each triple are
    // shown or hidden together. isHidden asks for the list's own state, whereas isVisible would
    // also depend on its parents.
    qint64 Sichtbar() const
    {
        qint64 n = 0;
        for (qint64 i = 0; i < w->AnzahlListBoxSchueler(); ++i) {
            const bool an = !w->ListBoxSchuelerKurse(i)->isHidden();
            EXPECT_EQ(an, !w->ListBoxSchuelerFaecher(i)->isHidden()) << i;
            EXPECT_EQ(an, !w->ListBoxSchuelerBloecke(i)->isHidden()) << i;
            n += an ? 1 : 0;
        }
        return n;
    }
    QString Zelle(qint64 i, qint64 zeile, qint64 spalte) const
    {
        return w->ListBoxSchuelerKurse(i)->Modell()->Text(zeile, spalte);
    }
    // The background colour of a cell as painted now: each call grabs the list afresh, so it can
    // be used before and after a press. The pixel lies two in from the top left corner, off the
    // cell's edge and away from its middle.
    static QColor Farbe(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        const QImage bild = liste->viewport()->grab().toImage();
        const QRect r = liste->ZellRechteck(zeile, spalte);
        return bild.pixelColor(r.left() + 2, r.top() + 2);
    }

    // As a member it exists before SetUp and until after TearDown, so it also covers the opening
    // and deleting of the window.
    DialogRecorderGuard rec;
    BlockFenster* w = nullptr;
};

TEST_F(SchuelerSeiteTest, DreiergruppenWachsenUndWerdenVersteckt)
{
    Leer(QStringLiteral("Fünf"), 5);
    Leer(QStringLiteral("Drei"), 3);
    Leer(QStringLiteral("Sieben"), 7);
    Zeigen(0, 1);
    // The highest index, not the count: five part-blockings give 4.
    EXPECT_EQ(w->MaxBlocklisten(), 4);
    EXPECT_EQ(Sichtbar(), 5);
    Zeigen(1, 1);
    EXPECT_EQ(Sichtbar(), 3);
    EXPECT_TRUE(w->ListBoxSchuelerKurse(3)->isHidden());
    // The two surplus triples are hidden but kept, so the highest index stays 4 while three are
    // visible.
    EXPECT_EQ(w->MaxBlocklisten(), 4);
    Zeigen(2, 1);
    EXPECT_EQ(w->MaxBlocklisten(), 6);
    EXPECT_EQ(w->AnzahlListBoxSchueler(), 7);
    EXPECT_EQ(Sichtbar(), 7);
    // A triple added later must carry its own index too, here the last of the seven.
    EXPECT_EQ(w->ListBoxSchuelerKurse(6)->property("Index").toLongLong(), 6);
    EXPECT_EQ(w->StaticBlockInfoSchueler()->text(), "Sieben () - Albers, Anna");
    // New half-year names rewrite the label in a form of their own.
    w->MNeueHalbjahrBezeichnung();
    EXPECT_EQ(w->StaticBlockInfoSchueler()->text(), "Sieben -    -   Albers, Anna");
    // No student: every triple hidden, the label names the blocking only.
    Zeigen(2, -1);
    EXPECT_EQ(Sichtbar(), 0);
    EXPECT_EQ(w->StaticBlockInfoSchueler()->text(), "Sieben ()");
    EXPECT_FALSE(w->Steuerung().zOrganisationsDaten);
}

TEST_F(SchuelerSeiteTest, BlockdiagonaleNachDemEntwurf)
{
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    auto t0 = std::make_shared<Teilblockung>(QStringLiteral("A"), 1, 5);
    auto t1 = std::make_shared<Teilblockung>(QStringLiteral("B"), 1, 4);
    b->TeilBlockungAnfuegen(t0);
    b->TeilBlockungAnfuegen(t1);
    Gruppe(t0, QStringLiteral("D"), {Kurs(QStringLiteral("1"), 3, true)});
    Gruppe(t0, QStringLiteral("E"), {Kurs(QStringLiteral("2"), 3, true)});
    Gruppe(t0, QStringLiteral("M"), {Kurs(QStringLiteral("3"), 3, true)});
    Gruppe(t1, QStringLiteral("BI"), {Kurs(QStringLiteral("1"), 3, true)});
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Zeigen(0, 1);
    // Each block is 40 wide and each row 20 high, with gaps of 2. Five blocks from 95 take 200, so
    // the second part-blocking starts at 95 + 200 + 2 = 297.
    EXPECT_EQ(w->Fensterrechteck(w->ListBoxSchuelerBloecke(0)), QRect(95, 63, 200, 20));
    EXPECT_EQ(w->Fensterrechteck(w->ListBoxSchuelerBloecke(1)), QRect(297, 63, 160, 20));
    EXPECT_EQ(w->Fensterrechteck(w->ListBoxSchuelerKurse(0)), QRect(95, 83, 200, 60));
    // The second triple starts below the first as well as to its right: three groups from 83 take
    // 60, and 83 + 60 + 2 = 145. This makes the diagonal.
    EXPECT_EQ(w->Fensterrechteck(w->ListBoxSchuelerKurse(1)).topLeft(), QPoint(297, 145));
    EXPECT_EQ(w->Fensterrechteck(w->ListBoxSchuelerFaecher(0)), QRect(38, 83, 55, 60));
    EXPECT_EQ(w->Fensterrechteck(w->ListBoxSchuelerFaecher(1)).topLeft(), QPoint(38, 145));
    EXPECT_EQ(w->ListBoxSchuelerFaecher(0)->Modell()->Text(2, 0), "M GK");
    // Columns count from 0 and blocks from 1, so column 3 is headed "4".
    EXPECT_EQ(w->ListBoxSchuelerBloecke(1)->Modell()->Text(0, 3), "4");
}

TEST_F(SchuelerSeiteTest, KursmodusWechseltDenKursPerDruck)
{
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    // Zero blocks put the part-blocking into course mode, where the columns stand for courses.
    TeilblockungPtr t = std::make_shared<Teilblockung>(QStringLiteral("A"), 1, 0);
    b->TeilBlockungAnfuegen(t);
    Gruppe(t, QStringLiteral("D"), {Kurs(QString(), 5, true), Kurs(QString(), 17, false), Kurs(QString(), 4, false)});
    Gruppe(t, QStringLiteral("M"), {Kurs(QString(), 2, false)});
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Zeigen(0, 1);
    // The window works on its copies.
    t = w->Steuerung().zTeilblockung;
    const KursgruppePtr g = t->KursgruppeZeigen(0);
    // Course mode: one column per course, "0" above each, "2-17" in them.
    EXPECT_EQ(w->ListBoxSchuelerBloecke(0)->Modell()->Spaltenzahl(), 3);
    EXPECT_EQ(w->ListBoxSchuelerBloecke(0)->Modell()->Text(0, 1), "0");
    // Course number, then its number of students.
    EXPECT_EQ(Zelle(0, 0, 1), "2-17");
    EXPECT_EQ(Zelle(0, 1, 2), "") << "beyond the group's last course";
    EXPECT_EQ(Farbe(w->ListBoxSchuelerKurse(0), 0, 0), kGelb);
    EXPECT_EQ(Farbe(w->ListBoxSchuelerKurse(0), 0, 2), kWeiss);
    EXPECT_EQ(Farbe(w->ListBoxSchuelerBloecke(0), 0, 0), kWeiss);

    // A press on column 2 moves her from course 1 to course 3.
    Listenfeld* raster = w->ListBoxSchuelerKurse(0);
    QTest::mouseClick(raster->viewport(), Qt::LeftButton, {}, raster->ZellRechteck(0, 2).center());
    // Course numbers count from 1, so column 2 is course 3. She leaves a course of five and joins
    // one of four, hence "1-4" and "3-5" below.
    EXPECT_EQ(g->KursdesSchuelers(1), 3);
    EXPECT_EQ(Zelle(0, 0, 0), "1-4");
    EXPECT_EQ(Zelle(0, 0, 2), "3-5");
    EXPECT_EQ(Farbe(raster, 0, 2), kGelb);
    EXPECT_EQ(Farbe(raster, 0, 0), kWeiss);
    EXPECT_TRUE(w->ToolSichern()->isEnabled());
    // A press on her own course takes her out of the group.
    w->ListBoxSchuelerKurse_CellPressed(0, 0, 2);
    // 0 means that she has no course in the group; she remains one of its students.
    EXPECT_EQ(g->KursdesSchuelers(1), 0);
    EXPECT_EQ(Zelle(0, 0, 2), "3-4");
    // Right of the last course nothing happens.
    w->ListBoxSchuelerKurse_CellPressed(0, 1, 2);
    // Mathematics has a single course, so column 2 lies beyond it and she must stay without a
    // course there.
    EXPECT_EQ(t->KursgruppeZeigen(1)->KursdesSchuelers(1), 0);
}

TEST_F(SchuelerSeiteTest, BlockmodusGelbFettUndKurswahlImMenue)
{
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    TeilblockungPtr t = std::make_shared<Teilblockung>(QStringLiteral("A"), 1, 5);
    b->TeilBlockungAnfuegen(t);
    // German: her course lies in blocks 2 and 5, course 2 in block 2 too.
    Gruppe(t, QStringLiteral("D"), {Kurs(QStringLiteral("2,5"), 3, true), Kurs(QStringLiteral("2,3"), 2, false)});
    // Mathematics: her course in block 3.
    Gruppe(t, QStringLiteral("M"), {Kurs(QStringLiteral("3"), 2, true)});
    // Student 121 is in German 2 and in mathematics 1, which both lie in block 3. Entering the
    // blocks settles this clash, so mathematics 1 starts with one student fewer than it was built
    // with.
    t->BlockungVorbereiten();
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Zeigen(0, 1);
    t = w->Steuerung().zTeilblockung;
    const KursgruppePtr d = t->KursgruppeZeigen(0);
    const KursgruppePtr m = t->KursgruppeZeigen(1);
    Listenfeld* raster = w->ListBoxSchuelerKurse(0);
    EXPECT_EQ(Zelle(0, 0, 1), "1-3") << "her course wins in block 2";
    // Two German courses lie in block 2, but only hers in block 5, so only the first cell is bold.
    EXPECT_TRUE(raster->Modell()->Fett(0, 1));
    EXPECT_FALSE(raster->Modell()->Fett(0, 4));
    EXPECT_EQ(Zelle(0, 0, 4), "1-3");
    EXPECT_EQ(Zelle(0, 0, 0), "");
    for (qint64 k = 0; k < 5; ++k) {
        const bool gelb = k == 1 || k == 4;
        EXPECT_EQ(Farbe(raster, 0, k), gelb ? kGelb : kWeiss) << k;
        // The heading is yellow for a block taken in any subject: 2 and 5 by German, and 3 (k ==
        // 2) by mathematics.
        EXPECT_EQ(Farbe(w->ListBoxSchuelerBloecke(0), 0, k), gelb || k == 2 ? kGelb : kWeiss) << k;
    }
    EXPECT_EQ(Farbe(w->ListBoxSchuelerFaecher(0), 0, 0), kGelb);

    // A dismissed menu changes nothing.
    BlockFenster::SetzeMenuewahl(&KeineWahl);
    w->ListBoxSchuelerKurse_CellPressed(0, 0, 1);
    EXPECT_EQ(d->KursdesSchuelers(1), 1);
    // Course 2 of block 2: out of German 1, into German 2, and out of
    // mathematics, which shares block 3 with it.
    BlockFenster::SetzeMenuewahl(&WahlZwei);
    w->ListBoxSchuelerKurse_CellPressed(0, 0, 1);
    EXPECT_EQ(d->KursdesSchuelers(1), 2);
    EXPECT_EQ(m->KursdesSchuelers(1), 0);
    // Her move counts in every block of both courses, not just the pressed one: German 1 drops
    // from 3 to 2 in block 5, German 2 rises from 2 to 3 in block 3.
    EXPECT_EQ(Zelle(0, 0, 4), "1-2");
    EXPECT_EQ(Zelle(0, 0, 2), "2-3");
    // Mathematics 1 lost its second student to German 2 in block 3 when
    // the blocks were entered; now it lost her too.
    EXPECT_EQ(Zelle(0, 1, 2), "1-0");
    // She left block 3 with mathematics and entered it again with German 2, so the removal must
    // not wipe out the new entry. Block 5 belonged to German 1 alone and is free now.
    EXPECT_TRUE(t->SchuelerImBlock(3)->Enthalten(1));
    EXPECT_FALSE(t->SchuelerImBlock(5)->Enthalten(1));
    EXPECT_EQ(Farbe(raster, 0, 4), kWeiss);
    EXPECT_EQ(Farbe(raster, 0, 2), kGelb);
    EXPECT_EQ(Farbe(w->ListBoxSchuelerFaecher(0), 1, 0), kWeiss);
}

TEST_F(SchuelerSeiteTest, NachrichtenErreichenKopienUndSeite)
{
    auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
    auto t = std::make_shared<Teilblockung>(QStringLiteral("A"), 1, 2);
    b->TeilBlockungAnfuegen(t);
    Gruppe(t, QStringLiteral("D"), {Kurs(QStringLiteral("1"), 3, true)});
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Zeigen(0, 1);
    ASSERT_EQ(Sichtbar(), 1);
    // Another student deleted: the page stays as it is.
    Menge andere;
    // The course holds 1, 131 and 132, so 130 is a student who is in none of its places.
    andere.Einfuegen(qint64(130));
    w->MSchuelerLoeschen(andere);
    EXPECT_EQ(Sichtbar(), 1);
    EXPECT_EQ(w->Steuerung().zAktSchuelerID, 1);
    // The shown student deleted: the page shows nobody.
    Menge sie;
    sie.Einfuegen(qint64(1));
    w->MSchuelerLoeschen(sie);
    EXPECT_EQ(w->Steuerung().zAktSchuelerID, -1);
    EXPECT_EQ(Sichtbar(), 0);
    EXPECT_EQ(w->Umwahlliste()->AusgewaehlteZeile(), -1);
    // The copies lost her; the document keeps her until it hears itself.
    const KursgruppePtr kopie = w->Steuerung().zTeilblockung->KursgruppeZeigen(0);
    EXPECT_FALSE(kopie->FachSchueler->Enthalten(1));
    EXPECT_FALSE(kopie->ZeigeKurs(1)->Schueler->Enthalten(1));
    // t is still the document's own part-blocking here, unlike in the tests above that point it at
    // the window's copy.
    EXPECT_TRUE(t->KursgruppeZeigen(0)->FachSchueler->Enthalten(1));
    EXPECT_FALSE(w->ToolSichern()->isEnabled()) << "a message marks nothing changed";

    // On the distribution page the lists follow a deletion.
    w->Panel()->SetzeSelectedPanelIndex(3);
    Menge zwei;
    zwei.Einfuegen(qint64(131));
    w->MSchuelerLoeschen(zwei);
    // Three students less number 1, deleted above, less 131 leaves only 132.
    EXPECT_EQ(w->VerteilenKursliste()->Zelle(0, VerteilKursModell::Schueler), "1");
    EXPECT_EQ(w->VerteilenZahlenliste()->Zelle(0, 1), "1");
}
} // namespace

namespace
{
// For a look by hand: KUVRA_FENSTER_ANSICHT=/tmp/ansicht writes
// /tmp/ansicht-schueler.png of a student across two part-blockings.
TEST_F(SchuelerSeiteTest, BildDerSeiteFuerEinenBlickVonHand)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    // Skips before anything is built, so an ordinary run opens no window here.
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT not set";
    auto b = std::make_shared<Blockung>(QStringLiteral("Planung EF.1"), 1);
    TeilblockungPtr t0 = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), 1, 5);
    TeilblockungPtr t1 = std::make_shared<Teilblockung>(QStringLiteral("Wahlkurse"), 1, 0);
    b->TeilBlockungAnfuegen(t0);
    b->TeilBlockungAnfuegen(t1);
    // She gets German 1, mathematics 2 and the second course of "SP", but none in "E" and "KR", so
    // the picture has both marked and unmarked subjects in block mode and in course mode.
    Gruppe(t0, QStringLiteral("D"), {Kurs(QStringLiteral("2,5"), 18, true), Kurs(QStringLiteral("2,3"), 17, false)});
    Gruppe(t0, QStringLiteral("M"), {Kurs(QStringLiteral("1"), 20, false), Kurs(QStringLiteral("4"), 16, true)});
    Gruppe(t0, QStringLiteral("E"), {Kurs(QStringLiteral("3"), 21, false), Kurs(QStringLiteral("1"), 19, false)});
    Gruppe(t1, QStringLiteral("SP"),
           {Kurs(QString(), 12, false), Kurs(QString(), 14, true), Kurs(QString(), 9, false)});
    Gruppe(t1, QStringLiteral("KR"), {Kurs(QString(), 15, false)});
    t0->BlockungVorbereiten();
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Zeigen(0, 1);
    // Runs the event loop for a moment so that pending layout and painting are done before the
    // grab.
    QTest::qWait(50);
    EXPECT_TRUE(w->grab().save(ziel + QStringLiteral("-schueler.png")));
}
} // namespace
