#include "ui/core/Bildressourcen.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPen>

#include <utility>

namespace
{
// The help button: a blue disc with a white question mark.
QPixmap ToolHilfe()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1d4e89), 1.5));
    p.setBrush(QColor(0x3a7bd5));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(20);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
    return bild;
}

struct Ablage
{
    QHash<QString, QPixmap> bilder;
    QHash<QString, std::function<QPixmap()>> zeichner {{QStringLiteral("ToolHilfe.png"), &ToolHilfe}};
    QHash<QString, qint64> gelesen;
};

Ablage& ablage()
{
    static Ablage a;
    return a;
}
} // namespace

namespace Bildressourcen
{
QPixmap Bild(const QString& name)
{
    Ablage& a = ablage();
    auto gefunden = a.bilder.constFind(name);
    if (gefunden != a.bilder.constEnd())
        return gefunden.value();
    QPixmap bild;
    auto zeichner = a.zeichner.constFind(name);
    if (zeichner != a.zeichner.constEnd())
        bild = zeichner.value()();
    else
        bild.load(QStringLiteral(":/") + name);
    a.gelesen[name] += 1;
    a.bilder.insert(name, bild);
    return bild;
}

void Registrieren(const QString& name, std::function<QPixmap()> zeichner)
{
    ablage().zeichner.insert(name, std::move(zeichner));
}

qint64 Ladevorgaenge(const QString& name)
{
    return ablage().gelesen.value(name);
}
} // namespace Bildressourcen

QPixmap Bildressourcen::Zeichnen(int groesse, const Zeichnung& zeichnung)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 32.0, groesse / 32.0);
    zeichnung(p);
    return bild;
}

void Bildressourcen::RegistrierenGezeichnet(const QString& name, Zeichnung zeichnung)
{
    Registrieren(name, [zeichnung = std::move(zeichnung)] { return Zeichnen(32, zeichnung); });
}

void Bildressourcen::Radiergummi(QPainter& p)
{
    p.translate(16, 16);
    p.rotate(-35);
    p.setPen(QPen(QColor(0x6b2d2d), 1.5));
    p.setBrush(QColor(0xf2a0a0));
    p.drawRoundedRect(QRectF(-12, -6, 14, 12), 2, 2);
    p.setBrush(QColor(0x5c7fd6));
    p.drawRoundedRect(QRectF(2, -6, 10, 12), 2, 2);
}
