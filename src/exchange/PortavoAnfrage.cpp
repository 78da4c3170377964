/*
 * Builds the requests to the Portavo platform and turns its replies into a data value or a message
 * for the user; sending is left to the caller. The request builders all go through Bauen, which
 * either completes the address and headers or leaves a text in Fehler and no address. The Weg ties
 * both halves together: it sets the time limit of a request and, in Auswerten, the entry read from
 * the reply and the wording of success and failure. The small readers throw AustauschFehler for a
 * missing or wrongly typed entry, and Auswerten catches it and makes a message of it.
 */
#include "exchange/PortavoAnfrage.h"

#include "document/AustauschFehler.h"
#include "settings/PortavoEinstellungen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <nlohmann/json.hpp>

const QString PortavoAnfrage::kZugangUngueltig =
    QStringLiteral("Der Zugangscode für Portavo ist ungültig!\n\nErneuern Sie den Zugangscode in den "
                   "Programmeinstellungen.");
const QString PortavoAnfrage::kZugangFehlt = QStringLiteral(
    "Der Zugangscode für Portavo fehlt!\n\nTragen Sie den Zugangscode in den Programmeinstellungen ein.");
const QString PortavoAnfrage::kServerUngueltig =
    QStringLiteral("Für Portavo ist kein gültiger Server eingestellt. Es wurde nichts gesendet.");
const QString PortavoAnfrage::kNichtGefunden = QStringLiteral("Lernabschnitt oder Schüler wurden nicht gefunden. ");
const QString PortavoAnfrage::kKurslistenErfolg = QStringLiteral("Die Kurslisten wurden erfolgreich übertragen.");
const QString PortavoAnfrage::kAblageErfolg = QStringLiteral("Die Daten wurden erfolgreich übertragen.");

namespace
{
const QString kAbsatz = QStringLiteral("\n\n");

// Starts with a space because it is appended directly to the message text: 100 gives " FehlerNr.:
// 100".
QString Nummer(qint64 nummer)
{
    return QStringLiteral(" FehlerNr.: ") + QString::number(nummer);
}

// A member of the reply that must be there.
QJsonValue Mitglied(const QJsonObject& objekt, const QString& name)
{
    // Looks the key up instead of using value(), so an absent entry throws while an entry that is
    // present as JSON null is returned to the caller.
    const auto it = objekt.constFind(name);
    if (it == objekt.constEnd())
        throw AustauschFehler(AustauschFehler::SchluesselFehlt,
                              QStringLiteral("In der Antwort fehlt der Eintrag »%1«.").arg(name));
    return it.value();
}

// Checks the type first because toString() on a number or null would quietly yield an empty text;
// here such an entry throws KeinText.
QString Text(const QJsonObject& objekt, const QString& name)
{
    const QJsonValue wert = Mitglied(objekt, name);
    if (!wert.isString())
        throw AustauschFehler(AustauschFehler::KeinText,
                              QStringLiteral("Der Eintrag »%1« der Antwort ist kein Text.").arg(name));
    return wert.toString();
}

// Same strictness as Text: toObject() on another type would give an empty object and hide the
// mistake until a later lookup.
QJsonObject Objekt(const QJsonObject& objekt, const QString& name)
{
    const QJsonValue wert = Mitglied(objekt, name);
    if (!wert.isObject())
        throw AustauschFehler(AustauschFehler::KeinObjekt,
                              QStringLiteral("Der Eintrag »%1« der Antwort ist kein Objekt.").arg(name));
    return wert.toObject();
}

// The reply's message of a flow's status branch.
struct Zweig
{
    // Stands alone as the whole message when a branch is initialised with this one value, since
    // MitNachricht then keeps its default false.
    QString Text;
    // The platform's "message" follows the text after an empty line.
    bool MitNachricht = false;
};

// Chooses the failure text by flow and HTTP status. It is asked when the body's own status is not
// "success", so even HTTP 200 can arrive here and falls to the general text of its flow. The
// switch has no default, which lets a compiler warn about a Weg that was added but not handled.
Zweig Statuszweig(PortavoAnfrage::Weg weg, int status)
{
    using Weg = PortavoAnfrage::Weg;
    switch (weg) {
    case Weg::Kurslisten:
        if (status == 401)
            return {PortavoAnfrage::kZugangUngueltig};
        if (status == 400)
            return {QStringLiteral("Die Übertragung war leider nicht erfolgreich!"), true};
        return {QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:"), true};
    // Here 401 means that the access code is missing and 403 that it is invalid; in the other
    // flows 401 already stands for invalid.
    case Weg::Fehlstunden:
        if (status == 401)
            return {PortavoAnfrage::kZugangFehlt};
        if (status == 403)
            return {PortavoAnfrage::kZugangUngueltig};
        if (status == 404)
            return {PortavoAnfrage::kNichtGefunden};
        return {QStringLiteral("Bei der Übertragung ist ein Fehler aufgetreten:"), true};
    case Weg::Ablage:
        if (status == 401)
            return {PortavoAnfrage::kZugangUngueltig};
        if (status == 400)
            return {QStringLiteral("Die Übertragung war leider nicht erfolgreich!")};
        return {QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:"), true};
    // These three flows share the status texts below the switch.
    case Weg::Lernabschnitte:
    case Weg::SchuelerID:
    case Weg::Stundenplan: break;
    }
    if (status == 401)
        return {PortavoAnfrage::kZugangUngueltig};
    if (status == 500)
        return {QStringLiteral("Ein interner Serverfehler ist aufgetreten."), true};
    return {QStringLiteral("Bei der Übertragung ist ein Fehler aufgetreten:"), true};
}

// The key inside the reply's "data" object under which a flow's result lies. Kurslisten and Ablage
// have no result and yield an empty text; Auswerten handles both before it asks for a key.
QString Nutzlast(PortavoAnfrage::Weg weg)
{
    switch (weg) {
    case PortavoAnfrage::Weg::Lernabschnitte: return QStringLiteral("lernabschnitte");
    case PortavoAnfrage::Weg::SchuelerID: return QStringLiteral("schueler");
    case PortavoAnfrage::Weg::Fehlstunden: return QStringLiteral("fehlstunden");
    case PortavoAnfrage::Weg::Stundenplan: return QStringLiteral("datensatz");
    case PortavoAnfrage::Weg::Kurslisten:
    case PortavoAnfrage::Weg::Ablage: break;
    }
    return {};
}

// Kurslisten and Ablage leave the error number out; the other flows append it after the text.
QString JsonFehler(PortavoAnfrage::Weg weg, const QString& text, qint64 nummer)
{
    if (weg == PortavoAnfrage::Weg::Kurslisten)
        return QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten.") + kAbsatz + text;
    if (weg == PortavoAnfrage::Weg::Ablage)
        return QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten:") + kAbsatz + text;
    return QStringLiteral("Ein Fehler beim Import der Daten ist aufgetreten:") + kAbsatz + text + Nummer(nummer);
}
} // namespace

PortavoAnfrage::Zugang PortavoAnfrage::Zugangspruefung(const PortavoEinstellungen& e)
{
    return Zugangspruefung(e, QDateTime::currentDateTime());
}

// The time is a parameter, so a check can be made for any moment. The switch-off is tested before
// the expiry: settings that are both switched off and expired report Aus, not Abgelaufen.
PortavoAnfrage::Zugang PortavoAnfrage::Zugangspruefung(const PortavoEinstellungen& e, const QDateTime& jetzt)
{
    if (!e.mitPortavo)
        return Zugang::Aus;
    if (e.Abgelaufen(jetzt))
        return Zugang::Abgelaufen;
    return Zugang::Frei;
}

// In seconds: course lists get five minutes, the other flows one.
int PortavoAnfrage::Zeitlimit(Weg weg)
{
    return weg == Weg::Kurslisten ? 300 : 60;
}

// Common base of the request builders. Callers must look at Fehler before sending: a refused
// request still carries its Weg, method and time limit, but neither address nor headers.
PortavoAnfrage PortavoAnfrage::Bauen(const PortavoEinstellungen& e, Weg weg, const QByteArray& methode,
                                     const QStringList& segmente, const QList<QPair<QString, QString>>& abfrage)
{
    PortavoAnfrage a;
    a.Verbindung = weg;
    a.Methode = methode;
    a.Sekunden = Zeitlimit(weg);
    const QString server = e.Server();
    // The server text enters the address unencoded, unlike the segments, so it has to pass as a
    // host name first.
    if (server.isEmpty() || !PortavoEinstellungen::IstHostname(server)) {
        a.Fehler = kServerUngueltig;
        return a;
    }
    // Each segment and value is encoded whole: a "/" or "?" inside stays data.
    QByteArray adresse = "https://" + server.toUtf8() + "/api";
    for (const QString& segment : segmente)
        adresse += '/' + QUrl::toPercentEncoding(segment);
    // The first pair is joined with '?', later ones with '&': a=1 and b=2 give "?a=1&b=2", and an
    // empty list adds nothing. The brackets are exempt from the encoding of names so that
    // "options[skip]" reaches the address as written.
    char trenner = '?';
    for (const auto& [name, wert] : abfrage) {
        adresse += trenner + QUrl::toPercentEncoding(name, "[]") + '=' + QUrl::toPercentEncoding(wert);
        trenner = '&';
    }
    // The parts are already encoded; strict mode rejects a malformed address instead of repairing
    // it, and the check below then refuses the request.
    a.Adresse = QUrl::fromEncoded(adresse, QUrl::StrictMode);
    if (!a.Adresse.isValid() || a.Adresse.host().isEmpty()) {
        a.Adresse.clear();
        a.Fehler = kServerUngueltig;
        return a;
    }
    // Set last, so the key and the token are put only into a request whose address was accepted.
    a.Kopfzeilen = {{"x-portavo-apikey", e.apiKey.toUtf8()},
                    {"Accept", "application/json"},
                    {"Content-Type", "application/json"},
                    {"authorization", "Bearer " + e.bearerToken.toUtf8()}};
    return a;
}

PortavoAnfrage PortavoAnfrage::Lernabschnitte(const PortavoEinstellungen& e)
{
    return Bauen(e, Weg::Lernabschnitte, "GET", {QStringLiteral("v3"), QStringLiteral("lernabschnitte")}, {});
}

// With id 7 and class 5a the address ends in
// "/api/v3/lernabschnitte/7/schueler?filter[klassenkuerzel]=5a".
PortavoAnfrage PortavoAnfrage::SchuelerIDs(const PortavoEinstellungen& e, const QString& id, const QString& klasse)
{
    return Bauen(e, Weg::SchuelerID, "GET",
                 {QStringLiteral("v3"), QStringLiteral("lernabschnitte"), id, QStringLiteral("schueler")},
                 {{QStringLiteral("filter[klassenkuerzel]"), klasse}});
}

PortavoAnfrage PortavoAnfrage::Fehlstunden(const PortavoEinstellungen& e, const QString& klasse, const QDate& von,
                                           const QDate& bis, qint64 skip)
{
    QList<QPair<QString, QString>> abfrage;
    // A skip of 0 or below sends no option at all, which asks from the start; 200 adds
    // "?options[skip]=200".
    if (skip > 0)
        abfrage.append({QStringLiteral("options[skip]"), QString::number(skip)});
    return Bauen(e, Weg::Fehlstunden, "GET",
                 {QStringLiteral("v3"), QStringLiteral("fehlstunden"), klasse, QStringLiteral("von"),
                  von.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("bis"),
                  bis.toString(QStringLiteral("yyyy-MM-dd"))},
                 abfrage);
}

PortavoAnfrage PortavoAnfrage::Ablage(const PortavoEinstellungen& e, const QString& typ, const QString& datensatz)
{
    // The body is attached even if Bauen refused the server, so a filled Inhalt does not mean that
    // the request can be sent.
    PortavoAnfrage a = Bauen(e, Weg::Ablage, "POST", {QStringLiteral("v2"), QStringLiteral("ablage")}, {});
    // The keys in this order, compact; the document travels as one string.
    nlohmann::ordered_json koerper;
    koerper["typ"] = typ.toStdString();
    koerper["datensatz"] = datensatz.toStdString();
    // dump() escapes the document as a JSON string: a datensatz of {"a":1} is sent as "{\"a\":1}"
    // and has to be parsed a second time by its reader.
    a.Inhalt = QByteArray::fromStdString(koerper.dump());
    a.MimeTyp = "application/json";
    return a;
}

// Reads from the same "ablage" path that Ablage posts to, but under a Weg of its own, so that
// Auswerten returns the reply's "datensatz" instead of a bare success text.
PortavoAnfrage PortavoAnfrage::StundenplanHolen(const PortavoEinstellungen& e)
{
    return Bauen(e, Weg::Stundenplan, "GET", {QStringLiteral("v2"), QStringLiteral("ablage"), QStringLiteral("H2P")},
                 {});
}

// The content is sent as given; the caller supplies finished JSON.
PortavoAnfrage PortavoAnfrage::Kurslisten(const PortavoEinstellungen& e, const QByteArray& inhalt)
{
    PortavoAnfrage a = Bauen(e, Weg::Kurslisten, "POST", {QStringLiteral("v2"), QStringLiteral("kurslisten")}, {});
    a.Inhalt = inhalt;
    a.MimeTyp = "application/json";
    return a;
}

// Replaces the key and the token wherever they occur in a text meant for display.
QString PortavoAnfrage::Schwaerzen(const PortavoEinstellungen& e, QString text)
{
    for (const QString& geheim : {e.apiKey, e.bearerToken}) {
        // An empty search text matches at every position, so without this test an unset key would
        // scatter the ellipsis through the whole message.
        if (!geheim.isEmpty())
            text.replace(geheim, QStringLiteral("…"));
    }
    return text;
}

// Gives callers outside the same wording that Auswerten uses for a body it cannot parse.
QString PortavoAnfrage::Lesefehler(Weg weg, const QString& text, qint64 nummer)
{
    return JsonFehler(weg, text, nummer);
}

// For failures after parsing, such as a missing entry; as in JsonFehler, the number is appended
// only outside Kurslisten and Ablage.
QString PortavoAnfrage::Abruffehler(Weg weg, const QString& text, qint64 nummer)
{
    if (weg == Weg::Kurslisten)
        return QStringLiteral("Portavo: Ein Fehler ist aufgetreten.") + kAbsatz + text;
    if (weg == Weg::Ablage)
        return QStringLiteral("Portavo: Ein Fehler ist aufgetreten:") + kAbsatz + text;
    return QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:") + kAbsatz + text + Nummer(nummer);
}

QString PortavoAnfrage::Laufzeitfehler(const QString& text, qint64 nummer)
{
    return QStringLiteral("Ein Laufzeitfehler ist eingetreten!") + kAbsatz + text + Nummer(nummer);
}

QString PortavoAnfrage::Laufzeitfehler(Weg weg, const QString& text, qint64 nummer)
{
    // The file store's upload has a text of its own.
    if (weg == Weg::Ablage)
        return QStringLiteral("Es ist ein Laufzeitfehler aufgetreten!") + kAbsatz + text + Nummer(nummer);
    return Laufzeitfehler(text, nummer);
}

// Does not throw AustauschFehler to its caller: each failure of that kind ends as Erfolg false
// with a Meldung. Daten is filled for the flows that fetch something, and its JSON type is left
// for the caller to check.
PortavoAnfrage::Antwort PortavoAnfrage::Auswerten(const PortavoEinstellungen& e, Weg weg, int status,
                                                  const QByteArray& inhalt)
{
    Antwort antwort;
    QJsonObject wurzel;
    // A blank body skips the parser and leaves the root empty; the lookup of "status" below then
    // throws, so the reply is reported through Abruffehler whatever the HTTP status was.
    if (!inhalt.trimmed().isEmpty()) {
        QJsonParseError fehler;
        const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
        if (fehler.error != QJsonParseError::NoError) {
            antwort.Meldung =
                JsonFehler(weg, QStringLiteral("%1 (an Stelle %2)").arg(fehler.errorString()).arg(fehler.offset),
                           qint64(fehler.error));
            return antwort;
        }
        if (!dokument.isObject()) {
            // Our own number beyond the reader's.
            antwort.Meldung = JsonFehler(weg, QStringLiteral("Die Antwort ist kein JSON-Objekt."), 100);
            return antwort;
        }
        wurzel = dokument.object();
    }
    try {
        // The "status" entry of the body decides about success; the HTTP status merely selects the
        // text of a failure.
        if (Text(wurzel, QStringLiteral("status")) == QLatin1String("success")) {
            antwort.Erfolg = true;
            if (weg == Weg::Kurslisten) {
                antwort.Meldung = kKurslistenErfolg;
            } else if (weg == Weg::Ablage) {
                antwort.Meldung = kAblageErfolg;
            } else {
                // Either lookup may throw after Erfolg was set to true, which is why the catch
                // block takes it back.
                antwort.Daten = Mitglied(Objekt(wurzel, QStringLiteral("data")), Nutzlast(weg));
            }
            return antwort;
        }
        const Zweig zweig = Statuszweig(weg, status);
        if (!zweig.MitNachricht) {
            antwort.Meldung = zweig.Text;
        } else if (weg == Weg::Kurslisten && status == 400) {
            // The platform names the request it refused; without "data" or
            // "request" in it the text stays empty.
            QString text;
            if (wurzel.contains(QStringLiteral("data"))) {
                const QJsonObject daten = Objekt(wurzel, QStringLiteral("data"));
                if (daten.contains(QStringLiteral("request"))) {
                    const QJsonValue anfrage = daten.value(QStringLiteral("request"));
                    // A text is shown as it is, an object or array as compact JSON, and a plain
                    // value through its variant, so 5 becomes "5" and null an empty text.
                    text = anfrage.isString() ? anfrage.toString()
                        : anfrage.isObject()
                        ? QString::fromUtf8(QJsonDocument(anfrage.toObject()).toJson(QJsonDocument::Compact))
                        : anfrage.isArray()
                        ? QString::fromUtf8(QJsonDocument(anfrage.toArray()).toJson(QJsonDocument::Compact))
                        : anfrage.toVariant().toString();
                }
            }
            // The refused request comes back from the platform and may repeat the access data, so
            // it is blackened before display.
            antwort.Meldung = zweig.Text + kAbsatz + Schwaerzen(e, text);
        } else {
            // Without a "message" text this throws, and the Abruffehler wording replaces the
            // status text altogether.
            antwort.Meldung = zweig.Text + kAbsatz + Schwaerzen(e, Text(wurzel, QStringLiteral("message")));
        }
    } catch (const AustauschFehler& fehler) {
        antwort.Erfolg = false;
        antwort.Daten = QJsonValue();
        antwort.Meldung = Abruffehler(weg, fehler.Meldung(), fehler.Nummer());
    }
    return antwort;
}
