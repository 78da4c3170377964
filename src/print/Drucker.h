#pragma once

#include "print/DruckFlaeche.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <memory>

class QImage;
class QPainter;
class QPrinter;

// The page printer every print function of the program prints through. It
// keeps its page setup from job to job, carries the surface of one job at a
// time and draws in printer units: the dots of the resolution the page setup
// reports, the origin at the top left corner of the printable area. Callers
// convert points with VerResPoint (vertical distances, font sizes) and
// HorResPoint (horizontal distances); every text is placed by its baseline.
//
// A job: DruckerEingestellt, DruckGraphikErmittelt (stop when either returns
// false), draw the first page, NaechsteSeite before every further page, and
// Drucken at the end. Drawing, measuring and page operations without a surface
// throw DruckFehler.
class Drucker
{
public:
    Drucker();
    virtual ~Drucker();
    Drucker(const Drucker&) = delete;
    Drucker& operator=(const Drucker&) = delete;

    // The print dialog; true and the surface of a new job when confirmed.
    // A cancelled dialog leaves the surface as it was.
    virtual bool DruckGraphikErmittelt();
    // The page-setup dialog; true when confirmed.
    virtual bool DruckerEingestellt();

    virtual qint64 VerResPoint(double punkte) const;
    virtual qint64 HorResPoint(double punkte) const;
    // The printable height less a reserve of 10 points at the bottom; every
    // page break is decided against it.
    virtual qint64 DruckHoehe() const;
    virtual qint64 DruckBreite() const;
    virtual DruckFlaeche* ZeigeDruckGrafik() const;

    // The text in a column of the given width, inset by 2 points on either
    // side, aligned (1 left, 2 centred, 3 right) and shortened with an
    // ellipsis when it does not fit.
    virtual void TextSchreibenMitBreite(const QString& text, qint64 x, qint64 y, qint64 breite, const QColor& farbe,
                                        const QString& schriftname, qint64 schriftgroesse, bool fett, bool kursiv,
                                        bool unterstrichen, qint64 ausrichtung);
    // Ends the job: the surface is released and the job handed on.
    virtual void Drucken();
    virtual qint64 ErsteSeite() const;
    virtual qint64 LetzteSeite() const;
    virtual void NaechsteSeite();
    virtual void TextSchreiben(const QString& text, qint64 x, qint64 y, const QColor& farbe, const QString& schriftname,
                               qint64 schriftgroesse, bool fett, bool kursiv, bool unterstrichen);
    // Sets font name and size for measuring.
    virtual void TextArtEinstellen(const QString& schriftname, qint64 schriftgroesse);
    virtual qint64 TextBreite(const QString& text) const;
    virtual qint64 TextHoehe() const;
    virtual qint64 FontAscent() const;
    // A line with a pen of 0.2 × breite.
    virtual void LinieZeichnen(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 breite, const QColor& farbe);
    virtual void RechteckFuellen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe);
    virtual void RechteckZeichnen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, qint64 linienbreite,
                                  const QColor& farbe);
    // The text in a box: aligned as in a column, centred vertically.
    virtual void TextSchreibenInRechteck(const QString& text, qint64 x, qint64 y, qint64 breite, qint64 hoehe,
                                         const QColor& farbe, const QString& schriftname, qint64 schriftgroesse,
                                         bool fett, bool kursiv, bool unterstrichen, qint64 ausrichtung);
    // The whole picture scaled into the rectangle; a null picture throws DruckFehler.
    virtual void BildDrucken(const QImage& bild, qint64 x, qint64 y, qint64 breite, qint64 hoehe);

    // Flowing text: paragraphs word-wrapped between side margins of 20 points,
    // with page breaks before the bottom reserve. Sizes and gaps in points.
    virtual void DruckTextAnfuegen(const QString& text, const QString& schriftname, qint64 schriftgroesse, bool fett,
                                   bool kursiv, bool unterstrichen, const QColor& farbe, qint64 ausrichtung);
    virtual void Zeilenvorschub(qint64 punkte);
    // Puts the text cursor back to the top of the page (20 points), or below
    // the page head when one is set.
    virtual void DruckTextStarten();
    // A head for every page of flowing text: the title (bold) with "Seite n"
    // at the right margin and a second line below, then a rule. Set before
    // the first DruckTextStarten of the job, which counts as page 1; each
    // NaechsteSeite counts one more. An empty title ends it, and so does
    // Drucken.
    void SetzeSeitenkopf(const QString& titel, const QString& zweiteZeile);

    // Preview: draws on the caller's painter (a picture of the page) at one
    // unit per point. A preview keeps a page printer of its own.
    virtual void VorschauVorbereiten(QPainter& maler);
    virtual bool Vorschau() const;

    // The page setup, kept for the page printer's whole life.
    QPrinter& DruckerSetUp() const { return *zDruckerSetUp; }
    // The baseline of the next flowing-text line.
    qint64 DruckCursor() const { return zDruckCursor; }

private:
    void DruckZeileAnfuegen(const QString& zeile, qint64 zeilenbreite, const QString& schriftname,
                            qint64 schriftgroesse, bool fett, bool kursiv, bool unterstrichen, const QColor& farbe,
                            qint64 ausrichtung);
    void ZeileAusgeben(const QString& zeile, qint64 zeilenbreite, const QString& schriftname, qint64 schriftgroesse,
                       bool fett, bool kursiv, bool unterstrichen, const QColor& farbe, qint64 ausrichtung);
    DruckFlaeche& Flaeche() const;
    void TextZustandSetzen(const QColor& farbe, const QString& schriftname, qint64 groesse, bool fett, bool kursiv,
                           bool unterstrichen);
    qint64 SpaltenVersatz(double textbreite, qint64 breite, qint64 ausrichtung) const;

    std::unique_ptr<QPrinter> zDruckerSetUp;
    std::unique_ptr<DruckFlaeche> zDruckgraphik;
    qint64 zDruckCursor = 0;
    bool zVorschau = false;
    QString zKopfTitel;
    QString zKopfZeile;
    qint64 zSeitennummer = 0;
};
