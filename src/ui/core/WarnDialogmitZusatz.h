#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QTextEdit;

// The modal warning window with a longer, scrollable, read-only extra text
// (typically one affected student or course per line). It only informs: "OK"
// is the only way out. One shared instance, built on first access and released
// when it closes, so every use starts from a fresh window.
class WarnDialogmitZusatz : public QDialog
{
    Q_OBJECT
public:
    static WarnDialogmitZusatz* Instanz();

    // Sets the warning and the extra text and shows the window modally until "OK".
    void Zeigen(const QString& warnung, const QString& zusatz);

    QPushButton* OkButton = nullptr;
    QLabel* Warntext = nullptr;
    QTextEdit* Textzusatz = nullptr;

    void done(int ergebnis) override;
    // Neither the escape key nor the window's frame closes the warning.
    void reject() override;

private:
    WarnDialogmitZusatz();
    static QPointer<WarnDialogmitZusatz>& Zeiger();
};
