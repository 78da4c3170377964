#include "settings/PortavoEinstellungen.h"
#include "ui/settings/Portavoanmeldung.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{
using Farbe = Portavoanmeldung::Farbe;

// The pane as the login sees it: fields, settings and what it was told.
struct Aufzeichnung : Portavoanmeldung::Umgebung
{
    QString kurz = QStringLiteral("abc");
    QString benutzer = QStringLiteral("lehrer");
    QString passwort = QStringLiteral("Geh31m!");
    PortavoEinstellungen e;
    QString schulName;
    QString text = QStringLiteral("alt");
    Farbe farbe = Farbe::Schwarz;
    QList<Portavoanmeldung::Anfrage> gesendet;
    int angemeldet = 0;

    QString Kurz() const override { return kurz; }
    QString Benutzer() const override { return benutzer; }
    QString Passwort() const override { return passwort; }
    const PortavoEinstellungen& Einstellungen() const override { return e; }
    void SchulNameSetzen(const QString& name) override { schulName = name; }
    void Melden(const QString& t, Farbe f) override
    {
        text = t;
        farbe = f;
    }
    void MeldungLeeren() override { text.clear(); }
    void Senden(const Portavoanmeldung::Anfrage& a) override { gesendet.append(a); }
    void Angemeldet() override { ++angemeldet; }
};

QByteArray Kopf(const Portavoanmeldung::Anfrage& a, const QByteArray& name)
{
    for (const auto& k : a.Kopfzeilen) {
        if (k.first == name)
            return k.second;
    }
    return "(fehlt)";
}

const QByteArray kSchulen =
    R"({"status":"success","data":{"schulen":[{"_id":"1","kuerzel":"xyz","bezeichnung":"Andere"},
       {"_id":"2","kuerzel":"ABC","bezeichnung":"Gymnasium Am See","backend":"schule.example:8443"},
       {"_id":"3","kuerzel":"abc","bezeichnung":"Zweite"}]}})";
const QByteArray kOhneBackend =
    R"({"status":"SUCCESS","data":{"schulen":[{"_id":"2","kuerzel":"abc","bezeichnung":"Gymnasium"}]}})";

QByteArray Zugang(const QString& token, const QString& ablauf)
{
    QJsonObject bearer {{QStringLiteral("token"), token}, {QStringLiteral("expires"), ablauf}};
    QJsonObject data {{QStringLiteral("bearerToken"), bearer}};
    return QJsonDocument(
               QJsonObject {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("data"), data}})
        .toJson();
}

class PortavoanmeldungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("KUVRA_PORTAVO_SERVER", "standard.example", 1);
        u.e.zServer = QStringLiteral("portavo.example");
        u.e.apiKey = QStringLiteral("Schluessel0123456789abcdefABCDEF");
        m.zBearerToken = QStringLiteral("alter-token");
        m.zBearerTermin = QStringLiteral("01.01.2020");
    }
    void TearDown() override { unsetenv("KUVRA_PORTAVO_SERVER"); }

    // Press, answer the lookup and, when it was sent, the login.
    void Ablauf(const QByteArray& schulen, int status = 200, const QByteArray& anmeldung = {})
    {
        m.Druecken();
        if (m.zZustand != Portavoanmeldung::Zustand::SchulsucheLaeuft)
            return;
        m.Schulantwort(200, schulen);
        if (m.zZustand == Portavoanmeldung::Zustand::AnmeldungLaeuft)
            m.Anmeldeantwort(status, anmeldung);
    }

    Aufzeichnung u;
    Portavoanmeldung m {u};
};
} // namespace

TEST_F(PortavoanmeldungTest, SchuleSuchenUndAnmelden)
{
    for (const char* ablauf : {"2025-01-31T23:59:59Z", "2025-01-31"}) {
        SCOPED_TRACE(ablauf);
        u.gesendet.clear();
        u.angemeldet = 0;
        m.Druecken();
        ASSERT_EQ(u.gesendet.size(), 1);
        const Portavoanmeldung::Anfrage suche = u.gesendet.at(0);
        EXPECT_EQ(suche.Verbindung, Portavoanmeldung::Weg::Schule);
        EXPECT_EQ(suche.Methode, "GET");
        EXPECT_EQ(suche.Adresse.toString(), "https://portavo.example/api/v2/schulen");
        EXPECT_EQ(suche.Sekunden, 20);
        EXPECT_EQ(Kopf(suche, "x-portavo-apikey"), u.e.apiKey.toUtf8());
        EXPECT_EQ(Kopf(suche, "Accept"), "application/json");
        EXPECT_EQ(Kopf(suche, "Content-Type"), "application/json");
        EXPECT_TRUE(suche.Inhalt.isEmpty());
        EXPECT_TRUE(m.Laeuft());
        EXPECT_TRUE(u.text.isEmpty());

        // The school code matches without regard to case, the first match wins
        // and names the server the login goes to.
        m.Schulantwort(200, kSchulen);
        EXPECT_EQ(u.schulName, "Gymnasium Am See");
        EXPECT_EQ(m.zBackend, "schule.example:8443");
        ASSERT_EQ(u.gesendet.size(), 2);
        const Portavoanmeldung::Anfrage login = u.gesendet.at(1);
        EXPECT_EQ(login.Verbindung, Portavoanmeldung::Weg::Anmeldung);
        EXPECT_EQ(login.Methode, "POST");
        EXPECT_EQ(login.Adresse.toString(), "https://schule.example:8443/api/v2/auth");
        EXPECT_EQ(login.Sekunden, 20);
        EXPECT_EQ(login.MimeTyp, "application/json");
        EXPECT_EQ(Kopf(login, "x-portavo-apikey"), u.e.apiKey.toUtf8());
        EXPECT_EQ(Kopf(login, "Accept"), "application/json");
        EXPECT_TRUE(login.Inhalt.contains('\n')) << "expanded form";
        const QJsonObject inhalt = QJsonDocument::fromJson(login.Inhalt).object();
        EXPECT_EQ(inhalt.size(), 2);
        EXPECT_EQ(inhalt.value("username").toString(), "lehrer@abc"); // the code as typed
        EXPECT_EQ(inhalt.value("password").toString(), u.passwort);

        m.Anmeldeantwort(201, Zugang(QStringLiteral("neuer-token"), QString::fromLatin1(ablauf)));
        EXPECT_EQ(m.zBearerToken, "neuer-token");
        EXPECT_EQ(m.zBearerTermin, "31.01.2025");
        EXPECT_EQ(u.angemeldet, 1);
        EXPECT_EQ(u.text, "Neue Anmeldedaten mit dem Enddatum 31.01.2025 wurden erzeugt.");
        EXPECT_EQ(u.farbe, Farbe::Gruen);
        EXPECT_EQ(m.zZustand, Portavoanmeldung::Zustand::Angemeldet);
        EXPECT_FALSE(m.Laeuft());
    }
}

TEST_F(PortavoanmeldungTest, OhneEigenenServerGehtDieAnmeldungZumStandardserver)
{
    Ablauf(kOhneBackend);
    ASSERT_EQ(u.gesendet.size(), 2);
    EXPECT_EQ(m.zBackend, "standard.example");
    EXPECT_EQ(u.gesendet.at(1).Adresse.toString(), "https://standard.example/api/v2/auth");
}

TEST_F(PortavoanmeldungTest, FehlerMitIhrenTexten)
{
    const QByteArray fehlerhaft = "{\"status\":";
    const QString allgemein = Portavoanmeldung::kAllgemeinerFehler;
    struct Fall
    {
        const char* name;
        const char* leer; // the field left empty, or nullptr
        QByteArray schulen;
        int status;
        QByteArray anmeldung;
        QString text; // exact, or the beginning when praefix is set
        bool praefix;
        qsizetype anfragen;
    };
    const Fall faelle[] = {
        {"Kürzel leer", "kurz", kSchulen, 200, {}, Portavoanmeldung::kUnvollstaendig, false, 0},
        {"Benutzer leer", "benutzer", kSchulen, 200, {}, Portavoanmeldung::kUnvollstaendig, false, 0},
        {"Passwort leer", "passwort", kSchulen, 200, {}, Portavoanmeldung::kUnvollstaendig, false, 0},
        {"keine Schulen",
         nullptr,
         R"({"status":"success","data":{"schulen":[]}})",
         200,
         {},
         Portavoanmeldung::kKeineSchule,
         false,
         1},
        {"Suche kein JSON", nullptr, fehlerhaft, 200, {}, Portavoanmeldung::kJsonFehler, true, 1},
        {"Suche leer", nullptr, "  ", 200, {}, allgemein + QStringLiteral("In der Antwort fehlt »status«."), false, 1},
        {"Suche ohne schulen",
         nullptr,
         R"({"status":"success","data":{}})",
         200,
         {},
         allgemein + QStringLiteral("In der Antwort fehlt »schulen«."),
         false,
         1},
        {"Suche abgelehnt",
         nullptr,
         R"({"status":"error","message":"Wartung"})",
         200,
         {},
         QStringLiteral("Bei der Suche nach der Schule ist ein Fehler aufgetreten:\nWartung"),
         false,
         1},
        {"Server mit Pfad",
         nullptr,
         R"({"status":"success","data":{"schulen":[{"kuerzel":"abc","bezeichnung":"S","backend":"evil.example/x?"}]}})",
         200,
         {},
         Portavoanmeldung::kSchulserverUngueltig,
         false,
         1},
        {"Server mit Benutzer",
         nullptr,
         R"({"status":"success","data":{"schulen":[{"kuerzel":"abc","bezeichnung":"S","backend":"a@evil.example"}]}})",
         200,
         {},
         Portavoanmeldung::kSchulserverUngueltig,
         false,
         1},
        {"Server länger, als das Dokument speichert",
         nullptr,
         QByteArray(R"({"status":"success","data":{"schulen":[{"kuerzel":"abc","bezeichnung":"S","backend":")") +
             QByteArray(63, 'a') + '.' + QByteArray(63, 'b') + '.' + QByteArray(63, 'c') + '.' + QByteArray(61, 'd') +
             R"(:65535"}]}})",
         200,
         {},
         Portavoanmeldung::kSchulserverUngueltig,
         false,
         1},
        {"400", nullptr, kSchulen, 400, R"({"status":"error"})", QStringLiteral("Der Benutzername fehlt!"), false, 2},
        {"401", nullptr, kSchulen, 401, R"({"status":"error"})", QStringLiteral("Das Passwort ist ungültig!"), false,
         2},
        {"403", nullptr, kSchulen, 403, R"({"status":"error"})",
         QStringLiteral("Der Benutzer hat nicht die erforderlichen Rechte!"), false, 2},
        {"404", nullptr, kSchulen, 404, R"({"status":"error"})",
         QStringLiteral("Der angegebene Benutzer wurde nicht gefunden!"), false, 2},
        {"500 mit Meldung", nullptr, kSchulen, 500, R"({"status":"error","message":"kaputt"})",
         QStringLiteral("Bei der Anmeldung ist ein Fehler aufgetreten:\nkaputt"), false, 2},
        {"200 ohne Meldung", nullptr, kSchulen, 200, R"({"status":"fail"})",
         allgemein + QStringLiteral("\nIn der Antwort fehlt »message«."), false, 2},
        {"Anmeldung kein JSON", nullptr, kSchulen, 200, fehlerhaft, Portavoanmeldung::kJsonFehler + u'\n', true, 2},
        {"Anmeldung leer",
         nullptr,
         kSchulen,
         200,
         {},
         allgemein + QStringLiteral("\nIn der Antwort fehlt »status«."),
         false,
         2},
        {"Token kein Text", nullptr, kSchulen, 200,
         R"({"status":"success","data":{"bearerToken":{"token":7,"expires":"2025-01-31"}}})",
         allgemein + QStringLiteral("\n»token« ist in der Antwort kein Text."), false, 2},
        {"Token zu lang", nullptr, kSchulen, 200, Zugang(QString(256, u'x'), QStringLiteral("2025-01-31")),
         Portavoanmeldung::kTokenZuLang, false, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Aufzeichnung neu;
        neu.e = u.e;
        if (fall.leer)
            (QLatin1String(fall.leer) == QLatin1String("kurz")           ? neu.kurz
                 : QLatin1String(fall.leer) == QLatin1String("benutzer") ? neu.benutzer
                                                                         : neu.passwort)
                .clear();
        Portavoanmeldung anmeldung(neu);
        anmeldung.zBearerToken = QStringLiteral("alter-token");
        anmeldung.zBearerTermin = QStringLiteral("01.01.2020");
        anmeldung.Druecken();
        if (anmeldung.zZustand == Portavoanmeldung::Zustand::SchulsucheLaeuft)
            anmeldung.Schulantwort(200, fall.schulen);
        if (anmeldung.zZustand == Portavoanmeldung::Zustand::AnmeldungLaeuft)
            anmeldung.Anmeldeantwort(fall.status, fall.anmeldung);
        if (fall.praefix) {
            EXPECT_TRUE(neu.text.startsWith(fall.text)) << neu.text.toStdString();
            EXPECT_GT(neu.text.size(), fall.text.size()) << "the reader's message follows";
        } else {
            EXPECT_EQ(neu.text, fall.text);
        }
        EXPECT_EQ(neu.farbe, Farbe::Rot);
        EXPECT_EQ(neu.gesendet.size(), fall.anfragen);
        EXPECT_EQ(neu.angemeldet, 0);
        EXPECT_EQ(anmeldung.zZustand, Portavoanmeldung::Zustand::Bereit);
        EXPECT_EQ(anmeldung.zBearerToken, "alter-token");
        EXPECT_EQ(anmeldung.zBearerTermin, "01.01.2020");
        // No message gives a secret away.
        EXPECT_TRUE(neu.passwort.isEmpty() || !neu.text.contains(neu.passwort));
        EXPECT_FALSE(neu.text.contains(neu.e.apiKey));
    }
}

TEST_F(PortavoanmeldungTest, FehlerNachDemTokenBehaeltDenNeuenToken)
{
    Ablauf(kSchulen, 200, Zugang(QStringLiteral("neu"), QStringLiteral("31.01.2025")));
    EXPECT_EQ(u.text,
              Portavoanmeldung::kAllgemeinerFehler + QStringLiteral("\nDas Enddatum »31.01.2025« ist kein Datum."));
    EXPECT_EQ(m.zBearerToken, "neu");
    EXPECT_EQ(m.zBearerTermin, "01.01.2020");
    EXPECT_EQ(u.angemeldet, 0);
    // A lookup reply with "success" counts whatever the status, a login reply too.
    u.gesendet.clear();
    m.Druecken();
    m.Schulantwort(500, kSchulen);
    ASSERT_EQ(u.gesendet.size(), 2);
    m.Anmeldeantwort(403, Zugang(QStringLiteral("neuer"), QStringLiteral("2030-12-01")));
    EXPECT_EQ(u.farbe, Farbe::Gruen);
    EXPECT_EQ(m.zBearerTermin, "01.12.2030");
}

TEST_F(PortavoanmeldungTest, NurEineAnmeldungZurZeitUndVerirrteAntwortenZaehlenNicht)
{
    m.Schulantwort(200, kSchulen);
    m.Anmeldeantwort(200, Zugang(QStringLiteral("fremd"), QStringLiteral("2030-01-01")));
    EXPECT_TRUE(u.gesendet.isEmpty());
    EXPECT_EQ(m.zBearerToken, "alter-token");

    m.Druecken();
    m.Druecken();
    EXPECT_EQ(u.gesendet.size(), 1);
    // A failure of the other connection belongs to no running request.
    m.Fehler(Portavoanmeldung::Weg::Anmeldung, QStringLiteral("anderer"));
    EXPECT_TRUE(m.Laeuft());
    m.Fehler(Portavoanmeldung::Weg::Schule, QStringLiteral("Verbindung abgelehnt"));
    EXPECT_FALSE(m.Laeuft());
    EXPECT_EQ(u.text, "Verbindung abgelehnt");
    EXPECT_EQ(u.farbe, Farbe::Rot);
    m.Druecken();
    EXPECT_EQ(u.gesendet.size(), 2);
    // Blanks count as filled.
    u.kurz = QStringLiteral(" ");
    m.Fehler(Portavoanmeldung::Weg::Schule, QStringLiteral("x"));
    m.Druecken();
    EXPECT_EQ(u.gesendet.size(), 3);
}

TEST_F(PortavoanmeldungTest, OhneGueltigenServerWirdNichtsGesendet)
{
    for (const char* server : {"portavo.example/pfad", "https://portavo.example"}) {
        SCOPED_TRACE(server);
        u.e.zServer = QString::fromLatin1(server);
        u.gesendet.clear();
        m.Druecken();
        EXPECT_TRUE(u.gesendet.isEmpty());
        EXPECT_EQ(u.text, Portavoanmeldung::kKeinServer);
    }
    // No stored server is the installation's default server, which the
    // record does not take; without a default nothing is sent.
    u.e.zServer.clear();
    u.gesendet.clear();
    m.Druecken();
    ASSERT_EQ(u.gesendet.size(), 1);
    EXPECT_EQ(u.gesendet.at(0).Adresse.host(), "standard.example");
    EXPECT_TRUE(u.e.zServer.isEmpty());
    m.Schulantwort(200, QByteArray("{}")); // the lookup ends
    unsetenv("KUVRA_PORTAVO_SERVER");
    u.gesendet.clear();
    m.Druecken();
    EXPECT_TRUE(u.gesendet.isEmpty());
    EXPECT_EQ(u.text, Portavoanmeldung::kKeinServer);
    // A school without a server of its own, and no default server either.
    u.e.zServer = QStringLiteral("portavo.example");
    u.gesendet.clear();
    Ablauf(kOhneBackend);
    EXPECT_EQ(u.gesendet.size(), 1);
    EXPECT_EQ(u.text, Portavoanmeldung::kKeinServer);
    EXPECT_TRUE(m.zBackend.isEmpty());
}

TEST(Portavoanmeldung, AdresseNurAusHostUndPort)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"portavo.example", "https://portavo.example/api/v2/auth"},
        {"127.0.0.1:8443", "https://127.0.0.1:8443/api/v2/auth"},
        {"Schule-1.example:443", "https://schule-1.example:443/api/v2/auth"},
        {"evil.example/x?", ""},
        {"evil.example#", ""},
        {"a@evil.example", ""},
        {"evil.example:0", ""},
        {"evil.example:99999", ""},
        {"[::1]", ""},
        {"", ""},
    };
    for (const auto& [server, adresse] : faelle) {
        SCOPED_TRACE(server);
        EXPECT_EQ(Portavoanmeldung::Adresse(QString::fromLatin1(server), QStringLiteral("/api/v2/auth")).toString(),
                  QString::fromLatin1(adresse));
    }
}
