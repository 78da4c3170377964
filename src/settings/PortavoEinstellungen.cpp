#include "settings/PortavoEinstellungen.h"

#include "core/Datenstrom.h"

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
    if (version < 1 || version > 30)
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
