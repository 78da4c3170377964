#include "ui/settings/Portavoanmeldung.h"

#include "core/Feldgrenzen.h"
#include "core/HilfsmittelDatum.h"
#include "settings/PortavoEinstellungen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

const QString Portavoanmeldung::kUnvollstaendig = QStringLiteral("Geben Sie bitte die Anmeldedaten vollständig ein!");
const QString Portavoanmeldung::kKeineSchule =
    QStringLiteral("Eine Schule mit dem angegebenen Kürzel existiert nicht!");
const QString Portavoanmeldung::kJsonFehler = QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: ");
const QString Portavoanmeldung::kAllgemeinerFehler = QStringLiteral("Portavo: Ein Fehler ist aufgetreten. ");
const QString Portavoanmeldung::kKeinServer =
    QStringLiteral("Für Portavo ist kein gültiger Server eingestellt. Es wurde nichts gesendet.");
const QString Portavoanmeldung::kSchulserverUngueltig =
    QStringLiteral("Portavo nennt für die Schule keinen gültigen Server. Die Anmeldedaten wurden nicht gesendet.");
const QString Portavoanmeldung::kTokenZuLang =
    QStringLiteral("Der Zugangsschlüssel von Portavo ist länger als 255 Bytes und kann nicht gespeichert werden. "
                   "Die bisherigen Anmeldedaten bleiben erhalten.");

namespace
{
// A failure while a reply is read: of the JSON reader, or of a member the
// step needs.
struct Lesefehler
{
    QString Text;
    bool Json = false;
};

// Texts of the server shown in the pane are cut to a readable length.
QString Kuerzen(const QString& text)
{
    constexpr qsizetype kHoechstens = 500;
    return text.size() <= kHoechstens ? text : text.left(kHoechstens) + QStringLiteral("…");
}

QJsonObject Lesen(const QByteArray& inhalt)
{
    if (inhalt.trimmed().isEmpty())
        return {};
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
    if (fehler.error != QJsonParseError::NoError)
        throw Lesefehler {fehler.errorString() + QStringLiteral(" (Zeichen %1)").arg(fehler.offset), true};
    if (!dokument.isObject())
        throw Lesefehler {QStringLiteral("Die Antwort ist kein JSON-Objekt."), true};
    return dokument.object();
}

QJsonValue Feld(const QJsonObject& objekt, const char* name)
{
    const QJsonValue wert = objekt.value(QLatin1String(name));
    if (wert.isUndefined())
        throw Lesefehler {QStringLiteral("In der Antwort fehlt »%1«.").arg(QLatin1String(name))};
    return wert;
}

QString Text(const QJsonObject& objekt, const char* name)
{
    const QJsonValue wert = Feld(objekt, name);
    if (!wert.isString())
        throw Lesefehler {QStringLiteral("»%1« ist in der Antwort kein Text.").arg(QLatin1String(name))};
    return wert.toString();
}

QJsonObject Objekt(const QJsonObject& objekt, const char* name)
{
    const QJsonValue wert = Feld(objekt, name);
    if (!wert.isObject())
        throw Lesefehler {QStringLiteral("»%1« ist in der Antwort kein Objekt.").arg(QLatin1String(name))};
    return wert.toObject();
}

QJsonArray Liste(const QJsonObject& objekt, const char* name)
{
    const QJsonValue wert = Feld(objekt, name);
    if (!wert.isArray())
        throw Lesefehler {QStringLiteral("»%1« ist in der Antwort keine Liste.").arg(QLatin1String(name))};
    return wert.toArray();
}

bool Erfolg(const QJsonObject& antwort)
{
    return Text(antwort, "status").compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
}

// The expiry of the token as day.month.year; it has to name three parts.
QString Termin(const QString& iso)
{
    const qsizetype t = iso.indexOf(u'T');
    if ((t < 0 ? iso : iso.left(t)).split(u'-').size() < 3)
        throw Lesefehler {QStringLiteral("Das Enddatum »%1« ist kein Datum.").arg(Kuerzen(iso))};
    const QString termin = Hilfsmittel::ErzeugeStringAusISOTime(iso);
    if (!Feldgrenzen::Passt(termin, Feldgrenzen::KurzerText))
        throw Lesefehler {QStringLiteral("Das Enddatum ist zu lang.")};
    return termin;
}
} // namespace

Portavoanmeldung::Portavoanmeldung(Umgebung& umgebung)
    : zUmgebung(umgebung)
{
}

QUrl Portavoanmeldung::Adresse(const QString& server, const QString& pfad)
{
    if (!PortavoEinstellungen::IstHostname(server))
        return {};
    QUrl adresse;
    adresse.setScheme(QStringLiteral("https"));
    const qsizetype doppelpunkt = server.indexOf(u':');
    adresse.setHost(doppelpunkt < 0 ? server : server.left(doppelpunkt), QUrl::StrictMode);
    if (doppelpunkt >= 0)
        adresse.setPort(server.mid(doppelpunkt + 1).toInt());
    adresse.setPath(pfad, QUrl::StrictMode);
    return adresse.isValid() ? adresse : QUrl();
}

QByteArray Portavoanmeldung::Anmeldeinhalt(const QString& benutzer, const QString& kurz, const QString& passwort)
{
    QJsonObject inhalt;
    inhalt.insert(QStringLiteral("username"), benutzer + u'@' + kurz);
    inhalt.insert(QStringLiteral("password"), passwort);
    return QJsonDocument(inhalt).toJson(QJsonDocument::Indented);
}

Portavoanmeldung::Anfrage Portavoanmeldung::Schulanfrage(const PortavoEinstellungen& e)
{
    Anfrage a;
    a.Verbindung = Weg::Schule;
    a.Methode = "GET";
    a.Adresse = Adresse(e.Server(), QStringLiteral("/api/v2/schulen"));
    a.Kopfzeilen = {
        {"x-portavo-apikey", e.apiKey.toUtf8()}, {"Accept", "application/json"}, {"Content-Type", "application/json"}};
    a.Sekunden = kWartezeit;
    return a;
}

void Portavoanmeldung::Druecken()
{
    // The button waits while a request runs; a press that still arrives is
    // no second login.
    if (Laeuft())
        return;
    zUmgebung.MeldungLeeren();
    if (zUmgebung.Kurz().isEmpty() || zUmgebung.Benutzer().isEmpty() || zUmgebung.Passwort().isEmpty()) {
        zUmgebung.Melden(kUnvollstaendig, Farbe::Rot);
        return;
    }
    const Anfrage anfrage = Schulanfrage(zUmgebung.Einstellungen());
    if (anfrage.Adresse.isEmpty()) {
        zUmgebung.Melden(kKeinServer, Farbe::Rot);
        return;
    }
    zZustand = Zustand::SchulsucheLaeuft;
    zUmgebung.Senden(anfrage);
}

void Portavoanmeldung::Schulantwort(int, const QByteArray& inhalt)
{
    if (zZustand != Zustand::SchulsucheLaeuft)
        return;
    zZustand = Zustand::Bereit;
    try {
        const QJsonObject antwort = Lesen(inhalt);
        if (!Erfolg(antwort)) {
            const QJsonValue meldung = antwort.value(QLatin1String("message"));
            zUmgebung.Melden(meldung.isString()
                                 ? QStringLiteral("Bei der Suche nach der Schule ist ein Fehler aufgetreten:\n") +
                                     Kuerzen(meldung.toString())
                                 : QStringLiteral("Bei der Suche nach der Schule ist ein Fehler aufgetreten."),
                             Farbe::Rot);
            return;
        }
        const QJsonArray schulen = Liste(Objekt(antwort, "data"), "schulen");
        const QString kurz = zUmgebung.Kurz();
        for (const QJsonValue& eintrag : schulen) {
            if (!eintrag.isObject())
                throw Lesefehler {QStringLiteral("Ein Eintrag von »schulen« ist kein Objekt.")};
            const QJsonObject schule = eintrag.toObject();
            if (Text(schule, "kuerzel").compare(kurz, Qt::CaseInsensitive) != 0)
                continue;
            zUmgebung.SchulNameSetzen(Text(schule, "bezeichnung"));
            const bool eigener = schule.contains(QLatin1String("backend"));
            const QString server = eigener ? Text(schule, "backend") : PortavoEinstellungen::StandardServer();
            // The server named here receives user name and password: only a
            // plain host name with an optional port is taken.
            if (!PortavoEinstellungen::IstHostname(server)) {
                zUmgebung.Melden(eigener ? kSchulserverUngueltig : kKeinServer, Farbe::Rot);
                return;
            }
            zBackend = server;
            PortavoAnmelden();
            return;
        }
        zUmgebung.Melden(kKeineSchule, Farbe::Rot);
    } catch (const Lesefehler& f) {
        zUmgebung.Melden((f.Json ? kJsonFehler : kAllgemeinerFehler) + f.Text, Farbe::Rot);
    }
}

void Portavoanmeldung::PortavoAnmelden()
{
    Anfrage anfrage = Schulanfrage(zUmgebung.Einstellungen());
    anfrage.Verbindung = Weg::Anmeldung;
    anfrage.Methode = "POST";
    anfrage.Adresse = Adresse(zBackend, QStringLiteral("/api/v2/auth"));
    anfrage.Inhalt = Anmeldeinhalt(zUmgebung.Benutzer(), zUmgebung.Kurz(), zUmgebung.Passwort());
    anfrage.MimeTyp = "application/json";
    anfrage.Sekunden = kWartezeit;
    zZustand = Zustand::AnmeldungLaeuft;
    zUmgebung.Senden(anfrage);
}

void Portavoanmeldung::Anmeldeantwort(int status, const QByteArray& inhalt)
{
    if (zZustand != Zustand::AnmeldungLaeuft)
        return;
    zZustand = Zustand::Bereit;
    try {
        const QJsonObject antwort = Lesen(inhalt);
        if (!Erfolg(antwort)) {
            QString text;
            switch (status) {
            case 400: text = QStringLiteral("Der Benutzername fehlt!"); break;
            case 401: text = QStringLiteral("Das Passwort ist ungültig!"); break;
            case 403: text = QStringLiteral("Der Benutzer hat nicht die erforderlichen Rechte!"); break;
            case 404: text = QStringLiteral("Der angegebene Benutzer wurde nicht gefunden!"); break;
            default:
                text = QStringLiteral("Bei der Anmeldung ist ein Fehler aufgetreten:\n") +
                    Kuerzen(Text(antwort, "message"));
            }
            zUmgebung.Melden(text, Farbe::Rot);
            return;
        }
        const QJsonObject zugang = Objekt(Objekt(antwort, "data"), "bearerToken");
        const QString token = Text(zugang, "token");
        // The document keeps the token as a short text: a longer one would
        // be cut, and every later request would fail with it.
        if (!Feldgrenzen::Passt(token, Feldgrenzen::KurzerText)) {
            zUmgebung.Melden(kTokenZuLang, Farbe::Rot);
            return;
        }
        zBearerToken = token;
        zBearerTermin = Termin(Text(zugang, "expires"));
        zZustand = Zustand::Angemeldet;
        zUmgebung.Angemeldet();
        zUmgebung.Melden(QStringLiteral("Neue Anmeldedaten mit dem Enddatum ") + zBearerTermin +
                             QStringLiteral(" wurden erzeugt."),
                         Farbe::Gruen);
    } catch (const Lesefehler& f) {
        zUmgebung.Melden((f.Json ? kJsonFehler : kAllgemeinerFehler) + u'\n' + f.Text, Farbe::Rot);
    }
}

void Portavoanmeldung::Fehler(Weg weg, const QString& meldung)
{
    const Zustand laufend = weg == Weg::Schule ? Zustand::SchulsucheLaeuft : Zustand::AnmeldungLaeuft;
    if (zZustand != laufend)
        return;
    zZustand = Zustand::Bereit;
    zUmgebung.Melden(meldung, Farbe::Rot);
}

void Portavoanmeldung::Abbrechen()
{
    if (Laeuft())
        zZustand = Zustand::Bereit;
}
