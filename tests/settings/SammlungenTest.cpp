#include "core/Datenstrom.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZusatzNoten.h"

#include <gtest/gtest.h>

// The shape the four collections share, run on each of them.
namespace
{
template <typename Sammlung>
struct Art;

template <>
struct Art<Textdaten>
{
    static constexpr bool namenloseBleiben = false;
    static TextBausteinPtr Neu(const QString& name) { return std::make_shared<TextBaustein>(7, name, "t"); }
    static Textdaten Lies(Datenstrom& s) { return Textdaten(s, 30); }
};

template <>
struct Art<Transfertabellen>
{
    static constexpr bool namenloseBleiben = true;
    static TransfertabellePtr Neu(const QString& name)
    {
        auto t = std::make_shared<Transfertabelle>();
        t->Bezeichnung = name;
        return t;
    }
    static Transfertabellen Lies(Datenstrom& s) { return Transfertabellen(s); }
};

template <>
struct Art<ZusatzNoten>
{
    static constexpr bool namenloseBleiben = true;
    static ZusatzNotePtr Neu(const QString& name) { return std::make_shared<ZusatzNote>(name); }
    static ZusatzNoten Lies(Datenstrom& s) { return ZusatzNoten(s); }
};

template <>
struct Art<WennDannDaten>
{
    static constexpr bool namenloseBleiben = false;
    static WennDannBausteinPtr Neu(const QString& name)
    {
        auto b = std::make_shared<WennDannBaustein>();
        b->Bezeichnung = name;
        return b;
    }
    static WennDannDaten Lies(Datenstrom& s) { return WennDannDaten(s, 30); }
};

template <typename Sammlung>
class SammlungTest : public ::testing::Test
{
protected:
    Sammlung Mit(std::initializer_list<const char*> namen)
    {
        Sammlung c;
        for (const char* name : namen)
            c.Anfuegen(Art<Sammlung>::Neu(QString::fromUtf8(name)));
        return c;
    }
    static QString Namen(const Sammlung& c)
    {
        QStringList namen;
        for (qint64 i = 0; i <= c.Letzte(); ++i)
            namen << c.Bezeichnung(i);
        return namen.join(u',');
    }
};

using Sammlungen = ::testing::Types<Textdaten, Transfertabellen, ZusatzNoten, WennDannDaten>;
TYPED_TEST_SUITE(SammlungTest, Sammlungen);
} // namespace

TYPED_TEST(SammlungTest, LeereSammlungHatLetztePositionMinusEinsUndSpeichertNurDieAnzahl)
{
    const TypeParam leer;
    EXPECT_EQ(leer.Letzte(), -1);
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(leer.Speichern(w));
    EXPECT_EQ(bytes, QByteArray("\x00\x00", 2));
    Datenstrom s(bytes);
    EXPECT_EQ(Art<TypeParam>::Lies(s).Letzte(), -1);
    // A negative count reads as empty and consumes only itself.
    Datenstrom negativ(QByteArray("\xFF\xFB\x01\x02", 4));
    EXPECT_EQ(Art<TypeParam>::Lies(negativ).Letzte(), -1);
    EXPECT_TRUE(negativ.Ok());
    EXPECT_EQ(negativ.Rest(), 2);
}

TYPED_TEST(SammlungTest, SucheNachNamenOhneGrossKleinschreibungFindetDieErste)
{
    const TypeParam c = this->Mit({"Zeugnis", "Bemerkung", "zeugnis"});
    EXPECT_EQ(c.IndexZurBezeichnung(QStringLiteral("ZEUGNIS")), 0);
    EXPECT_EQ(c.ZeigeZurBezeichnung(QStringLiteral("ZEUGNIS")), c.Zeige(0));
    EXPECT_EQ(c.IndexZurBezeichnung(QStringLiteral("Latein")), -1);
    EXPECT_EQ(c.ZeigeZurBezeichnung(QStringLiteral("Latein")), nullptr);
    EXPECT_EQ(c.IndexZurBezeichnung(QStringLiteral("Zeugnis 2")), -1);
}

TYPED_TEST(SammlungTest, LoeschenUndVerschiebenAendernAusserhalbNichts)
{
    TypeParam c = this->Mit({"A", "B", "C", "D"});
    ASSERT_TRUE(c.Verschieben(0, 2));
    EXPECT_EQ(this->Namen(c), "B,C,A,D");
    ASSERT_TRUE(c.Verschieben(3, 1));
    EXPECT_EQ(this->Namen(c), "B,D,C,A");
    ASSERT_TRUE(c.Verschieben(2, 2));
    EXPECT_EQ(this->Namen(c), "B,D,C,A");
    ASSERT_TRUE(c.Loeschen(1));
    EXPECT_EQ(this->Namen(c), "B,C,A");
    for (const auto& [von, nach] : {std::pair<qint64, qint64> {0, 3}, {-1, 0}, {3, 0}})
        EXPECT_FALSE(c.Verschieben(von, nach));
    EXPECT_FALSE(c.Loeschen(3));
    EXPECT_FALSE(c.Loeschen(-1));
    EXPECT_EQ(this->Namen(c), "B,C,A");
    EXPECT_EQ(c.Zeige(3), nullptr);
    EXPECT_EQ(c.Bezeichnung(-1), "");
}

TYPED_TEST(SammlungTest, KopieTeiltKeinElementDieAnzeigeSchon)
{
    TypeParam c = this->Mit({"A", "B"});
    const auto kopie = c.Clone();
    kopie->Zeige(0)->Bezeichnung = QStringLiteral("X");
    EXPECT_EQ(c.Bezeichnung(0), "A");
    c.Zeige(1)->Bezeichnung = QStringLiteral("Y");
    EXPECT_EQ(c.Bezeichnung(1), "Y");
    EXPECT_EQ(this->Namen(*kopie), "X,B");
}

TYPED_TEST(SammlungTest, NamenloseElementeBleibenOderFallenWegUndSpeichernLiestSichZurueck)
{
    const TypeParam c = this->Mit({"A", "", "C"});
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(c.Speichern(w));
    Datenstrom s(bytes);
    const TypeParam gelesen = Art<TypeParam>::Lies(s);
    EXPECT_TRUE(s.Ok());
    EXPECT_EQ(s.Rest(), 0);
    EXPECT_EQ(this->Namen(gelesen), Art<TypeParam>::namenloseBleiben ? "A,,C" : "A,C");
}
