#include "ui/controls/Steuerbilder.h"

#include "ui/core/Bildressourcen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{
constexpr int Leistenhoehe = 24;

// The heading bar: a light blue-grey gradient with a darker line below.
void Leiste(QPainter& p, const QRect& r)
{
    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0, QColor::fromRgb(0xF4F7FB));
    verlauf.setColorAt(1, QColor::fromRgb(0xC9D4E3));
    p.fillRect(r, verlauf);
    p.setPen(QColor::fromRgb(0x8C9BB0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(QColor::fromRgb(0xFFFFFF));
    p.drawLine(r.topLeft(), r.topRight());
}

QPixmap Leiste1()
{
    QPixmap bild(2000, Leistenhoehe);
    QPainter p(&bild);
    Leiste(p, bild.rect());
    return bild;
}

// The disclosure marks on the bar: a triangle pointing down (open) or right
// (closed).
QPixmap Marke(bool offen)
{
    QPixmap bild(30, Leistenhoehe);
    QPainter p(&bild);
    Leiste(p, bild.rect());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(0x3C4A5E));
    const QPointF m(15, 10);
    QPolygonF dreieck;
    if (offen)
        dreieck << m + QPointF(-5, -3) << m + QPointF(5, -3) << m + QPointF(0, 4);
    else
        dreieck << m + QPointF(-3, -5) << m + QPointF(4, 0) << m + QPointF(-3, 5);
    p.drawPolygon(dreieck);
    return bild;
}

QPixmap Werkzeug(const std::function<void(QPainter&)>& zeichnen)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnen(p);
    return bild;
}

// A green disc with a white plus: add.
QPixmap Plus()
{
    return Werkzeug([](QPainter& p) {
        p.setPen(QPen(QColor::fromRgb(0x2E7D32), 1.5));
        p.setBrush(QColor::fromRgb(0x43A047));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 9), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
    });
}

// A red disc with a white bar: delete.
QPixmap Loeschen()
{
    return Werkzeug([](QPainter& p) {
        p.setPen(QPen(QColor::fromRgb(0xB71C1C), 1.5));
        p.setBrush(QColor::fromRgb(0xE53935));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
    });
}

// A blue arrow, pointing left (previous week) or right (next week).
QPixmap Pfeil(bool links)
{
    return Werkzeug([links](QPainter& p) {
        p.setPen(QPen(QColor::fromRgb(0x1D4E89), 1.5));
        p.setBrush(QColor::fromRgb(0x3A7BD5));
        QPolygonF pfeil;
        pfeil << QPointF(4, 16) << QPointF(15, 5) << QPointF(15, 11) << QPointF(28, 11) << QPointF(28, 21)
              << QPointF(15, 21) << QPointF(15, 27);
        if (!links) {
            for (QPointF& punkt : pfeil)
                punkt.setX(32 - punkt.x());
        }
        p.drawPolygon(pfeil);
    });
}

// A calendar leaf with today's mark: today.
QPixmap Heute()
{
    return Werkzeug([](QPainter& p) {
        p.setPen(QPen(QColor::fromRgb(0x555555), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 6, 24, 22), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(0xE53935));
        p.drawRect(QRectF(4.75, 6.75, 22.5, 6));
        p.setBrush(QColor::fromRgb(0x3A7BD5));
        p.drawEllipse(QRectF(12, 15, 8, 8));
    });
}
} // namespace

namespace Steuerbilder
{
void Registrieren()
{
    static const bool registriert = [] {
        Bildressourcen::Registrieren(QStringLiteral("LEISTE1.JPG"), &Leiste1);
        Bildressourcen::Registrieren(QStringLiteral("LEISTEAUF.JPG"), [] { return Marke(true); });
        Bildressourcen::Registrieren(QStringLiteral("LEISTEZU.JPG"), [] { return Marke(false); });
        Bildressourcen::Registrieren(QStringLiteral("ToolPlusklein.png"), &Plus);
        Bildressourcen::Registrieren(QStringLiteral("ToolLoeschen.png"), &Loeschen);
        Bildressourcen::Registrieren(QStringLiteral("ToolVorigeWoche.png"), [] { return Pfeil(true); });
        Bildressourcen::Registrieren(QStringLiteral("ToolHeute.png"), &Heute);
        Bildressourcen::Registrieren(QStringLiteral("ToolNaechsteWoche.png"), [] { return Pfeil(false); });
        return true;
    }();
    Q_UNUSED(registriert);
}
} // namespace Steuerbilder
