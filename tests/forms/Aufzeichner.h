/*
 * Stands in for the screen canvas and for the print target, so that drawing code runs without a
 * window or a painter. Each override appends one string to its own object's Aufrufe instead of
 * drawing, so the list holds the calls in the order they were made. A test compares that list with
 * strings it spells out. Tags, argument order, spacing and colour format are therefore a contract:
 * changing a format string means changing each expectation that quotes it.
 */
#pragma once

// Drawing targets for the form model's tests that write down every call as
// one line of text, so that a test compares what was drawn or printed.

#include "forms/FormularDruckziel.h"
#include "forms/FormularLeinwand.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

// QColor::name() gives #rrggbb in lower case, so QColor(0, 200, 0) reads #00c800. Alpha is not
// part of it: two colours that differ only in transparency look the same in a record.
inline QString FarbText(const QColor& farbe)
{
    return farbe.name();
}

// The canvas side. An argument that is left out of a line cannot make a comparison fail, so a test
// that depends on one has to check it by other means.
class AufzeichnendeLeinwand : public FormularLeinwand
{
public:
    void ZeichneLinie(qint64 x1, qint64 y1, qint64 x2, qint64 y2, const QColor& farbe, qint64 stift) override
    {
        // Colour comes before pen width here, while the print target's line puts the width first;
        // an expected string cannot be carried over from one recorder to the other.
        Aufrufe << QStringLiteral("Linie %1 %2 %3 %4 %5 %6")
                       .arg(x1)
                       .arg(y1)
                       .arg(x2)
                       .arg(y2)
                       .arg(FarbText(farbe))
                       .arg(stift);
    }
    void ZeichneAnker(qint64 x, qint64 y, const QColor& farbe, qint64 a, qint64 b) override
    {
        Aufrufe << QStringLiteral("Anker %1 %2 %3 %4 %5").arg(x).arg(y).arg(FarbText(farbe)).arg(a).arg(b);
    }
    void ZeichneRechteck(qint64 x, qint64 y, qint64 w, qint64 h, const QColor& farbe, qint64 stift) override
    {
        Aufrufe
            << QStringLiteral("Rechteck %1 %2 %3 %4 %5 %6").arg(x).arg(y).arg(w).arg(h).arg(FarbText(farbe)).arg(stift);
    }
    void ZeichneGefuelltesRechteck(qint64 x, qint64 y, qint64 w, qint64 h, const QColor& farbe) override
    {
        Aufrufe << QStringLiteral("Fuellung %1 %2 %3 %4 %5").arg(x).arg(y).arg(w).arg(h).arg(FarbText(farbe));
    }
    void ZeichneText(qint64 x, qint64 y, const QString& text, const QColor&, const QString&, qint64) override
    {
        // Only place and text are kept; colour, font and size are dropped.
        Aufrufe << QStringLiteral("Text %1 %2 %3").arg(x).arg(y).arg(text);
    }
    void ZeichneBild(qint64 x, qint64 y, qint64 w, qint64 h, const QImage&) override
    {
        Aufrufe << QStringLiteral("Bild %1 %2 %3 %4").arg(x).arg(y).arg(w).arg(h);
    }
    void ZeichneTextinRechteck(qint64 x, qint64 y, qint64 w, qint64 h, const QString& text, const QColor&,
                               const QString& schrift, qint64 groesse, bool, bool, bool, qint64 ausrichtung) override
    {
        // The tag differs from that of ZeichneText, so a record shows which of the two text calls
        // was used. Colour and the three flags are not written.
        Aufrufe << QStringLiteral("Kasten %1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(x)
                       .arg(y)
                       .arg(w)
                       .arg(h)
                       .arg(text, schrift)
                       .arg(groesse)
                       .arg(ausrichtung);
    }
    void EditModus(Rechteck&, const QString& panele) override { Aufrufe << QStringLiteral("EditModus ") + panele; }
    void InhalteLoeschen() override { Aufrufe << QStringLiteral("InhalteLoeschen"); }
    void InhalteZeigen(const QString& rubriken) override { Aufrufe << QStringLiteral("InhalteZeigen ") + rubriken; }
    void TextEditieren(Textrechteck&) override { Aufrufe << QStringLiteral("TextEditieren"); }
    void TextEinfuegen(const QString& text) override { Aufrufe << QStringLiteral("TextEinfuegen ") + text; }

    // Grows until the test clears it; a canvas used for several runs needs a clear() before each.
    QStringList Aufrufe;
};

// Prints at the given resolution without a painter and keeps the calls.
class AufzeichnendesDruckziel : public FormularDruckziel
{
public:
    // The one resolution serves both axes, and the null pointer takes the painter's place.
    explicit AufzeichnendesDruckziel(double aufloesung = 72, qint64 randLinks = 0, qint64 randOben = 0)
        : FormularDruckziel(nullptr, aufloesung, aufloesung, randLinks, randOben)
    {
    }
    void LinieZeichnen(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 breite, const QColor& farbe) override
    {
        Aufrufe << QStringLiteral("Linie %1 %2 %3 %4 %5 %6")
                       .arg(x1)
                       .arg(y1)
                       .arg(x2)
                       .arg(y2)
                       .arg(breite)
                       .arg(FarbText(farbe));
    }
    void RechteckFuellen(qint64 x, qint64 y, qint64 w, qint64 h, const QColor& farbe) override
    {
        Aufrufe << QStringLiteral("Fuellung %1 %2 %3 %4 %5").arg(x).arg(y).arg(w).arg(h).arg(FarbText(farbe));
    }
    void RechteckZeichnen(qint64 x, qint64 y, qint64 w, qint64 h, qint64 breite, const QColor& farbe) override
    {
        Aufrufe
            << QStringLiteral("Rahmen %1 %2 %3 %4 %5 %6").arg(x).arg(y).arg(w).arg(h).arg(breite).arg(FarbText(farbe));
    }
    void BildZeichnen(qint64 x, qint64 y, qint64 w, qint64 h, const QImage& bild) override
    {
        // The target rectangle is followed by the image's own pixel size, so a scaled image can be
        // told from one printed at its size.
        Aufrufe << QStringLiteral("Bild %1 %2 %3 %4 %5x%6")
                       .arg(x)
                       .arg(y)
                       .arg(w)
                       .arg(h)
                       .arg(bild.width())
                       .arg(bild.height());
    }
    bool TextInRechteck(qint64 x, qint64 y, qint64 w, qint64 h, const QString& text, const QColor& farbe,
                        const QString& schrift, qint64 groesse, bool fett, bool kursiv, bool unterstrichen,
                        qint64 ausrichtung) override
    {
        // The brackets make blanks at either end of the text visible. The flags form one group of
        // three places: bold and underlined without italic gives F-U.
        Aufrufe << QStringLiteral("Text %1 %2 %3 %4 [%5] %6 %7 %8 %9%10%11 %12")
                       .arg(x)
                       .arg(y)
                       .arg(w)
                       .arg(h)
                       .arg(text, FarbText(farbe), schrift)
                       .arg(groesse)
                       .arg(fett ? QStringLiteral("F") : QStringLiteral("-"))
                       .arg(kursiv ? QStringLiteral("K") : QStringLiteral("-"))
                       .arg(unterstrichen ? QStringLiteral("U") : QStringLiteral("-"))
                       .arg(ausrichtung);
        // The answer does not depend on the text or the box, so a caller's branch for false is not
        // reached with this recorder.
        return true;
    }

    QStringList Aufrufe;
};
