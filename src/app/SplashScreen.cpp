#include "app/SplashScreen.h"

#include "app/KUVRA.h"
#include "app/Splashbild.h"
#include "ui/core/Bildressourcen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace
{
QPointer<SplashScreen> offen;
const QRect kSchulnameLage(41, 205, 288, 20);
} // namespace

SplashScreen* SplashScreen::Instanz()
{
    if (offen.isNull())
        offen = new SplashScreen();
    return offen.data();
}

SplashScreen::SplashScreen()
    // A dialog, not the desktop's splash kind: showing that kind runs the
    // event loop before the modal loop is in place, and a click then would
    // close the window with the loop still waiting for it.
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("KUVRA 6"));
    setFixedSize(Splashbild::Breite, Splashbild::Hoehe);
    setModal(true);

    zSchliessTimer = new QTimer(this);
    zSchliessTimer->setSingleShot(true);
    zSchliessTimer->setInterval(15000);
    connect(zSchliessTimer, &QTimer::timeout, this, &SplashScreen::SchliessTimer_Action);

    zSchulname = Splashbild::Beschriftung(this, kSchulnameLage, 11, Qt::AlignLeft | Qt::AlignVCenter);
    zVersion = Splashbild::Beschriftung(this, QRect(235, 175, 150, 20), 10, Qt::AlignRight | Qt::AlignVCenter);
    zCopyright = Splashbild::Beschriftung(this, QRect(41, 249, 250, 57), 11, Qt::AlignLeft | Qt::AlignTop);

    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());

    Event_Opening();
}

void SplashScreen::Event_Opening()
{
    // The artwork is read once per run (paintEvent asks the shared picture).
    Bildressourcen::Bild(QStringLiteral("KUVRASplashScreen.jpg"));
    Splashbild::Schulname(zSchulname, kSchulnameLage, App().Schulname());
    zSchliessTimer->start();
    zVersion->setText(App().VersionsZeile());
    zCopyright->setText(App().CopyrightHinweis());
}

void SplashScreen::SchliessTimer_Action()
{
    close();
}

bool SplashScreen::Event_MouseDown()
{
    return true;
}

void SplashScreen::Event_MouseUp()
{
    zSchliessTimer->stop();
    close();
}

void SplashScreen::mousePressEvent(QMouseEvent* ereignis)
{
    // Taking the press is what delivers the release to this window.
    if (Event_MouseDown())
        ereignis->accept();
}

void SplashScreen::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    Event_MouseUp();
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Bildressourcen::Bild(QStringLiteral("KUVRASplashScreen.jpg")));
}
