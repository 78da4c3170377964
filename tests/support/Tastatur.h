#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Types the characters one key press each, also those outside ASCII (which
// QTest::keyClicks cannot map to keys).
inline void Tippen(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &runter);
        QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &hoch);
    }
}
