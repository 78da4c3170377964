#include "ui/controls/EinfacherKnopf.h"

#include "ui/controls/Steuerbilder.h"
#include "ui/core/Bildressourcen.h"

#include <QMouseEvent>
#include <QPainter>

EinfacherKnopf::EinfacherKnopf(QWidget* parent)
    : QWidget(parent)
{
    Steuerbilder::Registrieren();
    resize(30, 30);
}

void EinfacherKnopf::SetzeTyp(qint64 typ)
{
    zTyp = typ;
    update();
}

QString EinfacherKnopf::Bildname(qint64 typ)
{
    switch (typ) {
    case 1: return QStringLiteral("ToolPlusklein.png");
    case 2: return QStringLiteral("ToolLoeschen.png");
    case 3: return QStringLiteral("ToolVorigeWoche.png");
    case 4: return QStringLiteral("ToolHeute.png");
    case 5: return QStringLiteral("ToolNaechsteWoche.png");
    default: return {};
    }
}

void EinfacherKnopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Disabled, the whole drawing fades to 30 %.
    p.setOpacity(isEnabled() ? 1.0 : 0.3);
    // The fading alone shows the disabled state, not the palette's grey.
    p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    const QString name = Bildname(zTyp);
    if (name.isEmpty())
        return;
    const QPixmap bild = Bildressourcen::Bild(name);
    if (!bild.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), bild, bild.rect());
    }
}

void EinfacherKnopf::mousePressEvent(QMouseEvent* ereignis)
{
    // The press is claimed, so the release comes to the button.
    ereignis->accept();
    zGedrueckt = ereignis->button() == Qt::LeftButton;
}

void EinfacherKnopf::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (!zGedrueckt || ereignis->button() != Qt::LeftButton)
        return;
    zGedrueckt = false;
    emit Aktion();
    update();
}
