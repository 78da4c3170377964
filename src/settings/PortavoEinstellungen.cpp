#include "settings/PortavoEinstellungen.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/HilfsmittelDatum.h"

#include <QProcessEnvironment>

namespace
{
// The installation settings live in the environment of the program, so no
// server, key or token is built into it.
QString Installationswert(const char* name)
{
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name));
}
} // namespace

QString PortavoEinstellungen::StandardServer()
{
    return Installationswert("KUVRA_PORTAVO_SERVER");
}

PortavoEinstellungen::PortavoEinstellungen()
    : bearerToken(Installationswert("KUVRA_PORTAVO_TOKEN"))
    , bearerTermin(QStringLiteral("11.07.2023"))
    , apiKey(Installationswert("KUVRA_PORTAVO_APIKEY"))
    , zServer(StandardServer())
{
}

PortavoEinstellungen::PortavoEinstellungen(Datenstrom& strom, qint64 version)
{
    if (version < 1 || version > Dokumentformat::Neueste)
        return;
    apiKey = Installationswert("KUVRA_PORTAVO_APIKEY");
    if (version >= 27) {
        mitPortavo = strom.LeseBool();
        zServer = strom.LesePString();
        bearerToken = strom.LesePString();
        bearerTermin = strom.LesePString();
        SchulKuerzel = strom.LesePString();
        SchulName = strom.LesePString();
        return;
    }
    zServer = StandardServer();
    if (version >= 25) {
        mitPortavo = strom.LeseBool();
        strom.LesePString();
        bearerToken = strom.LesePString();
        bearerTermin = strom.LesePString();
        SchulKuerzel = strom.LesePString();
        SchulName = strom.LesePString();
    } else if (version == 24) {
        strom.LesePString();
        bearerToken = strom.LesePString();
        bearerTermin = strom.LesePString();
    }
}

bool PortavoEinstellungen::Speichern(Datenstrom& strom, bool ohneZugang) const
{
    return strom.SchreibeBool(mitPortavo) && strom.SchreibePStringGekuerzt(zServer) &&
        strom.SchreibePStringGekuerzt(ohneZugang ? QString() : bearerToken) &&
        strom.SchreibePStringGekuerzt(ohneZugang ? QString() : bearerTermin) &&
        strom.SchreibePStringGekuerzt(SchulKuerzel) && strom.SchreibePStringGekuerzt(SchulName);
}

bool PortavoEinstellungen::IstHostname(const QString& server)
{
    // A name of 253 characters with a port would pass the name system's
    // limits and then be cut at the save, pointing the requests elsewhere.
    // The text is ASCII once it passes the checks below: characters are bytes.
    if (server.size() > MaxBytesText())
        return false;
    QString name = server;
    const qsizetype doppelpunkt = server.indexOf(u':');
    if (doppelpunkt >= 0) {
        const QString port = server.mid(doppelpunkt + 1);
        if (port.isEmpty() || port.size() > 5)
            return false;
        for (const QChar c : port) {
            if (c < u'0' || c > u'9')
                return false;
        }
        const int nummer = port.toInt();
        if (nummer < 1 || nummer > 65535)
            return false;
        name = server.left(doppelpunkt);
    }
    // Labels of ASCII letters, digits and hyphens, joined by dots, as the
    // name system allows them.
    if (name.isEmpty() || name.size() > 253)
        return false;
    const QStringList teile = name.split(u'.');
    for (const QString& teil : teile) {
        if (teil.isEmpty() || teil.size() > 63 || teil.startsWith(u'-') || teil.endsWith(u'-'))
            return false;
        for (const QChar c : teil) {
            const bool erlaubt =
                (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
            if (!erlaubt)
                return false;
        }
    }
    return true;
}

bool PortavoEinstellungen::SetzeServer(const QString& server)
{
    if (server.isEmpty()) {
        zServer = StandardServer();
        return true;
    }
    if (!IstHostname(server))
        return false;
    zServer = server;
    return true;
}

QString PortavoEinstellungen::Server() const
{
    return zServer.isEmpty() ? StandardServer() : zServer;
}

QString PortavoEinstellungen::URL() const
{
    return QStringLiteral("https://") + Server() + QStringLiteral("/api/");
}

bool PortavoEinstellungen::Abgelaufen() const
{
    return Abgelaufen(QDateTime::currentDateTime());
}

bool PortavoEinstellungen::Abgelaufen(const QDateTime& jetzt) const
{
    const QDateTime termin = Hilfsmittel::ErzeugeDateTimeAusString(bearerTermin);
    if (!termin.isValid())
        return true;
    return jetzt.toSecsSinceEpoch() > termin.toSecsSinceEpoch();
}
