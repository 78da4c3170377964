#include "support/HTTPSTestserver.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace
{
QByteArray Datei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

bool Testzertifikate::Openssl(const QStringList& argumente)
{
    QProcess p;
    p.setWorkingDirectory(zOrdner.path());
    p.start(QStringLiteral("openssl"), argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        Fehler = QStringLiteral("openssl %1: %2 %3")
                     .arg(argumente.join(u' '), p.errorString(), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

Testzertifikate::Testzertifikate(const QString& name)
{
    if (!zOrdner.isValid()) {
        Fehler = QStringLiteral("kein temporärer Ordner");
        return;
    }
    const QStringList ec {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    {
        QFile erweiterung(zOrdner.filePath(QStringLiteral("server.ext")));
        if (!erweiterung.open(QIODevice::WriteOnly) ||
            erweiterung.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                              "basicConstraints=critical,CA:FALSE\n"
                              "keyUsage=critical,digitalSignature\n"
                              "extendedKeyUsage=serverAuth\n") < 0) {
            Fehler = QStringLiteral("server.ext nicht geschrieben");
            return;
        }
    }
    if (!Openssl(QStringList {QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                 QStringList {QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                              QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-addext"),
                              QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                              QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) ||
        !Openssl(QStringList {QStringLiteral("req")} + ec +
                 QStringList {QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                              QStringLiteral("server.csr"), QStringLiteral("-subj"),
                              QStringLiteral("/CN=127.0.0.1")}) ||
        !Openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                  QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                  QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                  QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                  QStringLiteral("server.ext")}))
        return;
    CADatei = zOrdner.filePath(QStringLiteral("ca.pem"));
    CA = Datei(CADatei);
    Zertifikat = Datei(zOrdner.filePath(QStringLiteral("server.pem")));
    Schluessel = Datei(zOrdner.filePath(QStringLiteral("server.key")));
    if (CA.isEmpty() || Zertifikat.isEmpty() || Schluessel.isEmpty())
        Fehler = QStringLiteral("openssl hat keine Zertifikate geschrieben");
}

TLSTestserver::TLSTestserver(const Testzertifikate& zertifikate)
    : zServer(std::make_unique<QSslServer>())
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(zertifikate.Zertifikat, QSsl::Pem));
    tls.setPrivateKey(QSslKey(zertifikate.Schluessel, QSsl::Ec, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // the clients show no certificate
    zServer->setSslConfiguration(tls);
    connect(zServer.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { Annehmen(); });
    connect(zServer.get(), &QSslServer::errorOccurred, this, [this](QSslSocket*, QAbstractSocket::SocketError fehler) {
        if (fehler == QAbstractSocket::SslHandshakeFailedError || fehler == QAbstractSocket::RemoteHostClosedError)
            ++AbgewieseneVerbindungen;
    });
    connect(zServer.get(), &QSslServer::alertReceived, this,
            [this](QSslSocket*, QSsl::AlertLevel stufe, QSsl::AlertType, const QString&) {
                if (stufe == QSsl::AlertLevel::Fatal)
                    ++AbgewieseneVerbindungen;
            });
}

TLSTestserver::~TLSTestserver() = default;

bool TLSTestserver::Starten()
{
    return zServer->listen(QHostAddress::LocalHost, 0);
}

quint16 TLSTestserver::Port() const
{
    return zServer->serverPort();
}

void TLSTestserver::Verbunden(QSslSocket*) { }

void TLSTestserver::Getrennt(QSslSocket*) { }

void TLSTestserver::Annehmen()
{
    while (zServer->hasPendingConnections()) {
        auto* verbindung = qobject_cast<QSslSocket*>(zServer->nextPendingConnection());
        if (!verbindung)
            continue;
        verbindung->setParent(this);
        connect(verbindung, &QSslSocket::readyRead, this, [this, verbindung] { Lesen(verbindung); });
        connect(verbindung, &QSslSocket::disconnected, this, [this, verbindung] {
            zPuffer.remove(verbindung);
            Getrennt(verbindung);
            verbindung->deleteLater();
        });
        Verbunden(verbindung);
        if (verbindung->bytesAvailable() > 0)
            Lesen(verbindung);
    }
}

HTTPSTestserver::HTTPSTestserver(const Testzertifikate& zertifikate, Bearbeiter bearbeiter)
    : TLSTestserver(zertifikate)
    , zBearbeiter(std::move(bearbeiter))
{
}

QString HTTPSTestserver::Server() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(Port());
}

void HTTPSTestserver::Lesen(QSslSocket* verbindung)
{
    QByteArray& puffer = zPuffer[verbindung];
    puffer += verbindung->readAll();
    const qsizetype kopfEnde = puffer.indexOf("\r\n\r\n");
    if (kopfEnde < 0)
        return;
    Anfrage a;
    const QList<QByteArray> zeilen = puffer.left(kopfEnde).split('\n');
    const QList<QByteArray> erste = zeilen.value(0).trimmed().split(' ');
    a.Methode = erste.value(0);
    a.Pfad = erste.value(1);
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const qsizetype doppelpunkt = zeilen.at(i).indexOf(':');
        if (doppelpunkt > 0) {
            a.Kopf.insert(zeilen.at(i).left(doppelpunkt).trimmed().toLower(),
                          zeilen.at(i).mid(doppelpunkt + 1).trimmed());
            a.Kopfnamen.append(zeilen.at(i).left(doppelpunkt).trimmed().toLower());
        }
    }
    const qsizetype laenge = a.Kopf.value("content-length", "0").toLongLong();
    if (puffer.size() < kopfEnde + 4 + laenge)
        return;
    a.Inhalt = puffer.mid(kopfEnde + 4, laenge);
    puffer.clear();
    Anfragen.append(a);
    const Antwort antwort = zBearbeiter ? zBearbeiter(a) : Antwort {};
    if (antwort.Schweigen)
        return;
    QByteArray text = "HTTP/1.1 " + QByteArray::number(antwort.Status) + " Antwort\r\n";
    text += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(antwort.Inhalt.size()) +
        "\r\nConnection: close\r\n";
    for (const auto& kopf : antwort.Kopf)
        text += kopf.first + ": " + kopf.second + "\r\n";
    text += "\r\n" + antwort.Inhalt;
    verbindung->write(text);
    verbindung->disconnectFromHost();
}
