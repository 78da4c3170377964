// Writes the sample school, two documents to open for a first look, and the
// forms, list templates and export schema that go with it:
//
//   beispielschule <Zielordner> <APO-Ordner>
//
// writes <Zielordner>/Beispielschule-Q1.kvd and Beispielschule-EF.kvd and
// the folders "Formulare", "Listen" and "Export" below it. The build writes
// build/Beispiele/ and copies the folders beside the program.

#include "Beispielschule.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    // The form's texts are laid out with the platform's fonts, on no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3) {
        std::cerr << "Aufruf: beispielschule <Zielordner> <APO-Ordner>\n";
        return 2;
    }
    const QDir ziel(a[1]);
    QString fehler = Beispielschule::Schreiben(ziel.filePath(Beispielschule::DateiQ1), a[2], true, ziel.path());
    if (fehler.isEmpty())
        fehler = Beispielschule::Schreiben(ziel.filePath(Beispielschule::DateiEF), a[2], false);
    if (!fehler.isEmpty()) {
        std::cerr << fehler.toStdString() << '\n';
        return 1;
    }
    return 0;
}
