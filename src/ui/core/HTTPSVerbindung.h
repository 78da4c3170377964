#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One kind of HTTPS request of a window, sent again and again on the same
// object: the headers, the body and the time-out are set per request, the
// answer arrives as an event on the main thread. Server certificates and host
// names are always verified as the TLS library does it, redirects are never
// followed (a redirect reply arrives like any other reply), and only https
// addresses are sent at all, so a request that carries a key or a password
// never leaves unencrypted or for another host.
class HTTPSVerbindung : public QObject
{
    Q_OBJECT
public:
    explicit HTTPSVerbindung(QObject* eltern = nullptr);
    ~HTTPSVerbindung() override;

    // The largest reply body taken; a longer one ends the request with Error.
    static constexpr qint64 kHoechstBytes = 16 * 1024 * 1024;

    // Drops every request header and the body left from the last request.
    void ClearRequestHeaders();
    void RequestHeader(const QByteArray& name, const QByteArray& wert);
    void SetRequestContent(const QByteArray& inhalt, const QByteArray& mimeTyp);
    // Starts the request and returns at once; a request still running on this
    // object is dropped without an event. An address that is not https, or
    // has no host, ends at once with Error (sent before the call returns).
    void Send(const QByteArray& methode, const QUrl& adresse, int sekunden);
    // Whether a request runs.
    bool Laeuft() const;
    // Drops the running request without an event.
    void Abbrechen();

    // Certification authorities trusted beside the system's (PEM text), for
    // a private CA such as the tests' own; false when the text holds none.
    // Verification itself stays on.
    bool VertrauteZertifikate(const QByteArray& pem);

    // The kind of the last Error, a number of our own: 1 an address that is
    // not https, 2 the time-out, 3 a reply too long, 4 the certificate or the
    // TLS handshake refused, 5 the connection refused, 6 the host not found,
    // 7 the connection cut, 8 any other failure of the network.
    qint64 Fehlernummer() const { return zFehlernummer; }

signals:
    // The server answered: the address asked, the HTTP status and the body.
    void ContentReceived(const QUrl& adresse, int status, const QByteArray& inhalt);
    // No answer: the connection failed, the certificate was refused, the
    // time-out ran out or the reply was too long; a German text.
    void Error(const QString& meldung);

private:
    void Fertig(QNetworkReply* antwort);
    void Verwerfen();

    QNetworkAccessManager* zNetz;
    QPointer<QObject> zAntwort;
    QList<QPair<QByteArray, QByteArray>> zKopfzeilen;
    QByteArray zInhalt;
    QByteArray zMimeTyp;
    QByteArray zZusatzCA;
    int zSekunden = 0;
    bool zZuGross = false;
    qint64 zFehlernummer = 0;
    // What the TLS library found wrong with the server's certificate, as a
    // German sentence; empty when it named nothing.
    QString zTlsUrsache;
};
