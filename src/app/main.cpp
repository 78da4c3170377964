#include "app/Hauptfenster.h"
#include "core/Dialoge.h"
#include "ui/core/QtDialoge.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KUVRA"));
    QApplication::setApplicationVersion(QStringLiteral("6.15.3"));
    Dialoge::Setzen(std::make_shared<QtDialoge>());

    Hauptfenster fenster;
    fenster.show();
    return app.exec();
}
