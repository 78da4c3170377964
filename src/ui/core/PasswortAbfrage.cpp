/*
 * Builds a fixed-size password prompt from hand-placed controls and hands back what was typed. Its
 * two buttons only end the dialog as accepted or rejected; QtDialoge::TextEingeben runs it with
 * exec() and reads Passwort() afterwards, when the dialog was accepted.
 */
#include "ui/core/PasswortAbfrage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswortAbfrage::PasswortAbfrage(const QString& titel, const QString& nachricht, const QString& fehler, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Passwort") : titel);
    setModal(true);
    setFixedSize(356, 182);

    TextFieldPasswort = new QLineEdit(this);
    TextFieldPasswort->setGeometry(20, 56, 316, 22);
    TextFieldPasswort->setEchoMode(QLineEdit::Password);

    PushButtonOK = new QPushButton(QStringLiteral("OK"), this);
    PushButtonOK->setGeometry(236, 142, 100, 20);
    PushButtonOK->setDefault(true);
    PushButtonOK->setAutoDefault(true);

    PushButtonAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    PushButtonAbbrechen->setGeometry(20, 142, 100, 20);
    // With autoDefault off, this button does not become the default when it receives the focus, so
    // "OK" keeps that role.
    PushButtonAbbrechen->setAutoDefault(false);

    LabelPasswort = new QLabel(nachricht, this);
    LabelPasswort->setGeometry(20, 24, 316, 20);

    LabelFehler = new QLabel(fehler, this);
    LabelFehler->setGeometry(20, 90, 316, 40);
    LabelFehler->setWordWrap(true);
    LabelFehler->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(TextFieldPasswort, PushButtonOK);
    setTabOrder(PushButtonOK, PushButtonAbbrechen);
    TextFieldPasswort->setFocus();

    connect(PushButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(PushButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the field on demand, so it still works after exec() has returned, as long as the dialog
// object exists.
QString PasswortAbfrage::Passwort() const
{
    return TextFieldPasswort->text();
}
