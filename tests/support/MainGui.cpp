#include <QGuiApplication>

#include <gtest/gtest.h>

// For tests that measure and lay out text: fonts need a GUI application, the
// offscreen platform serves without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
