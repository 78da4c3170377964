// Writes the sample school, a document to open for a first look:
//
//   beispielschule <ziel.kvd> <APO-Ordner> [bloecke]
//
// The build writes build/Beispiele/Beispielschule.kvd (half-year view of the
// overall list) and Beispielschule-Bloecke.kvd (block view).

#include "Beispielschule.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3 && !(a.size() == 4 && a[3] == QLatin1String("bloecke"))) {
        std::cerr << "Aufruf: beispielschule <ziel.kvd> <APO-Ordner> [bloecke]\n";
        return 2;
    }
    const QString fehler = Beispielschule::Schreiben(a[1], a[2], a.size() == 4);
    if (!fehler.isEmpty()) {
        std::cerr << fehler.toStdString() << '\n';
        return 1;
    }
    return 0;
}
