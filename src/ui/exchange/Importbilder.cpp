#include "ui/exchange/Importbilder.h"

#include "ui/core/Bildressourcen.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>

#include <functional>
#include <utility>

namespace
{
using Bildressourcen::Zeichnung;

// A sheet of paper with a folded corner.
void Blatt(QPainter& p)
{
    p.setPen(QPen(QColor(0x505050), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}));
    p.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
}

void Pfeil(QPainter& p, bool links)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f6db5));
    const QPolygonF pfeil({{4, 16}, {16, 5}, {16, 11}, {28, 11}, {28, 21}, {16, 21}, {16, 27}});
    if (links) {
        p.drawPolygon(pfeil);
    } else {
        QTransform spiegel(-1, 0, 0, 1, 32, 0);
        p.drawPolygon(spiegel.map(pfeil));
    }
}

// A funnel: the converters that filter imported values.
void Trichter(QPainter& p)
{
    p.setPen(QPen(QColor(0x6b4a1a), 1.5));
    p.setBrush(QColor(0xe0a030));
    p.drawPolygon(QPolygonF({{4, 5}, {28, 5}, {18, 17}, {18, 28}, {14, 25}, {14, 17}}));
}
} // namespace

namespace Importbilder
{
void Registrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    const auto bild = [](const char* name, Zeichnung z) {
        Bildressourcen::RegistrierenGezeichnet(QLatin1String(name), std::move(z));
    };
    bild("ToolSchemaLaden.png", [](QPainter& p) {
        Blatt(p);
        p.setPen(QPen(QColor(0x2f6db5), 2));
        for (int y : {13, 18, 23})
            p.drawLine(QPointF(10, y), QPointF(23, y));
    });
    bild("ToolImport.png", [](QPainter& p) {
        Blatt(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e8b3a));
        p.drawPolygon(QPolygonF({{13, 10}, {20, 10}, {20, 17}, {24, 17}, {16.5, 25}, {9, 17}, {13, 17}}));
    });
    bild("ToolFilter.png", &Trichter);
    bild("ToolFilterSichern.png", [](QPainter& p) {
        Trichter(p);
        p.setPen(QPen(QColor(0x2e8b3a), 3));
        p.drawPolyline(QPolygonF({{18, 24}, {22, 28}, {30, 18}}));
    });
    // The mark of a mapped button: a yellow disc.
    Bildressourcen::Registrieren(QStringLiteral("GelbIcon.jpg"), [] {
        QPixmap mark(14, 14);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xb09000), 1));
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        return mark;
    });
    bild("ToolPfeillinks.png", [](QPainter& p) { Pfeil(p, true); });
    bild("ToolPfeilRechts.png", [](QPainter& p) { Pfeil(p, false); });
    // The export schemas: a fresh sheet with a star, a sheet going into a tray.
    bild("ToolSchemaNeu.png", [](QPainter& p) {
        Blatt(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0b000));
        p.drawPolygon(QPolygonF(
            {{22, 16}, {24, 21}, {29, 21}, {25, 24}, {27, 29}, {22, 26}, {17, 29}, {19, 24}, {15, 21}, {20, 21}}));
    });
    bild("ToolSchemaSpeichern.png", [](QPainter& p) {
        Blatt(p);
        p.setPen(QPen(QColor(0x2f6db5), 2));
        p.setBrush(QColor(0xcfe0f5));
        p.drawRect(QRectF(4, 20, 24, 9));
        p.drawLine(QPointF(16, 8), QPointF(16, 24));
        p.drawPolyline(QPolygonF({{11, 19}, {16, 24}, {21, 19}}));
    });
    // The students: two heads with their shoulders.
    bild("ToolSchueler.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x2f4f7f), 1.2));
        for (const auto& [x, farbe] : {std::pair {11.0, 0x8fb3e0}, std::pair {21.0, 0x5b8fd0}}) {
            p.setBrush(QColor(farbe));
            p.drawEllipse(QPointF(x, 11), 4.5, 4.5);
            p.drawChord(QRectF(x - 8, 17, 16, 16), 0, 180 * 16);
        }
    });
    Bildressourcen::Registrieren(QStringLiteral("ToolExportAllgemein.png"),
                                 [] { return BlattMitPfeil(4, 13, QColor(0x1d6a2d), QColor(0x3aa55a)); });
}

QPixmap BlattMitPfeil(qreal blatt, qreal pfeil, const QColor& rand, const QColor& fuellung)
{
    return Bildressourcen::Zeichnen(32, [&](QPainter& p) {
        p.setPen(QPen(QColor(0x303030), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(blatt, 4, 17, 24));
        p.setPen(QPen(QColor(0x9a9a9a), 1));
        for (int y : {10, 14, 18, 22})
            p.drawLine(QPointF(blatt + 3, y + 0.5), QPointF(blatt + 13, y + 0.5));
        QPainterPath spitze;
        spitze.moveTo(pfeil, 14);
        spitze.lineTo(pfeil + 9, 14);
        spitze.lineTo(pfeil + 9, 9);
        spitze.lineTo(pfeil + 17, 17);
        spitze.lineTo(pfeil + 9, 25);
        spitze.lineTo(pfeil + 9, 20);
        spitze.lineTo(pfeil, 20);
        spitze.closeSubpath();
        p.setPen(QPen(rand, 1.2));
        p.setBrush(fuellung);
        p.drawPath(spitze);
    });
}

QPixmap Dateiblatt(const std::function<void(QPainter&)>& darauf)
{
    return Bildressourcen::Zeichnen(32, [&](QPainter& p) {
        p.setPen(QPen(QColor(0x303030), 1.2));
        p.setBrush(Qt::white);
        QPainterPath blatt;
        blatt.moveTo(6, 3);
        blatt.lineTo(20, 3);
        blatt.lineTo(26, 9);
        blatt.lineTo(26, 29);
        blatt.lineTo(6, 29);
        blatt.closeSubpath();
        p.drawPath(blatt);
        darauf(p);
    });
}
} // namespace Importbilder
