#include "exchange/Mailversand.h"

#include <QHostAddress>
#include <QLocale>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimeZone>
#include <QUuid>

namespace
{
QByteArray Kodiert(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (const char c : utf8)
        if (uchar(c) >= 0x80 || c == '\r' || c == '\n')
            ascii = false;
    return ascii ? utf8 : "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// A header line's name or value without line breaks, which would start a
// header of their own.
QByteArray Einzeilig(const QByteArray& text)
{
    QByteArray aus = text;
    aus.replace('\r', ' ').replace('\n', ' ');
    return aus;
}
} // namespace

Mailversand::Mailversand(QObject* eltern)
    : QObject(eltern)
{
    zUhr.setSingleShot(true);
    connect(&zUhr, &QTimer::timeout, this,
            [this] { Scheitern(VerbindungVerloren, QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.")); });
}

Mailversand::~Mailversand()
{
    if (zSocket)
        disconnect(zSocket, nullptr, this, nullptr);
}

void Mailversand::SetzeServer(const QString& host, quint16 port)
{
    zHost = host;
    zPort = port;
}

void Mailversand::SetzeAnmeldung(const QString& benutzer, const QString& passwort)
{
    zBenutzer = benutzer;
    zPasswort = passwort;
}

void Mailversand::SetzeVertrauen(const QList<QSslCertificate>& autoritaeten)
{
    zVertrauen = autoritaeten;
    zEigenesVertrauen = true;
}

bool Mailversand::AdresseZulaessig(const QString& adresse)
{
    if (adresse.isEmpty() || adresse.size() > 320)
        return false;
    for (const QChar c : adresse)
        if (c.unicode() < 0x20 || c == u'<' || c == u'>' || c == QChar(0x7F) || c.isSpace())
            return false;
    return true;
}

QByteArray Mailversand::Nachrichtentext(const Nachricht& nachricht, const QDateTime& zeit)
{
    QByteArray text;
    const auto kopf = [&text](const QByteArray& name, const QByteArray& wert) {
        text += Einzeilig(name) + ": " + Einzeilig(wert) + "\r\n";
    };
    kopf("From", "<" + nachricht.Absender.toUtf8() + ">");
    kopf("To", "<" + nachricht.Empfaenger.toUtf8() + ">");
    kopf("Subject", Kodiert(nachricht.Betreff));
    kopf("Date",
         QLocale::c().toString(zeit.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000");
    kopf("Message-ID", "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@kuvra>");
    kopf("MIME-Version", "1.0");
    kopf("Content-Type", "text/plain; charset=UTF-8");
    kopf("Content-Transfer-Encoding", "base64");
    for (const auto& [name, wert] : nachricht.Kopfzeilen)
        if (!name.isEmpty())
            kopf(name, wert);
    text += "\r\n";
    const QByteArray inhalt = nachricht.Text.toUtf8().toBase64();
    for (qsizetype i = 0; i < inhalt.size(); i += 76)
        text += inhalt.mid(i, 76) + "\r\n";
    // A line that begins with a dot would end the data early.
    QByteArray aus;
    for (const QByteArray& zeile : text.split('\n'))
        aus += (zeile.startsWith('.') ? "." + zeile : zeile) + "\n";
    aus.chop(1);
    return aus;
}

bool Mailversand::Senden(const Nachricht& nachricht)
{
    if (Laeuft() || !AdresseZulaessig(nachricht.Absender) || !AdresseZulaessig(nachricht.Empfaenger))
        return false;
    zNachricht = nachricht;
    zPuffer.clear();
    zZeilen.clear();
    zSslFehler = false;
    zSchritt = Schritt::Gruss;
    if (!QSslSocket::supportsSsl()) {
        QTimer::singleShot(0, this, [this] {
            Scheitern(KeinNetz, QStringLiteral("Für verschlüsselte Verbindungen fehlt die TLS-Bibliothek."));
        });
        return true;
    }
    zSocket = new QSslSocket(this);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (zEigenesVertrauen)
        tls.setCaCertificates(zVertrauen);
    zSocket->setSslConfiguration(tls);
    connect(zSocket, &QSslSocket::readyRead, this, &Mailversand::Lesen);
    connect(zSocket, &QAbstractSocket::errorOccurred, this, &Mailversand::Netzfehler);
    // The errors are not ignored: the socket then ends the handshake itself.
    connect(zSocket, &QSslSocket::sslErrors, this, [this] { zSslFehler = true; });
    zUhr.start(zWartezeit);
    zSocket->connectToHostEncrypted(zHost, zPort);
    return true;
}

bool Mailversand::AntwortenLesen(QByteArray& puffer, QByteArray& offen, QList<Antwortsatz>& fertig)
{
    qsizetype ende;
    while ((ende = puffer.indexOf('\n')) >= 0) {
        QByteArray zeile = puffer.left(ende);
        puffer.remove(0, ende + 1);
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        bool zahl = zeile.size() >= 3;
        for (int i = 0; zahl && i < 3; ++i)
            zahl = zeile.at(i) >= '0' && zeile.at(i) <= '9';
        if (!zahl || (zeile.size() > 3 && zeile.at(3) != ' ' && zeile.at(3) != '-'))
            return false;
        if (!offen.isEmpty())
            offen += '\n';
        offen += zeile.mid(4);
        if (offen.size() > MaxAntwort)
            return false;
        if (zeile.size() > 3 && zeile.at(3) == '-')
            continue;
        fertig.append({zeile.left(3).toInt(), offen});
        offen.clear();
    }
    return puffer.size() + offen.size() <= MaxAntwort;
}

void Mailversand::Anmeldearten(const QByteArray& ehlo, bool& plain, bool& login)
{
    plain = login = false;
    for (const QByteArray& zeile : ehlo.toUpper().split('\n'))
        if (zeile.startsWith("AUTH ") || zeile.startsWith("AUTH=")) {
            const QList<QByteArray> arten = zeile.mid(5).simplified().split(' ');
            plain = plain || arten.contains("PLAIN");
            login = login || arten.contains("LOGIN");
        }
}

void Mailversand::Lesen()
{
    QSslSocket* const socket = zSocket;
    if (!socket)
        return;
    zPuffer += socket->readAll();
    QList<Antwortsatz> antworten;
    const bool gut = AntwortenLesen(zPuffer, zZeilen, antworten);
    // Each reply may end the attempt, and the outcome's receiver may start
    // the next one: replies of the old connection then go no further.
    for (const Antwortsatz& antwort : antworten) {
        if (zSocket != socket)
            return;
        Antwort(antwort.Code, antwort.Text);
    }
    if (!gut && zSocket == socket)
        Scheitern(VerbindungVerloren, QStringLiteral("Der Server hat eine ungültige Antwort gesandt."));
}

void Mailversand::Schreiben(const QByteArray& zeile)
{
    zUhr.start(zWartezeit);
    zSocket->write(zeile + "\r\n");
}

void Mailversand::Antwort(int code, const QByteArray& text)
{
    const auto scheitern = [&] {
        QByteArray einzeilig = text;
        einzeilig.replace('\n', ' ');
        Scheitern(code, QString::fromUtf8(einzeilig).trimmed());
    };
    const auto absender = [this] {
        zSchritt = Schritt::Absender;
        Schreiben("MAIL FROM:<" + zNachricht.Absender.toUtf8() + ">");
    };
    switch (zSchritt) {
    case Schritt::Gruss: {
        if (code != 220)
            return scheitern();
        const QHostAddress hier = zSocket->localAddress();
        const QByteArray name = hier.protocol() == QAbstractSocket::IPv6Protocol
            ? "[IPv6:" + hier.toString().toLatin1() + "]"
            : "[" + hier.toString().toLatin1() + "]";
        zSchritt = Schritt::Ehlo;
        Schreiben("EHLO " + name);
        return;
    }
    case Schritt::Ehlo: {
        if (code != 250)
            return scheitern();
        Anmeldearten(text, zPlain, zLogin);
        if (zBenutzer.isEmpty())
            return absender();
        if (zLogin && !zPlain) {
            zSchritt = Schritt::AuthLoginBenutzer;
            Schreiben("AUTH LOGIN");
            return;
        }
        zSchritt = Schritt::AuthPlain;
        Schreiben("AUTH PLAIN " + ('\0' + zBenutzer.toUtf8() + '\0' + zPasswort.toUtf8()).toBase64());
        return;
    }
    case Schritt::AuthLoginBenutzer:
        if (code != 334)
            return scheitern();
        zSchritt = Schritt::AuthLoginPasswort;
        Schreiben(zBenutzer.toUtf8().toBase64());
        return;
    case Schritt::AuthLoginPasswort:
        if (code != 334)
            return scheitern();
        zSchritt = Schritt::AuthPlain;
        Schreiben(zPasswort.toUtf8().toBase64());
        return;
    case Schritt::AuthPlain:
        if (code != 235)
            return scheitern();
        return absender();
    case Schritt::Absender:
        if (code != 250)
            return scheitern();
        zSchritt = Schritt::Empfaenger;
        Schreiben("RCPT TO:<" + zNachricht.Empfaenger.toUtf8() + ">");
        return;
    case Schritt::Empfaenger:
        if (code != 250 && code != 251)
            return scheitern();
        zSchritt = Schritt::Daten;
        Schreiben("DATA");
        return;
    case Schritt::Daten:
        if (code != 354)
            return scheitern();
        zSchritt = Schritt::Inhalt;
        Schreiben(Nachrichtentext(zNachricht, QDateTime::currentDateTimeUtc()) + ".");
        return;
    case Schritt::Inhalt:
        if (code != 250)
            return scheitern();
        Schreiben("QUIT");
        Gelungen();
        return;
    case Schritt::Ruhe:
    case Schritt::Ende: return;
    }
}

void Mailversand::Netzfehler()
{
    if (!zSocket || zSchritt == Schritt::Ruhe)
        return;
    const QAbstractSocket::SocketError fehler = zSocket->error();
    if (zSslFehler || fehler == QAbstractSocket::SslHandshakeFailedError ||
        fehler == QAbstractSocket::SslInternalError || fehler == QAbstractSocket::SslInvalidUserDataError) {
        Scheitern(KeineSichereVerbindung,
                  QStringLiteral("Es konnte keine sichere Verbindung zum Server hergestellt "
                                 "werden (Zertifikat nicht vertrauenswürdig oder TLS-Fehler)."));
        return;
    }
    switch (fehler) {
    case QAbstractSocket::HostNotFoundError:
        Scheitern(ServerUnbekannt, QStringLiteral("Der Servername lässt sich nicht auflösen."));
        return;
    case QAbstractSocket::UnsupportedSocketOperationError:
        Scheitern(KeinNetz, QStringLiteral("Das Netzwerk ist nicht verfügbar."));
        return;
    default:
        Scheitern(VerbindungVerloren, QStringLiteral("Die Verbindung zum Server ist gescheitert oder abgebrochen."));
        return;
    }
}

void Mailversand::Aufraeumen()
{
    zUhr.stop();
    zSchritt = Schritt::Ruhe;
    zPuffer.clear();
    zZeilen.clear();
    if (!zSocket)
        return;
    QSslSocket* socket = zSocket;
    zSocket = nullptr;
    disconnect(socket, nullptr, this, nullptr);
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void Mailversand::Scheitern(qint64 code, const QString& text)
{
    if (zSchritt == Schritt::Ruhe)
        return;
    Aufraeumen();
    emit Fehler(code, text);
}

void Mailversand::Gelungen()
{
    Aufraeumen();
    emit Versandt();
}
