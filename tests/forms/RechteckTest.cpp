/*
 * Checks a form's rectangle through its numbers, its byte record and its drawing calls. The mouse
 * tests run hits and drags on small rectangles, and the area tests change the surrounding space
 * and look at position and links. Records go both ways between the class and Qt's own stream: one
 * test reads with QDataStream what the class wrote, others let the class read what QDataStream
 * wrote, so neither direction is merely compared with itself. Drawing goes to a recording canvas
 * whose calls are compared as text, so its list has to be cleared between two steps.
 */
#include "Aufzeichner.h"

#include "core/Datenstrom.h"
#include "forms/Rechteck.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct Masse
{
    qint64 HPos, VPos, Breite, Hoehe;
};

Masse MasseVon(const Rechteck& r)
{
    // The braces fill Masse by position, so this list and the order of its fields have to stay in
    // step.
    return {r.HPos, r.VPos, r.Breite, r.Hoehe};
}

// The record after its tag, written field by field with Qt's own stream.
QByteArray Rechtecksatz(float h, float v, float b, float hoehe, qint16 rot, qint16 linie, bool transparent,
                        float nummer)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // QDataStream writes a float as a double unless told otherwise. The record has four bytes per
    // float, so the precision must be set before the first value goes out.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // The stream picks the number of bytes by type, hence the casts on the literals. Green 20,
    // blue 30 and the background 250, 240, 230 are fixed here and turn up again in the
    // expectations of the reading test.
    s << h << v << b << hoehe << rot << qint16(20) << qint16(30) << linie << qint16(250) << qint16(240) << qint16(230)
      << quint8(transparent) << nummer << quint8(1);
    return bytes;
}
} // namespace

// Width and height are decided separately: a side that would end at 20 or less keeps its length
// and its position, while the other still follows the mouse. In mode 3 a drag by (-10, 5) would
// make the width 20, so it stays 30, and the height becomes 35.
TEST(Rechteck, GriffeAendernDieGroesseNurBisEinundzwanzigPunkte)
{
    struct Fall
    {
        qint64 modus, dx, dy;
        Masse erwartet;
    };
    // A 30 × 30 rectangle at (100, 200).
    const Fall faelle[] = {
        {3, -9, -9, {100, 200, 21, 21}},
        {3, -10, -10, {100, 200, 30, 30}},
        {3, -10, 5, {100, 200, 30, 35}},
        // Top left: the bottom right corner stays at (130, 230).
        {1, 4, 6, {104, 206, 26, 24}},
        {2, 5, -5, {100, 195, 35, 35}},
        {4, -5, 10, {95, 200, 35, 40}},
        {4, 10, 0, {100, 200, 30, 30}},
        // Mode 0 moves the object, any other does nothing.
        {0, 7, -3, {107, 197, 30, 30}},
        {5, 7, -3, {100, 200, 30, 30}},
    };
    for (const Fall& f : faelle) {
        Rechteck r(100, 200, 30, 30, nullptr);
        r.ResizeMode = f.modus;
        r.Resize(f.dx, f.dy);
        const Masse m = MasseVon(r);
        EXPECT_EQ(m.HPos, f.erwartet.HPos) << "Modus " << f.modus << " um " << f.dx << ", " << f.dy;
        EXPECT_EQ(m.VPos, f.erwartet.VPos) << "Modus " << f.modus << " um " << f.dx << ", " << f.dy;
        EXPECT_EQ(m.Breite, f.erwartet.Breite) << "Modus " << f.modus << " um " << f.dx << ", " << f.dy;
        EXPECT_EQ(m.Hoehe, f.erwartet.Hoehe) << "Modus " << f.modus << " um " << f.dx << ", " << f.dy;
        // A resize changes the design: nothing is restored afterwards.
        EXPECT_EQ(r.Verschiebung(), 0);
    }
}

TEST(Rechteck, GriffeUndTrefferHabenStrengeGrenzen)
{
    Rechteck r(100, 200, 30, 30, nullptr);
    // The bottom right corner is (130, 230). An offset of (3, 3) is about 4.24 away and hits; (3,
    // 4) is exactly 5 away and no longer does.
    EXPECT_TRUE(r.AnkerGetroffen(130 + 3, 230 + 3, 5));
    EXPECT_EQ(r.ResizeMode, 3);
    // Exactly the radius away misses and resets the mode.
    EXPECT_FALSE(r.AnkerGetroffen(130 + 3, 230 + 4, 5));
    EXPECT_EQ(r.ResizeMode, 0);

    // On a line the top corners win over the bottom ones.
    Rechteck linie(0, 50, 40, 0, nullptr);
    // With height 0 the top left corner falls on the bottom left one and the top right on the
    // bottom right. The expected modes 1 and 2 fix which of the two is reported.
    EXPECT_TRUE(linie.AnkerGetroffen(1, 50, 5));
    EXPECT_EQ(linie.ResizeMode, 1);
    EXPECT_TRUE(linie.AnkerGetroffen(39, 51, 5));
    EXPECT_EQ(linie.ResizeMode, 2);

    // An object 2 points high is caught up to 4 points above it.
    Rechteck flach(0, 100, 50, 2, nullptr);
    EXPECT_TRUE(flach.Getroffen(10, 96));
    EXPECT_FALSE(flach.Getroffen(10, 95));
    // Of a larger object the edges themselves are outside.
    EXPECT_FALSE(r.Getroffen(100, 210));
    EXPECT_FALSE(r.Getroffen(110, 230));
    EXPECT_TRUE(r.Getroffen(101, 229));
}

TEST(Rechteck, MitteWirdAbgeschnitten)
{
    Rechteck r(10, -10, 5, 5, nullptr);
    EXPECT_EQ(r.MitteH(), 12);
    // The half is added before the fraction is dropped: -10 + 2.5 is -7.5, which is cut towards
    // zero to -7. Halving 5 to 2 first would give -8.
    EXPECT_EQ(r.MitteV(), -7);
}

TEST(Rechteck, NeuerBereichSchiebtZiehtEinOderMarkiert)
{
    // Old area from 100; the new one begins at 150 and is 200 wide.
    Rechteck zuBreit(10, 120, 250, 20, nullptr);
    // Switched off beforehand so that the marking by BereichAendern can be seen. An object wider
    // than the area, 250 against 200, is activated for the user and keeps its old place.
    zuBreit.Aktiv = false;
    zuBreit.BereichAendern(100, 150, 200, 100);
    EXPECT_TRUE(zuBreit.Aktiv);
    EXPECT_EQ(MasseVon(zuBreit).VPos, 120);

    Rechteck oben(0, 100, 20, 20, nullptr);
    Rechteck unten(0, 190, 20, 40, nullptr);
    // A connection has an entry on both sides, so both are made here; the move below has to remove
    // both.
    oben.VerbindenMitSohn(&unten);
    unten.VerbindenMitVater(&oben);
    unten.BereichAendern(100, 150, 200, 100);
    // 190 + 50 would end at 280, below the new bottom 250.
    EXPECT_EQ(unten.VPos, 210);
    EXPECT_TRUE(unten.VerbVorgaenger.empty());
    EXPECT_TRUE(oben.VerbNachfolger.empty());
    // The new place counts as the design position, so a later restore does not carry the object
    // back to 190.
    EXPECT_EQ(unten.Verschiebung(), 0);

    Rechteck rechts(190, 100, 30, 20, nullptr);
    rechts.BereichAendern(100, 100, 200, 100);
    // The right edge would be at 220 in an area 200 wide, so the object is pulled in to 200 - 30.
    EXPECT_EQ(rechts.HPos, 170);
    EXPECT_EQ(rechts.VPos, 100);
}

TEST(Rechteck, SatzWirdGeschriebenUndVonQtGelesen)
{
    Rechteck r(12, -34, 567, 0, nullptr);
    r.Farbe = QColor(1, 2, 3);
    r.Linienbreite = -7;
    r.HintergrundFarbe = QColor(200, 201, 202);
    r.Transparent = true;
    r.RahmenZeichnen = false;
    r.ObjektNummer = 4;
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    ASSERT_TRUE(r.Speichern(schreiben));

    QDataStream s(bytes);
    // The reader needs the same precision as the record; with the default of eight bytes per
    // float, all fields after the tag would be misread.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    quint8 laenge = 0;
    char kennung[2] = {};
    float h, v, b, hoehe, nummer;
    qint16 rot, gruen, blau, linie, hr, hg, hb;
    quint8 transparent, rahmen;
    s >> laenge;
    s.readRawData(kennung, 2);
    s >> h >> v >> b >> hoehe >> rot >> gruen >> blau >> linie >> hr >> hg >> hb >> transparent >> nummer >> rahmen;
    EXPECT_EQ(s.status(), QDataStream::Ok);
    // Being at the end proves that the record has no bytes beyond the fields named here.
    EXPECT_TRUE(s.atEnd());
    EXPECT_EQ(laenge, 2);
    EXPECT_EQ(QByteArray(kennung, 2), "RE");
    EXPECT_EQ(h, 12.0f);
    EXPECT_EQ(v, -34.0f);
    EXPECT_EQ(b, 567.0f);
    EXPECT_EQ(hoehe, 0.0f);
    EXPECT_EQ((QList<qint16> {rot, gruen, blau, linie, hr, hg, hb}), (QList<qint16> {1, 2, 3, -7, 200, 201, 202}));
    EXPECT_EQ(transparent, 1);
    EXPECT_EQ(nummer, 4.0f);
    EXPECT_EQ(rahmen, 0);
}

TEST(Rechteck, GelesenWirdAbgeschnittenUndBegrenzt)
{
    // The bytes start after the tag, because the constructor expects that the caller has already
    // consumed it.
    Datenstrom strom(Rechtecksatz(12.9f, -3.7f, 40.5f, 20.99f, 300, 9, false, 2.5f));
    const Rechteck r(13, strom, nullptr);
    ASSERT_TRUE(strom.Ok()) << qPrintable(strom.Fehlermeldung());
    EXPECT_TRUE(strom.AmEnde());
    EXPECT_EQ(r.HPos, 12);
    EXPECT_EQ(r.VPos, -3);
    EXPECT_EQ(r.Breite, 40);
    EXPECT_EQ(r.Hoehe, 20);
    EXPECT_EQ(r.ObjektNummer, 2);
    // A colour holds 0 to 255 only, and stays opaque.
    EXPECT_EQ(r.Farbe, QColor(255, 20, 30));
    EXPECT_EQ(r.Farbe.alpha(), 255);
    EXPECT_EQ(r.Linienbreite, 9);
    EXPECT_EQ(r.HintergrundFarbe, QColor(250, 240, 230));
    EXPECT_FALSE(r.Aktiv);
    EXPECT_EQ(r.Verschiebung(), 0);
}

TEST(Rechteck, UngueltigeLageWirdAbgelehnt)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float unendlich = std::numeric_limits<float>::infinity();
    // Up to 16777216, which is 2 to the power of 24, a float holds whole numbers exactly. 16777217
    // cannot be represented, so 16777218 is the next value above the limit, and the limit itself
    // is still accepted below.
    for (const float wert : {nan, unendlich, -unendlich, 3.0e9f, 16777218.0f}) {
        Datenstrom strom(Rechtecksatz(0, wert, 10, 10, 0, 1, false, 0));
        const Rechteck r(13, strom, nullptr);
        EXPECT_TRUE(strom.Fehler()) << wert;
        EXPECT_TRUE(strom.Fehlermeldung().contains(QStringLiteral("ungültige Lage oder Größe"))) << wert;
    }
    Datenstrom grenze(Rechtecksatz(0, 16777216.0f, 10, 10, 0, 1, false, 0));
    const Rechteck r(13, grenze, nullptr);
    EXPECT_TRUE(grenze.Ok());
    EXPECT_EQ(r.VPos, 16777216);
}

TEST(Rechteck, KopieNenntDieselbenNachbarn)
{
    Rechteck vater(0, 0, 30, 30, nullptr);
    Rechteck r(0, 40, 30, 30, nullptr);
    Rechteck sohn(0, 80, 30, 30, nullptr);
    vater.VerbindenMitSohn(&r);
    r.VerbindenMitVater(&vater);
    r.VerbindenMitSohn(&sohn);
    sohn.VerbindenMitVater(&r);
    r.Aktiv = false;
    r.Farbe = QColor(9, 8, 7);
    r.ObjektNummer = 3;
    const std::unique_ptr<Rechteck> kopie = r.Clone();
    // The copy comes up active although its source was switched off just before.
    EXPECT_TRUE(kopie->Aktiv);
    EXPECT_EQ(kopie->Farbe, QColor(9, 8, 7));
    EXPECT_EQ(kopie->ObjektNummer, 3);
    EXPECT_EQ(kopie->VerbVorgaenger, std::vector<Rechteck*> {&vater});
    EXPECT_EQ(kopie->VerbNachfolger, std::vector<Rechteck*> {&sohn});
    // The link is one-sided: the copy names the neighbours, but their lists still name the
    // original alone.
    EXPECT_EQ(vater.VerbNachfolger, std::vector<Rechteck*> {&r});
    EXPECT_EQ(sohn.VerbVorgaenger, std::vector<Rechteck*> {&r});
}

TEST(Rechteck, ZeichnetRahmenLinieHilfslinieUndGriffe)
{
    AufzeichnendeLeinwand leinwand;
    Rechteck r(10, 20, 30, 40, &leinwand);
    r.ZeichneDich();
    EXPECT_EQ(
        leinwand.Aufrufe,
        (QStringList {QStringLiteral("Fuellung 10 20 30 40 #ffffff"), QStringLiteral("Rechteck 10 20 31 41 #000000 1"),
                      QStringLiteral("Anker 10 20 #000000 2 2"), QStringLiteral("Anker 40 20 #000000 2 2"),
                      QStringLiteral("Anker 10 60 #000000 2 2"), QStringLiteral("Anker 40 60 #000000 2 2")}));

    // A line without frame: a grey guide on the canvas, nothing but the
    // background in the preview.
    leinwand.Aufrufe.clear();
    Rechteck linie(10, 20, 30, 0, &leinwand);
    linie.Aktiv = false;
    linie.RahmenZeichnen = false;
    linie.Transparent = true;
    linie.ZeichneDich();
    // Being transparent, the line has no background to fill either, so the preview adds nothing to
    // the list.
    linie.Browsen(100, nullptr, 1);
    EXPECT_EQ(leinwand.Aufrufe, QStringList {QStringLiteral("Linie 10 20 41 20 #aaaaaa 1")});

    // A framed line in the preview runs from HPos to HPos + Breite, moved down.
    leinwand.Aufrufe.clear();
    linie.RahmenZeichnen = true;
    linie.Linienbreite = 3;
    linie.Browsen(100, nullptr, 1);
    EXPECT_EQ(leinwand.Aufrufe, QStringList {QStringLiteral("Linie 10 120 40 120 #000000 3")});

    leinwand.Aufrufe.clear();
    r.Bearbeiten(true, false);
    EXPECT_EQ(leinwand.Aufrufe, (QStringList {QStringLiteral("EditModus 1"), QStringLiteral("InhalteLoeschen")}));
}
