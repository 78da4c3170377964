#include "app/Hauptfenster.h"
#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/QtDialoge.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KUVRA"));
    QApplication::setApplicationVersion(QStringLiteral("6.15.3"));
    Dialoge::Setzen(std::make_shared<QtDialoge>());
    Nachrichtenzentrum::Init();
    Nachrichtenzentrum::SetzeFensterSchliesser(&Nachrichtenfenster::AlleAnwendungsfensterSchliessen);
    KUVRADaten::Init();

    Hauptfenster fenster;
    fenster.show();
    return app.exec();
}
