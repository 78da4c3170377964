#include "app/KUVRA.h"
#include "app/Probelauf.h"
#include "core/Dateitypen.h"
#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/QtDialoge.h"

#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    // The file types exist before the application object.
    _InitFileTypes();

    KUVRA app(argc, argv);
    // A check run of an installation answers no message box: the headless
    // default writes the messages to the log.
    const QString probelauf = Probelauf::Datei();
    if (probelauf.isEmpty())
        Dialoge::Setzen(std::make_shared<QtDialoge>());
    Nachrichtenzentrum::SetzeFensterSchliesser(&Nachrichtenfenster::AlleAnwendungsfensterSchliessen);

    // A document named on the command line is what the desktop hands over
    // when a ".kvd" file is opened with the program.
    QString datei;
    const QStringList argumente = QCoreApplication::arguments().mid(1);
    for (const QString& argument : argumente) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            datei = QFileInfo(argument).absoluteFilePath();
            break;
        }
    }

    // The events of the running loop: first the opening, then one document
    // event, the handed-over file or none.
    QTimer::singleShot(0, &app, [&app, datei, probelauf] {
        app.Opening();
        if (datei.isEmpty())
            app.DocumentCreated();
        else
            app.DocumentOpened(datei);
        if (!probelauf.isEmpty())
            QCoreApplication::exit(Probelauf::Ausfuehren(probelauf));
    });
    return app.exec();
}
