#include "ui/core/WarnDialogmitZusatz.h"

#include "ui/core/WarnDialogGestaltung.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

WarnDialogmitZusatz* WarnDialogmitZusatz::Instanz()
{
    if (Zeiger().isNull())
        Zeiger() = new WarnDialogmitZusatz;
    return Zeiger().data();
}

QPointer<WarnDialogmitZusatz>& WarnDialogmitZusatz::Zeiger()
{
    static QPointer<WarnDialogmitZusatz> zeiger;
    return zeiger;
}

WarnDialogmitZusatz::WarnDialogmitZusatz()
{
    WarnDialogGestaltung::Fenster(*this);
    setFixedSize(WarnDialogGestaltung::Breite, WarnDialogGestaltung::Hoehe);
    OkButton = WarnDialogGestaltung::Knopf(*this);
    Warntext = WarnDialogGestaltung::Warnung(*this);

    Textzusatz = new QTextEdit(this);
    Textzusatz->setObjectName(QStringLiteral("Textzusatz"));
    Textzusatz->setGeometry(20, 103, 345, 206);
    Textzusatz->setReadOnly(true);
    Textzusatz->setLineWrapMode(QTextEdit::WidgetWidth);
    Textzusatz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Textzusatz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Textzusatz->setFont(WarnDialogGestaltung::KleineSystemschrift());

    setTabOrder(OkButton, Textzusatz);
    OkButton->setFocus();
}

void WarnDialogmitZusatz::Zeigen(const QString& warnung, const QString& zusatz)
{
    Warntext->setText(warnung);
    // A warning longer than the label's room takes more of it: the text
    // below and "OK" move down, and the window grows by as much.
    const int mehr = WarnDialogGestaltung::WarnungHoehe(*Warntext, 345) - WarnDialogGestaltung::Warnhoehe;
    Warntext->setGeometry(20, 20, 345, WarnDialogGestaltung::Warnhoehe + mehr);
    Textzusatz->move(20, 103 + mehr);
    OkButton->move(291, 322 + mehr);
    setFixedSize(WarnDialogGestaltung::Breite, WarnDialogGestaltung::Hoehe + mehr);
    // The extra text lists names; it is shown as written, never as markup.
    Textzusatz->setPlainText(zusatz);
    exec();
}

void WarnDialogmitZusatz::done(int ergebnis)
{
    if (Zeiger() == this)
        Zeiger() = nullptr;
    QDialog::done(ergebnis);
}

void WarnDialogmitZusatz::reject() { }
