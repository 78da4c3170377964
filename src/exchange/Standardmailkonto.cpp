#include "exchange/Standardmailkonto.h"

#include "core/Dialoge.h"

#include <QSettings>

namespace Standardmailkonto
{
namespace
{
std::shared_ptr<Geheimspeicher>& Speicher()
{
    static std::shared_ptr<Geheimspeicher> speicher;
    return speicher;
}
} // namespace

void SetzeGeheimspeicher(std::shared_ptr<Geheimspeicher> speicher)
{
    Speicher() = std::move(speicher);
}

NotenDatei::Mailkonto Einstellungen()
{
    const QSettings einstellungen;
    return {einstellungen.value(QLatin1String(ServerSchluessel)).toString().trimmed(),
            einstellungen.value(QLatin1String(AdresseSchluessel)).toString().trimmed(), QString()};
}

std::optional<NotenDatei::Mailkonto> MitPasswort()
{
    NotenDatei::Mailkonto konto = Einstellungen();
    if (konto.Server.isEmpty() || konto.Adresse.isEmpty()) {
        Dialoge::Meldung(
            QStringLiteral("Das Standard-Mailkonto ist nicht eingerichtet: Tragen Sie den SMTP-Server "
                           "(„%1“) und die Adresse („%2“) in die Programmeinstellungen „%3“ ein oder "
                           "wählen Sie einen eigenen Server.")
                .arg(QLatin1String(ServerSchluessel), QLatin1String(AdresseSchluessel), QSettings().fileName()));
        return std::nullopt;
    }
    if (Speicher()) {
        if (std::optional<QString> passwort = Speicher()->Passwort(konto.Adresse)) {
            konto.Passwort = *passwort;
            return konto;
        }
    }
    TextAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Standard-Mailkonto");
    anfrage.Nachricht = QStringLiteral("Passwort des Mailkontos %1:").arg(konto.Adresse);
    anfrage.Verdeckt = true;
    QString passwort;
    if (!Dialoge::TextEingeben(anfrage, passwort))
        return std::nullopt;
    konto.Passwort = passwort;
    if (Speicher() && !passwort.isEmpty())
        Speicher()->Speichern(konto.Adresse, passwort);
    return konto;
}
} // namespace Standardmailkonto
