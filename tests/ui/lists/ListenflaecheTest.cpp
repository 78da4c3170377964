#include "ui/lists/Listenflaeche.h"

#include "print/DruckListe.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

namespace
{
// A list window of 40 rows under a heading field of 60, without a menu bar
// (headings higher than the least window height); `Hoehe(platz)` puts its top
// `platz` points above the bottom of the free screen space and fits it.
struct Listenprobe
{
    QMainWindow fenster;
    Listenflaeche flaeche;
    int zeile = 0;
    int fest = 0; // heading field, column headings and frame

    Listenprobe()
    {
        fenster.menuBar()->hide();
        flaeche = Listenflaeche::Bauen(fenster, 60);
        flaeche.Tabelle->setColumnCount(2);
        flaeche.Tabelle->setRowCount(40);
        flaeche.BreiteEinpassen(fenster);
        zeile = flaeche.Tabelle->verticalHeader()->defaultSectionSize();
        fest = 60 + flaeche.Tabelle->horizontalHeader()->sizeHint().height() + 2 * flaeche.Tabelle->frameWidth();
    }
    int Hoehe(int platz)
    {
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        fenster.move(frei.left(), frei.bottom() + 1 - platz);
        flaeche.HoeheEinpassen(fenster, 60);
        return fenster.height();
    }
};
} // namespace

TEST(Listenflaeche, DieHoeheEndetAmFreienRandUndSchneidetNurGanzeZeilen)
{
    Listenprobe probe;
    // Room for the headings and two and a half rows: two whole rows.
    EXPECT_EQ(probe.Hoehe(probe.fest + 2 * probe.zeile + probe.zeile / 2),
              std::max(probe.fest + 2 * probe.zeile, 64));
    // Less room than the headings need: the window keeps its least height
    // and does not grow past the free space by a part row.
    for (const int platz : {probe.fest - 1, probe.fest - probe.zeile / 2, 66})
        EXPECT_LE(probe.Hoehe(platz), std::max(platz, 64)) << platz;
}
