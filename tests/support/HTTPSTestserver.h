#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QSslServer;
class QSslSocket;

// A certification authority made for one test run, and a server certificate
// for 127.0.0.1 signed by it, written by the openssl program into a
// temporary folder. Nothing of it is trusted outside the requests a test
// gives it to.
class Testzertifikate
{
public:
    // Makes the authority and the certificate; on failure Fehler says why.
    // The common name tells two authorities of one test apart.
    explicit Testzertifikate(const QString& name = QStringLiteral("KUVRA Test-CA"));

    bool Ok() const { return Fehler.isEmpty(); }
    QString Fehler;
    // PEM texts.
    QByteArray CA;
    QByteArray Zertifikat;
    QByteArray Schluessel;
    // The authority's PEM file (for clients that take a file).
    QString CADatei;

private:
    bool Openssl(const QStringList& argumente);
    QTemporaryDir zOrdner;
};

// What the loopback test servers share: a TLS server on 127.0.0.1 with the
// server certificate of the test CA. It takes each connection and hands its
// bytes to the protocol of the server built on it.
class TLSTestserver : public QObject
{
public:
    ~TLSTestserver() override;

    // Listens on 127.0.0.1 at a free port.
    bool Starten();
    quint16 Port() const;

    // Connections whose TLS handshake failed (the client refused us).
    int AbgewieseneVerbindungen = 0;

protected:
    explicit TLSTestserver(const Testzertifikate& zertifikate);

    // A connection was taken: what the server says first (nothing here).
    virtual void Verbunden(QSslSocket* verbindung);
    // Bytes arrived on the connection.
    virtual void Lesen(QSslSocket* verbindung) = 0;
    // The connection was closed, just before it is deleted.
    virtual void Getrennt(QSslSocket* verbindung);

    // The bytes each open connection has sent and the protocol has not yet
    // taken.
    QHash<QSslSocket*, QByteArray> zPuffer;

private:
    void Annehmen();

    std::unique_ptr<QSslServer> zServer;
};

// A small HTTPS server on 127.0.0.1 for the tests of the program's web
// requests: it takes one HTTP/1.1 request per connection, records it and
// answers with what the test's handler gives.
class HTTPSTestserver : public TLSTestserver
{
public:
    struct Anfrage
    {
        QByteArray Methode;
        QByteArray Pfad;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> Kopf;
        // The header names in the order they came, in lower case.
        QList<QByteArray> Kopfnamen;
        QByteArray Inhalt;
    };
    struct Antwort
    {
        int Status = 200;
        QByteArray Inhalt;
        QList<QPair<QByteArray, QByteArray>> Kopf;
        // No answer at all: the request stays open until the client gives up.
        bool Schweigen = false;
    };
    using Bearbeiter = std::function<Antwort(const Anfrage&)>;
    // A server that never answers, for the tests of waits and time-outs.
    static Antwort Schweigend(const Anfrage&)
    {
        Antwort antwort;
        antwort.Schweigen = true;
        return antwort;
    }

    HTTPSTestserver(const Testzertifikate& zertifikate, Bearbeiter bearbeiter);

    void BearbeiterSetzen(Bearbeiter bearbeiter) { zBearbeiter = std::move(bearbeiter); }
    // "127.0.0.1:PORT", as the program stores a server.
    QString Server() const;

    QList<Anfrage> Anfragen;

private:
    void Lesen(QSslSocket* verbindung) override;

    Bearbeiter zBearbeiter;
};
