#include "ui/core/FormularSeiteDialog.h"

#include "core/Modales.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

FormularSeiteDialog* FormularSeiteDialog::Instanz()
{
    if (Zeiger().isNull())
        Zeiger() = new FormularSeiteDialog;
    return Zeiger().data();
}

QPointer<FormularSeiteDialog>& FormularSeiteDialog::Zeiger()
{
    static QPointer<FormularSeiteDialog> zeiger;
    return zeiger;
}

FormularSeiteDialog::FormularSeiteDialog()
{
    setWindowTitle(QStringLiteral("Neue Seite"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(239, 135);

    auto* seite = new QLabel(QStringLiteral("Seite"), this);
    seite->setGeometry(20, 36, 44, 22);

    EditSeite = new QLineEdit(this);
    EditSeite->setObjectName(QStringLiteral("EditSeite"));
    EditSeite->setGeometry(66, 36, 36, 22);
    // At most two digits; a refused keystroke sounds the beep.
    EditSeite->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), EditSeite));
    connect(EditSeite, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });

    auto* neu = new QLabel(QStringLiteral("neu einfügen."), this);
    neu->setGeometry(108, 36, 111, 22);

    AbbrechenKnopf = new QPushButton(QStringLiteral("Abbrechen"), this);
    AbbrechenKnopf->setObjectName(QStringLiteral("AbbrechenKnopf"));
    AbbrechenKnopf->setGeometry(40, 93, 86, 24);
    AbbrechenKnopf->setAutoDefault(false);
    connect(AbbrechenKnopf, &QPushButton::clicked, this, &FormularSeiteDialog::Abbrechen);

    EinfuegenKnopf = new QPushButton(QStringLiteral("Einfügen"), this);
    EinfuegenKnopf->setObjectName(QStringLiteral("EinfuegenKnopf"));
    EinfuegenKnopf->setGeometry(133, 93, 86, 24);
    EinfuegenKnopf->setDefault(true);
    connect(EinfuegenKnopf, &QPushButton::clicked, this, &FormularSeiteDialog::Einfuegen);

    EditSeite->setFocus();
}

void FormularSeiteDialog::Einfuegen()
{
    // An empty field counts as 0 and is refused like any position outside the form.
    const qint64 p = EditSeite->text().toLongLong();
    if (p >= 1 && p <= SeitenZahl + 1) {
        Modales::SeitenNummer = p;
        accept();
        return;
    }
    EditSeite->setText(QString::number(SeitenZahl + 1));
}

void FormularSeiteDialog::Abbrechen()
{
    Modales::SeitenNummer = -1;
    done(QDialog::Rejected);
}

void FormularSeiteDialog::done(int ergebnis)
{
    if (Zeiger() == this)
        Zeiger() = nullptr;
    QDialog::done(ergebnis);
}

void FormularSeiteDialog::reject() { }
