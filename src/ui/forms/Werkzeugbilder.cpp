#include "ui/forms/Werkzeugbilder.h"

#include "ui/core/Bildressourcen.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace
{
const QColor kTinte(0x30, 0x30, 0x30);
const QColor kBlau(0x3a, 0x7b, 0xd5);
const QColor kGruen(0x3a, 0xa5, 0x5a);
const QColor kRot(0xd0, 0x30, 0x30);
const QColor kGelb(0xf5, 0xd3, 0x3a);

using Zeichnung = std::function<void(QPainter&)>;

// The designer's pictures start with its ink pen.
QPixmap Zeichnen(const Zeichnung& zeichnung)
{
    return Bildressourcen::Zeichnen(32, [&zeichnung](QPainter& p) {
        p.setPen(QPen(kTinte, 1.2));
        zeichnung(p);
    });
}

// A sheet with a folded corner and a few lines of text.
void Blatt(QPainter& p, const QRectF& r = QRectF(6, 3, 18, 24))
{
    QPolygonF umriss;
    umriss << r.topLeft() << QPointF(r.right() - 5, r.top()) << QPointF(r.right(), r.top() + 5) << r.bottomRight()
           << r.bottomLeft();
    p.setBrush(Qt::white);
    p.drawPolygon(umriss);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    for (double y = r.top() + 8; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    p.setPen(QPen(kTinte, 1.2));
}

void Pfeil(QPainter& p, bool rechts, bool ganz)
{
    p.save();
    if (!rechts) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPolygonF spitze;
    spitze << QPointF(8, 8) << QPointF(22, 16) << QPointF(8, 24);
    p.setBrush(kBlau);
    p.drawPolygon(spitze);
    if (ganz)
        p.fillRect(QRectF(23, 8, 3, 16), kTinte);
    p.restore();
}

void Lupe(QPainter& p, const QString& text)
{
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 3, 20, 20));
    p.setPen(QPen(kTinte, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    if (text.isEmpty()) {
        // The whole page: a small sheet inside the lens.
        p.setPen(QPen(kBlau, 1.2));
        p.drawRect(QRectF(9, 7, 8, 12));
        return;
    }
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(8);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(kBlau);
    p.drawText(QRectF(3, 3, 20, 20), Qt::AlignCenter, text);
}

void Knopf(const char* name, Zeichnung zeichnung)
{
    Bildressourcen::Registrieren(QLatin1String(name), [zeichnung] { return Zeichnen(zeichnung); });
}
} // namespace

namespace Werkzeugbilder
{
void Registrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    Knopf("ToolBrowsemode", [](QPainter& p) {
        Blatt(p, QRectF(10, 3, 16, 22));
        Blatt(p, QRectF(5, 7, 16, 22));
    });
    Knopf("ToolEditmode", [](QPainter& p) {
        Blatt(p);
        p.save();
        p.translate(20, 17);
        p.rotate(45);
        p.setBrush(kGelb);
        p.drawRect(QRectF(-2.5, -11, 5, 16));
        p.restore();
    });
    Knopf("ToolFormularNeu", [](QPainter& p) {
        Blatt(p);
        p.setPen(QPen(kGruen, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 20), QPointF(24, 30));
        p.drawLine(QPointF(19, 25), QPointF(29, 25));
    });
    Knopf("ToolFormularLaden", [](QPainter& p) {
        p.setBrush(kGelb);
        p.drawRect(QRectF(3, 10, 26, 17));
        p.drawRect(QRectF(3, 7, 10, 3));
        Blatt(p, QRectF(9, 3, 14, 14));
    });
    Knopf("ToolFormularSpeichern", [](QPainter& p) {
        p.setBrush(QColor(0x3a, 0x5b, 0xa5));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 8));
        p.drawRect(QRectF(8, 18, 16, 9));
    });
    Knopf("ToolPapierformat", [](QPainter& p) {
        Blatt(p, QRectF(4, 3, 14, 20));
        Blatt(p, QRectF(13, 14, 16, 12));
    });
    Knopf("ToolMarkierungen", [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 5, 26, 22));
        p.fillRect(QRectF(6, 9, 8, 5), kGelb);
        p.fillRect(QRectF(6, 18, 8, 5), kRot);
        p.drawLine(QPointF(17, 11.5), QPointF(26, 11.5));
        p.drawLine(QPointF(17, 20.5), QPointF(26, 20.5));
    });
    Knopf("ToolRechteck", [](QPainter& p) {
        p.setPen(QPen(kTinte, 2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 8, 24, 16));
    });
    Knopf("ToolTextRechteck", [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 6, 24, 20));
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(15);
        schrift.setBold(true);
        p.setFont(schrift);
        p.drawText(QRectF(4, 6, 24, 20), Qt::AlignCenter, QStringLiteral("Ab"));
    });
    Knopf("ToolTabelle", [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 6, 26, 20));
        p.fillRect(QRectF(3.5, 6.5, 25, 5), kBlau);
        for (double x : {11.5, 20.5})
            p.drawLine(QPointF(x, 6), QPointF(x, 26));
        for (double y : {16.5, 21.5})
            p.drawLine(QPointF(3, y), QPointF(29, y));
    });
    Knopf("ToolGraphik", [](QPainter& p) {
        p.setBrush(QColor(0xcf, 0xe8, 0xff));
        p.drawRect(QRectF(3, 6, 26, 20));
        p.setBrush(kGelb);
        p.drawEllipse(QRectF(20, 9, 6, 6));
        QPolygonF berg;
        berg << QPointF(4, 25) << QPointF(13, 13) << QPointF(21, 25);
        p.setBrush(kGruen);
        p.drawPolygon(berg);
    });
    Knopf("ToolDuplizieren", [](QPainter& p) {
        p.setBrush(QColor(0xd8, 0xd8, 0xd8));
        p.drawRect(QRectF(4, 4, 16, 16));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 11, 16, 16));
    });
    Knopf("ToolVerbindungenohne", [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 3, 14, 9));
        p.drawRect(QRectF(14, 20, 14, 9));
        p.setPen(QPen(kBlau, 2));
        p.drawLine(QPointF(11, 12), QPointF(11, 24.5));
        p.drawLine(QPointF(11, 24.5), QPointF(14, 24.5));
    });
    Knopf("ToolAusrichten", [](QPainter& p) {
        p.setPen(QPen(kRot, 1.5));
        p.drawLine(QPointF(5, 3), QPointF(5, 29));
        p.setPen(QPen(kTinte, 1.2));
        p.setBrush(kBlau);
        p.drawRect(QRectF(6, 6, 20, 7));
        p.drawRect(QRectF(6, 18, 12, 7));
    });
    Knopf("ToolEbenenreihenfolge", [](QPainter& p) {
        p.setBrush(QColor(0xd8, 0xd8, 0xd8));
        p.drawRect(QRectF(4, 4, 16, 14));
        p.setBrush(kBlau);
        p.drawRect(QRectF(12, 13, 16, 14));
    });
    Knopf("ToolObjektLoeschen", [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 8, 20, 16));
        p.setPen(QPen(kRot, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(28, 28));
        p.drawLine(QPointF(28, 16), QPointF(16, 28));
    });
    Knopf("ToolDrucken", [](QPainter& p) {
        Blatt(p, QRectF(9, 2, 14, 12));
        p.setBrush(QColor(0x80, 0x80, 0x80));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 20, 16, 9));
    });
    Knopf("ToolPfeilvor", [](QPainter& p) { Pfeil(p, true, false); });
    Knopf("ToolPfeilganzvor", [](QPainter& p) { Pfeil(p, true, true); });
    Knopf("ToolPfeilzurueck", [](QPainter& p) { Pfeil(p, false, false); });
    Knopf("ToolPfeilganzzurueck", [](QPainter& p) { Pfeil(p, false, true); });
    Knopf("ToolZoomSeite", [](QPainter& p) { Lupe(p, QString()); });
    Knopf("ToolZoom100", [](QPainter& p) { Lupe(p, QStringLiteral("100")); });
    Knopf("ToolZoom200", [](QPainter& p) { Lupe(p, QStringLiteral("200")); });
    Knopf("ToolZoom300", [](QPainter& p) { Lupe(p, QStringLiteral("300")); });
    Knopf("ToolZoom400", [](QPainter& p) { Lupe(p, QStringLiteral("400")); });
}
} // namespace Werkzeugbilder
