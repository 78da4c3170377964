// Draws the program's icon as PNG files for the desktop's icon theme:
//
//   kuvrasymbol <Zielordner> <Größe>...
//
// writes <Zielordner>/<Größe>/kuvra.png for each size, the program's icon,
// and kuvra-dokument.png, the icon of its file types. The motifs are those
// of data/linux/kuvra.svg and kuvra-dokument.svg: the course grid of the
// splash artwork on its coloured band, and the same grid on a sheet with a
// folded corner.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <iostream>

namespace
{
QImage Zeichnen(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 256.0, groesse / 256.0);
    QLinearGradient verlauf(0, 0, 256, 256);
    verlauf.setColorAt(0.0, QColor(0x13315c));
    verlauf.setColorAt(1.0, QColor(0x1b7f8e));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(12, 12, 232, 232), 36, 36);
    const bool belegt[3][3] = {{true, false, true}, {false, true, false}, {true, true, true}};
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 3; ++s) {
            p.setBrush(belegt[r][s] ? QColor(0xf2b134) : QColor(255, 255, 255, 89));
            p.drawRoundedRect(QRectF(52 + s * 56, 52 + r * 56, 44, 44), 7, 7);
        }
    }
    return bild;
}

// The file types' icon: a white sheet with a folded corner, the band across
// its middle and the course grid on it.
QImage DokumentZeichnen(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 256.0, groesse / 256.0);
    QPainterPath blatt;
    blatt.moveTo(44, 16);
    blatt.lineTo(172, 16);
    blatt.lineTo(216, 60);
    blatt.lineTo(216, 240);
    blatt.lineTo(44, 240);
    blatt.closeSubpath();
    p.setPen(QPen(QColor(0x8a9099), 6));
    p.setBrush(Qt::white);
    p.drawPath(blatt);
    QPainterPath ecke;
    ecke.moveTo(172, 16);
    ecke.lineTo(172, 60);
    ecke.lineTo(216, 60);
    ecke.closeSubpath();
    p.setBrush(QColor(0xdde1e6));
    p.drawPath(ecke);
    QLinearGradient verlauf(0, 84, 256, 212);
    verlauf.setColorAt(0.0, QColor(0x13315c));
    verlauf.setColorAt(1.0, QColor(0x1b7f8e));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(64, 84, 132, 132), 20, 20);
    const bool belegt[3][3] = {{true, false, true}, {false, true, false}, {true, true, true}};
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 3; ++s) {
            p.setBrush(belegt[r][s] ? QColor(0xf2b134) : QColor(255, 255, 255, 89));
            p.drawRoundedRect(QRectF(80 + s * 36, 100 + r * 36, 28, 28), 5, 5);
        }
    }
    return bild;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::cerr << "Aufruf: kuvrasymbol <Zielordner> <Größe>...\n";
        return 2;
    }
    for (int i = 2; i < a.size(); ++i) {
        const int groesse = a[i].toInt();
        const QString ordner = QDir(a[1]).filePath(QStringLiteral("%1x%1").arg(groesse));
        if (groesse <= 0 || !QDir().mkpath(ordner) || !Zeichnen(groesse).save(QDir(ordner).filePath("kuvra.png"))
            || !DokumentZeichnen(groesse).save(QDir(ordner).filePath("kuvra-dokument.png"))) {
            std::cerr << "Das Symbol der Größe " << a[i].toStdString() << " konnte nicht geschrieben werden.\n";
            return 1;
        }
    }
    return 0;
}
