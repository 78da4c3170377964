// The web platform's replies to the login of the settings window: the first
// byte chooses the reply (bit 0: the school lookup or the login) and its HTTP
// status (the bits above), the rest is the reply's body as the server sent it.

#include "FuzzUmgebung.h"

#include "core/Feldgrenzen.h"
#include "settings/PortavoEinstellungen.h"
#include "ui/settings/Portavoanmeldung.h"

#include <cstdlib>

namespace
{
// A pane with the three fields filled, which forgets what it is shown.
struct Pane : Portavoanmeldung::Umgebung
{
    PortavoEinstellungen e;
    QString text;
    Portavoanmeldung::Farbe farbe = Portavoanmeldung::Farbe::Schwarz;
    int angemeldet = 0;

    QString Kurz() const override { return QStringLiteral("abc"); }
    QString Benutzer() const override { return QStringLiteral("lehrer"); }
    QString Passwort() const override { return QStringLiteral("geheim"); }
    const PortavoEinstellungen& Einstellungen() const override { return e; }
    void SchulNameSetzen(const QString&) override { }
    void Melden(const QString& t, Portavoanmeldung::Farbe f) override
    {
        text = t;
        farbe = f;
    }
    void MeldungLeeren() override { text.clear(); }
    void Senden(const Portavoanmeldung::Anfrage& a) override
    {
        // Only a plain https address with the host named ever goes out.
        if (a.Adresse.scheme() != QLatin1String("https") || a.Adresse.host().isEmpty() ||
            !a.Adresse.userInfo().isEmpty() || a.Adresse.hasQuery() || a.Adresse.hasFragment())
            std::abort();
    }
    void Angemeldet() override { ++angemeldet; }
};

const int kStatus[] = {200, 201, 302, 400, 401, 403, 404, 500};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const QByteArray inhalt = FuzzUmgebung::Bytes(daten + 1, groesse - 1);
    const int status = kStatus[(daten[0] >> 1) % 8];
    Pane pane;
    pane.e.zServer = QStringLiteral("portavo.example");
    Portavoanmeldung anmeldung(pane);
    anmeldung.Druecken();
    if (daten[0] % 2 == 0) {
        anmeldung.Schulantwort(status, inhalt);
    } else {
        anmeldung.Schulantwort(
            200,
            R"({"status":"success","data":{"schulen":[{"kuerzel":"abc","bezeichnung":"S","backend":"b.example"}]}})");
        anmeldung.Anmeldeantwort(status, inhalt);
        // A login taken holds a token the document can keep, and says so in green.
        if (pane.angemeldet > 0 &&
            (!Feldgrenzen::Passt(anmeldung.zBearerToken, Feldgrenzen::KurzerText) ||
             pane.farbe != Portavoanmeldung::Farbe::Gruen || anmeldung.zBearerTermin.isEmpty()))
            std::abort();
    }
    if (anmeldung.Laeuft() && daten[0] % 2 == 1)
        std::abort();
    return 0;
}
