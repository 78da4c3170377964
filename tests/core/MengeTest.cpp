#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "core/MengenOperationen.h"

#include <gtest/gtest.h>

using namespace MengenOperationen;

TEST(Menge, NeueMengeIstLeer)
{
    Menge m;
    EXPECT_TRUE(m.Leer());
    EXPECT_EQ(m.Anzahl(), 0);
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(","));
    EXPECT_EQ(m.Element(1), QString());
}

TEST(Menge, EinzelneElementeWerdenGetrimmtUndNurEinmalAufgenommen)
{
    Menge m;
    m.Einfuegen(QStringLiteral(" 7"));
    m.Einfuegen(QStringLiteral("7"));
    m.Einfuegen(qint64(7));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",7,"));
    EXPECT_TRUE(m.Enthalten(qint64(7)));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("7")));
    EXPECT_TRUE(m.Enthalten(QStringLiteral(" 7 ")));
    EXPECT_FALSE(m.Enthalten(QStringLiteral("07")));
}

TEST(Menge, ElementWirdNieInEinemAnderenGefunden)
{
    Menge m(QStringLiteral(",17,7,"));
    EXPECT_FALSE(m.Enthalten(QStringLiteral("1")));
    m.Entnehmen(QStringLiteral("7"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",17,"));
    Menge n(QStringLiteral(",7,17,"));
    n.Entnehmen(qint64(7));
    EXPECT_EQ(n.Ausgeben(), QStringLiteral(",17,"));
    Menge s(QStringLiteral(",17,"));
    EXPECT_FALSE(s.Enthalten(qint64(7)));
}

// Letter case is ignored as text equality ignores it, for ASCII letters and
// beyond them alike; removal takes the first element that matches.
TEST(Menge, GrossUndKleinschreibungZaehltNicht)
{
    Menge m(QStringLiteral(",Ph,sw,Äk,"));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("PH")));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("SW")));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("äK")));
    EXPECT_FALSE(m.Enthalten(QStringLiteral("P")));
    m.Entnehmen(QStringLiteral("äk"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",Ph,sw,"));
    m.Entnehmen(QStringLiteral("pH"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",sw,"));
    // The Kelvin sign folds to k, so a set that holds it holds k.
    Menge kelvin(QStringLiteral(",") + QChar(0x212A) + QStringLiteral(","));
    EXPECT_TRUE(kelvin.Enthalten(QStringLiteral("k")));
    Menge zweimal(QStringLiteral(",a,A,"));
    zweimal.Entnehmen(QStringLiteral("A"));
    EXPECT_EQ(zweimal.Ausgeben(), QStringLiteral(",A,"));
}

TEST(Menge, LeeresElement)
{
    Menge m;
    m.Einfuegen(QStringLiteral("   "));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",,"));
    EXPECT_EQ(m.Anzahl(), 1);
    EXPECT_EQ(m.Element(1), QString());
    EXPECT_FALSE(m.Leer());
    EXPECT_TRUE(m.Enthalten(QString()));
    m.Entnehmen(QString());
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(","));
}

TEST(Menge, GanzeListenWerdenUnveraendertUebernommen)
{
    Menge m(QStringLiteral(",a,"));
    m.Einfuegen(QStringLiteral("a,b"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",a,a,b,"));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("a,b")));

    Menge d;
    d.Setzen(QStringLiteral("a,a"));
    EXPECT_EQ(d.Anzahl(), 2);
    d.Entnehmen(QStringLiteral("a"));
    EXPECT_TRUE(d.Enthalten(QStringLiteral("a")));

    Menge b;
    b.Setzen(QStringLiteral(" a , b "));
    EXPECT_EQ(b.Ausgeben(), QStringLiteral(",a , b,"));
    EXPECT_EQ(b.Element(1), QStringLiteral("a "));
    EXPECT_EQ(b.Element(2), QStringLiteral(" b"));
    EXPECT_FALSE(b.Enthalten(QStringLiteral("b")));
    EXPECT_FALSE(Gleich(b, b));
}

TEST(Menge, Normalisierung)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"", ","}, {",", ","}, {"12,7", ",12,7,"}, {" ,12,7, ", ",12,7,"}, {"a , b", ",a , b,"}, {",,", ",,"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(Menge(QString::fromUtf8(ein)).Ausgeben(), QString::fromUtf8(aus)) << ein;
}

TEST(Menge, ElementeAusserhalbSindLeer)
{
    Menge m(QStringLiteral("1,2"));
    EXPECT_EQ(m.Element(0), QString());
    EXPECT_EQ(m.Element(-1), QString());
    EXPECT_EQ(m.Element(3), QString());
    EXPECT_EQ(m.Element(2), QStringLiteral("2"));
}

TEST(Menge, SchnittUndMengenEinfuegen)
{
    Menge m(QStringLiteral(",3,1,2,"));
    m.Schnitt(Menge(QStringLiteral(",2,3,")));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",3,2,"));
    m.Schnitt(Menge());
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(","));

    Menge e(QStringLiteral(",1,2,"));
    e.MengeEinfuegen(Menge(QStringLiteral(",3,1,4,")));
    EXPECT_EQ(e.Ausgeben(), QStringLiteral(",1,2,3,4,"));
    e.MengeEntnehmen(Menge(QStringLiteral(",1,4,9,")));
    EXPECT_EQ(e.Ausgeben(), QStringLiteral(",2,3,"));
}

TEST(Menge, CloneIstUnabhaengig)
{
    Menge m(QStringLiteral("1,2"));
    auto k = m.Clone();
    k->Einfuegen(qint64(3));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",1,2,"));
    EXPECT_EQ(k->Ausgeben(), QStringLiteral(",1,2,3,"));
}

TEST(MengenOperationen, Tabelle)
{
    const Menge a(QStringLiteral(",3,1,2,"));
    const Menge b(QStringLiteral(",2,3,"));
    EXPECT_EQ(Durchschnitt(a, b)->Ausgeben(), QStringLiteral(",3,2,"));
    EXPECT_EQ(Differenz(a, b)->Ausgeben(), QStringLiteral(",1,"));
    const Menge doppelt(QStringLiteral("a,a"));
    EXPECT_EQ(Durchschnitt(doppelt, doppelt)->Ausgeben(), QStringLiteral(",a,"));
    EXPECT_TRUE(Teilmenge(Menge(), a));
    EXPECT_TRUE(Disjunkt(Menge(), a));
    EXPECT_TRUE(Teilmenge(b, a));
    EXPECT_FALSE(Teilmenge(a, b));
    EXPECT_TRUE(Gleich(Menge(QStringLiteral("1,2")), Menge(QStringLiteral("2,1"))));
    EXPECT_FALSE(Gleich(Menge(), Menge(QStringLiteral("1"))));
    EXPECT_FALSE(Disjunkt(a, b));
    EXPECT_TRUE(Disjunkt(Menge(QStringLiteral("5,6")), b));
}

TEST(Menge, GespeicherteForm)
{
    Menge m;
    m.Einfuegen(QStringLiteral("ä"));
    QByteArray daten;
    {
        Datenstrom s(&daten);
        ASSERT_TRUE(m.Speichern(s));
    }
    EXPECT_EQ(daten, QByteArray("\x00\x04,\xC3\xA4,", 6));

    QByteArray leer;
    {
        Datenstrom s(&leer);
        ASSERT_TRUE(Menge().Speichern(s));
    }
    EXPECT_EQ(leer, QByteArray("\x00\x01,", 3));

    Datenstrom r(daten);
    EXPECT_EQ(Menge(r, 30).Ausgeben(), QStringLiteral(",ä,"));
}

TEST(Menge, LesenMitVersionEinsUndZwei)
{
    Datenstrom v1(QByteArray("\x03"
                             "1,2",
                             4));
    EXPECT_EQ(Menge(v1, 1).Ausgeben(), QStringLiteral(",1,2,"));
    EXPECT_TRUE(v1.Ok());
    Datenstrom v2(QByteArray("\x00\x00", 2));
    EXPECT_EQ(Menge(v2, 2).Ausgeben(), QStringLiteral(","));
    EXPECT_TRUE(v2.Ok());
}

TEST(Menge, BeschaedigteLaengeLiestNichtsAusserhalb)
{
    for (const QByteArray& daten : {QByteArray("\xFF\xFF,", 3), QByteArray("\x01\x00,", 3), QByteArray("\x00", 1)}) {
        Datenstrom s(daten);
        EXPECT_EQ(Menge(s, 30).Ausgeben(), QStringLiteral(","));
        EXPECT_TRUE(s.Fehler());
    }
}

TEST(Menge, ZuGrosseMengeWirdNichtGeschrieben)
{
    Menge m(QString(40000, QLatin1Char('1')));
    QByteArray daten;
    Datenstrom s(&daten);
    EXPECT_FALSE(m.Speichern(s));
    EXPECT_TRUE(daten.isEmpty());
}
