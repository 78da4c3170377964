#include "core/Datenstrom.h"

#include <functional>

#include <gtest/gtest.h>

namespace
{
QByteArray Bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(static_cast<char>(w));
    return b;
}
} // namespace

TEST(Datenstrom, GanzzahlenSindBigEndianMitVorzeichen)
{
    QByteArray daten;
    {
        Datenstrom s(&daten);
        ASSERT_TRUE(s.SchreibeInt8(-2));
        ASSERT_TRUE(s.SchreibeInt16(0x1234));
        ASSERT_TRUE(s.SchreibeInt32(-1));
        ASSERT_TRUE(s.SchreibeInt64(0x0102030405060708LL));
        ASSERT_TRUE(s.SchreibeBool(true));
    }
    EXPECT_EQ(daten, Bytes({0xFE, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 1}));

    Datenstrom s(daten);
    EXPECT_EQ(s.LeseInt8(), -2);
    EXPECT_EQ(s.LeseInt16(), 0x1234);
    EXPECT_EQ(s.LeseInt32(), -1);
    EXPECT_EQ(s.LeseInt64(), 0x0102030405060708LL);
    EXPECT_TRUE(s.LeseBool());
    EXPECT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
}

TEST(Datenstrom, TexteUndFarbeUeberlebenDenRundweg)
{
    QByteArray daten;
    {
        Datenstrom s(&daten);
        ASSERT_TRUE(s.SchreibePString(QStringLiteral("ä")));
        ASSERT_TRUE(s.SchreibeText16(QStringLiteral("Grüße")));
        ASSERT_TRUE(s.SchreibeFarbe(QColor(10, 200, 255)));
        ASSERT_TRUE(s.SchreibeFloat32(1.5f));
    }
    EXPECT_EQ(daten.left(3), Bytes({2, 0xC3, 0xA4}));
    Datenstrom s(daten);
    EXPECT_EQ(s.LesePString(), QStringLiteral("ä"));
    EXPECT_EQ(s.LeseText16(), QStringLiteral("Grüße"));
    EXPECT_EQ(s.LeseFarbe(), QColor(10, 200, 255));
    EXPECT_FLOAT_EQ(s.LeseFloat32(), 1.5f);
    EXPECT_TRUE(s.Ok());
}

TEST(Datenstrom, BeschaedigteDatenSchlagenDauerhaftFehl)
{
    struct Fall
    {
        const char* name;
        QByteArray daten;
        int was; // 0 Int32, 1 Text16, 2 PString, 3 letzter Index
    };
    const Fall faelle[] = {
        {"abgeschnittene Zahl", Bytes({0, 1}), 0},
        {"negative Länge", Bytes({0xFF, 0xFE, 'a'}), 1},
        {"Länge über den Rest", Bytes({0x7F, 0xFF, 'a', 'b'}), 1},
        {"PString über den Rest", Bytes({200, 'a'}), 2},
        {"riesiger letzter Index", Bytes({0x7F, 0xFF, 0, 0}), 3},
        {"leere Daten", QByteArray(), 0},
    };
    for (const Fall& f : faelle) {
        Datenstrom s(f.daten);
        switch (f.was) {
        case 0: EXPECT_EQ(s.LeseInt32(), 0) << f.name; break;
        case 1: EXPECT_TRUE(s.LeseText16().isEmpty()) << f.name; break;
        case 2: EXPECT_TRUE(s.LesePString().isEmpty()) << f.name; break;
        case 3: EXPECT_EQ(s.LeseLetzterIndex(2), -1) << f.name; break;
        }
        EXPECT_TRUE(s.Fehler()) << f.name;
        EXPECT_FALSE(s.Fehlermeldung().isEmpty()) << f.name;
        // Sticky: nothing more is read once failed.
        EXPECT_EQ(s.LeseInt8(), 0) << f.name;
        EXPECT_EQ(s.Rest(), 0) << f.name;
    }
}

TEST(Datenstrom, LetzterIndexUnterMinusEinsIstLeer)
{
    Datenstrom s(Bytes({0xFF, 0xFE}));
    EXPECT_EQ(s.LeseLetzterIndex(), -1);
    EXPECT_TRUE(s.Ok());
    Datenstrom t(Bytes({0xFF, 0xFF}));
    EXPECT_EQ(t.LeseLetzterIndex(), -1);
    EXPECT_TRUE(t.Ok());
}

TEST(Datenstrom, SchreiberVerweigertZuLangeTexteUndZahlen)
{
    QByteArray daten;
    Datenstrom s(&daten);
    EXPECT_FALSE(s.SchreibePString(QString(256, QLatin1Char('x'))));
    EXPECT_TRUE(s.Fehler());
    EXPECT_TRUE(daten.isEmpty());

    QByteArray d2;
    Datenstrom t(&d2);
    EXPECT_FALSE(t.SchreibeInt16(40000));
    EXPECT_FALSE(t.SchreibeText16(QString(40000, QLatin1Char('x'))));
    EXPECT_TRUE(d2.isEmpty());

    QByteArray d3;
    Datenstrom u(&d3);
    EXPECT_FALSE(u.SchreibeLetzterIndex(40000));
    // Sticky: after a refusal nothing more is written.
    EXPECT_FALSE(u.SchreibeLetzterIndex(0));
    EXPECT_TRUE(d3.isEmpty());
}

TEST(Datenstrom, GekuerzterTextTrenntKeinZeichen)
{
    // 127 'ä' = 254 bytes, then one more 'ä' would cross the 255-byte limit.
    const QString text = QString(128, QChar(0xE4));
    EXPECT_EQ(Datenstrom::Utf8Gekuerzt(text, 255).size(), 254);
    EXPECT_EQ(Datenstrom::Utf8Gekuerzt(QStringLiteral("abc"), 255), QByteArray("abc"));
    QByteArray daten;
    Datenstrom s(&daten);
    ASSERT_TRUE(s.SchreibePStringGekuerzt(text));
    Datenstrom r(daten);
    EXPECT_EQ(r.LesePString(), QString(127, QChar(0xE4)));
}

// Every text a reader accepts can be written back into its field: bytes that
// are no UTF-8 grow when decoded (U+FFFD is three bytes), so the reader cuts
// such a text at a character boundary to the field's limit. Written again,
// the text gives the same bytes every time.
TEST(Datenstrom, GelesenerTextPasstWiederInSeinFeld)
{
    struct Feld
    {
        const char* name;
        qint64 grenze;
        QString (Datenstrom::*lesen)();
        bool (Datenstrom::*schreiben)(const QString&);
    };
    const Feld felder[] = {
        {"PString", 255, &Datenstrom::LesePString, &Datenstrom::SchreibePString},
        {"Text16", 32767, &Datenstrom::LeseText16, &Datenstrom::SchreibeText16},
    };
    struct Inhalt
    {
        const char* name;
        std::function<QByteArray(qint64)> bytes;
        bool unveraendert;
    };
    const Inhalt inhalte[] = {
        {"Latin-1", [](qint64 n) { return QByteArray(n, '\xE4'); }, false},
        {"abgeschnittenes Zeichen am Ende", [](qint64 n) { return QByteArray(n - 1, 'a') + QByteArray("\xC3"); },
         false},
        {"gemischt",
         [](qint64 n) {
             QByteArray b;
             while (b.size() + 4 <= n)
                 b += QByteArray("\xE2\x82\xAC\xFF");
             return b + QByteArray(n - b.size(), 'x');
         },
         false},
        {"gültiges UTF-8 bis zur Grenze",
         [](qint64 n) { return QByteArray(n % 3, 'x') + QString(n / 3, QChar(0x20AC)).toUtf8(); }, true},
    };
    for (const Feld& feld : felder) {
        for (const Inhalt& inhalt : inhalte) {
            const QByteArray roh = inhalt.bytes(feld.grenze);
            ASSERT_LE(roh.size(), feld.grenze);
            QByteArray gespeichert;
            {
                Datenstrom s(&gespeichert);
                if (feld.grenze == 255)
                    s.SchreibeUInt8(roh.size());
                else
                    s.SchreibeInt16(roh.size());
                s.SchreibeBytes(roh);
            }
            Datenstrom lesen(gespeichert);
            const QString text = (lesen.*feld.lesen)();
            ASSERT_TRUE(lesen.Ok()) << feld.name << ", " << inhalt.name;
            EXPECT_LE(text.toUtf8().size(), feld.grenze) << feld.name << ", " << inhalt.name;
            if (inhalt.unveraendert) {
                EXPECT_EQ(text.toUtf8(), roh) << feld.name << ", " << inhalt.name;
            }

            QByteArray erstes;
            Datenstrom s1(&erstes);
            EXPECT_TRUE((s1.*feld.schreiben)(text))
                << feld.name << ", " << inhalt.name << ": " << s1.Fehlermeldung().toStdString();
            Datenstrom wieder(erstes);
            const QString zweiterText = (wieder.*feld.lesen)();
            QByteArray zweites;
            Datenstrom s2(&zweites);
            EXPECT_TRUE((s2.*feld.schreiben)(zweiterText));
            EXPECT_EQ(zweites, erstes) << feld.name << ", " << inhalt.name;
        }
    }
}

// Texts of ASCII only go straight into the bytes, all others through their
// UTF-8 form: both give the stored form of a length and the UTF-8 bytes, and
// a text too long is refused or cut alike.
TEST(Datenstrom, TexteAllerArtenGebenDieGespeicherteForm)
{
    const QString texte[] = {QString(),
                             QStringLiteral("abc"),
                             QStringLiteral("äbc"),
                             QString(255, QLatin1Char('x')),
                             QString(256, QLatin1Char('x')),
                             QString(300, QChar(0xE4)),
                             QStringLiteral("a\u00e4")};
    for (const QString& text : texte) {
        const QByteArray utf8 = text.toUtf8();
        QByteArray p, t, pk, tk;
        Datenstrom sp(&p), st(&t), spk(&pk), stk(&tk);
        EXPECT_EQ(sp.SchreibePString(text), utf8.size() <= 255);
        EXPECT_TRUE(st.SchreibeText16(text));
        EXPECT_TRUE(spk.SchreibePStringGekuerzt(text));
        EXPECT_TRUE(stk.SchreibeText16Gekuerzt(text));
        const QByteArray gekuerzt = Datenstrom::Utf8Gekuerzt(text, 255);
        EXPECT_EQ(p, utf8.size() <= 255 ? char(utf8.size()) + utf8 : QByteArray());
        EXPECT_EQ(t, QByteArray(1, char(utf8.size() >> 8)) + char(utf8.size() & 0xFF) + utf8);
        EXPECT_EQ(pk, char(gekuerzt.size()) + gekuerzt);
        EXPECT_EQ(tk, t);
        Datenstrom r(t);
        EXPECT_EQ(r.LeseText16(), text);
        EXPECT_TRUE(r.AmEnde());
    }
}

// A stream over bytes in memory only reads or only writes; the other way
// fails it, and it stays failed.
TEST(Datenstrom, SpeicherstromLiestOderSchreibt)
{
    QByteArray ziel;
    Datenstrom schreiben(&ziel);
    EXPECT_EQ(schreiben.Rest(), 0);
    EXPECT_EQ(schreiben.LeseInt16(), 0);
    EXPECT_TRUE(schreiben.Fehler());
    EXPECT_FALSE(schreiben.SchreibeInt16(1));
    EXPECT_TRUE(ziel.isEmpty());

    Datenstrom lesen(QByteArray("\x00\x02", 2));
    EXPECT_FALSE(lesen.SchreibeInt16(1));
    EXPECT_TRUE(lesen.Fehler());
    EXPECT_EQ(lesen.LeseInt16(), 0);

    // Short texts read alike share their data and stay each their own.
    Datenstrom zwei(QByteArray("\x03,0,\x03,0,", 8));
    QString a = zwei.LesePString();
    const QString b = zwei.LesePString();
    EXPECT_TRUE(zwei.Ok());
    a += QLatin1Char('x');
    EXPECT_EQ(b, QStringLiteral(",0,"));
}

// A stream with bytes of its own writes what a stream into a byte array
// writes, whatever room it starts with: through its growth, a text taken
// back when it turns out not to be ASCII, and a refused value after which
// nothing more is written.
TEST(Datenstrom, EigenpufferSchreibtDieselbenBytes)
{
    const auto schreiben = [](Datenstrom& s) {
        s.SchreibeInt8(-128);
        s.SchreibeInt16(32767);
        s.SchreibeInt32(-2147483647 - 1);
        s.SchreibeInt64(0x0102030405060708LL);
        s.SchreibeUInt8(255);
        s.SchreibeBool(true);
        s.SchreibePString(QStringLiteral("Kurs"));
        s.SchreibePStringGekuerzt(QStringLiteral("Straße"));
        s.SchreibePStringGekuerzt(QString(300, QLatin1Char('x')));
        s.SchreibeText16(QString(40000 / 3, QChar(0xE4)));
        s.SchreibeText16Gekuerzt(QString(40000, QLatin1Char('y')));
        // A lone surrogate, at the end and in the middle.
        s.SchreibePString(QString(QChar(0xD800)));
        s.SchreibeText16(QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"));
        s.SchreibeBytes(QByteArray(70000, 'z'));
        s.SchreibeFarbe(QColor(1, 2, 3));
        s.SchreibeFloat64(0.25);
        s.SchreibeInt16(40000);
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("nach dem Fehler"));
    };
    QByteArray erwartet;
    Datenstrom bytefeld(&erwartet);
    schreiben(bytefeld);
    ASSERT_TRUE(bytefeld.Fehler());
    ASSERT_GT(erwartet.size(), 100000);

    for (qint64 vorgesehen : {0, 3, 1 << 20}) {
        Datenstrom eigen(Datenstrom::Eigenpuffer {vorgesehen});
        schreiben(eigen);
        EXPECT_EQ(eigen.Fehlermeldung(), bytefeld.Fehlermeldung()) << vorgesehen;
        EXPECT_EQ(eigen.Entnehmen(), erwartet) << vorgesehen;
    }
}

// Entnehmen hands over what was written since the last time; streams that
// read or write into a byte array hand over nothing.
TEST(Datenstrom, EntnehmenGibtDasGeschriebeneAb)
{
    Datenstrom eigen(Datenstrom::Eigenpuffer {});
    EXPECT_TRUE(eigen.Entnehmen().isEmpty());
    eigen.SchreibeInt16(0x0102);
    EXPECT_EQ(eigen.Entnehmen(), Bytes({1, 2}));
    eigen.SchreibePString(QStringLiteral("ab"));
    EXPECT_EQ(eigen.Entnehmen(), Bytes({2, 'a', 'b'}));
    EXPECT_EQ(eigen.Rest(), 0);

    QByteArray ziel;
    Datenstrom bytefeld(&ziel);
    bytefeld.SchreibeInt16(1);
    EXPECT_TRUE(bytefeld.Entnehmen().isEmpty());
    EXPECT_EQ(ziel, Bytes({0, 1}));
    Datenstrom lesen(ziel);
    EXPECT_TRUE(lesen.Entnehmen().isEmpty());
    EXPECT_EQ(lesen.LeseInt16(), 1);
}
