#include "support/SMTPTestserver.h"

#include <QSslSocket>

SMTPTestserver::SMTPTestserver(const Testzertifikate& zertifikate)
    : TLSTestserver(zertifikate)
{
}

QList<QByteArray> SMTPTestserver::Verben() const
{
    QList<QByteArray> verben;
    for (const QByteArray& befehl : Befehle)
        verben << befehl.split(' ').value(0).toUpper();
    return verben;
}

void SMTPTestserver::Verbunden(QSslSocket* verbindung)
{
    verbindung->write("220 kuvra-test ESMTP\r\n");
}

void SMTPTestserver::Getrennt(QSslSocket* verbindung)
{
    zDaten.remove(verbindung);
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

StummerServer::StummerServer(const Testzertifikate& zertifikate)
    : TLSTestserver(zertifikate)
{
}

void StummerServer::Lesen(QSslSocket*) { }
