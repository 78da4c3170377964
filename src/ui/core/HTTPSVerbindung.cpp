#include "ui/core/HTTPSVerbindung.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>

namespace
{
// Why the TLS library refused the server's certificate, from the first
// error it named whose kind is known.
QString TlsUrsache(const QList<QSslError>& fehler)
{
    for (const QSslError& f : fehler) {
        switch (f.error()) {
        case QSslError::CertificateExpired: return QStringLiteral("Das Zertifikat des Servers ist abgelaufen.");
        case QSslError::CertificateNotYetValid: return QStringLiteral("Das Zertifikat des Servers gilt noch nicht.");
        case QSslError::HostNameMismatch:
            return QStringLiteral("Das Zertifikat des Servers ist für einen anderen Servernamen ausgestellt.");
        case QSslError::CertificateRevoked: return QStringLiteral("Das Zertifikat des Servers wurde widerrufen.");
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
            return QStringLiteral("Das Zertifikat des Servers stammt von keiner vertrauenswürdigen Stelle.");
        default: break;
        }
    }
    return QStringLiteral("Das Zertifikat des Servers wurde nicht anerkannt.");
}
} // namespace

HTTPSVerbindung::HTTPSVerbindung(QObject* eltern)
    : QObject(eltern)
    , zNetz(new QNetworkAccessManager(this))
{
    zNetz->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // An HTTP authentication challenge is answered with no credentials: they
    // travel in the request's own headers only, and the reply (401) reaches
    // the window like any other.
    connect(zNetz, &QNetworkAccessManager::authenticationRequired, this, [](QNetworkReply*, QAuthenticator*) { });
}

HTTPSVerbindung::~HTTPSVerbindung()
{
    Verwerfen();
}

void HTTPSVerbindung::ClearRequestHeaders()
{
    zKopfzeilen.clear();
    zInhalt.clear();
    zMimeTyp.clear();
}

void HTTPSVerbindung::RequestHeader(const QByteArray& name, const QByteArray& wert)
{
    for (auto& kopf : zKopfzeilen) {
        if (kopf.first.compare(name, Qt::CaseInsensitive) == 0) {
            kopf.second = wert;
            return;
        }
    }
    zKopfzeilen.append({name, wert});
}

void HTTPSVerbindung::SetRequestContent(const QByteArray& inhalt, const QByteArray& mimeTyp)
{
    zInhalt = inhalt;
    zMimeTyp = mimeTyp;
}

bool HTTPSVerbindung::Laeuft() const
{
    return !zAntwort.isNull();
}

void HTTPSVerbindung::Abbrechen()
{
    Verwerfen();
}

bool HTTPSVerbindung::VertrauteZertifikate(const QByteArray& pem)
{
    if (QSslCertificate::fromData(pem, QSsl::Pem).isEmpty())
        return false;
    zZusatzCA = pem;
    return true;
}

void HTTPSVerbindung::Verwerfen()
{
    if (auto* alt = qobject_cast<QNetworkReply*>(zAntwort.data())) {
        zAntwort.clear();
        alt->disconnect(this);
        alt->abort();
        alt->deleteLater();
    }
}

void HTTPSVerbindung::Send(const QByteArray& methode, const QUrl& adresse, int sekunden)
{
    Verwerfen();
    if (!adresse.isValid() || adresse.scheme() != QLatin1String("https") || adresse.host().isEmpty()) {
        zFehlernummer = 1;
        emit Error(QStringLiteral("Die Adresse des Servers ist ungültig."));
        return;
    }
    QNetworkRequest anfrage(adresse);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    anfrage.setTransferTimeout(sekunden * 1000);
    for (const auto& kopf : zKopfzeilen)
        anfrage.setRawHeader(kopf.first, kopf.second);
    if (!zMimeTyp.isEmpty())
        anfrage.setRawHeader("Content-Type", zMimeTyp);
    // The system's trust store, plus the private authorities named; peer
    // verification stays at the library's default (verify, host name too).
    if (!zZusatzCA.isEmpty()) {
        QSslConfiguration tls = anfrage.sslConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(zZusatzCA, QSsl::Pem));
        anfrage.setSslConfiguration(tls);
    }
    zSekunden = sekunden;
    zZuGross = false;
    zTlsUrsache.clear();
    QNetworkReply* antwort = nullptr;
    if (zInhalt.isEmpty() && methode == "GET")
        antwort = zNetz->get(anfrage);
    else
        antwort = zNetz->sendCustomRequest(anfrage, methode, zInhalt);
    zAntwort = antwort;
    connect(antwort, &QNetworkReply::downloadProgress, this, [this, antwort](qint64 empfangen, qint64 gesamt) {
        if (empfangen > kHoechstBytes || gesamt > kHoechstBytes) {
            zZuGross = true;
            antwort->abort();
        }
    });
    // The errors are only recorded, for the message: the request still ends
    // refused, since they are never ignored.
    connect(antwort, &QNetworkReply::sslErrors, this,
            [this](const QList<QSslError>& fehler) { zTlsUrsache = TlsUrsache(fehler); });
    connect(antwort, &QNetworkReply::finished, this, [this, antwort] { Fertig(antwort); });
}

void HTTPSVerbindung::Fertig(QNetworkReply* antwort)
{
    if (antwort != zAntwort.data())
        return;
    zAntwort.clear();
    antwort->deleteLater();
    const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError fehler = antwort->error();
    // Qt reports an HTTP status of 400 and above as an error of the content
    // or server range; the server has answered then, and the status with the
    // body goes to the window like any other reply.
    const bool http = fehler == QNetworkReply::NoError ||
        (fehler >= QNetworkReply::ContentAccessDenied && fehler <= QNetworkReply::UnknownServerError &&
         fehler != QNetworkReply::ProtocolFailure && fehler != QNetworkReply::ProtocolUnknownError);
    if (zZuGross) {
        zFehlernummer = 3;
        emit Error(QStringLiteral("Die Antwort des Servers ist zu lang."));
    } else if (status.isValid() && http) {
        const QByteArray inhalt = antwort->read(kHoechstBytes + 1);
        if (inhalt.size() > kHoechstBytes) {
            zFehlernummer = 3;
            emit Error(QStringLiteral("Die Antwort des Servers ist zu lang."));
        } else {
            emit ContentReceived(antwort->request().url(), status.toInt(), inhalt);
        }
    } else if (fehler == QNetworkReply::OperationCanceledError) {
        // Nothing else cancels a request that is still ours: the time-out ran out.
        zFehlernummer = 2;
        emit Error(QStringLiteral("Der Server hat nicht innerhalb von %1 Sekunden geantwortet.").arg(zSekunden));
    } else {
        // Qt's own texts are English; the kinds the window tells apart get a
        // German sentence each.
        QString meldung;
        switch (fehler) {
        case QNetworkReply::TimeoutError:
            zFehlernummer = 2;
            meldung = QStringLiteral("Der Server hat nicht innerhalb von %1 Sekunden geantwortet.").arg(zSekunden);
            break;
        case QNetworkReply::SslHandshakeFailedError:
            zFehlernummer = 4;
            // A handshake may also fail before any certificate is judged.
            meldung = QStringLiteral("Die sichere Verbindung zum Server wurde abgelehnt: ") +
                (zTlsUrsache.isEmpty() ? QStringLiteral("Server und Programm konnten sich auf keine gemeinsame "
                                                        "Verschlüsselung einigen.")
                                       : zTlsUrsache);
            break;
        case QNetworkReply::ConnectionRefusedError:
            zFehlernummer = 5;
            meldung = QStringLiteral("Der Server „%1“ hat die Verbindung abgelehnt.").arg(antwort->url().host());
            break;
        case QNetworkReply::HostNotFoundError:
            zFehlernummer = 6;
            meldung = QStringLiteral("Der Server „%1“ wurde nicht gefunden.").arg(antwort->url().host());
            break;
        case QNetworkReply::RemoteHostClosedError:
            zFehlernummer = 7;
            meldung = QStringLiteral("Der Server hat die Verbindung unterbrochen.");
            break;
        default:
            zFehlernummer = 8;
            meldung = QStringLiteral("Die Verbindung zum Server ist gescheitert (Netzwerkfehler %1).").arg(int(fehler));
            break;
        }
        emit Error(meldung);
    }
}

