// Draws the program's icon as PNG files for the desktop's icon theme:
//
//   kuvrasymbol <Zielordner> <Größe>...
//
// writes <Zielordner>/<Größe>/kuvra.png for each size. The motif is the one
// of data/linux/icons/kuvra.svg: the course grid of the splash artwork on
// its coloured band.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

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
        if (groesse <= 0 || !QDir().mkpath(ordner) || !Zeichnen(groesse).save(QDir(ordner).filePath("kuvra.png"))) {
            std::cerr << "Das Symbol der Größe " << a[i].toStdString() << " konnte nicht geschrieben werden.\n";
            return 1;
        }
    }
    return 0;
}
