#include "ui/exams/Editierknopf.h"

#include "ui/core/Bildressourcen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr int kSeite = 64;

QPixmap Stift()
{
    QPixmap bild(kSeite, kSeite);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kSeite / 2.0, kSeite / 2.0);
    p.rotate(45);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-6, -22, 12, 32));
    p.setBrush(QColor(230, 120, 120));
    p.drawRect(QRectF(-6, -26, 12, 5));
    QPainterPath spitze;
    spitze.moveTo(-6, 10);
    spitze.lineTo(6, 10);
    spitze.lineTo(0, 22);
    spitze.closeSubpath();
    p.setBrush(QColor(245, 225, 190));
    p.drawPath(spitze);
    return bild;
}

QPixmap Sichern()
{
    QPixmap bild(kSeite, kSeite);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 40, 80), 2));
    p.setBrush(QColor(60, 90, 170));
    p.drawRoundedRect(QRectF(12, 12, 40, 40), 3, 3);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(20, 14, 24, 14));
    p.setBrush(QColor(30, 40, 80));
    p.drawRect(QRectF(36, 16, 5, 10));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 34, 28, 16));
    return bild;
}
} // namespace

Editierknopf::Editierknopf(QWidget* parent)
    : QWidget(parent)
{
    Bildressourcen::Registrieren(QStringLiteral("ToolStift.png"), &Stift);
    Bildressourcen::Registrieren(QStringLiteral("ToolSichern.png"), &Sichern);
    setFocusPolicy(Qt::NoFocus);
    resize(32, 32);
}

void Editierknopf::Edit(bool modus)
{
    zEditModus = modus;
    update();
}

void Editierknopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(isEnabled() ? 1.0 : 0.3);
    p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    const QPixmap bild =
        Bildressourcen::Bild(zEditModus ? QStringLiteral("ToolSichern.png") : QStringLiteral("ToolStift.png"));
    if (!bild.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), bild, bild.rect());
    }
}

void Editierknopf::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    zGedrueckt = ereignis->button() == Qt::LeftButton;
}

void Editierknopf::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (!zGedrueckt || ereignis->button() != Qt::LeftButton)
        return;
    zGedrueckt = false;
    const bool vorher = zEditModus;
    emit Aktion(vorher);
    // The click's own turn follows the handler: a handler that sets the
    // state to x leaves the button in not-x.
    zEditModus = !zEditModus;
    update();
}
