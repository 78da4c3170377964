/*
 * Checks a student's timetable on three levels: the grid that SchuelerStundenplanraster computes,
 * the tab that shows it, and the printout. A test first adds courses and entries to the fixture's
 * blocking, then opens the window and switches to the tab, which builds its grid from that data.
 * Cells are addressed by row from 0 at the first lesson shown and by weekday from 1 for Monday;
 * column 0 of the list holds the lesson number. A cell's text has three fields split by asterisks:
 * block, course and teacher. Printouts are checked through the recorded drawing calls or by
 * reading back a PDF.
 */
#include "PlanKlausurFixtur.h"

#include "support/PdfLeser.h"

#include "core/HilfsmittelDatum.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/student/PlanSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/SchuelerStundenplanraster.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{
using S = SchuelerfensterSteuerung;

// Entries in popup order; an empty popup gives an empty list.
QStringList Eintraege(QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i)
        texte << box->itemText(i);
    return texte;
}
} // namespace

// Pins the exact cell text, including the blank that follows a room. An unknown teacher code
// leaves the teacher field empty, just as no code does.
TEST_F(PlanKlausurTest, ZellenTextAusTeilblockungBlockKursRaumUndLehrer)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",2,", ",1,"});
    const KursDatenPtr kurs = m->ZeigeKurs(2);
    struct Fall
    {
        QString raum, kuerzel, zelle;
    };
    for (const Fall& f : {Fall {"", "", "Q1 B3*M LK 2*"}, Fall {"104", "", "Q1 B3*M LK 2 (104) *"},
                          Fall {"", "MÜL", "Q1 B3*M LK 2*Müller"}, Fall {"", "XYZ", "Q1 B3*M LK 2*"}}) {
        // Set in every case, also to the empty code, because all cases share one course and a
        // teacher would otherwise carry over to the next.
        kurs->SetzeLehrerKuerzel(f.kuerzel);
        const StundenplanDaten eintrag(1, 3, 1, 1, f.raum, QString());
        EXPECT_EQ(SchuelerStundenplanraster::Zellentext(*teil, *m, 2, *kurs, eintrag), f.zelle) << f.raum.toStdString();
    }
    // Picks the middle field and drops the room, so lessons of one course in different rooms yield
    // the same text. The marking by click in the tab depends on this.
    EXPECT_EQ(SchuelerStundenplanraster::Kurszeile(QStringLiteral("Q1 B3*M LK 2 (104) *")), QStringLiteral("M LK 2"));
    // Even an empty cell splits into three fields, so callers can index them without checking the
    // count.
    EXPECT_EQ(SchuelerStundenplanraster::Felder(QString()), QStringList({"", "", ""}));
}

// Places one entry just outside each limit of the range and checks that only the two cells inside
// are filled.
TEST_F(PlanKlausurTest, RasterZeigtNurDieStundenTageUndVersionDesBereichs)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    const KursgruppePtr d = Gruppe(QStringLiteral("D"), QStringLiteral("GK"), {",1,", ",2,"});
    const KursDatenPtr mk = m->ZeigeKurs(1);
    Eintrag(mk, 1, 3, 1, 3);
    Eintrag(mk, 1, 3, 2, 0);
    Eintrag(mk, 1, 3, 2, 9);
    Eintrag(mk, 1, 3, 6, 4);
    Eintrag(mk, 2, 3, 3, 3);
    // The same slot in two courses: the cell shows both and counts as a clash.
    Eintrag(mk, 1, 3, 4, 5);
    // Block 1 has no name of its own, so its number appears in the cell: "Q1 1" beside "Q1 B3".
    Eintrag(d->ZeigeKurs(1), 1, 1, 4, 5);
    // The student is not in course 2 of D.
    Eintrag(d->ZeigeKurs(2), 1, 1, 5, 5);

    SchuelerStundenplanraster::Bereich bereich;
    bereich.ErsteStunde = 1;
    bereich.LetzteStunde = 8;
    bereich.Tage = 5;
    // The arguments after the blocking are the student's id and the plan version.
    const SchuelerStundenplanraster raster(blockung.get(), 1, 1, bereich);
    EXPECT_EQ(bereich.Zeilen(), 8);
    EXPECT_EQ(raster.Zelle(2, 1), QStringLiteral("Q1 B3*M LK 1*"));
    // Each field is joined separately with " / ", in the order of the groups. The teacher field
    // stays empty because neither course has a teacher.
    EXPECT_EQ(raster.Zelle(4, 4), QStringLiteral("Q1 B3 / Q1 1*M LK 1 / D GK 1*"));
    EXPECT_TRUE(raster.Ueberschneidung(4, 4));
    EXPECT_FALSE(raster.Ueberschneidung(2, 1));
    EXPECT_FALSE(raster.Ueberschneidung(4, 5));
    EXPECT_EQ(raster.Zelle(4, 5), QString());
    EXPECT_EQ(raster.Zelle(3, 6), QString());
    int belegt = 0;
    // Runs on to day 6 although the range has five days, so a Saturday entry that slipped in would
    // be counted.
    for (qint64 z = 0; z < 8; ++z)
        for (qint64 t = 1; t <= 6; ++t)
            belegt += raster.Zelle(z, t).isEmpty() ? 0 : 1;
    EXPECT_EQ(belegt, 2) << "lessons 0 and 9, Saturday and version 2 stay out";

    // Each limit is lifted in turn: with six days Saturday's lesson 4 appears in row 3, and with
    // version 2 Wednesday's lesson 3 appears in row 2. Without a blocking the grid stays empty.
    bereich.Tage = 6;
    EXPECT_EQ(SchuelerStundenplanraster(blockung.get(), 1, 1, bereich).Zelle(3, 6), QStringLiteral("Q1 B3*M LK 1*"));
    EXPECT_EQ(SchuelerStundenplanraster(blockung.get(), 1, 2, bereich).Zelle(2, 3), QStringLiteral("Q1 B3*M LK 1*"));
    EXPECT_EQ(SchuelerStundenplanraster(nullptr, 1, 1, bereich).Zelle(2, 1), QString());
}

TEST_F(PlanKlausurTest, ReiterPlanZeigtZweiKurseInEinerStundeUndMarkiertSie)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    const KursgruppePtr d = Gruppe(QStringLiteral("D"), QStringLiteral("GK"), {",1,"});
    m->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("MÜL"));
    Eintrag(m->ZeigeKurs(1), 1, 3, 2, 3, QStringLiteral("104"));
    Eintrag(d->ZeigeKurs(1), 1, 1, 2, 3);
    Eintrag(d->ZeigeKurs(1), 1, 1, 3, 3);
    Einstellungen().PlanErsteStunde = 1;
    Einstellungen().PlanLetzteStunde = 8;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Plan);
    // The tab can refuse to open, so the test makes sure of the switch before looking at its
    // contents.
    ASSERT_EQ(f->Panel()->currentIndex(), S::Plan);
    PlanSeite* p = f->Plan();
    // Both courses by name (without the room, so both fit), both teachers.
    EXPECT_EQ(p->Zelle(2, 2), QStringLiteral("Q1 B3 / Q1 1*M LK 1 / D GK 1*Müller / "));
    EXPECT_TRUE(p->Ueberschneidung(2, 2));
    EXPECT_FALSE(p->Ueberschneidung(2, 3));
    f->show();
    Listenfeld* liste = p->ListBoxPlan();
    QImage bild(liste->viewport()->size(), QImage::Format_RGB32);
    liste->viewport()->render(&bild);
    // Samples the background three pixels inside the lower right corner of the cell.
    const auto farbe = [&](qint64 zeile, qint64 spalte) {
        const QRect r = liste->ZellRechteck(zeile, spalte);
        return bild.pixelColor(r.right() - 3, r.bottom() - 3);
    };
    EXPECT_EQ(farbe(2, 2), PlanSeite::UeberschneidungFarbe);
    EXPECT_NE(farbe(2, 3), PlanSeite::UeberschneidungFarbe);
}

// Without a blocking the version is 0, and with a single version it is 1. With two, version 1
// applies when the week's parity matches Plan1GeradeWochen: week 10 gives 1 if the flag is set and
// 2 if not.
TEST_F(PlanKlausurTest, VersionNachGeraderOderUngeraderWoche)
{
    EXPECT_EQ(SchuelerStundenplanraster::Version(nullptr, 10), 0);
    EXPECT_EQ(SchuelerStundenplanraster::Version(blockung.get(), 11), 1);
    blockung->PlanVersionen = 2;
    for (const auto& [gerade, woche, version] :
         {std::tuple {true, 10, 1}, {true, 11, 2}, {false, 10, 2}, {false, 11, 1}}) {
        blockung->Plan1GeradeWochen = gerade;
        EXPECT_EQ(SchuelerStundenplanraster::Version(blockung.get(), woche), version) << gerade << " " << woche;
    }
}

TEST_F(PlanKlausurTest, ReiterPlanOhneAktuelleBlockungBleibtZu)
{
    blockung->Aktuell = false;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    // Starts from a known tab, so that staying there proves the switch to the timetable was turned
    // back.
    f->Panel()->setCurrentIndex(S::Kurse);
    f->Panel()->setCurrentIndex(S::Plan);
    EXPECT_EQ(f->Panel()->currentIndex(), S::Kurse);
    EXPECT_EQ(f->Plan()->PlanVersion(), 0);
    EXPECT_EQ(f->Plan()->PopupVersion()->count(), 0);
}

// Student 1 sits in course 2 of the group. The Tuesday lesson of course 1 belongs to student 2 and
// must not appear in the tab.
TEST_F(PlanKlausurTest, ReiterPlanZeigtDieWocheDesSchuelers)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",2,", ",1,"});
    Eintrag(m->ZeigeKurs(2), 1, 3, 1, 3, QStringLiteral("104"));
    Eintrag(m->ZeigeKurs(2), 1, 3, 4, 5, QStringLiteral("220"));
    Eintrag(m->ZeigeKurs(1), 1, 3, 2, 3);
    Einstellungen().PlanErsteStunde = 1;
    Einstellungen().PlanLetzteStunde = 8;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Plan);
    ASSERT_EQ(f->Panel()->currentIndex(), S::Plan);
    PlanSeite* p = f->Plan();
    Listenfeld* liste = p->ListBoxPlan();
    EXPECT_EQ(Eintraege(p->PopupVersion()), QStringList {"Version 1"});
    EXPECT_EQ(p->PlanVersion(), 1);
    EXPECT_EQ(liste->Modell()->Zeilenzahl(), 8);
    EXPECT_EQ(liste->Modell()->Text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(liste->Modell()->Text(7, 0), QStringLiteral("8"));
    EXPECT_EQ(p->Zelle(2, 1), QStringLiteral("Q1 B3*M LK 2 (104) *"));
    EXPECT_EQ(p->Zelle(2, 2), QString());
    // Each weekday is 117 pixels wide, so five days give 633 in all and six days 750; each lesson
    // adds 35 pixels of height.
    EXPECT_EQ(liste->width(), 30 + 5 * 117 + 18);
    EXPECT_EQ(liste->height(), liste->horizontalHeader()->height() + 8 * 35);
    EXPECT_TRUE(f->zToolDrucken->isEnabled());

    // A click on a lesson marks every lesson of the course, whatever its room,
    // and selects no row.
    f->show();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(2, 1).center());
    EXPECT_EQ(p->PlanAuswahl(), QStringLiteral("M LK 2"));
    EXPECT_EQ(liste->AusgewaehlteZeile(), -1);
    // Renders the list anew on every call, so it sees the mark as it stands after the latest
    // click.
    const auto gelb = [liste](qint64 zeile, qint64 spalte) {
        QImage bild(liste->viewport()->size(), QImage::Format_RGB32);
        liste->viewport()->render(&bild);
        const QRect r = liste->ZellRechteck(zeile, spalte);
        return bild.pixelColor(r.right() - 3, r.bottom() - 3) == QColor(0xFF, 0xFF, 0x00);
    };
    // Thursday's lesson is in room 220 while the click was on room 104; it is marked because the
    // comparison leaves the room out.
    EXPECT_TRUE(gelb(4, 4));
    EXPECT_TRUE(gelb(2, 1));
    EXPECT_FALSE(gelb(2, 2));
    EXPECT_FALSE(gelb(2, 0));

    // Six days widen the grid by one day column; the mark stays.
    Einstellungen().PlanBisFreitag = false;
    // The open tab takes up the changed setting through this call.
    f->MPlanAnders();
    EXPECT_EQ(liste->width(), 30 + 6 * 117 + 18);
    EXPECT_EQ(p->PlanAuswahl(), QStringLiteral("M LK 2"));

    // The lesson column and empty cells take the mark away.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(3, 0).center());
    EXPECT_EQ(p->PlanAuswahl(), QString());
    EXPECT_FALSE(gelb(4, 4));
}

TEST_F(PlanKlausurTest, ZweiVersionenDieWocheWaehltVorDieAuswahlBautNeu)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    // Version 1 has its lesson on Monday and version 2 on Tuesday, so the weekday column equals
    // the version number. The checks below use this by passing diese or 3 - diese as the column.
    Eintrag(m->ZeigeKurs(1), 1, 3, 1, 3);
    Eintrag(m->ZeigeKurs(1), 2, 3, 2, 3);
    blockung->PlanVersionen = 2;
    blockung->Plan1GeradeWochen = true;
    const qint64 woche = Hilfsmittel::Kalenderwoche(QDateTime::currentDateTime());
    // Worked out from today's week, so the test holds in even and odd weeks alike. 3 - diese is
    // always the other version.
    const qint64 diese = woche % 2 == 0 ? 1 : 2;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Plan);
    PlanSeite* p = f->Plan();
    EXPECT_EQ(Eintraege(p->PopupVersion()), QStringList({"Version 1", "Version 2"}));
    EXPECT_EQ(p->PlanVersion(), diese);
    EXPECT_EQ(p->PopupVersion()->currentIndex(), diese - 1);
    EXPECT_EQ(p->Zelle(3 - Einstellungen().PlanErsteStunde, diese).isEmpty(), false);

    // Popup index is version minus one. With diese 1 this selects index 1, version 2; with diese 2
    // it selects index 0, version 1.
    p->PopupVersion()->setCurrentIndex(int(2 - diese));
    EXPECT_EQ(p->PlanVersion(), 3 - diese);
    EXPECT_EQ(p->Zelle(3, 3 - diese), QStringLiteral("Q1 B3*M LK 1*"));
    EXPECT_EQ(p->Zelle(3, diese), QString());

    // Another student keeps the version shown; a change of the even-week
    // assignment chooses the version of this week again.
    f->Naechster();
    EXPECT_EQ(p->PlanVersion(), 3 - diese);
    f->MPlanVersionenAnders(halbjahr);
    EXPECT_EQ(p->PlanVersion(), diese);
    // Turning the flag round swaps the versions of even and odd weeks, so the current week now
    // belongs to the other one.
    blockung->Plan1GeradeWochen = false;
    f->MPlanVersionenAnders(halbjahr);
    EXPECT_EQ(p->PlanVersion(), 3 - diese);
    EXPECT_EQ(p->PopupVersion()->currentIndex(), int(2 - diese));
}

// With one version the title names no versions. The first grid line and text positions are
// measured in points, converted by P to the recorder's units.
TEST_F(PlanKlausurTest, DruckEinerVersionEinRasterOhneBeschriftung)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    Eintrag(m->ZeigeKurs(1), 1, 3, 2, 4, QStringLiteral("104"));
    Einstellungen().PlanErsteStunde = 3;
    Einstellungen().PlanLetzteStunde = 5;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Plan);
    f->Drucken();
    const Druckprotokoll& prot = *Dialoge->Aufgezeichnet;
    const QList<Aufruf> texte = prot.Texte();
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_TRUE(texte.first().text.startsWith(QStringLiteral("Stundenplan für Albers, Vorname -  ")));
    EXPECT_FALSE(texte.first().text.contains(QStringLiteral("Versionen")));
    EXPECT_EQ(texte.first().x, P(5));
    EXPECT_EQ(texte.first().y, P(11));
    EXPECT_TRUE(texte.first().fett);
    int linien = 0;
    // Vertical lines have the same x at both ends; the lines between lessons are left out of the
    // count.
    for (const Aufruf& a : prot.Nur(Aufruf::Linie))
        linien += a.x == a.x2 ? 1 : 0;
    EXPECT_EQ(linien, 6) << "one grid of five days";
    // The course line of Tuesday, lesson 4: bold, 5 points into the column.
    bool gefunden = false;
    // The text ends in a blank because the room is followed by one in the cell text. The flag
    // makes the test fail if the line is missing altogether.
    for (const Aufruf& a : texte)
        if (a.text == QStringLiteral("M LK 1 (104) ")) {
            gefunden = true;
            EXPECT_TRUE(a.fett);
            // The grid starts at 40 points, its header takes 20 and each lesson 25. With lesson 3
            // as the first row, lesson 4 begins at 85, and the text sits 14 below that.
            EXPECT_EQ(a.y, P(40 + 20 + 25) + P(14));
        }
    EXPECT_TRUE(gefunden);
    // The tab is left as it was.
    EXPECT_EQ(f->Plan()->PlanVersion(), 1);
}

// Prints both versions whichever one the tab shows. The week assignment changes only the captions,
// while version 1 stays the upper grid.
TEST_F(PlanKlausurTest, DruckZweierVersionenZweiRasterMitAbstand)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    Eintrag(m->ZeigeKurs(1), 1, 3, 1, 3);
    Eintrag(m->ZeigeKurs(1), 2, 3, 2, 3, QStringLiteral("R2"));
    blockung->PlanVersionen = 2;
    Einstellungen().PlanErsteStunde = 3;
    Einstellungen().PlanLetzteStunde = 5;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Plan);
    for (const bool gerade : {true, false}) {
        blockung->Plan1GeradeWochen = gerade;
        // A fresh record for each pass; otherwise the first and last entries checked below could
        // come from the earlier printout.
        Dialoge->Aufgezeichnet = std::make_shared<Druckprotokoll>();
        f->Drucken();
        const Druckprotokoll& prot = *Dialoge->Aufgezeichnet;
        QStringList texte;
        QList<double> oben;
        for (const Aufruf& a : prot.Texte())
            texte << a.text;
        EXPECT_TRUE(texte.first().endsWith(QStringLiteral(" -  Versionen 1&2")));
        EXPECT_EQ(texte.at(1),
                  gerade ? QStringLiteral("Version 1 (gerade Wochen)") : QStringLiteral("Version 1 (ungerade Wochen)"));
        EXPECT_TRUE(texte.contains(gerade ? QStringLiteral("Version 2 (ungerade Wochen)")
                                          : QStringLiteral("Version 2 (gerade Wochen)")));
        QList<double> waagerecht;
        for (const Aufruf& a : prot.Nur(Aufruf::Linie)) {
            // Level lines give the lesson borders; the upper ends of the others give the top of
            // each grid.
            if (a.y == a.y2)
                waagerecht << a.y;
            else
                oben << a.y;
        }
        // Lessons 3 to 5: the first grid ends at 135 points, the second starts at 175.
        EXPECT_EQ(waagerecht.mid(0, 4), QList<double>({P(60), P(85), P(110), P(135)}));
        EXPECT_EQ(oben.first(), P(40));
        EXPECT_EQ(oben.last(), P(175));
        EXPECT_EQ(waagerecht.last(), P(175 + 20 + 75));
        // Version 1's entry only in the first grid, version 2's only in the second.
        for (const Aufruf& a : prot.Texte()) {
            // The room tells the entries apart: version 1's has none, version 2's is in R2.
            if (a.text == QStringLiteral("M LK 1")) {
                EXPECT_LT(a.y, P(135));
            }
            if (a.text == QStringLiteral("M LK 1 (R2) ")) {
                EXPECT_GT(a.y, P(175));
            }
        }
    }
    EXPECT_TRUE(f->Plan()->PopupVersion()->count() == 2);
}

TEST_F(PlanKlausurTest, DruckAlsPdfMitBeidenVersionen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Plan.pdf"));
    // Has the print job really painted, with the output file chosen in place of the printer
    // dialog. Both must be set before Drucken runs.
    Dialoge->Malen = true;
    Dialoge->Auswaehlen = [pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    m->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("MÜL"));
    Eintrag(m->ZeigeKurs(1), 1, 3, 1, 3, QStringLiteral("104"));
    Eintrag(m->ZeigeKurs(1), 2, 3, 5, 4);
    blockung->PlanVersionen = 2;
    blockung->Plan1GeradeWochen = false;
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Plan);
    f->Drucken();
    // Both grids have to fit on a single page.
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    const QString text = PdfLeser::SeitenText(pdf, 1);
    for (const char* teil : {"Versionen 1&2", "Version 1 (ungerade Wochen)", "Version 2 (gerade Wochen)", "Montag",
                             "Freitag", "M LK 1 (104)", "Müller", "Q1 B3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Samstag")));
    // Each of the two grids carries its own row of weekday names.
    EXPECT_EQ(text.count(QStringLiteral("Montag")), 2);
}
