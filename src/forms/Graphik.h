#pragma once

#include "forms/Rechteck.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture of a form (record tag "GRA"): a fixed JPEG picture, or the
// photo of the student the form is printed for. In proportional mode width
// and height keep the picture's ratio whenever one of them is set.
class Graphik : public Rechteck
{
public:
    // No picture, proportional, in the ratio of the rectangle.
    Graphik(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // Reads a picture record after its tag. A stored length the bytes cannot
    // hold fails the stream; bytes that are no picture give none.
    Graphik(qint64 version, Datenstrom& strom, FormularLeinwand* fenster);

    static constexpr const char* Kennung = "GRA";
    // Whether the file holds a JPEG picture that SetzeGraphik takes, read
    // within the same limits (at most 32 MB of the file).
    static bool JPEGLesbar(const QString& datei);

    // The JPEG file becomes the fixed picture (false, nothing changed, when
    // the file does not exist; no picture when it yields none).
    bool SetzeGraphik(const QString& datei);
    void SetzeGraphik(const QImage& bild);
    // Removes the fixed picture; flags and ratios stay.
    void LoescheGraphik();
    // Shows the student's photo, 3 wide for 4 high.
    void SetzeSchuelerBild();
    void SetzeProportional(bool an);
    const QImage& Bild() const { return zBild; }

    void SetzeHoehe(qint64 wert) override;
    void SetzeBreite(qint64 wert) override;
    void Resize(qint64 dx, qint64 dy) override;
    std::unique_ptr<Rechteck> Clone() const override;
    bool Speichern(Datenstrom& strom) const override;
    bool KopfFussMoeglich() const override { return !schuelerBild; }
    void Bearbeiten(bool datenbereich, bool direkt) override;

    float PropXWert() const { return zPropXWert; }
    float PropYWert() const { return zPropYWert; }

    bool schuelerBild = false;
    bool Proportional = true;

protected:
    void ZeichneInhalt() override;
    void DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular) override;
    void BrowseInhalt(qint64 versatz) override;

    QImage zBild;

private:
    // The picture to show: the student's photo or the fixed picture.
    QImage Anzeige() const;

    // The JPEG bytes of zBild as they were read or encoded, so that writing
    // again gives the same bytes.
    QByteArray zJPEG;
    float zPropYWert = 1;
    float zPropXWert = 1;
};
