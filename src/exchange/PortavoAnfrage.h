#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

class PortavoEinstellungen;

// One request of the data-exchange window to the school web platform, and
// the reading of its reply, without widgets or network: the window sends what
// this builds on the flow's own connection and hands the reply back here.
//
// Every request carries the platform's four headers in a fixed order (the API
// key, "Accept", "Content-Type" and the access token). The address is the
// settings' server as a plain host name with an optional port, followed by
// "/api/" and the flow's path; every path segment and query value is
// percent-encoded, so a class or an identifier taken from a reply or a
// setting cannot change which resource is asked for. The API key and the
// token go into the headers only: no text made here carries them.
class PortavoAnfrage
{
public:
    // The four flows of the web-platform pane, each with a connection of its own.
    enum class Weg {
        Kurslisten,
        Lernabschnitte,
        SchuelerID,
        Fehlstunden,
        // The file store: an upload of a record, the timetable's download.
        Ablage,
        Stundenplan,
    };
    // The access check before a flow sends.
    enum class Zugang {
        // The platform is not in use: the flow ends silently.
        Aus,
        // The access token has expired or its expiry cannot be read.
        Abgelaufen,
        Frei,
    };

    Weg Verbindung = Weg::Lernabschnitte;
    QByteArray Methode;
    QUrl Adresse;
    QList<QPair<QByteArray, QByteArray>> Kopfzeilen;
    QByteArray Inhalt;
    QByteArray MimeTyp;
    int Sekunden = 60;
    // Not empty when the request cannot be sent (the server setting is no
    // plain host name): the message to show; nothing goes out then.
    QString Fehler;

    bool Gueltig() const { return Fehler.isEmpty(); }

    // The access check: first the use switch, then the token's expiry.
    static Zugang Zugangspruefung(const PortavoEinstellungen& e);
    static Zugang Zugangspruefung(const PortavoEinstellungen& e, const QDateTime& jetzt);

    // GET "v3/lernabschnitte".
    static PortavoAnfrage Lernabschnitte(const PortavoEinstellungen& e);
    // GET "v3/lernabschnitte/{id}/schueler?filter[klassenkuerzel]={klasse}".
    static PortavoAnfrage SchuelerIDs(const PortavoEinstellungen& e, const QString& id, const QString& klasse);
    // GET "v3/fehlstunden/{klasse}/von/{von}/bis/{bis}", the days as
    // "yyyy-mm-dd", with "?options[skip]={skip}" from the second page on.
    static PortavoAnfrage Fehlstunden(const PortavoEinstellungen& e, const QString& klasse, const QDate& von,
                                      const QDate& bis, qint64 skip);
    // POST "v2/kurslisten" with the course-list document as its body.
    static PortavoAnfrage Kurslisten(const PortavoEinstellungen& e, const QByteArray& inhalt);

    // POST "v2/ablage" with the compact body {"typ": typ, "datensatz": text},
    // the document text as one JSON string.
    static PortavoAnfrage Ablage(const PortavoEinstellungen& e, const QString& typ, const QString& datensatz);
    // GET "v2/ablage/H2P": the timetable program's answer in the file store.
    static PortavoAnfrage StundenplanHolen(const PortavoEinstellungen& e);

    // The time-out of a flow in seconds: 300 for the course lists, else 60.
    static int Zeitlimit(Weg weg);

    // The outcome of a reply: on success the flow's payload ("data" and the
    // flow's member in it; nothing for the course lists), otherwise the
    // message to show.
    struct Antwort
    {
        bool Erfolg = false;
        QJsonValue Daten;
        QString Meldung;
    };
    // Reads the reply envelope: the body as UTF-8 JSON (an empty or blank
    // body is the empty object), "status" first; "success" gives the
    // payload whatever the HTTP status, any other status the flow's message
    // for the HTTP status. Texts of the server that carry the settings' API
    // key or token are shown with them blacked out.
    static Antwort Auswerten(const PortavoEinstellungen& e, Weg weg, int status, const QByteArray& inhalt);
    // The message of a text the JSON reader refuses (the reply, or a
    // document it carries), with the reader's number.
    static QString Lesefehler(Weg weg, const QString& text, qint64 nummer);
    // The message of a failure of the flow's import of a good reply (the
    // "any other failure" row of the flow).
    static QString Abruffehler(Weg weg, const QString& text, qint64 nummer);
    // The message of a transport failure (no answer, refused certificate,
    // time-out) of the flow, with the failure's number.
    static QString Laufzeitfehler(const QString& text, qint64 nummer);
    static QString Laufzeitfehler(Weg weg, const QString& text, qint64 nummer);
    // A text of the server or the network shown to the user, with every
    // occurrence of the API key and of the access token replaced.
    static QString Schwaerzen(const PortavoEinstellungen& e, QString text);

    // The fixed texts.
    static const QString kZugangUngueltig;
    static const QString kZugangFehlt;
    static const QString kServerUngueltig;
    static const QString kNichtGefunden;
    static const QString kKurslistenErfolg;
    static const QString kAblageErfolg;

private:
    static PortavoAnfrage Bauen(const PortavoEinstellungen& e, Weg weg, const QByteArray& methode,
                                const QStringList& segmente, const QList<QPair<QString, QString>>& abfrage);
};
