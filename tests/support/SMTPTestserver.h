#pragma once

#include "support/HTTPSTestserver.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QSslSocket;

// A small SMTP server over implicit TLS on 127.0.0.1 for the tests of the
// test mail: it greets, answers every command with 250 (AUTH with 235, DATA
// with 354) unless the test sets another reply for a command, and records
// the commands and the message data it was given.
class SMTPTestserver : public TLSTestserver
{
public:
    explicit SMTPTestserver(const Testzertifikate& zertifikate);

    // A reply of the test's own for a command ("MAIL", "RCPT", ...), such as
    // "550 T"; the command is recorded all the same.
    QHash<QByteArray, QByteArray> Antworten;
    // The mechanisms offered in the EHLO reply (empty: no AUTH line).
    QByteArray Anmeldearten = "PLAIN LOGIN";

    // Every command line in order ("EHLO [127.0.0.1]", "AUTH PLAIN ...").
    QList<QByteArray> Befehle;
    // The data of each message, without the final dot.
    QList<QByteArray> Nachrichten;

    // The recorded commands' verbs only ("EHLO", "MAIL", ...).
    QList<QByteArray> Verben() const;

private:
    void Verbunden(QSslSocket* verbindung) override;
    void Lesen(QSslSocket* verbindung) override;
    void Getrennt(QSslSocket* verbindung) override;

    // The connections in the middle of a message's data.
    QHash<QSslSocket*, bool> zDaten;
};

// A server that takes the connection and its TLS handshake and then says
// nothing, not even a greeting: what a client meets at a silent server.
class StummerServer : public TLSTestserver
{
public:
    explicit StummerServer(const Testzertifikate& zertifikate);

private:
    void Lesen(QSslSocket* verbindung) override;
};
