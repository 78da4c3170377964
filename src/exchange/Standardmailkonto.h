#pragma once

#include "exchange/NotenDatei.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The default mail account over which the teachers' program returns its
// result files and the test mail goes: the host of its SMTP server and its
// address are program settings (QSettings of the program, on Linux
// ~/.config/KUVRA/KUVRA.conf); its password is kept by the desktop's secret
// store, never in the settings file. Without a secret store the password is
// asked for each time and not kept. No value is built into the program.
namespace Standardmailkonto
{
inline constexpr const char* ServerSchluessel = "Mail/Server";
inline constexpr const char* AdresseSchluessel = "Mail/Adresse";
inline constexpr const char* PortSchluessel = "Mail/Port";
inline constexpr const char* BenutzerSchluessel = "Mail/Benutzer";
// SMTP over implicit TLS ("smtps").
inline constexpr quint16 StandardPort = 465;

// The secret store behind its interface: the program installs the desktop's
// at start when there is one; tests install their own.
class Geheimspeicher
{
public:
    virtual ~Geheimspeicher() = default;
    // The password kept for the account, or none.
    virtual std::optional<QString> Passwort(const QString& adresse) = 0;
    // Keeps the password for the account; false when the store refused it.
    virtual bool Speichern(const QString& adresse, const QString& passwort) = 0;
    // Whether the desktop answers as a store at all: a program built with
    // the store's library may run on a desktop that has none.
    virtual bool Verfuegbar() { return true; }
};
void SetzeGeheimspeicher(std::shared_ptr<Geheimspeicher> speicher);
// Whether a secret store is installed and the desktop answers as one; the
// question goes to the desktop each time.
bool HatGeheimspeicher();

// The whole account as the settings give it: host, port (465 when none or
// none valid is set), the user name of the login (the address when none is
// set), the sender address.
struct Konto
{
    QString Server;
    quint16 Port = StandardPort;
    QString Benutzer;
    QString Adresse;
};
Konto Zugang();
// Writes the account into the program settings (an empty user name, or one
// equal to the address, leaves the address to log in with); false, with the
// cause, when the settings file could not be written.
bool ZugangSpeichern(const Konto& konto, QString& fehler);
// Hands the password to the secret store for the address; false without a
// store or when it refused.
bool PasswortSpeichern(const QString& adresse, const QString& passwort);
// The password of the address from the secret store, or else from a masked
// prompt, whose answer the store then keeps; none when the prompt was
// cancelled.
std::optional<QString> Passwort(const QString& adresse);

// Host and address from the settings, trimmed; the password left empty.
NotenDatei::Mailkonto Einstellungen();
// Host and address, and the password from the secret store or else from a
// masked prompt, whose answer the store then keeps (without a store it is
// kept nowhere). None when the account is not set up (the user is
// told where to set it) or when the prompt was cancelled.
std::optional<NotenDatei::Mailkonto> MitPasswort();
} // namespace Standardmailkonto
