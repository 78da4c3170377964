#include "ui/core/HTTPSVerbindung.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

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
        switch (fehler) {
        case QNetworkReply::TimeoutError:
            zFehlernummer = 2;
            break;
        case QNetworkReply::SslHandshakeFailedError:
            zFehlernummer = 4;
            break;
        case QNetworkReply::ConnectionRefusedError:
            zFehlernummer = 5;
            break;
        case QNetworkReply::HostNotFoundError:
            zFehlernummer = 6;
            break;
        case QNetworkReply::RemoteHostClosedError:
            zFehlernummer = 7;
            break;
        default:
            zFehlernummer = 8;
            break;
        }
        emit Error(antwort->errorString());
    }
}

