#include "app/UeberKUVRA.h"

#include "app/KUVRA.h"
#include "app/Splashbild.h"
#include "ui/core/Bildressourcen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace
{
QPointer<UeberKUVRA> offen;
const QRect kSchulnameLage(41, 206, 288, 20);
} // namespace

UeberKUVRA* UeberKUVRA::Instanz()
{
    if (offen.isNull())
        offen = new UeberKUVRA();
    return offen.data();
}

UeberKUVRA::UeberKUVRA()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Über KUVRA"));
    setFixedSize(Splashbild::Breite, Splashbild::Hoehe);

    // One point lower and two points higher than on the splash screen.
    zSchulname = Splashbild::Beschriftung(this, kSchulnameLage, 11, Qt::AlignLeft | Qt::AlignVCenter);
    zVersion = Splashbild::Beschriftung(this, QRect(235, 175, 150, 20), 10, Qt::AlignRight | Qt::AlignVCenter);
    zCopyright = Splashbild::Beschriftung(this, QRect(41, 247, 250, 57), 11, Qt::AlignLeft | Qt::AlignTop);

    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());

    Event_Opening();
}

void UeberKUVRA::Event_Opening()
{
    Bildressourcen::Bild(QStringLiteral("KUVRASplashScreen.jpg"));
    Splashbild::Schulname(zSchulname, kSchulnameLage, App().Schulname());
    zVersion->setText(App().VersionsZeile());
    zCopyright->setText(App().CopyrightHinweis());
}

bool UeberKUVRA::Event_MouseDown()
{
    return true;
}

void UeberKUVRA::Event_MouseUp()
{
    close();
}

void UeberKUVRA::mousePressEvent(QMouseEvent* ereignis)
{
    if (Event_MouseDown())
        ereignis->accept();
}

void UeberKUVRA::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    Event_MouseUp();
}

void UeberKUVRA::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Bildressourcen::Bild(QStringLiteral("KUVRASplashScreen.jpg")));
}
