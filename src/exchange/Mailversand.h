#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QtGlobal>

class Mailauftrag;

// A small SMTP client for one mail at a time on libcurl over implicit TLS
// ("smtps://", TLS 1.2 or higher; no STARTTLS). The server's certificate is
// checked against the system's store, or against exactly the authority file
// set with SetzeVertrauen, and its name against the host: a certificate that
// does not check ends the attempt, it is never passed over. The client logs
// in only when the user name is not empty.
//
// The transfer runs as a cooperative job on the main thread over libcurl's
// multi interface, one step of the transfer per slice, so the window (and a
// server in the same process) stays live; the outcome is one of the two
// signals, sent once.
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
    static constexpr qint64 KeinNetz = 100;           // no network or TLS layer
    static constexpr qint64 VerbindungVerloren = 102; // refused, lost or timed out
    static constexpr qint64 ServerUnbekannt = 103;    // the name does not resolve
    static constexpr qint64 KeineSichereVerbindung = -1;

    explicit Mailversand(QObject* eltern = nullptr);
    ~Mailversand() override;

    void SetzeServer(const QString& host, quint16 port);
    void SetzeAnmeldung(const QString& benutzer, const QString& passwort);
    // A PEM file of the authorities the server's certificate must chain to,
    // in place of the system's store (tests trust their own authority only).
    void SetzeVertrauen(const QString& autoritaetenDatei) { zVertrauen = autoritaetenDatei; }
    // How long the client waits to connect, and how long a stalled
    // transfer may stay silent.
    void SetzeWartezeit(int millisekunden) { zWartezeit = millisekunden; }

    // Starts sending; returns at once. False, without a signal, while a mail
    // is still under way or when an address could change the commands sent
    // (a line break or angle bracket in it): then nothing is sent.
    bool Senden(const Nachricht& nachricht);
    bool Laeuft() const;
    // Ends the mail under way at once, without a signal ("Abbrechen").
    void Abbrechen();

    // The message as it is uploaded after DATA (libcurl doubles a leading
    // dot and adds the final dot itself).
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
    // The client reads the server's lines with it to give the text of a
    // refusal.
    static bool AntwortenLesen(QByteArray& puffer, QByteArray& offen, QList<Antwortsatz>& fertig);
    static constexpr qsizetype MaxAntwort = 64 * 1024;

signals:
    void Versandt();
    void Fehler(qint64 code, const QString& text);

private:
    void Beendet();

    QString zHost;
    quint16 zPort = 465;
    QString zBenutzer;
    QString zPasswort;
    QString zVertrauen;
    int zWartezeit = 20000;
    QPointer<Mailauftrag> zAuftrag;
};
