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

#include <functional>
#include <iostream>

namespace
{
// The coloured band with the course grid on it: a square band of the given
// side at (x, y), three by three cells.
void Band(QPainter& p, qreal x, qreal y, qreal seite)
{
    const qreal f = seite / 232.0;
    QLinearGradient verlauf(x, y, x + seite, y + seite);
    verlauf.setColorAt(0.0, QColor(0x13315c));
    verlauf.setColorAt(1.0, QColor(0x1b7f8e));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(x, y, seite, seite), 36 * f, 36 * f);
    const bool belegt[3][3] = {{true, false, true}, {false, true, false}, {true, true, true}};
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 3; ++s) {
            p.setBrush(belegt[r][s] ? QColor(0xf2b134) : QColor(255, 255, 255, 89));
            p.drawRoundedRect(QRectF(x + (40 + s * 56) * f, y + (40 + r * 56) * f, 44 * f, 44 * f), 7 * f, 7 * f);
        }
    }
}

// A transparent picture of the size, the motif drawn on a 256 x 256 grid.
QImage Malen(int groesse, const std::function<void(QPainter&)>& motiv)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 256.0, groesse / 256.0);
    motiv(p);
    p.end();
    return bild;
}

void Programmsymbol(QPainter& p)
{
    Band(p, 12, 12, 232);
}

// The file types' icon: a white sheet with a folded corner and the band
// with the course grid on it.
void Dokumentsymbol(QPainter& p)
{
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
    Band(p, 64, 84, 132);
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
        if (groesse <= 0 || !QDir().mkpath(ordner) || !Malen(groesse, Programmsymbol).save(QDir(ordner).filePath("kuvra.png"))
            || !Malen(groesse, Dokumentsymbol).save(QDir(ordner).filePath("kuvra-dokument.png"))) {
            std::cerr << "Das Symbol der Größe " << a[i].toStdString() << " konnte nicht geschrieben werden.\n";
            return 1;
        }
    }
    return 0;
}
