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

namespace
{
// The layout of the record, built by hand: the two flags and the short texts
// of language and level, then the confirmation text, a short text up to
// version 30 and from 31 an Int16 length with the UTF-8 bytes (big-endian).
QByteArray Datensatz(qint64 version, const QByteArray& ergebnis)
{
    QByteArray daten = Bytes({1, 2, 'T', 'R', 2, 'B', '1', 1});
    if (version >= 31)
        daten.append(char((ergebnis.size() >> 8) & 0xFF));
    daten.append(char(ergebnis.size() & 0xFF));
    return daten + ergebnis;
}
} // namespace

// A record of version 29 or 30 reads as before; saved, it takes the form of
// 31 with the same text.
TEST(SprachFeststellung, Version29Und30LesenDenKurzenText)
{
    const QByteArray text = QString(127, QChar(u'ü')).toUtf8() + "x";
    for (qint64 version : {29, 30}) {
        Datenstrom s(Datensatz(version, text));
        SprachFeststellung f(s, version);
        ASSERT_TRUE(s.Ok()) << version;
        EXPECT_TRUE(s.AmEnde()) << version;
        EXPECT_TRUE(f.IstFestgestellt);
        EXPECT_EQ(f.Fach, QStringLiteral("TR"));
        EXPECT_EQ(f.GeR, QStringLiteral("B1"));
        EXPECT_TRUE(f.ErgebnisZeigen);
        EXPECT_EQ(f.Ergebnis, QString::fromUtf8(text));
        EXPECT_EQ(Geschrieben([&](Datenstrom& w) { f.Speichern(w); }), Datensatz(31, text)) << version;
    }
}

// From version 31 the confirmation text has a 16-bit length: the built text
// of several hundred bytes, umlauts among them, reads whole and writes the
// same bytes again; so does a text at the limit.
TEST(SprachFeststellung, Version31LiestDenLangenTextGanz)
{
    const QByteArray lang = (QStringLiteral("Anna Albers hat in der Sprache Türkisch gemäß Ziffer 4.2.3 ") +
                             QString(400, QChar(u'ä')) + QStringLiteral(" nachgewiesen.\n"))
                                .toUtf8();
    for (const QByteArray& text : {lang, QByteArray(32767, 'a'), QByteArray()}) {
        const QByteArray daten = Datensatz(31, text);
        Datenstrom s(daten);
        SprachFeststellung f(s, 31);
        ASSERT_TRUE(s.Ok()) << text.size();
        EXPECT_TRUE(s.AmEnde()) << text.size();
        EXPECT_EQ(f.Ergebnis.toUtf8(), text);
        EXPECT_EQ(Geschrieben([&](Datenstrom& w) { f.Speichern(w); }), daten) << text.size();
    }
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
