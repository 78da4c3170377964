#include "support/SMTPTestserver.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

SMTPTestserver::SMTPTestserver(const Testzertifikate& zertifikate)
    : zServer(std::make_unique<QSslServer>())
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(zertifikate.Zertifikat, QSsl::Pem));
    tls.setPrivateKey(QSslKey(zertifikate.Schluessel, QSsl::Ec, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    zServer->setSslConfiguration(tls);
    connect(zServer.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { Annehmen(); });
    connect(zServer.get(), &QSslServer::errorOccurred, this, [this](QSslSocket*, QAbstractSocket::SocketError fehler) {
        if (fehler == QAbstractSocket::SslHandshakeFailedError || fehler == QAbstractSocket::RemoteHostClosedError)
            ++AbgewieseneVerbindungen;
    });
}

SMTPTestserver::~SMTPTestserver()
{
    zServer->close();
}

bool SMTPTestserver::Starten()
{
    return zServer->listen(QHostAddress::LocalHost, 0);
}

quint16 SMTPTestserver::Port() const
{
    return zServer->serverPort();
}

QList<QByteArray> SMTPTestserver::Verben() const
{
    QList<QByteArray> verben;
    for (const QByteArray& befehl : Befehle)
        verben << befehl.split(' ').value(0).toUpper();
    return verben;
}

void SMTPTestserver::Annehmen()
{
    while (zServer->hasPendingConnections()) {
        auto* verbindung = qobject_cast<QSslSocket*>(zServer->nextPendingConnection());
        if (!verbindung)
            continue;
        verbindung->setParent(this);
        connect(verbindung, &QSslSocket::readyRead, this, [this, verbindung] { Lesen(verbindung); });
        connect(verbindung, &QSslSocket::disconnected, this, [this, verbindung] {
            zPuffer.remove(verbindung);
            zDaten.remove(verbindung);
            verbindung->deleteLater();
        });
        verbindung->write("220 kuvra-test ESMTP\r\n");
        if (verbindung->bytesAvailable() > 0)
            Lesen(verbindung);
    }
}

void SMTPTestserver::Lesen(QSslSocket* verbindung)
{
    QByteArray& puffer = zPuffer[verbindung];
    puffer += verbindung->readAll();
    while (true) {
        if (zDaten.value(verbindung)) {
            const qsizetype ende = puffer.indexOf("\r\n.\r\n");
            if (ende < 0)
                return;
            Nachrichten << puffer.left(ende + 2);
            puffer.remove(0, ende + 5);
            zDaten[verbindung] = false;
            verbindung->write(Antworten.value("INHALT", "250 angenommen") + "\r\n");
            continue;
        }
        const qsizetype ende = puffer.indexOf("\r\n");
        if (ende < 0)
            return;
        const QByteArray zeile = puffer.left(ende);
        puffer.remove(0, ende + 2);
        Befehle << zeile;
        const QByteArray wort = zeile.split(' ').value(0);
        const QByteArray verb = wort.toUpper();
        if (Antworten.contains(wort) || Antworten.contains(verb)) {
            verbindung->write(Antworten.value(wort, Antworten.value(verb)) + "\r\n");
            continue;
        }
        if (verb == "EHLO") {
            verbindung->write(Anmeldearten.isEmpty() ? QByteArray("250 kuvra-test\r\n")
                                                     : "250-kuvra-test\r\n250 AUTH " + Anmeldearten + "\r\n");
        } else if (verb == "AUTH") {
            verbindung->write("235 angemeldet\r\n");
        } else if (verb == "DATA") {
            zDaten[verbindung] = true;
            verbindung->write("354 weiter\r\n");
        } else if (verb == "QUIT") {
            verbindung->write("221 tschuess\r\n");
            verbindung->disconnectFromHost();
            return;
        } else {
            verbindung->write("250 ok\r\n");
        }
    }
}
