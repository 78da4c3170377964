#include "core/Datenstrom.h"
#include "settings/PortavoEinstellungen.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The installation settings are read from the environment each time; each
// test sets the ones it relies on.
class PortavoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("KUVRA_PORTAVO_SERVER", "standard.example", 1);
        setenv("KUVRA_PORTAVO_APIKEY", "schluessel", 1);
        setenv("KUVRA_PORTAVO_TOKEN", "vorgabe", 1);
    }
    void TearDown() override
    {
        unsetenv("KUVRA_PORTAVO_SERVER");
        unsetenv("KUVRA_PORTAVO_APIKEY");
        unsetenv("KUVRA_PORTAVO_TOKEN");
    }
};
} // namespace

TEST_F(PortavoTest, NeuerDatensatzIstAbgelaufenUndSprichtDenStandardserverAn)
{
    const PortavoEinstellungen p;
    EXPECT_TRUE(p.Abgelaufen());
    EXPECT_FALSE(p.mitPortavo);
    EXPECT_EQ(p.bearerToken, "vorgabe");
    EXPECT_EQ(p.apiKey, "schluessel");
    EXPECT_EQ(p.URL(), "https://standard.example/api/");
}

TEST_F(PortavoTest, SetzeServerNimmtNurEinenHostnamenMitPort)
{
    const std::pair<const char*, bool> faelle[] = {
        {"host.example:8443", true},
        {"portavo.de", true},
        {"a-b.c1", true},
        {"localhost", true},
        {"evil.example/x?", false},
        {"a@b", false},
        {"https://x", false},
        {"x y", false},
        {"x#y", false},
        {"x?y", false},
        {"host:", false},
        {"host:0", false},
        {"host:65536", false},
        {"host:8a", false},
        {"-host.de", false},
        {"host..de", false},
        {"host.de.", false},
        {"müller.de", false},
        {" host.de", false},
        {"host.de\n", false},
        {"[::1]:443", false},
        {"a:1:2", false},
    };
    for (const auto& [server, gut] : faelle) {
        SCOPED_TRACE(server);
        PortavoEinstellungen p;
        p.zServer = QStringLiteral("alt.example");
        EXPECT_EQ(p.SetzeServer(QString::fromUtf8(server)), gut);
        EXPECT_EQ(p.zServer, gut ? QString::fromUtf8(server) : QStringLiteral("alt.example"));
    }
    // The document keeps the server in 255 bytes, port and all: a name the
    // name system allows (up to 253 characters) may not take a port that
    // carries it past them, or the save would cut it.
    const auto name = [](qsizetype laenge) {
        return QString(63, u'a') + u'.' + QString(63, u'b') + u'.' + QString(63, u'c') + u'.' +
            QString(laenge - 3 * 64, u'd');
    };
    const std::pair<QString, bool> lange[] = {
        {name(253), true},
        {name(253) + QStringLiteral(":1"), true},
        {name(253) + QStringLiteral(":65535"), false},
        {name(249) + QStringLiteral(":65535"), true},
        {name(250) + QStringLiteral(":65535"), false},
    };
    for (const auto& [server, gut] : lange) {
        SCOPED_TRACE(server.size());
        PortavoEinstellungen p;
        EXPECT_EQ(p.SetzeServer(server), gut);
        EXPECT_EQ(PortavoEinstellungen::IstHostname(server), gut);
    }
    PortavoEinstellungen p;
    p.zServer = QStringLiteral("alt.example");
    EXPECT_TRUE(p.SetzeServer(QString()));
    EXPECT_EQ(p.zServer, "standard.example");
    ASSERT_TRUE(p.SetzeServer(QStringLiteral("host.example:8443")));
    EXPECT_EQ(p.URL(), "https://host.example:8443/api/");
}

TEST_F(PortavoTest, AbgelaufenAbBeginnDesGenanntenTages)
{
    const QDateTime jetzt(QDate(2026, 3, 10), QTime(9, 30));
    const std::pair<const char*, bool> faelle[] = {
        {"10.03.2026", true}, {"11.03.2026", false}, {"09.03.2026", true}, {"", true},
        {"31.02.2026", true}, {"11.03", true},       {"kein Datum", true}, {"1.4.2026", false},
    };
    for (const auto& [termin, abgelaufen] : faelle) {
        PortavoEinstellungen p;
        p.bearerTermin = QString::fromUtf8(termin);
        EXPECT_EQ(p.Abgelaufen(jetzt), abgelaufen) << termin;
    }
    // Against the clock: today counts as expired already, tomorrow not yet.
    PortavoEinstellungen p;
    p.bearerTermin = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_TRUE(p.Abgelaufen());
    p.bearerTermin = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_FALSE(p.Abgelaufen());
}

TEST_F(PortavoTest, GespeichertUndGelesenOhneDenSchluessel)
{
    PortavoEinstellungen p;
    p.mitPortavo = true;
    p.zServer = QStringLiteral("srv.example");
    p.bearerToken = QStringLiteral("tok");
    p.bearerTermin = QStringLiteral("01.01.2099");
    p.SchulKuerzel = QStringLiteral("S1");
    p.SchulName = QStringLiteral("Schule");
    p.apiKey = QStringLiteral("anderer-schluessel");
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(p.Speichern(w));
    EXPECT_FALSE(bytes.contains("schluessel"));
    Datenstrom s(bytes);
    const PortavoEinstellungen g(s, 30);
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_TRUE(g.mitPortavo);
    EXPECT_EQ(g.zServer, "srv.example");
    EXPECT_EQ(g.bearerToken, "tok");
    EXPECT_EQ(g.bearerTermin, "01.01.2099");
    EXPECT_EQ(g.SchulKuerzel, "S1");
    EXPECT_EQ(g.SchulName, "Schule");
    EXPECT_EQ(g.apiKey, "schluessel");
}

TEST_F(PortavoTest, Versionen25Und26UeberspringenDenServer)
{
    for (qint64 v : {25, 26}) {
        QByteArray bytes;
        Datenstrom w(&bytes);
        w.SchreibeBool(true);
        for (const char* text : {"alter-server", "tok", "02.02.2030", "K", "N"})
            w.SchreibePString(QString::fromUtf8(text));
        Datenstrom s(bytes);
        const PortavoEinstellungen p(s, v);
        EXPECT_EQ(s.Rest(), 0) << v;
        EXPECT_TRUE(p.mitPortavo);
        EXPECT_EQ(p.zServer, "standard.example");
        EXPECT_EQ(p.bearerToken, "tok");
        EXPECT_EQ(p.SchulName, "N");
    }
    // Before version 24 nothing is read, and no default token is given.
    Datenstrom s(QByteArray("\x01", 1));
    const PortavoEinstellungen alt(s, 23);
    EXPECT_EQ(s.Rest(), 1);
    EXPECT_TRUE(alt.bearerToken.isEmpty());
    EXPECT_EQ(alt.zServer, "standard.example");
}
