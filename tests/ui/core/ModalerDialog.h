#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs a step inside the next modal dialog once it is shown, and ends the
// dialog after a while if the step did not, so that a failing test never
// blocks in a modal loop.
inline void ImNaechstenDialog(std::function<void(QWidget*)> schritt, int versuche = 200)
{
    QTimer::singleShot(10, [schritt, versuche] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            if (versuche > 0)
                ImNaechstenDialog(schritt, versuche - 1);
            return;
        }
        schritt(dialog);
        QTimer::singleShot(3000, [] {
            if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                offen->done(QDialog::Rejected);
        });
    });
}

// The button with this caption in a widget, nullptr when there is none.
inline QAbstractButton* KnopfMit(QWidget* fenster, const QString& beschriftung)
{
    for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>()) {
        if (knopf->text() == beschriftung)
            return knopf;
    }
    return nullptr;
}
