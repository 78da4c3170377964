#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class PortavoEinstellungen;

// The login to the web platform, without widgets or network: a small state
// machine fed with the button press and the replies (HTTP status and body)
// of its two requests. The school lookup asks the stored server for the
// schools; the school found names the server its login goes to; the login
// answers with the access token and its expiry. What it shows, sends and
// finds reaches the pane through its Umgebung, so tests drive it with
// recorded replies.
//
// The password, the API key and the token go into requests only: no message
// of the machine carries them.
class Portavoanmeldung
{
public:
    enum class Zustand {
        Bereit,
        SchulsucheLaeuft,
        AnmeldungLaeuft,
        // A good login, not yet stored with the pane.
        Angemeldet,
    };
    enum class Farbe {
        Schwarz,
        Rot,
        Gruen,
    };
    enum class Weg {
        Schule,
        Anmeldung,
    };
    struct Anfrage
    {
        Weg Verbindung = Weg::Schule;
        QByteArray Methode;
        QUrl Adresse;
        QList<QPair<QByteArray, QByteArray>> Kopfzeilen;
        QByteArray Inhalt;
        QByteArray MimeTyp;
        int Sekunden = 0;
    };

    // What the machine reads and changes of the pane.
    class Umgebung
    {
    public:
        virtual ~Umgebung() = default;
        // The three fields as typed, read when a step needs them.
        virtual QString Kurz() const = 0;
        virtual QString Benutzer() const = 0;
        virtual QString Passwort() const = 0;
        virtual const PortavoEinstellungen& Einstellungen() const = 0;
        virtual void SchulNameSetzen(const QString& name) = 0;
        virtual void Melden(const QString& text, Farbe farbe) = 0;
        // Empties the message, its colour kept.
        virtual void MeldungLeeren() = 0;
        // Starts the request on its connection and returns at once.
        virtual void Senden(const Anfrage& anfrage) = 0;
        // A good login: mark the pane changed and tick the use switch.
        virtual void Angemeldet() = 0;
    };

    explicit Portavoanmeldung(Umgebung& umgebung);

    // "Anmelden": tests the three fields, then asks for the schools.
    void Druecken();
    // The replies of the two requests, and their failures (no answer).
    void Schulantwort(int status, const QByteArray& inhalt);
    void Anmeldeantwort(int status, const QByteArray& inhalt);
    void Fehler(Weg weg, const QString& meldung);
    // The pane was closed while a request ran: the exchange ends unanswered.
    void Abbrechen();

    Zustand zZustand = Zustand::Bereit;
    // A request runs: the button waits for its answer.
    bool Laeuft() const { return zZustand == Zustand::SchulsucheLaeuft || zZustand == Zustand::AnmeldungLaeuft; }

    // The server of the last lookup that found the school, the token and
    // expiry of the last good login; the pane stores them when it is saved.
    QString zBackend;
    QString zBearerToken;
    QString zBearerTermin;

    // The address of a server given as a plain host name with an optional
    // port, with the path; an empty address for anything else.
    static QUrl Adresse(const QString& server, const QString& pfad);
    // The login's body: "username" (user, "@", school code) and "password",
    // in the expanded JSON form.
    static QByteArray Anmeldeinhalt(const QString& benutzer, const QString& kurz, const QString& passwort);
    // The lookup request as the settings give it; no address when the stored
    // server is no plain host name.
    static Anfrage Schulanfrage(const PortavoEinstellungen& e);

    // How long each request waits for its answer, in seconds.
    static constexpr int kWartezeit = 20;

    // The fixed texts.
    static const QString kUnvollstaendig;
    static const QString kKeineSchule;
    static const QString kJsonFehler;
    static const QString kAllgemeinerFehler;
    static const QString kKeinServer;
    static const QString kSchulserverUngueltig;
    static const QString kTokenZuLang;

private:
    void PortavoAnmelden();

    Umgebung& zUmgebung;
};
