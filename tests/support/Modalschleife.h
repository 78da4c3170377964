#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// What a modal dialog does while it is open, for DialogRecorder's
// WaehrendDesDialogs: a window of its own takes the focus from the window
// that asked (an open cell editor loses it), and a nested event loop runs
// the events posted meanwhile, until the dialog is answered; then the window
// that asked is active again.
inline void Modalschleife()
{
    const QPointer<QWidget> vorher = QApplication::activeWindow();
    QWidget dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* feld = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    feld->setFocus(Qt::ActiveWindowFocusReason);
    QEventLoop schleife;
    QTimer::singleShot(20, &schleife, &QEventLoop::quit);
    schleife.exec();
    // Answered, the dialog gives the activation back to the window that asked.
    dialog.hide();
    if (vorher)
        QApplication::setActiveWindow(vorher);
}

// Runs the calls queued meanwhile: Return closes a cell editor from a queued
// call, and the answer to the edit comes from one queued after that.
inline void Abwarten()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
