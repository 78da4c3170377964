#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The modal password prompt: a masked entry field, "OK" as the default
// button, "Abbrechen" as the cancel button, and a line for the error text of
// a repeated prompt. Whether the password is right is decided by its caller.
class PasswortAbfrage : public QDialog
{
public:
    PasswortAbfrage(const QString& titel, const QString& nachricht, const QString& fehler, QWidget* eltern = nullptr);

    QString Passwort() const;

    QLineEdit* TextFieldPasswort = nullptr;
    QPushButton* PushButtonOK = nullptr;
    QPushButton* PushButtonAbbrechen = nullptr;
    QLabel* LabelPasswort = nullptr;
    QLabel* LabelFehler = nullptr;
};
