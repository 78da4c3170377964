#pragma once

#include <QDialog>
#include <QPointer>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog "Neue Seite": at which position a new form page goes. It
// can be left only through its two buttons, and it leaves its answer in
// Modales::SeitenNummer: the position, or -1 for "Abbrechen". One shared
// instance, built on first access and released when it closes.
class FormularSeiteDialog : public QDialog
{
    Q_OBJECT
public:
    static FormularSeiteDialog* Instanz();

    // The number of pages the form has now; set before the dialog is shown.
    qint64 SeitenZahl = 0;

    QLineEdit* EditSeite = nullptr;
    QPushButton* EinfuegenKnopf = nullptr;
    QPushButton* AbbrechenKnopf = nullptr;

    void done(int ergebnis) override;
    // The escape key and the window's frame do not leave the dialog.
    void reject() override;

private:
    FormularSeiteDialog();
    static QPointer<FormularSeiteDialog>& Zeiger();

    void Einfuegen();
    void Abbrechen();
};
