/*
 * Drives a Drucker through the fixture's Dialoge object, which answers the page and print dialogs
 * and records the drawing calls. A test first sets those answers, then opens a job with Starten,
 * draws, and compares the recorded calls in printer units. DruckerEingestellt settles the page
 * setup, DruckGraphikErmittelt provides the surface, and Drucken ends the job and takes the
 * surface away again. The preview test needs no dialog and paints on a QImage instead.
 */
#include "DruckFixtur.h"

#include "print/DruckFehler.h"
#include "print/MalerFlaeche.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace
{
using DruckerTest = DruckFixtur;

// One conversion case: a length in points at a resolution, and the whole printer units expected
// for it in both directions.
struct Umrechnung
{
    int dpi;
    double punkte;
    qint64 einheiten;
};

// The result is dpi / 72 × points, rounded down: 2 points at 300 dpi are 8.33, so 8. The case of
// -1 point tells rounding down from cutting off, since -4.17 has to become -5 and not -4.
TEST_F(DruckerTest, PunkteWerdenZuAbgerundetenDruckereinheiten)
{
    const Umrechnung faelle[] = {
        {72, 10, 10},  {72, 1, 1},   {300, 2, 8},    {300, 10, 41}, {300, 12, 50},
        {300, 20, 83}, {600, 2, 16}, {600, 20, 166}, {300, -1, -5}, {300, 0, 0},
    };
    for (const Umrechnung& fall : faelle) {
        // The lambda holds the current case by reference, so it is set anew in each pass and runs
        // while that case is alive. Accepting the page setup is enough for converting; no print
        // surface is opened here.
        Dialoge->Einrichten = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setResolution(fall.dpi);
        };
        Drucker drucker;
        ASSERT_TRUE(drucker.DruckerEingestellt());
        EXPECT_EQ(drucker.VerResPoint(fall.punkte), fall.einheiten) << fall.dpi << " dpi, " << fall.punkte << " pt";
        EXPECT_EQ(drucker.HorResPoint(fall.punkte), fall.einheiten) << fall.dpi << " dpi, " << fall.punkte << " pt";
    }
}

// The margin is converted and rounded down before it is subtracted: ten points at 300 dpi are 41
// units, and 3300 - 41 = 3259. Subtracting the exact 41.67 would end at 3258.
TEST_F(DruckerTest, DruckHoeheLaesstZehnPunkteUntenFrei)
{
    Drucker drucker;
    Starten(drucker);
    EXPECT_EQ(drucker.DruckBreite(), 2550);
    EXPECT_EQ(drucker.DruckHoehe(), 3259);
}

TEST_F(DruckerTest, VorschauZeichnetEinePunktEinheitAufDemBild)
{
    Drucker drucker;
    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    drucker.VorschauVorbereiten(maler);
    EXPECT_TRUE(drucker.Vorschau());
    // In the preview one unit is one point and fractions are cut off towards zero, so -1.5 gives
    // -1. The printer conversion rounds down and would go to the next lower number.
    EXPECT_EQ(drucker.VerResPoint(-1.5), -1);
    EXPECT_EQ(drucker.VerResPoint(12.9), 12);
    EXPECT_EQ(drucker.HorResPoint(12.9), 12);
    const QRectF seite = drucker.DruckerSetUp().pageLayout().paintRect(QPageLayout::Point);
    EXPECT_EQ(drucker.DruckBreite(), static_cast<qint64>(seite.width()));
    // The page height is cut to whole points first, then the ten points at the bottom are taken
    // off without any conversion.
    EXPECT_EQ(drucker.DruckHoehe(), static_cast<qint64>(seite.height()) - 10);

    // A picture of 100 × 50 fills the whole square it is drawn into.
    QImage rot(100, 50, QImage::Format_RGB32);
    rot.fill(Qt::red);
    drucker.BildDrucken(rot, 0, 0, 200, 200);
    maler.end();
    // Both lower corners must be red: a picture scaled with its 2:1 proportions kept would cover
    // only 200 × 100 and leave at least one edge of the square white.
    EXPECT_EQ(bild.pixelColor(199, 199), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(0, 199), QColor(Qt::red));
}

struct Spaltenfall
{
    qint64 breite;
    double textbreite;
    qint64 ausrichtung;
    qint64 versatz;
};

// The column keeps 8 units free on each side, so 300 leaves 284. A text of 100 then has 184 to
// spare: centred it starts at 8 + 92 = 100, right-aligned at 8 + 184 = 192. Alignments 0 and 4 are
// placed like 1. A text of 400 would get a negative offset, but it stays at 8 and is left to the
// limit of width - 16 for shortening.
TEST_F(DruckerTest, TextInDerSpalteWirdEingerueckt_AusgerichtetUndGekuerzt)
{
    const Spaltenfall faelle[] = {
        {300, 100, 1, 8}, {300, 100, 2, 100}, {300, 100, 3, 192},
        {300, 100, 0, 8}, {300, 100, 4, 8},   {301, 100, 2, 100}, // available 285: 8 + 92, the half unit truncated
        {300, 400, 1, 8}, {300, 400, 2, 8},   {300, 400, 3, 8},
    };
    Drucker drucker;
    Starten(drucker);
    for (const Spaltenfall& fall : faelle) {
        // Recorded calls pile up over the whole job; without clearing them the count of one would
        // fail from the second case on.
        Aufgezeichnet().Aufrufe.clear();
        Aufgezeichnet().Breiten[QStringLiteral("Text")] = fall.textbreite;
        drucker.TextSchreibenMitBreite(QStringLiteral("Text"), 1000, 500, fall.breite, QColor(0x336699),
                                       QStringLiteral("Arial"), 50, true, false, true, fall.ausrichtung);
        ASSERT_EQ(Aufgezeichnet().Aufrufe.size(), 1);
        const Aufruf& a = Aufgezeichnet().Aufrufe[0];
        EXPECT_EQ(a.art, Aufruf::TextGekuerzt);
        EXPECT_EQ(a.x, 1000 + fall.versatz)
            << "Breite " << fall.breite << ", Text " << fall.textbreite << ", Ausrichtung " << fall.ausrichtung;
        EXPECT_EQ(a.y, 500);
        EXPECT_EQ(a.grenze, fall.breite - 16);
        EXPECT_EQ(a.farbe, QColor(0x336699));
        EXPECT_EQ(a.schrift, QStringLiteral("Arial"));
        EXPECT_EQ(a.groesse, 50) << "die Schriftgröße ist schon in Druckereinheiten";
        EXPECT_TRUE(a.fett);
        EXPECT_FALSE(a.kursiv);
        EXPECT_TRUE(a.unterstrichen);
    }
}

// Horizontally the column rule applies, giving 100 for centred and 192 for right-aligned.
// Vertically the spare height is halved and the ascent added.
TEST_F(DruckerTest, TextImRechteckSitztSenkrechtInDerMitte)
{
    Drucker drucker;
    Starten(drucker);
    Aufgezeichnet().Breiten[QStringLiteral("Mitte")] = 100;
    drucker.TextSchreibenInRechteck(QStringLiteral("Mitte"), 10, 200, 300, 100, Qt::black, QStringLiteral("Arial"), 50,
                                    false, false, false, 2);
    // Lower than the text: the text hangs from the top edge.
    Aufgezeichnet().Hoehe = 120;
    // Height 120 in a rectangle of 100 would shift the text by -10; the shift is held at 0, so
    // only the ascent counts, cut from 90.7 to 90.
    Aufgezeichnet().Ascent = 90.7;
    drucker.TextSchreibenInRechteck(QStringLiteral("Mitte"), 10, 200, 300, 100, Qt::black, QStringLiteral("Arial"), 50,
                                    false, false, false, 3);
    const QList<Aufruf> texte = Aufgezeichnet().Texte();
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0].x, 10 + 100);
    EXPECT_EQ(texte[0].y, 200 + 55);
    EXPECT_EQ(texte[1].x, 10 + 192);
    EXPECT_EQ(texte[1].y, 200 + 90);
}

// A width of 5 gives a pen of 1.0 and a width of 1 gives 0.2, so the division must not be done in
// whole numbers.
TEST_F(DruckerTest, LinienUndRahmenZeichnenMitEinemFuenftelDerBreite)
{
    Drucker drucker;
    Starten(drucker);
    drucker.LinieZeichnen(1, 2, 3, 4, 1, Qt::black);
    drucker.LinieZeichnen(1, 2, 3, 4, 5, Qt::red);
    drucker.RechteckZeichnen(5, 6, 7, 8, 5, Qt::blue);
    drucker.RechteckFuellen(5, 6, 7, 8, Qt::green);
    const QList<Aufruf>& a = Aufgezeichnet().Aufrufe;
    ASSERT_EQ(a.size(), 4);
    EXPECT_DOUBLE_EQ(a[0].stift, 0.2);
    EXPECT_EQ(a[0].x2, 3);
    EXPECT_EQ(a[0].y2, 4);
    EXPECT_DOUBLE_EQ(a[1].stift, 1.0);
    EXPECT_EQ(a[1].farbe, QColor(Qt::red));
    EXPECT_EQ(a[2].art, Aufruf::Rechteck);
    EXPECT_DOUBLE_EQ(a[2].stift, 1.0);
    EXPECT_EQ(a[3].art, Aufruf::Fuellung);
    EXPECT_EQ(a[3].farbe, QColor(Qt::green));
    // A fill records the third and fourth arguments as passed, not added to the origin, which
    // would give 12 and 14.
    EXPECT_EQ(a[3].x2, 7);
    EXPECT_EQ(a[3].y2, 8);
}

TEST_F(DruckerTest, MessenGeschiehtInDerZuletztGesetztenSchrift)
{
    Drucker drucker;
    Starten(drucker);
    Aufgezeichnet().Breiten[QStringLiteral("Wort")] = 123.9;
    Aufgezeichnet().Hoehe = 61.7;
    Aufgezeichnet().Ascent = 44.2;
    EXPECT_EQ(drucker.TextBreite(QStringLiteral("Wort")), 123);
    EXPECT_EQ(drucker.TextHoehe(), 61);
    EXPECT_EQ(drucker.FontAscent(), 44);
}

// Drawing, measuring and changing the page all need a surface and throw without one, both before
// the job starts and after Drucken has ended it.
TEST_F(DruckerTest, OhneDruckflaecheGibtEsEinenFehler)
{
    Drucker drucker;
    EXPECT_EQ(drucker.ZeigeDruckGrafik(), nullptr);
    EXPECT_THROW(
        drucker.TextSchreiben(QStringLiteral("x"), 0, 0, Qt::black, QStringLiteral("Arial"), 10, false, false, false),
        DruckFehler);
    EXPECT_THROW(drucker.NaechsteSeite(), DruckFehler);
    EXPECT_THROW(drucker.TextBreite(QStringLiteral("x")), DruckFehler);
    Starten(drucker);
    // Here the surface exists, so the exception comes from the null image alone.
    EXPECT_THROW(drucker.BildDrucken(QImage(), 0, 0, 10, 10), DruckFehler);
    drucker.Drucken();
    EXPECT_EQ(drucker.ZeigeDruckGrafik(), nullptr);
    EXPECT_THROW(drucker.LinieZeichnen(0, 0, 1, 1, 1, Qt::black), DruckFehler);
    EXPECT_THROW(drucker.ErsteSeite(), DruckFehler);
}

TEST_F(DruckerTest, AbgebrochenerDialogDruecktNichtsUndBehaeltDieEinrichtung)
{
    Drucker drucker;
    Dialoge->SeiteBestaetigen = false;
    EXPECT_FALSE(drucker.DruckerEingestellt());

    Dialoge->SeiteBestaetigen = true;
    Starten(drucker);
    drucker.Drucken();

    // A later job: the page setup is not touched again, the print dialog is
    // cancelled; no surface is left over.
    Dialoge->Einrichten = nullptr;
    Dialoge->DruckBestaetigen = false;
    EXPECT_TRUE(drucker.DruckerEingestellt());
    EXPECT_FALSE(drucker.DruckGraphikErmittelt());
    EXPECT_EQ(drucker.ZeigeDruckGrafik(), nullptr);

    // Confirmed again: a fresh job with the page setup of the first one.
    Dialoge->DruckBestaetigen = true;
    EXPECT_TRUE(drucker.DruckGraphikErmittelt());
    ASSERT_NE(drucker.ZeigeDruckGrafik(), nullptr);
    // Einrichten is empty by now, so 3259 and 83 can only come from the 300 dpi setup kept since
    // the first job.
    EXPECT_EQ(drucker.DruckHoehe(), 3259);
    EXPECT_EQ(drucker.VerResPoint(20), 83);
    // One dialog belongs to Starten, one to the cancelled attempt and one to the confirmed
    // attempt. The refused page setup at the start did not lead to a print dialog.
    EXPECT_EQ(Dialoge->Druckdialoge, 3);
}

TEST_F(DruckerTest, AbgebrochenerDruckdialogLaesstDenLaufendenAuftrag)
{
    Drucker drucker;
    Starten(drucker);
    // The pointer is kept to show that the very same surface survives, not merely that some
    // surface exists.
    DruckFlaeche* flaeche = drucker.ZeigeDruckGrafik();
    Dialoge->DruckBestaetigen = false;
    EXPECT_FALSE(drucker.DruckGraphikErmittelt());
    EXPECT_EQ(drucker.ZeigeDruckGrafik(), flaeche);
}

struct Seitenbereich
{
    int von, bis;
    qint64 erste, letzte;
};

// A chosen range is passed on unchanged, including a single page. Without a range, printing runs
// from page 1 to the AlleSeiten limit.
TEST_F(DruckerTest, SeitenbereichKommtAusDemDruckdialog)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const Seitenbereich faelle[] = {
        {3, 5, 3, 5},
        {2, 2, 2, 2},
        {0, 0, 1, DruckFlaeche::AlleSeiten},
    };
    Dialoge->Malen = true;
    for (const Seitenbereich& fall : faelle) {
        Dialoge->Auswaehlen = [&](QPrinter& p) {
            p.setOutputFileName(ordner.filePath(QStringLiteral("bereich.pdf")));
            p.setPrintRange(fall.von > 0 ? QPrinter::PageRange : QPrinter::AllPages);
            p.setFromTo(fall.von, fall.bis);
        };
        Drucker drucker;
        Starten(drucker);
        // The range is read before Drucken, because ErsteSeite throws once the surface is gone.
        EXPECT_EQ(drucker.ErsteSeite(), fall.erste) << fall.von << "-" << fall.bis;
        EXPECT_EQ(drucker.LetzteSeite(), fall.letzte) << fall.von << "-" << fall.bis;
        drucker.Drucken();
    }
}
} // namespace
