#pragma once

#include "exchange/Mailversand.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

class QPushButton;
class Verbindungshinweis;

// The test mail of a mail account, behind its button "Verbindung testen":
// while the mail is under way the button is disabled and the hint counts the
// seconds; "Abbrechen" on the hint ends the mail at once, and a silent server
// ends it after the client's time-out. The outcome is one message: sent, or
// the failure with its code.
class Testmail : public QObject
{
    Q_OBJECT

public:
    struct Konto
    {
        QString Server;
        quint16 Port = 465;
        // The login's user name; no login while it is empty.
        QString Benutzer;
        QString Passwort;
    };

    Testmail(QPushButton* knopf, Verbindungshinweis* hinweis, QObject* eltern);

    // Sends the mail over the account; false, with a message, when an
    // address may not be sent to (nothing is sent then).
    bool Senden(const Konto& konto, const Mailversand::Nachricht& mail);
    bool Laeuft() const { return Versand->Laeuft(); }

    // The message of a failure as the server or the network gave it.
    static QString Fehlertext(qint64 code, const QString& text);

    // The client (tests trust their own authority and shorten its time-out).
    Mailversand* Versand = nullptr;

private:
    void Beendet();

    QPushButton* zKnopf = nullptr;
    Verbindungshinweis* zHinweis = nullptr;
    QString zEmpfaenger;
};
