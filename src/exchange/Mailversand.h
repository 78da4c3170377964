#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <memory>

class QSslSocket;

// A small SMTP client for one mail at a time over implicit TLS (TLS from the
// first byte, TLS 1.2 or higher; no STARTTLS). The server's certificate is
// checked against the system's authorities, or against exactly the ones set
// with SetzeVertrauen, and its name against the host: a certificate that
// does not check ends the attempt, it is never passed over. The client logs
// in (AUTH PLAIN, or LOGIN where the server offers only that) only when the
// user name is not empty. Everything runs on the main thread through the
// socket's signals; the outcome is one of the two signals, sent once.
//
// The password goes to the server and nowhere else: no failure text and no
// log line carries it.
class Mailversand : public QObject
{
    Q_OBJECT

public:
    struct Nachricht
    {
        QString Absender;
        QString Empfaenger;
        QString Betreff;
        QString Text; // plain text, sent as UTF-8
        QList<QPair<QByteArray, QByteArray>> Kopfzeilen;
    };

    // The failure codes of the network layer; any other code is the server's
    // reply code.
    static constexpr qint64 KeinNetz = 100;           // no network layer (no TLS library)
    static constexpr qint64 VerbindungVerloren = 102; // refused, lost or timed out
    static constexpr qint64 ServerUnbekannt = 103;    // the name does not resolve
    static constexpr qint64 KeineSichereVerbindung = -1;

    explicit Mailversand(QObject* eltern = nullptr);
    ~Mailversand() override;

    void SetzeServer(const QString& host, quint16 port);
    void SetzeAnmeldung(const QString& benutzer, const QString& passwort);
    // The authorities the server's certificate must chain to, in place of
    // the system's (tests trust their own authority only).
    void SetzeVertrauen(const QList<QSslCertificate>& autoritaeten);
    // How long the client waits for each reply of the server.
    void SetzeWartezeit(int millisekunden) { zWartezeit = millisekunden; }

    // Starts sending; returns at once. False, without a signal, while a mail
    // is still under way or when an address could change the commands sent
    // (a line break or angle bracket in it): then nothing is sent.
    bool Senden(const Nachricht& nachricht);
    bool Laeuft() const { return zSchritt != Schritt::Ruhe; }

    // The message as it goes after DATA, without the final dot (tests).
    static QByteArray Nachrichtentext(const Nachricht& nachricht, const QDateTime& zeit);
    // Whether an address may go into MAIL FROM or RCPT TO.
    static bool AdresseZulaessig(const QString& adresse);

    // One reply of the server: its code and its text lines joined by "\n".
    struct Antwortsatz
    {
        int Code = 0;
        QByteArray Text;
    };
    // Takes every complete reply from the front of puffer (multi-line
    // replies gathered in offen until their last line) and appends it to
    // fertig. False for a line that is no SMTP reply or for more than
    // MaxAntwort bytes without a complete reply; then nothing more may be read.
    static bool AntwortenLesen(QByteArray& puffer, QByteArray& offen, QList<Antwortsatz>& fertig);
    static constexpr qsizetype MaxAntwort = 64 * 1024;
    // The login mechanisms of an EHLO reply that the client knows.
    static void Anmeldearten(const QByteArray& ehlo, bool& plain, bool& login);

signals:
    void Versandt();
    void Fehler(qint64 code, const QString& text);

private:
    enum class Schritt {
        Ruhe,
        Gruss,
        Ehlo,
        AuthPlain,
        AuthLoginBenutzer,
        AuthLoginPasswort,
        Absender,
        Empfaenger,
        Daten,
        Inhalt,
        Ende
    };
    void Lesen();
    void Antwort(int code, const QByteArray& text);
    void Schreiben(const QByteArray& zeile);
    void Scheitern(qint64 code, const QString& text);
    void Gelungen();
    void Aufraeumen();
    void Netzfehler();

    QString zHost;
    quint16 zPort = 465;
    QString zBenutzer;
    QString zPasswort;
    QList<QSslCertificate> zVertrauen;
    bool zEigenesVertrauen = false;
    int zWartezeit = 30000;

    Nachricht zNachricht;
    Schritt zSchritt = Schritt::Ruhe;
    QSslSocket* zSocket = nullptr;
    QByteArray zPuffer;
    QByteArray zZeilen; // the text lines of a multi-line reply so far
    bool zPlain = false;
    bool zLogin = false;
    bool zSslFehler = false;
    QTimer zUhr;
};
