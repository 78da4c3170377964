// The main of the application-shell tests: the tests run inside the
// application object, as the program does, so that its handling of
// exceptions and its menu bar are the real ones.
#include "app/KUVRA.h"
#include "core/Dateitypen.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Program settings (the school name) go to a folder of the test run.
    QTemporaryDir einstellungen;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());

    _InitFileTypes();
    KUVRA app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
