// A year group worked through the blocking window as a planner does: a saved
// document reopened, its part-blocking blocked with "Alle setzen", the
// students distributed, moved by hand and saved.

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Kursname.h"
#include "blocking/Teilblockung.h"
#include "core/Datenstrom.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/UebersichtsText.h"
#include "ui/blocking/VerteilKursModell.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QAction>
#include <QHelpEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace
{
// Drives the blocking window end to end against data built in code: 90 students with ids 1 to 90,
// ten course groups and one part-blocking of eight blocks. The fixture loads the rule data into
// program-wide state, builds the year group, can send it through a file and opens the window on a
// chosen panel. The tests then click the real controls, wait for background work, and compare the
// part-blocking held by the window with a reference or with a snapshot. Text forms of blocks and
// course membership make those comparisons independent of object identity. Since KUVRADaten and
// BasisEinstellungen are shared statics, setup and teardown both reset them, and the window has to
// go before the data.
constexpr qint64 kSchueler = 90;
// Blocks are numbered from 1 to this value, so a calculation modulo kBloecke has to add 1.
constexpr qint64 kBloecke = 8;

// The subjects of the year group with their number of courses; student i
// takes subject f when (7 i + 5 f) mod 11 < 6.
const std::vector<std::pair<const char*, qint64>> kFaecher = {{"D", 3},  {"M", 3},  {"E", 2},  {"BI", 2}, {"GE", 2},
                                                              {"PH", 2}, {"CH", 2}, {"KU", 2}, {"SP", 3}, {"EK", 2}};

class BlockFensterJahrgangTest : public ::testing::Test
{
protected:
    // If an assertion fails here, GoogleTest skips the test body but still runs TearDown, which
    // therefore has to cope with a window that was never opened.
    void SetUp() override
    {
        ASSERT_TRUE(zOrdner.isValid());
        KUVRADaten::Zuruecksetzen();
        // The folder and the identifier are put in place before Init and APOLaden, so that loading
        // runs with the test's own settings.
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 129;
        KUVRADaten::Init();
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        // The tests compare the recorded messages exactly or expect none, so whatever loading
        // reported is dropped first.
        rec->Meldungen.clear();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    }
    void TearDown() override
    {
        // The QPointer turns null once the window is destroyed, so a test that has already closed
        // its window, or never opened one, skips this step.
        if (!f.isNull()) {
            f->close();
            // No event loop runs at this point, so pending deferred deletions are delivered by
            // hand. The window is thus dealt with before the global data it works on is reset.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    // The year group's students and its current blocking of half-year 3:
    // one part-blocking of eight blocks whose courses lie in no block yet.
    static void Jahrgang()
    {
        for (qint64 i = 1; i <= kSchueler; ++i) {
            auto s = std::make_shared<::Schueler>();
            // The number is padded to three digits, so student 2 is called "Name002"; the tooltip
            // test looks that name up.
            s->Basis->Name = QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'));
            s->Basis->Vornamen = QStringLiteral("V");
            s->Basis->Rufname = QStringLiteral("V");
            // The id equals the loop counter, and the membership rule further down uses the same
            // numbers to fill the subject sets.
            s->internID = i;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        auto b = std::make_shared<Blockung>(QStringLiteral("Q1"), 3);
        b->Aktuell = true;
        auto t = std::make_shared<Teilblockung>(QStringLiteral("1. Teilblockung"), 3, kBloecke);
        for (qint64 f = 0; f < qint64(kFaecher.size()); ++f) {
            auto fachSchueler = std::make_shared<Menge>();
            for (qint64 i = 1; i <= kSchueler; ++i) {
                // The remainder runs through all eleven values as i grows, and six of them
                // qualify, so a subject gets a little over half of the year group. For D (f = 0)
                // student 1 gives 7 and stays out, while student 2 gives 14 mod 11 = 3 and is in.
                if ((7 * i + 5 * f) % 11 < 6)
                    fachSchueler->Einfuegen(i);
            }
            const QString fach = QString::fromLatin1(kFaecher[size_t(f)].first);
            auto g =
                std::make_shared<Kursgruppe>(fach, QStringLiteral("GK"), QString(), QString(),
                                             KUVRADaten::APODaten->LiefereAPOVersionMenge(), 3, fachSchueler, kBloecke);
            g->AendereKurszahl(kFaecher[size_t(f)].second);
            t->Kursgruppenliste->Anfuegen(g);
        }
        // Called once all groups are attached, so that the calculation covers the whole year
        // group.
        t->ErmittleUmwahlenNeu();
        b->TeilBlockungAnfuegen(t);
        KUVRADaten::alleBlockungen->Anfuegen(b);
    }

    // Saves the open document into the folder and opens it again.
    void SichernUndWiederOeffnen()
    {
        const QString pfad = zOrdner.filePath(QStringLiteral("Jahrgang.kvd"));
        // A fatal assertion in this helper ends only the helper, not the calling test, so callers
        // still check what they need from the reopened document.
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->SchreibeNach(pfad, false, QStringLiteral("Fehler")))
            << rec->Meldungen.join('\n').toStdString();
        KUVRADaten::aktuelleDatei->Geaendert = false;
        KUVRADaten::DateiOeffnen(pfad);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << rec->Meldungen.join('\n').toStdString();
        // Set again after opening, because the blocking under test belongs to half-year 3.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    }

    // A part-blocking as the document file holds it, read back.
    static TeilblockungPtr Gelesen(const Teilblockung& t)
    {
        // The writing stream ends with this scope, before a second stream reads the same bytes.
        QByteArray bytes;
        {
            Datenstrom s(&bytes);
            // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function
            // that returns void.
            EXPECT_TRUE(t.Speichern(s, false));
        }
        Datenstrom s(bytes);
        return std::make_shared<Teilblockung>(t.Halbjahr, s, 30);
    }

    // Opens the window on the data as it stands, so a test prepares its students and blocks first.
    // The page index starts at 0 in the calls below, which use 0, 2 and 3.
    void Oeffnen(qint64 seite)
    {
        f = new BlockFenster();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->Panel()->SetzeSelectedPanelIndex(seite);
    }
    BlockSteuerung& S() const { return f->Steuerung(); }
    // The reference leads through the window's controller, so it must not be used after the window
    // has closed.
    Teilblockung& Teil() const { return *S().zTeilblockung; }

    // Every course's blocks, "D1:3 D2:5 ...".
    static std::string Bloecke(const Teilblockung& t)
    {
        std::string text;
        // KursgruppenMax is the last valid index, not a count, hence the <=. Groups count from 0
        // and courses from 1, here and in the helpers below.
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            const Kursgruppe& gruppe = *t.KursgruppeZeigen(g);
            for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k)
                text += (gruppe.Fach + QString::number(k) + QLatin1Char(':') +
                         gruppe.ZeigeKurs(k)->Bloecke->Ausgeben().mid(1).chopped(1) + QLatin1Char(' '))
                            .toStdString();
        }
        return text;
    }
    // The number of courses in each block.
    static std::vector<qint64> KurseJeBlock(const Teilblockung& t)
    {
        std::vector<qint64> anzahl(size_t(t.Blockzahl), 0);
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            const Kursgruppe& gruppe = *t.KursgruppeZeigen(g);
            for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k)
                for (qint64 b = 1; b <= t.Blockzahl; ++b)
                    anzahl[size_t(b - 1)] += gruppe.ZeigeKurs(k)->Bloecke->Enthalten(b) ? 1 : 0;
        }
        return anzahl;
    }
    // The students of the courses in block b.
    static Menge KursschuelerImBlock(const Teilblockung& t, qint64 b)
    {
        Menge schueler;
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            const Kursgruppe& gruppe = *t.KursgruppeZeigen(g);
            for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k)
                if (gruppe.ZeigeKurs(k)->Bloecke->Enthalten(b))
                    schueler.MengeEinfuegen(*gruppe.ZeigeKurs(k)->Schueler);
        }
        return schueler;
    }
    // Every course's students, by course.
    static std::map<std::string, std::string> Belegung(const Teilblockung& t)
    {
        std::map<std::string, std::string> kurse;
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            const Kursgruppe& gruppe = *t.KursgruppeZeigen(g);
            for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k) {
                // The set is rebuilt in ascending id order, so two part-blockings with the same
                // students give the same text whatever order their own sets have. Only ids 1 to
                // kSchueler are looked at.
                Menge sortiert;
                for (qint64 i = 1; i <= kSchueler; ++i)
                    if (gruppe.ZeigeKurs(k)->Schueler->Enthalten(i))
                        sortiert.Einfuegen(i);
                kurse[(gruppe.Fach + QString::number(k)).toStdString()] = sortiert.Ausgeben().toStdString();
            }
        }
        return kurse;
    }

    QTemporaryDir zOrdner;
    DialogRecorderGuard rec;
    QPointer<BlockFenster> f;
};

// Computes the expected result directly on a copy, then has the window compute its own and
// compares the two. This holds only as long as the heuristic gives the same result for the same
// input.
TEST_F(BlockFensterJahrgangTest, AlleSetzenVerteiltDieKurseDesWiederGeoeffnetenDokumentsWieAmOriginal)
{
    Jahrgang();
    SichernUndWiederOeffnen();
    const TeilblockungPtr original = KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungZeigen(0);
    ASSERT_TRUE(original);
    ASSERT_EQ(original->KursgruppenMax(), qint64(kFaecher.size()) - 1);
    // The heuristic on a part-blocking as the document's reader builds it.
    const TeilblockungPtr erwartet = Gelesen(*original);
    erwartet->BlockungVorbereiten();
    erwartet->BlockungStarten();
    // The call does the work and reports whether to go on, so the loop body stays empty.
    while (erwartet->BlockeEinFach()) {
    }
    erwartet->UmwahlenEintragen();
    // Makes sure the reference itself is fully blocked; otherwise two equally incomplete results
    // could agree.
    for (qint64 g = 0; g <= erwartet->KursgruppenMax(); ++g)
        ASSERT_TRUE(erwartet->KursgruppeZeigen(g)->IstGeblockt()) << g;

    Oeffnen(2);
    f->BlockungRechnen()->click();
    // The calculation goes on after the click returns. qWaitFor keeps processing events until no
    // job is left, for at most two minutes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 120000));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(Bloecke(Teil()), Bloecke(*erwartet));
    EXPECT_EQ(Teil().Umwahlen->Ausgeben(), erwartet->Umwahlen->Ausgeben());
    // 24 courses over 8 blocks: no block is left without courses or takes
    // far more than its share.
    const std::vector<qint64> anzahl = KurseJeBlock(Teil());
    EXPECT_GE(*std::min_element(anzahl.begin(), anzahl.end()), 1);
    EXPECT_LE(*std::max_element(anzahl.begin(), anzahl.end()), 5);
}

// Places the courses by formula instead of by the heuristic, so this test does not depend on the
// outcome of the blocking run. It then follows one part-blocking through distribution, a refused
// manual move, saving and reopening.
TEST_F(BlockFensterJahrgangTest, VerteilenBelegtDieBloeckeUndSichernVerliertNiemanden)
{
    Jahrgang();
    // The courses in their blocks: group f's course k in block (f + 3 k) mod 8 + 1.
    const TeilblockungPtr t = KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungZeigen(0);
    for (qint64 g = 0; g <= t->KursgruppenMax(); ++g)
        for (qint64 k = 1; k <= t->KursgruppeZeigen(g)->Kurszahl(); ++k)
            t->KursgruppeZeigen(g)->ZeigeKurs(k)->Bloecke->Einfuegen((g + 3 * k) % kBloecke + 1);
    t->BlockungVorbereiten();
    t->ErmittleUmwahlenNeu();
    Oeffnen(3);
    f->ButtonVerteilenStart()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->VerteilungLaeuft(); }, 60000));
    ASSERT_TRUE(S().zGeaendertAllgemein);

    // Every student the run placed stands in the blocks of his courses, and
    // the overview counts them.
    for (qint64 b = 1; b <= kBloecke; ++b) {
        const Menge soll = KursschuelerImBlock(Teil(), b);
        // Without this check an empty distribution would pass the next comparison as 0 equal to 0.
        ASSERT_GT(soll.Anzahl(), 0) << b;
        EXPECT_EQ(Teil().SchuelerImBlock(b)->Anzahl(), soll.Anzahl()) << b;
    }
    QStringList uebersicht;
    for (const UebersichtsText::Zeile& z : UebersichtsText::Zeilen(*S().zBlockung))
        uebersicht << z.Text;
    EXPECT_TRUE(
        uebersicht.join('\n').contains(QStringLiteral("Block 1: (%1)").arg(KursschuelerImBlock(Teil(), 1).Anzahl())))
        << uebersicht.join('\n').toStdString();

    // A student of a course of a group of two courses, who sits in a course
    // of another subject in the block of the group's other course.
    qint64 gruppe = -1, von = 0, nach = 0, schueler = 0;
    for (qint64 g = 0; g <= Teil().KursgruppenMax() && schueler == 0; ++g) {
        const Kursgruppe& kg = *Teil().KursgruppeZeigen(g);
        if (kg.Kurszahl() != 2)
            continue;
        // The formula above gave each course exactly one block, so the first element is the whole
        // answer. For E, the first group with two courses, course 2 lies in block 1 together with
        // PH course 1, so a student in E1 and PH1 would qualify.
        const qint64 block2 = kg.ZeigeKurs(2)->Bloecke->Element(1).toLongLong();
        for (qint64 i = 1; i <= kg.ZeigeKurs(1)->Schueler->Anzahl() && schueler == 0; ++i) {
            const qint64 id = kg.ZeigeKurs(1)->Schueler->Element(i).toLongLong();
            if (KursschuelerImBlock(Teil(), block2).Enthalten(id)) {
                gruppe = g;
                von = 1;
                nach = 2;
                schueler = id;
            }
        }
    }
    ASSERT_GT(schueler, 0);
    const KursgruppePtr kg = Teil().KursgruppeZeigen(gruppe);
    // The group's row, opened, and its courses below it.
    VerteilKursModell& kurse = *f->VerteilenKursliste();
    qint64 zeile = -1;
    for (qint64 z = 0; z < kurse.Zeilenzahl(); ++z)
        if (kurse.Zelle(z, VerteilKursModell::Bezeichnung) == kg->Fach + QStringLiteral(" GK"))
            zeile = z;
    ASSERT_GE(zeile, 0);
    kurse.Aufklappen(zeile);
    // Selects course k, whose row lies k rows below the opened group row, then presses the
    // student's cell in column 1. The row is searched by id in column 0 on every call, so the
    // helper does not depend on where the student stands in the list of the selected course.
    const auto druecken = [&](qint64 k) {
        f->ListBoxVerteilenKurse()->ZeileAuswaehlen(zeile + k);
        const Listeninhalt& liste = *f->VerteilenSchuelerliste();
        for (qint64 z = 0; z < liste.Zeilenzahl(); ++z)
            if (liste.Zelle(z, 0) == QString::number(schueler)) {
                f->ListBoxVerteilenSchueler_CellPressed(z, 1);
                return;
            }
        ADD_FAILURE() << "no row of student " << schueler;
    };
    // The first press takes the student out of his course. The second, in the other course, tries
    // to put him in there, but his course in another subject already occupies that block.
    druecken(von);
    EXPECT_FALSE(kg->ZeigeKurs(von)->Schueler->Enthalten(schueler));
    ASSERT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    druecken(nach);
    // The refused move changes nothing: the student is back in his course.
    const QString name = KUVRADaten::alleSchueler->LIefereNamebyID(schueler);
    EXPECT_EQ(rec->Meldungen, QStringList {name + QStringLiteral(" ist bereits in einem anderen Kurs des Blockes. "
                                                                 "Der Wechsel unterbleibt: ") +
                                           name + QStringLiteral(" bleibt im Kurs ") + Kursname::Von(*kg, von) +
                                           QStringLiteral(".")});
    EXPECT_FALSE(kg->ZeigeKurs(nach)->Schueler->Enthalten(schueler));
    EXPECT_TRUE(kg->ZeigeKurs(von)->Schueler->Enthalten(schueler));
    // He must not be left among the unplaced students either, which would happen if only the first
    // half of the move were undone.
    EXPECT_FALSE(kg->ZeigeRestSchueler()->Enthalten(schueler));
    EXPECT_EQ(f->VerteilenKursliste()->Zelle(zeile + von, VerteilKursModell::Schueler),
              QString::number(kg->ZeigeKurs(von)->Schueler->Anzahl()));
    rec->Meldungen.clear();

    // "Sichern", then the document saved and opened again: every course
    // holds the students the window showed.
    const std::map<std::string, std::string> imFenster = Belegung(Teil());
    f->ToolSichern()->trigger();
    EXPECT_FALSE(S().zGeaendertAllgemein);
    EXPECT_TRUE(rec->ListenWarnungen.isEmpty()) << "nobody sat twice in a block";
    EXPECT_EQ(Belegung(Teil()), imFenster);
    f->close();
    // The window is closed and pending deletions are delivered before the document under it is
    // replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SichernUndWiederOeffnen();
    // Fetched anew from the global list, because t and kg still refer to the objects from before
    // the reopening.
    EXPECT_EQ(Belegung(*KUVRADaten::alleBlockungen->Zeigen(0)->TeilBlockungZeigen(0)), imFenster);
}
// Sends tooltip events straight to the list, so neither the mouse position nor the hover delay
// matters. The long name has to bring up a tip, and a short one has to make it go away.
TEST_F(BlockFensterJahrgangTest, DieSeitenlisteZeigtEinenGekuerztenNamenGanz)
{
    Jahrgang();
    const SchuelerPtr lang = KUVRADaten::alleSchueler->LiefereSchuelerbyID(1);
    // Renamed before the window opens, so the list is filled with the long name from the start.
    lang->Basis->Name = QStringLiteral("Müller-Lüdenscheidt");
    lang->Basis->Rufname = QStringLiteral("Anna-Katharina");
    Oeffnen(0);
    // The button is found by its visible label, so a changed caption would leave the list on its
    // initial selection.
    for (QRadioButton* knopf : f->findChildren<QRadioButton*>())
        if (knopf->text() == QStringLiteral("alle Schüler"))
            knopf->click();
    Listenfeld* liste = f->Umwahlliste();
    // The cast is unchecked and relies on this list's model being a Listeninhalt.
    const Listeninhalt& inhalt = *static_cast<Listeninhalt*>(liste->Modell());
    const auto zeile = [&](const QString& name) {
        for (qint64 z = 0; z < inhalt.Zeilenzahl(); ++z)
            if (inhalt.Zelle(z, 2) == name)
                return z;
        // Both returns need the same type for the lambda's return type to be deduced, hence the
        // explicit qint64.
        return qint64(-1);
    };
    const auto zeigen = [&](qint64 z) {
        // The cell's position is read at the time of the call, so the row has to be scrolled into
        // view beforehand.
        const QPoint p = liste->ZellRechteck(z, 2).center();
        // The event takes the point twice, relative to the viewport and on the screen; the
        // viewport is also the widget that receives it.
        QHelpEvent hilfe(QEvent::ToolTip, p, liste->viewport()->mapToGlobal(p));
        QCoreApplication::sendEvent(liste->viewport(), &hilfe);
    };
    const qint64 z = zeile(QStringLiteral("Müller-Lüdenscheidt, Anna-Katharina"));
    ASSERT_GE(z, 0);
    liste->scrollTo(liste->Modell()->index(int(z), 1));
    zeigen(z);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Müller-Lüdenscheidt, Anna-Katharina"));
    // A name the list shows whole needs no tip.
    const qint64 kurz = zeile(QStringLiteral("Name002, V"));
    ASSERT_GE(kurz, 0);
    liste->scrollTo(liste->Modell()->index(int(kurz), 1));
    zeigen(kurz);
    // The tip of the long name was still showing when the second event was sent. QToolTip hides
    // after a short delay, so its disappearance is polled rather than checked at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}
} // namespace
