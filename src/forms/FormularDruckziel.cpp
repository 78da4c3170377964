#include "forms/FormularDruckziel.h"

#include "forms/Textlayout.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QFont>
#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace
{
qint64 InEinheiten(double aufloesung, double punkte)
{
    return static_cast<qint64>(std::floor(aufloesung / 72.0 * punkte));
}

QPen Stift(qint64 linienbreite, const QColor& farbe)
{
    // A negative width read from a file draws the thinnest line.
    return QPen(farbe, 0.2 * static_cast<double>(std::max<qint64>(linienbreite, 0)));
}
} // namespace

FormularDruckziel::FormularDruckziel(QPainter* maler, double aufloesungH, double aufloesungV, qint64 randLinks,
                                     qint64 randOben)
    : zMaler(maler)
    , zAufloesungH(aufloesungH)
    , zAufloesungV(aufloesungV)
    , zRandLinks(randLinks)
    , zRandOben(randOben)
{
}

qint64 FormularDruckziel::HorResPoint(double punkte) const
{
    return InEinheiten(zAufloesungH, punkte);
}

qint64 FormularDruckziel::VerResPoint(double punkte) const
{
    return InEinheiten(zAufloesungV, punkte);
}

FormularDruckziel::Auslassung FormularDruckziel::Auslassung::Fuer(const Schueler* schueler, qint64 seite,
                                                                  const QString& feld)
{
    Auslassung a;
    a.Seite = seite;
    a.Feld = feld;
    if (schueler) {
        a.SchuelerID = schueler->internID;
        a.Name = schueler->Name();
        if (schueler->Basis)
            a.Geburtsdatum = schueler->Basis->Geburtstag;
    }
    return a;
}

void FormularDruckziel::TextNichtGanz(const Auslassung& auslassung)
{
    if (std::find(zNichtGanz.begin(), zNichtGanz.end(), auslassung) == zNichtGanz.end())
        zNichtGanz.push_back(auslassung);
}

void FormularDruckziel::LinieZeichnen(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 linienbreite,
                                      const QColor& farbe)
{
    if (!zMaler)
        return;
    zMaler->setPen(Stift(linienbreite, farbe));
    zMaler->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void FormularDruckziel::RechteckFuellen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe)
{
    if (!zMaler)
        return;
    zMaler->fillRect(QRectF(x, y, breite, hoehe), farbe);
}

void FormularDruckziel::RechteckZeichnen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, qint64 linienbreite,
                                         const QColor& farbe)
{
    if (!zMaler)
        return;
    zMaler->setPen(Stift(linienbreite, farbe));
    zMaler->setBrush(Qt::NoBrush);
    zMaler->drawRect(QRectF(x, y, breite, hoehe));
}

bool FormularDruckziel::TextInRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QString& text,
                                       const QColor& farbe, const QString& schrift, qint64 groesse, bool fett,
                                       bool kursiv, bool unterstrichen, qint64 ausrichtung)
{
    // What prints nothing at the end is no line that could be cut, nor a
    // line that moves the text up out of the box's middle.
    const QString gedruckt = text.left(Textlayout::GedruckteLaenge(text));
    if (!zMaler || gedruckt.isEmpty())
        return true;
    QFont font(schrift);
    font.setPixelSize(static_cast<int>(std::clamp<qint64>(groesse, 1, 10000)));
    font.setBold(fett);
    font.setItalic(kursiv);
    font.setUnderline(unterstrichen);
    const double rand = static_cast<double>(HorResPoint(2));
    const QRectF innen(static_cast<double>(x) + rand, static_cast<double>(y),
                       std::max(1.0, static_cast<double>(breite) - 2 * rand), static_cast<double>(hoehe));
    const QFontMetricsF mass(font, zMaler->device());
    Qt::Alignment waagerecht = ausrichtung == 2 ? Qt::AlignHCenter : ausrichtung == 3 ? Qt::AlignRight : Qt::AlignLeft;
    if (mass.horizontalAdvance(gedruckt) > innen.width())
        waagerecht = Qt::AlignLeft;
    const QRectF bedarf = mass.boundingRect(innen, static_cast<int>(Qt::TextWordWrap | waagerecht), gedruckt);
    const Qt::Alignment senkrecht = bedarf.height() <= innen.height() ? Qt::AlignVCenter : Qt::AlignTop;
    zMaler->save();
    zMaler->setFont(font);
    zMaler->setPen(farbe);
    zMaler->drawText(innen, static_cast<int>(Qt::TextWordWrap | waagerecht | senkrecht), gedruckt);
    zMaler->restore();
    // The painter clips to the box; half a unit of rounding is no loss.
    return bedarf.height() <= innen.height() + 0.5 && bedarf.width() <= innen.width() + 0.5;
}

void FormularDruckziel::BildZeichnen(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QImage& bild)
{
    if (!zMaler || bild.isNull() || breite <= 0 || hoehe <= 0)
        return;
    zMaler->drawImage(
        QRectF(static_cast<double>(x), static_cast<double>(y), static_cast<double>(breite), static_cast<double>(hoehe)),
        bild);
}
