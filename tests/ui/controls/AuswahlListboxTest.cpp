/*
 * Checks a grid for choosing several entries, first as the plain AuswahlRaster and then as the
 * widget AuswahlListbox, and the lock on the edit menu that goes with its focus. Entries fill the
 * cells row by row, and a cell is marked when its text is in the set the grid works on, so the
 * choice outlasts a refill. A click toggles one entry, a Shift drag adds a rectangle and reports
 * it with Uebernehmen, and an Alt click empties the set.
 */
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/Bearbeitensperre.h"

#include "Regelwerk.h"

#include "ui/core/Menuebefehle.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Thirteen entries in six columns leave five empty cells in the last row, which the tests use as
// targets without an entry.
QStringList Faecher13()
{
    return {"D", "E", "F", "L", "M", "Ph", "Ch", "Bi", "Ek", "Ge", "Pk", "KR", "Sp"};
}

// The grid's cells written row by row, chosen ones in brackets.
QStringList Bild(const AuswahlRaster& raster)
{
    QStringList zeilen;
    for (qint64 r = 0; r < raster.Zeilen(); ++r) {
        QStringList zellen;
        for (qint64 c = 0; c < raster.Spalten(); ++c) {
            const QString t = raster.Text(r, c);
            zellen << (raster.Hervorgehoben(r, c) ? QLatin1Char('[') + t + QLatin1Char(']') : t);
        }
        zeilen << zellen.join(QLatin1Char(' '));
    }
    return zeilen;
}

AuswahlRaster Raster(qint64 spalten, const QStringList& eintraege)
{
    AuswahlRaster r;
    r.SetzeSpalten(spalten);
    r.Fuellen(eintraege);
    return r;
}
} // namespace

TEST(AuswahlRaster, FuelltZeilenweiseUeberDieSpalten)
{
    const AuswahlRaster r = Raster(6, Faecher13());
    EXPECT_EQ(r.Zeilen(), 3);
    EXPECT_EQ(Bild(r), QStringList({"D E F L M Ph", "Ch Bi Ek Ge Pk KR", "Sp     "}));
    // Behind the last entry, below the last row and right of the last column the text is empty
    // alike; a grid without entries has no rows at all.
    EXPECT_EQ(r.Text(2, 1), QString());
    EXPECT_EQ(r.Text(5, 0), QString());
    EXPECT_EQ(r.Text(0, 6), QString());
    EXPECT_EQ(Raster(6, {}).Zeilen(), 0);
}

TEST(AuswahlRaster, RechteckInBeidenRichtungenGleich)
{
    struct Fall
    {
        qint64 r0, c0, r1, c1;
    };
    const QStringList erwartet {"D [E] [F] L M Ph", "Ch [Bi] [Ek] Ge Pk KR", "Sp     "};
    // The same rectangle is dragged from each of its four corners: rows 0 to 1 and columns 1 to 2,
    // hence E, F, Bi and Ek.
    for (const Fall& f : {Fall {0, 1, 1, 2}, Fall {1, 2, 0, 1}, Fall {0, 2, 1, 1}, Fall {1, 1, 0, 2}}) {
        AuswahlRaster r = Raster(6, Faecher13());
        r.ZiehenBeginnen(f.r0, f.c0);
        r.ZiehenNach(f.r1, f.c1);
        EXPECT_EQ(Bild(r), erwartet) << f.r0 << f.c0 << f.r1 << f.c1;
        EXPECT_TRUE(r.ZiehenBeenden());
        EXPECT_EQ(Bild(r), erwartet);
        EXPECT_EQ(r.AuswahlMenge()->Anzahl(), 4);
        EXPECT_FALSE(r.Zieht());
    }
}

TEST(AuswahlRaster, ZiehenFuegtNurHinzuUndUeberspringtLeereZellen)
{
    AuswahlRaster r = Raster(6, Faecher13());
    r.Klick(1, 0, false); // Ch
    r.Klick(0, 0, false); // D, outside the rectangle
    // The rectangle covers rows 1 to 2 and columns 0 to 2 and so meets Ch, which is chosen
    // already. Ch stays chosen, since a drag adds and does not toggle: D, Ch, Bi, Ek and Sp make
    // 5.
    r.ZiehenBeginnen(2, 0);
    r.ZiehenNach(1, 2);
    // Empty cells of the rectangle are shown as chosen while the drag runs.
    EXPECT_EQ(Bild(r)[2], QStringLiteral("[Sp] [] []   "));
    EXPECT_TRUE(r.ZiehenBeenden());
    EXPECT_EQ(Bild(r), QStringList({"[D] E F L M Ph", "[Ch] [Bi] [Ek] Ge Pk KR", "[Sp]     "}));
    EXPECT_EQ(r.AuswahlMenge()->Anzahl(), 5);
}

TEST(AuswahlRaster, KlickAltUndZiehenAufDerStartzelle)
{
    AuswahlRaster r = Raster(6, Faecher13());
    r.Klick(0, 4, false);
    r.Klick(2, 3, false); // empty cell: nothing
    EXPECT_EQ(r.AuswahlMenge()->Ausgeben(), Menge(QStringLiteral("M")).Ausgeben());
    // The drag leaves its start cell and comes back. What counts is the cell where it ends, so
    // ZiehenBeenden returns false and the set still holds only M.
    r.ZiehenBeginnen(0, 1);
    r.ZiehenNach(1, 1);
    r.ZiehenNach(0, 1);
    EXPECT_FALSE(r.ZiehenBeenden());
    EXPECT_EQ(r.AuswahlMenge()->Anzahl(), 1);
    r.Klick(0, 4, false);
    EXPECT_TRUE(r.AuswahlMenge()->Leer());
    r.Klick(0, 0, false);
    r.Klick(0, 1, false);
    r.Klick(2, 5, true); // Alt on an empty cell empties the set
    EXPECT_TRUE(r.AuswahlMenge()->Leer());
}

TEST(AuswahlRaster, FaecherDesFiltersOhneLueckeUndNotenDesLetztenHalbjahrs)
{
    Regelwerk::Fixture regeln(Faecher13(), {"15", "14", "13"});
    // Xy is not among the subjects of the rules and is left out, without an empty entry in its
    // place.
    EXPECT_EQ(AuswahlRaster::Faecher(Menge(QStringLiteral("D,M,Ph,Sp,Xy"))), QStringList({"D", "M", "Ph", "Sp"}));
    EXPECT_EQ(AuswahlRaster::Noten(), QStringList({"15", "14", "13"}));
    // Resetting the document takes the rules away; both lists are then empty.
    KUVRADaten::Zuruecksetzen();
    EXPECT_TRUE(AuswahlRaster::Faecher(Menge(QStringLiteral("D"))).isEmpty());
    EXPECT_TRUE(AuswahlRaster::Noten().isEmpty());
}

class AuswahlListboxTest : public ::testing::Test
{
protected:
    // The grid takes its height from its rows: 13 entries in 6 columns give 3 rows of 18, so the
    // 100 pixels of resize become 54.
    void SetUp() override
    {
        grid.SetzeSpaltenzahl(6);
        grid.SetzeZeilenhoehe(18);
        grid.resize(270, 100);
        grid.Eintragen(Faecher13());
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QPoint Mitte(int reihe, int spalte) { return grid.visualRect(grid.model()->index(reihe, spalte)).center(); }

    // Shift at the press starts a drag in place of a click. QTest::mouseMove takes no modifiers,
    // so only the press and the release carry the key.
    void Ziehen(QPoint von, QPoint nach)
    {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, von);
        QTest::mouseMove(grid.viewport(), nach);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, nach);
    }

    AuswahlListbox grid;
};

TEST_F(AuswahlListboxTest, SoHochWieSeineZeilen)
{
    QAbstractItemModelTester pruefer(grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(grid.model()->columnCount(), 6);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.height(), 3 * 18);
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), QStringLiteral("Sp"));
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), QString());
    // No items: the grid keeps its height.
    grid.Eintragen({});
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.height(), 3 * 18);
}

TEST_F(AuswahlListboxTest, KlickSchaltetUmUndMeldetNichts)
{
    QSignalSpy spy(&grid, &AuswahlListbox::Uebernehmen);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(0, 4));
    EXPECT_TRUE(grid.AuswahlMenge()->Enthalten(QStringLiteral("M")));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(0, 4));
    EXPECT_TRUE(grid.AuswahlMenge()->Leer());
    EXPECT_EQ(spy.count(), 0);
    // The choice lives in the set and not in Qt's selection, so a missing selection model is as
    // good as an empty one.
    EXPECT_TRUE(grid.selectionModel() == nullptr || !grid.selectionModel()->hasSelection());
}

TEST_F(AuswahlListboxTest, ShiftZiehenInBeideRichtungenUndUebernehmen)
{
    QSignalSpy spy(&grid, &AuswahlListbox::Uebernehmen);
    Ziehen(Mitte(1, 2), Mitte(0, 1));
    EXPECT_EQ(spy.count(), 1);
    // Kept as text, because the next line empties the very set the grid uses; otherwise the second
    // drag would start with its four entries already chosen.
    const QString rueckwaerts = grid.AuswahlMenge()->Ausgeben();
    grid.AuswahlMenge()->Leeren();
    Ziehen(Mitte(0, 1), Mitte(1, 2));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(grid.AuswahlMenge()->Anzahl(), 4);
    for (const char* fach : {"E", "F", "Bi", "Ek"})
        EXPECT_TRUE(Menge(rueckwaerts).Enthalten(QString::fromUtf8(fach))) << fach;
}

TEST_F(AuswahlListboxTest, DruckUndLoslassenAufEinerZelleNachBewegungAendertNichts)
{
    QSignalSpy spy(&grid, &AuswahlListbox::Uebernehmen);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, Mitte(0, 1));
    QTest::mouseMove(grid.viewport(), Mitte(1, 3));
    // Two pixels right and one down from the centre is still the start cell, so the drag ends
    // where it began and the way through cell (1, 3) leaves no trace.
    QTest::mouseMove(grid.viewport(), Mitte(0, 1) + QPoint(2, 1));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, Mitte(0, 1) + QPoint(2, 1));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(grid.AuswahlMenge()->Leer());
    // Without any move at all the same.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, Mitte(1, 1));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(grid.AuswahlMenge()->Leer());
}

TEST_F(AuswahlListboxTest, ZiehenUeberDenRandHinausEndetAnDerLetztenZelle)
{
    // The end point lies to the right of the grid and above it. It counts as the nearest cell, row
    // 0 and column 5, so the rectangle holds M and Ph.
    Ziehen(Mitte(0, 4), QPoint(grid.width() + 40, -30));
    EXPECT_EQ(grid.AuswahlMenge()->Ausgeben(), Menge(QStringLiteral("M,Ph")).Ausgeben());
}

TEST_F(AuswahlListboxTest, AltAufLeererZelleUndKontextmenueLeeren)
{
    // The test keeps its own pointer to the set and sees the changes through it, which shows that
    // the grid works on this set and not on a copy.
    auto geliehen = std::make_shared<Menge>(QStringLiteral("D,E"));
    grid.SetzeAuswahlMenge(geliehen);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::AltModifier, Mitte(2, 4));
    EXPECT_TRUE(geliehen->Leer());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(2, 4));
    EXPECT_TRUE(geliehen->Leer());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(0, 0));
    EXPECT_EQ(geliehen->Ausgeben(), Menge(QStringLiteral("D")).Ausgeben());
    // Under Qt::ActionsContextMenu Qt builds the menu from the widget's actions, so the entry
    // appears only if it has been added to the grid.
    ASSERT_TRUE(grid.actions().contains(grid.LeerenAktion()));
    EXPECT_EQ(grid.LeerenAktion()->text(), QStringLiteral("Auswahl leeren"));
    EXPECT_EQ(grid.contextMenuPolicy(), Qt::ActionsContextMenu);
    grid.LeerenAktion()->trigger();
    EXPECT_TRUE(geliehen->Leer());
}

TEST_F(AuswahlListboxTest, NeuFuellenBehaeltDieMengeUndGelbeZellen)
{
    grid.AuswahlMenge()->Einfuegen(QStringLiteral("Ph"));
    // Ph moves from cell (0, 5) to (0, 0) and is still marked, because cells are matched by their
    // text and not by their place.
    grid.Eintragen({"Ph", "D"});
    EXPECT_TRUE(grid.Raster().Hervorgehoben(0, 0));
    EXPECT_FALSE(grid.Raster().Hervorgehoben(0, 1));
    QImage bild(grid.size(), QImage::Format_RGB32);
    grid.render(&bild);
    EXPECT_EQ(bild.pixelColor(Mitte(0, 0) + QPoint(-15, -5)), QColor::fromRgb(0xFFFF00));
    EXPECT_EQ(bild.pixelColor(Mitte(0, 1) + QPoint(-15, -5)), QColor(Qt::white));
}

TEST(Bearbeitensperre, SperrtDieBearbeitenEintraegeWennDasRasterDenFokusHat)
{
    QMenu bearbeiten;
    QHash<QString, QAction*> eintraege {{QStringLiteral("EditMenu"), bearbeiten.menuAction()}};
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        eintraege.insert(QLatin1String(name), bearbeiten.addAction(QLatin1String(name)));
    // The lookup refers to the local hash, so it has to be taken out before the test ends; left in
    // place, it would reach into a destroyed object.
    Menuebefehle::SetzeEintragssuche([&eintraege](const QString& name) { return eintraege.value(name); });
    {
        QWidget fenster;
        auto* grid = new AuswahlListbox(&fenster);
        auto* anderes = new QLineEdit(&fenster);
        anderes->move(0, 100);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        anderes->setFocus();
        // Emitting aboutToShow by hand brings the entries up to date without opening the menu, so
        // it has to be repeated after the focus has changed.
        emit bearbeiten.aboutToShow();
        EXPECT_TRUE(eintraege.value(QStringLiteral("EditCopy"))->isEnabled());
        grid->setFocus();
        ASSERT_TRUE(grid->hasFocus());
        emit bearbeiten.aboutToShow();
        for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
            EXPECT_FALSE(eintraege.value(QLatin1String(name))->isEnabled()) << name;
        EXPECT_TRUE(eintraege.value(QStringLiteral("EditUndo"))->isEnabled());
    }
    Menuebefehle::SetzeEintragssuche({});
}
