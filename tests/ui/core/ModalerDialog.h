#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

// Runs a step inside the next modal dialog once it is shown, and ends the
// dialog after a while if the step did not, so that a failing test never
// blocks in a modal loop. The step belongs to the test that arms it: a wait
// still pending when that test has ended (a dialog that was expected not to
// come) is dropped, so it can neither end a later test's dialog nor write
// into the earlier test's variables.
inline void ImNaechstenDialog(std::function<void(QWidget*)> schritt, int versuche = 200,
                              const ::testing::TestInfo* test = nullptr)
{
    if (test == nullptr)
        test = ::testing::UnitTest::GetInstance()->current_test_info();
    QTimer::singleShot(10, [schritt, versuche, test] {
        if (::testing::UnitTest::GetInstance()->current_test_info() != test)
            return;
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            if (versuche > 0)
                ImNaechstenDialog(schritt, versuche - 1, test);
            return;
        }
        schritt(dialog);
        QTimer::singleShot(3000, [test] {
            if (::testing::UnitTest::GetInstance()->current_test_info() != test)
                return;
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
