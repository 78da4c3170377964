#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The picture window without a frame that the program shows once per run,
// before the first document: the artwork with the school name, the version
// line and the copyright notice. Start-up shows it modally; it closes by
// itself after 15 seconds, or at once when it is clicked.
class SplashScreen : public QDialog
{
    Q_OBJECT
public:
    // The open splash screen, or a new one, built and filled.
    static SplashScreen* Instanz();

    QTimer* SchliessTimer() const { return zSchliessTimer; }
    QLabel* Schulname() const { return zSchulname; }
    QLabel* txtVersion() const { return zVersion; }
    QLabel* copyright() const { return zCopyright; }

    void SchliessTimer_Action();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    SplashScreen();

    bool Event_MouseDown();
    void Event_MouseUp();
    void Event_Opening();

    QTimer* zSchliessTimer = nullptr;
    QLabel* zSchulname = nullptr;
    QLabel* zVersion = nullptr;
    QLabel* zCopyright = nullptr;
};
