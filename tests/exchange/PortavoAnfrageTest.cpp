// The requests of the data-exchange window to the web platform and the
// reading of their replies, without network.

#include "exchange/PortavoAnfrage.h"
#include "settings/PortavoEinstellungen.h"

#include <QDate>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace
{
using Weg = PortavoAnfrage::Weg;

// Key and token are distinctive texts, so the last test can search whole messages for them without
// chance hits.
const QString kSchluessel = QStringLiteral("Api0123456789abcdefghij");
const QString kToken = QStringLiteral("tok_0123456789abcdefghijABCDEF");

// Settings under which every request is valid; tests change one field of their own copy to reach a
// failure.
PortavoEinstellungen Einstellungen()
{
    PortavoEinstellungen e;
    e.mitPortavo = true;
    e.zServer = QStringLiteral("portavo.example:8443");
    e.apiKey = kSchluessel;
    e.bearerToken = kToken;
    // Counted from the current day, so the token's date always lies ahead, whenever the tests run.
    e.bearerTermin = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    return e;
}

// Uses the encoded form of the address. QUrl's default text form decodes some percent sequences
// for display, which would blur the very differences the address test looks for.
QString Adresse(const PortavoAnfrage& a)
{
    return QString::fromLatin1(a.Adresse.toEncoded());
}
} // namespace

// The lists are compared as a whole, so a missing, additional or reordered header fails, for the
// three GET requests and the POST alike.
TEST(PortavoAnfrageTest, JedeAnfrageTraegtDieVierKopfzeilenInIhrerReihenfolge)
{
    const PortavoEinstellungen e = Einstellungen();
    const QList<QPair<QByteArray, QByteArray>> erwartet = {{"x-portavo-apikey", kSchluessel.toUtf8()},
                                                           {"Accept", "application/json"},
                                                           {"Content-Type", "application/json"},
                                                           {"authorization", "Bearer " + kToken.toUtf8()}};
    const QDate tag(2024, 2, 1);
    for (const PortavoAnfrage& a :
         {PortavoAnfrage::Lernabschnitte(e), PortavoAnfrage::SchuelerIDs(e, QStringLiteral("7"), QStringLiteral("Q1")),
          PortavoAnfrage::Fehlstunden(e, QStringLiteral("Q1"), tag, tag, 0),
          PortavoAnfrage::Kurslisten(e, QByteArrayLiteral("{}"))}) {
        EXPECT_TRUE(a.Gueltig());
        EXPECT_EQ(a.Kopfzeilen, erwartet) << Adresse(a).toStdString();
    }
    // An empty token leaves the bare scheme.
    PortavoEinstellungen ohne = e;
    ohne.bearerToken.clear();
    // Index 3 is the authorization header, which depends on the order checked above. The blank
    // after the scheme stays even without a token.
    EXPECT_EQ(PortavoAnfrage::Lernabschnitte(ohne).Kopfzeilen.at(3).second, QByteArray("Bearer "));
}

TEST(PortavoAnfrageTest, AdressenMethodenUndZeitlimitsDerVierWege)
{
    const PortavoEinstellungen e = Einstellungen();
    // Scheme and \"/api/\" are added to the host and port from the settings; the version part
    // after them differs, v2 for the course lists and v3 for the others.
    const QString basis = QStringLiteral("https://portavo.example:8443/api/");
    struct Fall
    {
        PortavoAnfrage anfrage;
        QByteArray methode;
        QString adresse;
        int sekunden;
    };
    // An identifier such as \"65a/../x?y\" has to stay one segment of the path, and \"&\" or \"#\"
    // in a class name must not start a new parameter or cut the address off. A skip of 0 is left
    // out of the address, 1000 is appended. Sending course lists has 300 seconds, the other
    // requests 60.
    const Fall faelle[] = {
        {PortavoAnfrage::Lernabschnitte(e), "GET", basis + "v3/lernabschnitte", 60},
        // Values from replies and settings stay data: "/" and "?" are encoded.
        {PortavoAnfrage::SchuelerIDs(e, QStringLiteral("65a/../x?y"), QStringLiteral("Q1/2")), "GET",
         basis + "v3/lernabschnitte/65a%2F..%2Fx%3Fy/schueler?filter[klassenkuerzel]=Q1%2F2", 60},
        {PortavoAnfrage::SchuelerIDs(e, QStringLiteral("65a"), QStringLiteral("Q1&x=1 #")), "GET",
         basis + "v3/lernabschnitte/65a/schueler?filter[klassenkuerzel]=Q1%26x%3D1%20%23", 60},
        {PortavoAnfrage::Fehlstunden(e, QStringLiteral("EF"), QDate(2024, 2, 1), QDate(2024, 7, 31), 0), "GET",
         basis + "v3/fehlstunden/EF/von/2024-02-01/bis/2024-07-31", 60},
        {PortavoAnfrage::Fehlstunden(e, QStringLiteral("EF"), QDate(2024, 2, 1), QDate(2024, 7, 31), 1000), "GET",
         basis + "v3/fehlstunden/EF/von/2024-02-01/bis/2024-07-31?options[skip]=1000", 60},
        {PortavoAnfrage::Kurslisten(e, QByteArrayLiteral("{\"a\":1}")), "POST", basis + "v2/kurslisten", 300},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.anfrage.Methode, f.methode);
        EXPECT_EQ(Adresse(f.anfrage), f.adresse);
        EXPECT_EQ(f.anfrage.Sekunden, f.sekunden) << f.adresse.toStdString();
    }
    // Index 5 is the POST request, the last row of the table; a row inserted before it shifts this
    // index.
    EXPECT_EQ(faelle[5].anfrage.Inhalt, QByteArray("{\"a\":1}"));
    EXPECT_EQ(faelle[5].anfrage.MimeTyp, QByteArray("application/json"));
}

TEST(PortavoAnfrageTest, EinServerAusserHostUndPortSendetNichts)
{
    // Each text breaks the form of host and port in another way: nothing at all, a path, a scheme,
    // a user name, a port above 65535, a query, a blank.
    for (const char* server : {"", "evil.example/x", "https://evil.example", "user@evil.example", "a.example:99999",
                               "a.example:80?x", "a b.example"}) {
        PortavoEinstellungen e = Einstellungen();
        e.zServer = QLatin1String(server);
        const PortavoAnfrage a = PortavoAnfrage::Lernabschnitte(e);
        EXPECT_FALSE(a.Gueltig()) << server;
        EXPECT_EQ(a.Fehler, PortavoAnfrage::kServerUngueltig);
        // The headers would hold the key and the token, so a refused server must leave none behind
        // that could still be sent.
        EXPECT_TRUE(a.Kopfzeilen.isEmpty()) << "no header is built for " << server;
    }
}

TEST(PortavoAnfrageTest, DerZugangWirdErstNachDemSchalterGeprueft)
{
    // A fixed moment is passed in, so the result does not depend on the day the tests run.
    const QDateTime jetzt(QDate(2026, 5, 10), QTime(9, 30));
    struct Fall
    {
        bool mit;
        QString termin;
        PortavoAnfrage::Zugang zugang;
    };
    using Z = PortavoAnfrage::Zugang;
    // The token's day itself no longer counts: at 9:30 a date of today is expired and one of
    // tomorrow is free. An empty or unreadable date is treated as expired. With the switch off the
    // answer is Aus whatever the date says, so a user without the platform is never told about an
    // expired token.
    const Fall faelle[] = {
        {true, QStringLiteral("10.05.2026"), Z::Abgelaufen}, // today: expired from 00:00 on
        {true, QString(), Z::Abgelaufen},
        {true, QStringLiteral("kein Datum"), Z::Abgelaufen},
        {true, QStringLiteral("11.05.2026"), Z::Frei},
        {false, QStringLiteral("01.01.2020"), Z::Aus},
        {false, QStringLiteral("11.05.2026"), Z::Aus},
    };
    for (const Fall& f : faelle) {
        PortavoEinstellungen e = Einstellungen();
        e.mitPortavo = f.mit;
        e.bearerTermin = f.termin;
        EXPECT_EQ(PortavoAnfrage::Zugangspruefung(e, jetzt), f.zugang) << f.termin.toStdString();
    }
}

TEST(PortavoAnfrageTest, DieAntwortZuerstNachStatusDannNachDerTabelleDesWegs)
{
    const PortavoEinstellungen e = Einstellungen();
    const QString absatz = QStringLiteral("\n\n");
    // Three openings for three stages: the platform answered with an error, the answer lacks an
    // entry or has one of the wrong type, or the body could not be read as a JSON object at all.
    const QString uebertragung = QStringLiteral("Bei der Übertragung ist ein Fehler aufgetreten:") + absatz;
    const QString abruf = QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:") + absatz;
    const QString import = QStringLiteral("Ein Fehler beim Import der Daten ist aufgetreten:") + absatz;
    struct Fall
    {
        Weg weg;
        int status;
        QByteArray inhalt;
        bool erfolg;
        // The message, or its start when it ends in a reader's text.
        QString meldung;
        // Set for the rows whose message ends in the JSON reader's own wording, which is not fixed
        // here.
        bool nurAnfang = false;
    };
    // The body is judged before the HTTP status: \"success\" with status 500 is a success, and an
    // HTML page with 401 is a reading failure, not a refused access. Only an answer with \"error\"
    // or \"fail\" reaches the status table, which differs per request: 401 means missing access
    // for absence hours but invalid access elsewhere. For course lists, status 400 shows
    // data.request, not \"message\", and nothing after the blank line if that is absent.
    const Fall faelle[] = {
        {Weg::Lernabschnitte, 200, R"({"status":"success","data":{"lernabschnitte":[]}})", true, {}},
        {Weg::Lernabschnitte, 500, R"({"status":"success","data":{"lernabschnitte":[]}})", true, {}},
        {Weg::Lernabschnitte, 401, R"({"status":"error","message":"x"})", false, PortavoAnfrage::kZugangUngueltig},
        {Weg::Lernabschnitte, 500, R"({"status":"error","message":"kaputt"})", false,
         QStringLiteral("Ein interner Serverfehler ist aufgetreten.") + absatz + "kaputt"},
        {Weg::Lernabschnitte, 404, R"({"status":"error","message":"weg"})", false, uebertragung + "weg"},
        {Weg::Lernabschnitte, 200, R"({"status":"fail","message":"nein"})", false, uebertragung + "nein"},
        // An HTML page is a failure of the reader, whatever the status.
        {Weg::Lernabschnitte, 401, "<html><body>Unauthorized</body></html>", false, import, true},
        {Weg::SchuelerID, 500, "<html>", false, import, true},
        {Weg::Lernabschnitte, 200, "[1,2]", false, import + "Die Antwort ist kein JSON-Objekt. FehlerNr.: 100"},
        // An empty body is the empty object, which lacks "status".
        {Weg::Lernabschnitte, 401, "", false, abruf + "In der Antwort fehlt der Eintrag »status«. FehlerNr.: 3"},
        {Weg::Lernabschnitte, 200, " \n ", false, abruf + "In der Antwort fehlt der Eintrag »status«. FehlerNr.: 3"},
        {Weg::Lernabschnitte, 500, R"({"status":"error"})", false,
         abruf + "In der Antwort fehlt der Eintrag »message«. FehlerNr.: 3"},
        {Weg::Lernabschnitte, 200, R"({"status":"success","data":[]})", false,
         abruf + "Der Eintrag »data« der Antwort ist kein Objekt. FehlerNr.: 2"},
        {Weg::Lernabschnitte, 200, R"({"status":1})", false,
         abruf + "Der Eintrag »status« der Antwort ist kein Text. FehlerNr.: 4"},
        {Weg::Fehlstunden, 401, R"({"status":"error"})", false, PortavoAnfrage::kZugangFehlt},
        {Weg::Fehlstunden, 403, R"({"status":"error"})", false, PortavoAnfrage::kZugangUngueltig},
        {Weg::Fehlstunden, 404, R"({"status":"error","message":"x"})", false, PortavoAnfrage::kNichtGefunden},
        {Weg::Fehlstunden, 500, R"({"status":"error","message":"m"})", false, uebertragung + "m"},
        {Weg::Kurslisten, 201, R"({"status":"success"})", true, PortavoAnfrage::kKurslistenErfolg},
        {Weg::Kurslisten, 401, R"({"status":"error"})", false, PortavoAnfrage::kZugangUngueltig},
        {Weg::Kurslisten, 400, R"({"status":"error","data":{"request":"R"}})", false,
         QStringLiteral("Die Übertragung war leider nicht erfolgreich!") + absatz + "R"},
        {Weg::Kurslisten, 400, R"({"status":"error","message":"x"})", false,
         QStringLiteral("Die Übertragung war leider nicht erfolgreich!") + absatz},
        {Weg::Kurslisten, 400, R"({"status":"error","data":{}})", false,
         QStringLiteral("Die Übertragung war leider nicht erfolgreich!") + absatz},
        {Weg::Kurslisten, 500, R"({"status":"error","message":"m"})", false,
         QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:") + absatz + "m"},
        {Weg::Kurslisten, 500, "<html>", false, QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten.") + absatz,
         true},
        {Weg::Kurslisten, 500, "", false,
         QStringLiteral("Portavo: Ein Fehler ist aufgetreten.") + absatz +
             "In der Antwort fehlt der Eintrag »status«."},
    };
    for (const Fall& f : faelle) {
        const PortavoAnfrage::Antwort a = PortavoAnfrage::Auswerten(e, f.weg, f.status, f.inhalt);
        EXPECT_EQ(a.Erfolg, f.erfolg) << f.inhalt.toStdString();
        // The length check makes sure that something follows the fixed opening, so the reader's
        // reason is not lost.
        if (f.nurAnfang)
            EXPECT_TRUE(a.Meldung.startsWith(f.meldung) && a.Meldung.size() > f.meldung.size())
                << a.Meldung.toStdString();
        else
            EXPECT_EQ(a.Meldung, f.meldung) << f.inhalt.toStdString();
    }
    const auto gut =
        PortavoAnfrage::Auswerten(e, Weg::SchuelerID, 200, R"({"status":"success","data":{"schueler":[{"a":1}]}})");
    // Daten is the inner array of students, already taken out of \"data\", so callers do not
    // unpack the answer again.
    ASSERT_TRUE(gut.Daten.isArray());
    EXPECT_EQ(gut.Daten.toArray().size(), 1);
}

TEST(PortavoAnfrageTest, SchluesselUndTokenErscheinenInKeinerMeldung)
{
    const PortavoEinstellungen e = Einstellungen();
    // A reply that quotes both secrets back. Filling both places in one arg() call keeps inserted
    // text from being searched for further place markers.
    const QByteArray echo = QStringLiteral(R"({"status":"error","message":"Bearer %1 / key %2 refused"})")
                                .arg(kToken, kSchluessel)
                                .toUtf8();
    for (const Weg weg : {Weg::Kurslisten, Weg::Lernabschnitte, Weg::SchuelerID, Weg::Fehlstunden}) {
        // 400 and 500 have rows in the table test; 418 has none and so covers the answer to a
        // status without special treatment.
        for (const int status : {400, 418, 500}) {
            const QString m = PortavoAnfrage::Auswerten(e, weg, status, echo).Meldung;
            EXPECT_FALSE(m.contains(kToken) || m.contains(kSchluessel)) << m.toStdString();
        }
    }
    // Laufzeitfehler receives no settings and so cannot know the secrets; the text has to go
    // through Schwaerzen first, which puts \"…\" in place of the token.
    const QString fehler =
        PortavoAnfrage::Laufzeitfehler(PortavoAnfrage::Schwaerzen(e, QStringLiteral("Fehler bei ") + kToken), 8);
    EXPECT_EQ(fehler, QStringLiteral("Ein Laufzeitfehler ist eingetreten!\n\nFehler bei … FehlerNr.: 8"));
}
