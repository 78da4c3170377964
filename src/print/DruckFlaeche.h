#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class QImage;
class QPainter;

// The surface one print job draws on, in its own device units. The drawing
// state (colour, font, style, pen) stays set after a call, so measuring
// afterwards measures in the font the last text was set in. The page printer
// draws only through this interface: the program paints on the printer or on
// a preview picture, tests record the calls.
class DruckFlaeche
{
public:
    virtual ~DruckFlaeche() = default;

    virtual void FarbeSetzen(const QColor& farbe) = 0;
    virtual void SchriftnameSetzen(const QString& name) = 0;
    // The font size in device units (not points).
    virtual void SchriftgroesseSetzen(qint64 einheiten) = 0;
    virtual void StilSetzen(bool fett, bool kursiv, bool unterstrichen) = 0;
    virtual void StiftbreiteSetzen(double breite) = 0;

    // Text on one line, its baseline starting at (x, y).
    virtual void TextZeichnen(const QString& text, double x, double y) = 0;
    // The same, shortened with an ellipsis when it is wider than breite.
    virtual void TextZeichnenGekuerzt(const QString& text, double x, double y, double breite) = 0;
    virtual void LinieZeichnen(double x1, double y1, double x2, double y2) = 0;
    virtual void RechteckZeichnen(double x, double y, double breite, double hoehe) = 0;
    virtual void RechteckFuellen(double x, double y, double breite, double hoehe) = 0;
    // The whole picture scaled into the rectangle, aspect ratio not kept.
    virtual void BildZeichnen(const QImage& bild, double x, double y, double breite, double hoehe) = 0;

    virtual double TextBreite(const QString& text) const = 0;
    virtual double TextHoehe() const = 0;
    virtual double FontAscent() const = 0;

    virtual void NaechsteSeite() = 0;
    // The page range chosen in the print dialog, counted from 1; without a
    // range the last page is AlleSeiten.
    virtual qint64 ErsteSeite() const = 0;
    virtual qint64 LetzteSeite() const = 0;

    // The painter behind the surface, for callers that draw with Qt directly;
    // nullptr when there is none.
    virtual QPainter* Maler() { return nullptr; }

    // The last page when the user chose all pages.
    static constexpr qint64 AlleSeiten = 1'000'000;
};
