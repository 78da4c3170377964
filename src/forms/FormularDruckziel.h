#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <vector>

class QImage;
class QPainter;
class Schueler;

// Where form objects print: the painter of one sheet, the resolution of its
// device and the left and top margins of the form's printable area. The page
// printer hands these over for every sheet; positions are converted from page
// points to device units as floor(resolution / 72 × (position − margin)),
// lengths without a margin. Lines and frames are drawn with a pen of a fifth
// of the line width in device units, as every print of the program does.
//
// The drawing operations are overridable, so a test can record what was
// printed; without a painter they draw nothing.
//
// The target also keeps the texts that did not fit their boxes, each once, so
// that the print run can name them when it ends: a certificate must not go
// out with part of its remark and nobody told.
class FormularDruckziel
{
public:
    // A text printed only in part: the student it was printed for, by his
    // record (its internal id) and by what the notice names him with, his
    // name and birth date (id 0 and empty texts in a header or footer
    // printed for no student), the form's page and the object and its part,
    // as a user names them ("Feld „Bemerkungen: …“"). Two students of one
    // name are two entries.
    struct Auslassung
    {
        qint64 SchuelerID = 0;
        QString Name;
        QString Geburtsdatum;
        qint64 Seite = 0;
        QString Feld;
        bool operator==(const Auslassung&) const = default;

        // The entry of that object's text for the student (nullptr: for none).
        static Auslassung Fuer(const Schueler* schueler, qint64 seite, const QString& feld);
    };

    FormularDruckziel(QPainter* maler, double aufloesungH, double aufloesungV, qint64 randLinks, qint64 randOben);
    virtual ~FormularDruckziel() = default;

    qint64 HorResPoint(double punkte) const;
    qint64 VerResPoint(double punkte) const;
    qint64 RandLinks() const { return zRandLinks; }
    qint64 RandOben() const { return zRandOben; }
    // The painter of the sheet, for content that draws with Qt directly;
    // nullptr when there is none.
    QPainter* Maler() const { return zMaler; }

    virtual void LinieZeichnen(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 linienbreite, const QColor& farbe);
    virtual void RechteckFuellen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe);
    virtual void RechteckZeichnen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, qint64 linienbreite,
                                  const QColor& farbe);
    // The whole picture scaled into the box, in device units.
    virtual void BildZeichnen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QImage& bild);
    // A text in the box, in device units, the font size too: 2 points of
    // margin left and right, centred vertically when it fits the box's
    // height, else from its top; aligned 1 left, 2 centred, 3 right, and a
    // text wider than the box wrapped at its inner width from the left.
    // What lies outside the box is not drawn: false when that is part of
    // the text. Blanks and line ends at the text's end print nothing and
    // are neither measured nor drawn (Textlayout::GedruckteLaenge), as in a
    // text area.
    virtual bool TextInRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QString& text,
                                const QColor& farbe, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                                bool unterstrichen, qint64 ausrichtung);

    // Notes a text that did not fit its box; the same one again is not noted twice.
    void TextNichtGanz(const Auslassung& auslassung);
    const std::vector<Auslassung>& NichtGanzGedruckt() const { return zNichtGanz; }

private:
    std::vector<Auslassung> zNichtGanz;
    QPainter* zMaler;
    double zAufloesungH;
    double zAufloesungV;
    qint64 zRandLinks;
    qint64 zRandOben;
};
