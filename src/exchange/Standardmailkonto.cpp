/*
 * Keeps the mail account in two places: host, port, address and user name in QSettings, the
 * password in a replaceable secret store held by one shared pointer. MitPasswort reads the
 * settings first and asks for a password only once host and address are present. Passwort tries
 * the store, then a masked prompt whose answer it offers to the store. SetzeGeheimspeicher has to
 * run before these calls for the store to be used; until then Passwort goes straight to the prompt
 * and PasswortSpeichern reports false.
 */
#include "exchange/Standardmailkonto.h"

#include "core/Dateifehler.h"
#include "core/Dialoge.h"

#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

#include <cerrno>

namespace Standardmailkonto
{
namespace
{
std::shared_ptr<Geheimspeicher>& Speicher()
{
    // A local static is created on the first call, whatever the start order of other files, and
    // the returned reference lets SetzeGeheimspeicher replace the store.
    static std::shared_ptr<Geheimspeicher> speicher;
    return speicher;
}

// QSettings tells only that its file could not be written; the cause is
// looked for in the file, its folder and the disk, in the order in which
// they would stop a write.
QString Ursache(const QSettings& einstellungen)
{
    if (einstellungen.status() == QSettings::FormatError)
        return QStringLiteral("Die Einstellungsdatei ist beschädigt.");
    const QFileInfo datei(einstellungen.fileName());
    const QFileInfo ordner(datei.absolutePath());
    int fehlernummer = 0;
    if (datei.isDir()) {
        fehlernummer = EISDIR;
    } else if (!ordner.isDir()) {
        fehlernummer = ordner.exists() ? ENOTDIR : ENOENT;
    } else {
        // A settings file of 1000 bytes needs 5096 free, since 4096 are added to its present size
        // as a margin.
        const QStorageInfo datentraeger(ordner.absoluteFilePath());
        if (datentraeger.isReadOnly())
            fehlernummer = EROFS;
        else if (datentraeger.bytesAvailable() < datei.size() + 4096)
            fehlernummer = ENOSPC;
        else if (!ordner.isWritable() || (datei.exists() && !datei.isWritable()))
            fehlernummer = EACCES;
    }
    // When no check applies, the number stays 0 and only the general write error remains to
    // describe the failure.
    return Dateifehler::Ursache(fehlernummer, QFileDevice::WriteError, QString());
}
} // namespace

void SetzeGeheimspeicher(std::shared_ptr<Geheimspeicher> speicher)
{
    Speicher() = std::move(speicher);
}

bool HatGeheimspeicher()
{
    return Speicher() != nullptr && Speicher()->Verfuegbar();
}

Konto Zugang()
{
    const QSettings einstellungen;
    Konto konto;
    konto.Server = einstellungen.value(QLatin1String(ServerSchluessel)).toString().trimmed();
    konto.Adresse = einstellungen.value(QLatin1String(AdresseSchluessel)).toString().trimmed();
    bool zahl = false;
    const uint port = einstellungen.value(QLatin1String(PortSchluessel)).toString().trimmed().toUInt(&zahl);
    // "587" is taken as it stands; "0", "70000" and "abc" all give 465, the last because toUInt
    // clears zahl for text that is no number.
    konto.Port = zahl && port >= 1 && port <= 65535 ? quint16(port) : StandardPort;
    konto.Benutzer = einstellungen.value(QLatin1String(BenutzerSchluessel)).toString().trimmed();
    if (konto.Benutzer.isEmpty())
        konto.Benutzer = konto.Adresse;
    return konto;
}

bool ZugangSpeichern(const Konto& konto, QString& fehler)
{
    QSettings einstellungen;
    einstellungen.setValue(QLatin1String(ServerSchluessel), konto.Server.trimmed());
    einstellungen.setValue(QLatin1String(PortSchluessel), int(konto.Port));
    einstellungen.setValue(QLatin1String(AdresseSchluessel), konto.Adresse.trimmed());
    const QString benutzer = konto.Benutzer.trimmed();
    // A user name equal to the address is not stored: Zugang fills in the address instead, so a
    // later change of address carries over to the login.
    if (benutzer.isEmpty() || benutzer == konto.Adresse.trimmed())
        einstellungen.remove(QLatin1String(BenutzerSchluessel));
    else
        einstellungen.setValue(QLatin1String(BenutzerSchluessel), benutzer);
    // setValue may leave the change in memory; sync writes it now, so that the status below can
    // tell of a failed write.
    einstellungen.sync();
    if (einstellungen.status() == QSettings::NoError)
        return true;
    fehler = QStringLiteral("Die Einstellungsdatei „%1“ konnte nicht geschrieben werden.\n\n(%2)")
                 .arg(einstellungen.fileName(), Ursache(einstellungen));
    return false;
}

bool PasswortSpeichern(const QString& adresse, const QString& passwort)
{
    return Speicher() && Speicher()->Speichern(adresse, passwort);
}

std::optional<QString> Passwort(const QString& adresse)
{
    if (Speicher()) {
        if (std::optional<QString> passwort = Speicher()->Passwort(adresse))
            return passwort;
    }
    TextAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Standard-Mailkonto");
    anfrage.Nachricht = QStringLiteral("Passwort des Mailkontos %1:").arg(adresse);
    anfrage.Verdeckt = true;
    QString passwort;
    if (!Dialoge::TextEingeben(anfrage, passwort))
        return std::nullopt;
    // An empty answer is returned but not kept, and a refusal by the store does not hold back the
    // password.
    if (Speicher() && !passwort.isEmpty())
        Speicher()->Speichern(adresse, passwort);
    return passwort;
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
    // Tested before the password is fetched, so that nobody is prompted for an account without an
    // address.
    if (konto.Server.isEmpty() || konto.Adresse.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Das Standard-Mailkonto ist nicht eingerichtet: Tragen Sie es unter "
                                        "»Einstellungen › Mail« ein oder wählen Sie einen eigenen Server."));
        return std::nullopt;
    }
    const std::optional<QString> passwort = Passwort(konto.Adresse);
    if (!passwort)
        return std::nullopt;
    konto.Passwort = *passwort;
    return konto;
}
} // namespace Standardmailkonto
