#pragma once

#include "core/Nachrichtenzentrum.h"
#include "ui/core/Menuebefehle.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Closes every window a test left open: the registered windows through the
// message centre, then every other top-level widget, and deletes them.
inline void AlleFensterZu()
{
    Nachrichtenzentrum::AlleFensterSchliessen();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The visible top-level windows of a type, in the application's order.
template <class T>
QList<T*> Offen()
{
    QList<T*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            fenster.append(f);
    return fenster;
}

// Runs the menu command that opens a new window of the type, as its menu
// item does, and returns the window it added once it is shown; nullptr, with
// a failure of the test, when it opened none.
template <class T>
T* NeuesFenster(const QString& befehl)
{
    const QList<QWidget*> vorher = QApplication::topLevelWidgets();
    EXPECT_EQ(Menuebefehle::Ausfuehren(befehl, nullptr), std::optional<bool>(true)) << befehl.toStdString();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<T*>(w); f && !vorher.contains(w)) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            return f;
        }
    }
    ADD_FAILURE() << "no new window from " << befehl.toStdString();
    return nullptr;
}
