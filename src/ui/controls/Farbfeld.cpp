#include "ui/controls/Farbfeld.h"

#include <QMouseEvent>
#include <QPainter>

Farbfeld::Farbfeld(QWidget* eltern, std::function<QColor()> farbe, std::function<void()> gedrueckt)
    : QWidget(eltern)
    , zFarbe(std::move(farbe))
    , zGedrueckt(std::move(gedrueckt))
{
    setFocusPolicy(Qt::NoFocus);
}

void Farbfeld::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, width() - 1, height() - 1);
    g.fillRect(2, 2, width() - 4, height() - 4, zFarbe());
}

void Farbfeld::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (isEnabled() && ereignis->button() == Qt::LeftButton)
        zGedrueckt();
}
