#pragma once

#include <QWidget>

class QLabel;

// The about box: the splash screen's artwork with the school name, the
// version line and the copyright notice, without a timer and not modal. It
// stays open beside the other windows until it is clicked.
class UeberKUVRA : public QWidget
{
    Q_OBJECT
public:
    // The open box, or a new one, built and filled.
    static UeberKUVRA* Instanz();

    QLabel* Schulname() const { return zSchulname; }
    QLabel* txtVersion() const { return zVersion; }
    QLabel* copyright() const { return zCopyright; }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    UeberKUVRA();

    bool Event_MouseDown();
    void Event_MouseUp();
    void Event_Opening();

    QLabel* zSchulname = nullptr;
    QLabel* zVersion = nullptr;
    QLabel* zCopyright = nullptr;
};
