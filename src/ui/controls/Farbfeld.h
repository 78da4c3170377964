#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

// A colour swatch: a black outline around a colour that a function gives
// (the colour of the record being edited). It never takes the focus; a left
// press while enabled runs the other function, which opens the colour
// picker. It looks the same enabled or not.
class Farbfeld : public QWidget
{
public:
    Farbfeld(QWidget* eltern, std::function<QColor()> farbe, std::function<void()> gedrueckt);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    std::function<QColor()> zFarbe;
    std::function<void()> zGedrueckt;
};
