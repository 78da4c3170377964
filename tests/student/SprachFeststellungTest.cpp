#include "student/SprachFeststellung.h"

#include "Umgebung.h"

#include <gtest/gtest.h>

TEST(SprachFeststellung, DokumenteBisVersion28LesenNichts)
{
    for (qint64 version : {1, 20, 28}) {
        Datenstrom s(Bytes({1, 2, 3}));
        SprachFeststellung f(s, version);
        EXPECT_EQ(s.Rest(), 3) << version;
        EXPECT_FALSE(f.IstFestgestellt);
        EXPECT_FALSE(f.ErgebnisZeigen);
        EXPECT_TRUE(f.Fach.isEmpty() && f.GeR.isEmpty() && f.Ergebnis.isEmpty());
    }
}

TEST(SprachFeststellung, Version29UndRundweg)
{
    const QByteArray daten = Bytes({1, 2, 'T', 'R', 2, 'A', '2', 0, 3, 'o', 'k', '.'});
    for (qint64 version : {29, 30}) {
        Datenstrom s(daten);
        SprachFeststellung f(s, version);
        ASSERT_TRUE(s.Ok());
        EXPECT_TRUE(s.AmEnde());
        EXPECT_TRUE(f.IstFestgestellt);
        EXPECT_EQ(f.Fach, QStringLiteral("TR"));
        EXPECT_EQ(f.GeR, QStringLiteral("A2"));
        EXPECT_FALSE(f.ErgebnisZeigen);
        EXPECT_EQ(f.Ergebnis, QStringLiteral("ok."));
        EXPECT_EQ(Geschrieben([&](Datenstrom& w) { f.Speichern(w); }), daten);
    }
}

TEST(SprachFeststellung, LangerBestaetigungstextWirdAnZeichengrenzeGekuerzt)
{
    SprachFeststellung f;
    f.Ergebnis = QString(200, QLatin1Char('a')) + QString(40, QChar(0x00E4)); // 200 + 80 bytes
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { f.Speichern(s); });
    Datenstrom s(daten);
    SprachFeststellung gelesen(s, 30);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(gelesen.Ergebnis, QString(200, QLatin1Char('a')) + QString(27, QChar(0x00E4)));
}

TEST(SprachFeststellung, KopieIstUnabhaengig)
{
    SprachFeststellung f;
    f.Fach = QStringLiteral("TR");
    f.IstFestgestellt = true;
    const SprachFeststellungPtr kopie = f.Clone();
    EXPECT_EQ(kopie->Fach, QStringLiteral("TR"));
    EXPECT_TRUE(kopie->IstFestgestellt);
    kopie->Fach = QStringLiteral("PL");
    EXPECT_EQ(f.Fach, QStringLiteral("TR"));
}
