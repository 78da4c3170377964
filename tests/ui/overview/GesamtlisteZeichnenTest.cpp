/*
 * Draws cells of the overview list into images and judges them by counting pixels of certain
 * colours. Inhalt prepares the content from the settings, then Zelle paints background and text of
 * one cell onto white, so a test can tell what comes from selection, marking or grade. The last
 * two tests grab the list's viewport instead, which brings in the window and the view's own
 * painting.
 */
#include "GesamtlisteFixtur.h"

#include "ui/core/Listenfeld.h"
#include "ui/overview/GesamtlisteInhalt.h"
#include "ui/overview/GesamtlisteZeichnen.h"

#include <QImage>
#include <QPainter>

namespace
{
// How many pixels of the picture have exactly the colour.
int Pixel(const QImage& bild, const QColor& farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y) == farbe ? 1 : 0;
    return n;
}

// Reddish pixels: antialiased red text.
int Rot(const QImage& bild)
{
    // Yellow has too much green and black too little red to count, so what remains is the red of a
    // grade. The limits leave room for text edges blended with the ground.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    return n;
}

// Pixels that are neither white nor the colour given: the drawn text.
int Dunkel(const QImage& bild)
{
    // Counts by lightness below 128, whatever the hue. White has 255, but the selection green (0,
    // 200, 0) has (200 + 0) / 2 = 100 and would count too, so the result stands for text on
    // unselected cells.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    return n;
}

class GesamtlisteZeichnenTest : public GesamtlisteTest
{
protected:
    GesamtlisteInhalt Inhalt(const GesamtlisteEinstellungen& e)
    {
        GesamtlisteInhalt inhalt;
        // The settings go in before the three preparation steps; Zelle later reads column widths
        // and row height from the result.
        inhalt.Einstellung = e;
        inhalt.DatenHolen();
        inhalt.ErmittleBlockungsdaten();
        inhalt.FensterEinrichten();
        return inhalt;
    }
    QImage Zelle(const GesamtlisteInhalt& inhalt, qint64 zeile, qint64 spalte, bool ausgewaehlt = false)
    {
        const int breite = int(spalte == 0 ? inhalt.zBreiteErsteSpalte : inhalt.zSpaltenbreite);
        QImage bild(breite, int(inhalt.Reihenhoehe), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter g(&bild);
        const QRect r(0, 0, breite, int(inhalt.Reihenhoehe));
        // The background comes first; drawn after the text it would cover it on a selected row.
        GesamtlisteZeichnen::Hintergrund(g, r, spalte, ausgewaehlt);
        GesamtlisteZeichnen::Zelle(g, r, inhalt, zeile, spalte);
        return bild;
    }
};
} // namespace

TEST_F(GesamtlisteZeichnenTest, AusgewaehlteZeilenSindGruenDefiziteRotMarkierungenFarbig)
{
    MarkierungZeigen(1, "s", false, QColor(255, 255, 0));
    FachDatenPtr d = Fach("D", {1, 2}, "5");
    d->KursZeigen(1)->Markierung->Setzen(QStringLiteral("1"));
    Dazu("Albers", "Anna", 1, {d});
    GesamtlisteEinstellungen e = Einstellung({1, 2});
    e.MitLeistung = true;
    e.MitMarkierungen = true;
    const GesamtlisteInhalt inhalt = Inhalt(e);

    const QImage name = Zelle(inhalt, 0, 0, true);
    EXPECT_GT(Pixel(name, QColor(0, 200, 0)), name.width() * name.height() / 2);
    const QImage kurs = Zelle(inhalt, 0, 1, true);
    EXPECT_GT(Pixel(kurs, QColor(0, 200, 0)), 0);
    EXPECT_GT(Pixel(kurs, QColor(255, 255, 0)), 0) << "the marking's band";
    EXPECT_GT(Rot(kurs), 0) << "a deficit in red";
    const QImage frei = Zelle(inhalt, 0, 1, false);
    EXPECT_EQ(Pixel(frei, QColor(0, 200, 0)), 0);

    // Without deficit display the grade is black.
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    // The same content is drawn again without being rebuilt, so the switch has to act at drawing
    // time.
    EXPECT_EQ(Rot(Zelle(inhalt, 0, 1)), 0);
}

TEST_F(GesamtlisteZeichnenTest, ZellenOhneFachOderOhneZeileBleibenLeer)
{
    Dazu("Albers", "Anna", 1, {Fach("D", {1})});
    const GesamtlisteInhalt inhalt = Inhalt(Einstellung({1}));
    EXPECT_GT(Dunkel(Zelle(inhalt, 0, 0)), 0);
    EXPECT_GT(Dunkel(Zelle(inhalt, 0, 1)), 0);
    // Column 2 has no subject. A count of zero also rules out a dark frame or grid line.
    EXPECT_EQ(Dunkel(Zelle(inhalt, 0, 2)), 0);
    // A row past the data (stale after a deletion) is blank.
    EXPECT_EQ(Dunkel(Zelle(inhalt, 5, 0)), 0);
}

TEST_F(GesamtlisteZeichnenTest, WaehrendDesLoeschensZeichnetDasFensterNichts)
{
    VieleSchueler(2);
    auto* f = new Gesamtliste(Einstellung({1}));
    f->resize(400, 200);
    const QImage vorher = f->Liste()->viewport()->grab().toImage();
    EXPECT_GT(Dunkel(vorher), 0);
    f->bSchuelerLoeschen = true;
    f->Liste()->viewport()->update();
    // The grab renders the viewport at once, so the flag set above must be honoured during
    // painting itself.
    const QImage waehrend = f->Liste()->viewport()->grab().toImage();
    EXPECT_EQ(Dunkel(waehrend), 0);
    f->bSchuelerLoeschen = false;
}

TEST_F(GesamtlisteZeichnenTest, EineAusgewaehlteZeileZeigtNurDasEigeneGruen)
{
    VieleSchueler(3);
    auto* f = new Gesamtliste(Einstellung({1}));
    f->resize(400, 200);
    f->Liste()->ZeileAuswaehlen(1);
    const QImage bild = f->Liste()->viewport()->grab().toImage();
    EXPECT_GT(Pixel(bild, QColor(0, 200, 0)), 0);
    // White has too much red and the green no blue, so neither counts; a highlight such as (48,
    // 140, 198) would.
    int blau = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            blau += c.blue() > 150 && c.red() < 120 ? 1 : 0;
        }
    EXPECT_EQ(blau, 0) << "the view's own highlight";
}
