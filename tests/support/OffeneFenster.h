#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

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
