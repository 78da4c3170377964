/*
 * Turns points into device units, and text, lines and pictures into calls on the surface of one
 * print job. DruckGraphikErmittelt or VorschauVorbereiten puts a surface into zDruckgraphik, the
 * drawing and measuring methods reach it through Flaeche, and Drucken releases it. Colour, font
 * and pen are set on that surface before drawing, and a measurement refers to the font set last.
 * zVorschau switches the conversions and the page size from device units to points, so sizes
 * computed before the switch do not fit after it.
 */
#include "print/Drucker.h"

#include "print/DruckDialoge.h"
#include "print/DruckFehler.h"
#include "print/MalerFlaeche.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace
{
// Rounds down to whole device units: at 600 dots per inch, 20 points are 600 / 72 * 20 = 166.7 and
// give 166.
qint64 InEinheiten(double aufloesung, double punkte)
{
    return static_cast<qint64>(std::floor(aufloesung / 72.0 * punkte));
}
} // namespace

// High resolution: fonts are set in whole device pixels, which at screen
// resolution would round small print sizes by a tenth of their height.
Drucker::Drucker()
    : zDruckerSetUp(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Converted with the printer's resolution, as zVorschau is still false here; DruckTextStarten
    // sets the cursor again in the units then in force.
    zDruckCursor = VerResPoint(20);
}

Drucker::~Drucker() = default;

// False means either a cancelled dialog, which keeps the earlier surface, or that FlaecheErzeugen
// gave none, in which case the earlier surface is already released.
bool Drucker::DruckGraphikErmittelt()
{
    DruckDialogSchnittstelle& dialoge = DruckDialoge::Aktuell();
    if (!dialoge.Drucken(*zDruckerSetUp))
        return false;
    // A job left open ends before the printer starts the next one.
    zDruckgraphik.reset();
    zDruckgraphik = dialoge.FlaecheErzeugen(*zDruckerSetUp);
    return zDruckgraphik != nullptr;
}

bool Drucker::DruckerEingestellt()
{
    return DruckDialoge::Aktuell().SeiteEinrichten(*zDruckerSetUp);
}

qint64 Drucker::VerResPoint(double punkte) const
{
    if (zVorschau)
        return static_cast<qint64>(std::trunc(punkte));
    return InEinheiten(zDruckerSetUp->logicalDpiY(), punkte);
}

qint64 Drucker::HorResPoint(double punkte) const
{
    if (zVorschau)
        return static_cast<qint64>(std::trunc(punkte));
    return InEinheiten(zDruckerSetUp->logicalDpiX(), punkte);
}

// The preview draws at one unit per point, so it measures the page in points.
qint64 Drucker::DruckHoehe() const
{
    // Both terms of the result must be in the same unit: a preview area 780.4 points high gives
    // 780 - 10 = 770, while a print subtracts the 10 points converted to device units.
    const qint64 hoehe = zVorschau
        ? static_cast<qint64>(std::floor(zDruckerSetUp->pageLayout().paintRect(QPageLayout::Point).height()))
        : zDruckerSetUp->height();
    return hoehe - VerResPoint(10);
}

qint64 Drucker::DruckBreite() const
{
    if (zVorschau)
        return static_cast<qint64>(std::floor(zDruckerSetUp->pageLayout().paintRect(QPageLayout::Point).width()));
    return zDruckerSetUp->width();
}

// Null without an open job, where Flaeche throws instead. The surface stays owned here, so the
// pointer is void after Drucken or once another surface takes its place.
DruckFlaeche* Drucker::ZeigeDruckGrafik() const
{
    return zDruckgraphik.get();
}

DruckFlaeche& Drucker::Flaeche() const
{
    if (!zDruckgraphik)
        throw DruckFehler(QStringLiteral("Es ist kein Druckauftrag offen."));
    return *zDruckgraphik;
}

void Drucker::TextZustandSetzen(const QColor& farbe, const QString& schriftname, qint64 groesse, bool fett, bool kursiv,
                                bool unterstrichen)
{
    DruckFlaeche& flaeche = Flaeche();
    flaeche.FarbeSetzen(farbe);
    flaeche.SchriftnameSetzen(schriftname);
    flaeche.SchriftgroesseSetzen(groesse);
    flaeche.StilSetzen(fett, kursiv, unterstrichen);
}

// Alignment codes other than centred and right (default, decimal) start at
// the left inset; a text wider than the column always does.
qint64 Drucker::SpaltenVersatz(double textbreite, qint64 breite, qint64 ausrichtung) const
{
    // At 600 dots per inch the inset is 16. A column of 200 then leaves 168, and a text of 100
    // starts at 16 + 34 = 50 when centred and at 16 + 68 = 84 when right-aligned.
    const qint64 rand = HorResPoint(2);
    const qint64 verfuegbar = breite - 2 * rand;
    const qint64 text = static_cast<qint64>(std::trunc(textbreite));
    if (verfuegbar < text)
        return rand;
    switch (ausrichtung) {
    case 2: return rand + static_cast<qint64>(std::trunc((verfuegbar - text) / 2.0));
    case 3: return rand + verfuegbar - text;
    default: return rand;
    }
}

void Drucker::TextSchreibenMitBreite(const QString& text, qint64 x, qint64 y, qint64 breite, const QColor& farbe,
                                     const QString& schriftname, qint64 schriftgroesse, bool fett, bool kursiv,
                                     bool unterstrichen, qint64 ausrichtung)
{
    // The font has to be set first: TextBreite measures with it, and the offset follows from that
    // width.
    TextZustandSetzen(farbe, schriftname, schriftgroesse, fett, kursiv, unterstrichen);
    DruckFlaeche& flaeche = Flaeche();
    const qint64 versatz = SpaltenVersatz(flaeche.TextBreite(text), breite, ausrichtung);
    // The width passed for shortening is the one SpaltenVersatz aligns in, so text and inset agree
    // on both sides.
    flaeche.TextZeichnenGekuerzt(text, x + versatz, y, breite - 2 * HorResPoint(2));
}

void Drucker::TextSchreibenInRechteck(const QString& text, qint64 x, qint64 y, qint64 breite, qint64 hoehe,
                                      const QColor& farbe, const QString& schriftname, qint64 schriftgroesse, bool fett,
                                      bool kursiv, bool unterstrichen, qint64 ausrichtung)
{
    TextZustandSetzen(farbe, schriftname, schriftgroesse, fett, kursiv, unterstrichen);
    DruckFlaeche& flaeche = Flaeche();
    const qint64 versatz = SpaltenVersatz(flaeche.TextBreite(text), breite, ausrichtung);
    // The baseline lies the ascent below the top of the centred text: a box of 100 with a text
    // height of 60 and an ascent of 48 puts it at 20 + 48 = 68 below y.
    const double textHoehe = flaeche.TextHoehe();
    const double ascent = flaeche.FontAscent();
    // A box lower than the text lets the text hang from its top edge.
    const qint64 senkrecht = textHoehe > hoehe ? static_cast<qint64>(std::trunc(ascent))
                                               : static_cast<qint64>(std::trunc((hoehe - textHoehe) / 2.0 + ascent));
    flaeche.TextZeichnenGekuerzt(text, x + versatz, y + senkrecht, breite - 2 * HorResPoint(2));
}

void Drucker::TextSchreiben(const QString& text, qint64 x, qint64 y, const QColor& farbe, const QString& schriftname,
                            qint64 schriftgroesse, bool fett, bool kursiv, bool unterstrichen)
{
    TextZustandSetzen(farbe, schriftname, schriftgroesse, fett, kursiv, unterstrichen);
    Flaeche().TextZeichnen(text, x, y);
}

void Drucker::TextArtEinstellen(const QString& schriftname, qint64 schriftgroesse)
{
    DruckFlaeche& flaeche = Flaeche();
    flaeche.SchriftnameSetzen(schriftname);
    flaeche.SchriftgroesseSetzen(schriftgroesse);
}

// Measures with the font set last, so TextArtEinstellen or a text method has to come before it.
// The fraction is cut off, so sums of several widths can fall slightly short.
qint64 Drucker::TextBreite(const QString& text) const
{
    return static_cast<qint64>(std::trunc(Flaeche().TextBreite(text)));
}

qint64 Drucker::TextHoehe() const
{
    return static_cast<qint64>(std::trunc(Flaeche().TextHoehe()));
}

qint64 Drucker::FontAscent() const
{
    return static_cast<qint64>(std::trunc(Flaeche().FontAscent()));
}

void Drucker::LinieZeichnen(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 breite, const QColor& farbe)
{
    DruckFlaeche& flaeche = Flaeche();
    flaeche.FarbeSetzen(farbe);
    flaeche.StiftbreiteSetzen(0.2 * static_cast<double>(breite));
    flaeche.LinieZeichnen(x1, y1, x2, y2);
}

void Drucker::RechteckFuellen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe)
{
    DruckFlaeche& flaeche = Flaeche();
    flaeche.FarbeSetzen(farbe);
    flaeche.RechteckFuellen(x, y, breite, hoehe);
}

void Drucker::RechteckZeichnen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, qint64 linienbreite,
                               const QColor& farbe)
{
    DruckFlaeche& flaeche = Flaeche();
    flaeche.FarbeSetzen(farbe);
    flaeche.StiftbreiteSetzen(0.2 * static_cast<double>(linienbreite));
    flaeche.RechteckZeichnen(x, y, breite, hoehe);
}

void Drucker::BildDrucken(const QImage& bild, qint64 x, qint64 y, qint64 breite, qint64 hoehe)
{
    // Fetched before the picture is checked, so a call without a job reports the missing job even
    // when the picture is null too.
    DruckFlaeche& flaeche = Flaeche();
    if (bild.isNull())
        throw DruckFehler(QStringLiteral("Es ist kein Bild zum Drucken da."));
    flaeche.BildZeichnen(bild, x, y, breite, hoehe);
}

void Drucker::Drucken()
{
    zDruckgraphik.reset();
    // The empty title also sets the page number to 0, so a head never carries over into the next
    // job.
    SetzeSeitenkopf(QString(), QString());
}

qint64 Drucker::ErsteSeite() const
{
    return Flaeche().ErsteSeite();
}

qint64 Drucker::LetzteSeite() const
{
    return Flaeche().LetzteSeite();
}

void Drucker::NaechsteSeite()
{
    // Throws without a surface before the number changes. A number of 0 means that no page head is
    // set, and it then stays 0.
    Flaeche().NaechsteSeite();
    if (zSeitennummer > 0)
        ++zSeitennummer;
}

void Drucker::VorschauVorbereiten(QPainter& maler)
{
    // The painter belongs to the caller and has to outlive its use by the surface. From here on
    // all conversions give points, as nothing sets zVorschau back to false.
    zDruckgraphik = std::make_unique<MalerFlaeche>(maler);
    zVorschau = true;
}

bool Drucker::Vorschau() const
{
    return zVorschau;
}
