#include "rules/Pruefungen.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
class PruefungenTest : public ::testing::Test
{
protected:
    void SetUp() override { Pruefungen::Init(); }
};

struct LexerFall
{
    const char* text;
    qint64 code;
    const char* rest; // the text after the call
};

void PrintTo(const LexerFall& f, std::ostream* os)
{
    *os << '"' << f.text << '"';
}

QString T(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

TEST_F(PruefungenTest, TabelleHaeltDieSchluesselwoerterAnIhrenPlaetzen)
{
    const QStringList erwartet {"pommes",  "wenn",   "oder",   "und",    "mark0",       "mark+",
                                "mark-",   "nicht",  "dann",   "punkte", "abipunkte",   "PRUEFE?",
                                "PRUEFE!", "INTERN", "sprung", "ende",   "feststellung"};
    EXPECT_EQ(Pruefungen::symbol, erwartet);
    EXPECT_EQ(Pruefungen::ersteBedingung, 1);
    EXPECT_EQ(Pruefungen::maxBedingung, 7);
    EXPECT_EQ(Pruefungen::ersteAnweisung, 9);
    EXPECT_EQ(Pruefungen::maxAnweisung, 10);
    EXPECT_EQ(Pruefungen::ersterBefehl, 11);
    EXPECT_EQ(Pruefungen::maxBefehl, 15);
    Pruefungen::SymboltabelleAnlegen();
    EXPECT_EQ(Pruefungen::symbol, erwartet) << "a second build gives the same table";
}

class WelcheBedingungFall : public PruefungenTest, public ::testing::WithParamInterface<LexerFall>
{ };

TEST_P(WelcheBedingungFall, LiefertDenCodeUndSchneidetNurDasSchluesselwort)
{
    QString text = T(GetParam().text);
    EXPECT_EQ(Pruefungen::WelcheBedingung(text), GetParam().code);
    EXPECT_EQ(text, T(GetParam().rest));
}

INSTANTIATE_TEST_SUITE_P(Pruefungen, WelcheBedingungFall,
                         ::testing::Values(LexerFall {"wenn(1=1)dann(2=2)", 20, "(1=1)dann(2=2)"},
                                           LexerFall {"oder[x]", 21, "[x]"}, LexerFall {"und[x]", 22, "[x]"},
                                           LexerFall {"mark0(3)", 23, "(3)"}, LexerFall {"mark+(3)", 24, "(3)"},
                                           LexerFall {"mark-(3)", 25, "(3)"}, LexerFall {"nichtx", 26, "x"},
                                           LexerFall {"NICHT(1=1)", 26, "(1=1)"},
                                           LexerFall {"((({1}={2})))", 27, "((({1}={2})))"},
                                           LexerFall {"{1}={1}", 27, "{1}={1}"}, LexerFall {"[{1}]", 28, "[{1}]"},
                                           LexerFall {"", 28, ""}, LexerFall {"(((", 28, "((("},
                                           LexerFall {"3>2", 28, "3>2"}, LexerFall {"(wenn", 28, "(wenn"},
                                           LexerFall {"xwenn", 28, "xwenn"}));

class WelcheAnweisungFall : public PruefungenTest, public ::testing::WithParamInterface<LexerFall>
{ };

TEST_P(WelcheAnweisungFall, LiefertDenCodeUndSchneidetNurDasSchluesselwort)
{
    QString text = T(GetParam().text);
    EXPECT_EQ(Pruefungen::WelcheAnweisung(text), GetParam().code);
    EXPECT_EQ(text, T(GetParam().rest));
}

INSTANTIATE_TEST_SUITE_P(Pruefungen, WelcheAnweisungFall,
                         ::testing::Values(LexerFall {"abipunkte{1,?,?,?}", 38, "{1,?,?,?}"},
                                           LexerFall {"punkte{1,?,?,?}", 37, "{1,?,?,?}"}, LexerFall {"punkte", 37, ""},
                                           LexerFall {"Punkte(", 37, "("}, LexerFall {"xpunkte", 36, "xpunkte"},
                                           LexerFall {"abipunkt", 36, "abipunkt"}, LexerFall {"", 36, ""},
                                           LexerFall {"Feststellung(B1)", 39, "(B1)"},
                                           LexerFall {"feststellun(B1)", 36, "feststellun(B1)"}));

// The levels of the language assessment exam on their order, from the texts
// the level menus offer.
TEST_F(PruefungenTest, GeRStufeLiestDieErsteStufeDesTextes)
{
    const std::pair<const char*, qint64> faelle[] = {
        {"A1", 0}, {"a2", 1},  {"B1", 2},  {"B1+", 2},
        {"B2", 3}, {"C1", 4},  {"C2", 5},  {"Grundkurs : B2*Leistungskurs : C1", 3},
        {"", -1},  {"--", -1}, {"B3", -1}, {"D1", -1},
        {"B", -1},
    };
    for (const auto& [text, stufe] : faelle)
        EXPECT_EQ(Pruefungen::GeRStufe(QString::fromUtf8(text)), stufe) << text;
}

class WelcherBefehlFall : public PruefungenTest, public ::testing::WithParamInterface<LexerFall>
{ };

TEST_P(WelcherBefehlFall, LiefertDenCodeUndSchneidetDasSchluesselwortAusserEnde)
{
    QString text = T(GetParam().text);
    EXPECT_EQ(Pruefungen::WelcherBefehl(text), GetParam().code);
    EXPECT_EQ(text, T(GetParam().rest));
}

INSTANTIATE_TEST_SUITE_P(Pruefungen, WelcherBefehlFall,
                         ::testing::Values(LexerFall {"ende", 31, "ende"}, LexerFall {"endex", 31, "endex"},
                                           LexerFall {"PRUEFE?(12)", 32, "(12)"}, LexerFall {"PRUEFE!(12)", 33, "(12)"},
                                           LexerFall {"INTERN>a2", 34, ">a2"}, LexerFall {"sprung(3)", 35, "(3)"},
                                           LexerFall {"PRUEFE", 30, "PRUEFE"}, LexerFall {"xende", 30, "xende"},
                                           LexerFall {" ende", 30, " ende"}, LexerFall {"wenn", 30, "wenn"},
                                           LexerFall {"", 30, ""}));

TEST(PruefungenVorInit, ErkenntKeinSchluesselwortUndSchneidetNichts)
{
    const QStringList gesichert = Pruefungen::symbol;
    Pruefungen::symbol = QStringList {QString()};
    QString text = QStringLiteral("wennPRUEFE?punkte");
    EXPECT_EQ(Pruefungen::WelcheBedingung(text), 28);
    EXPECT_EQ(Pruefungen::WelcherBefehl(text), 30);
    EXPECT_EQ(Pruefungen::WelcheAnweisung(text), 36);
    EXPECT_EQ(text, QStringLiteral("wennPRUEFE?punkte"));
    Pruefungen::symbol = gesichert;
}

struct KlammerFall
{
    const char* text;
    std::vector<const char*> elemente; // the elements of the successive calls
    const char* rest;                  // the text after the last call
};

void PrintTo(const KlammerFall& f, std::ostream* os)
{
    *os << '"' << f.text << '"';
}

class EingeklammertFall : public PruefungenTest, public ::testing::WithParamInterface<KlammerFall>
{ };

// Calls Eingeklammert as the readers do, until it reports the group closed;
// every call but the last must report more elements to follow.
TEST_P(EingeklammertFall, LiefertDieElementeNacheinander)
{
    const KlammerFall& fall = GetParam();
    QString text = T(fall.text);
    for (size_t i = 0; i < fall.elemente.size(); ++i) {
        QString element = QStringLiteral("alt");
        const bool geschlossen = Pruefungen::Eingeklammert(text, element);
        EXPECT_EQ(element, T(fall.elemente[i])) << "call " << i + 1;
        EXPECT_EQ(geschlossen, i + 1 == fall.elemente.size()) << "call " << i + 1;
        if (geschlossen)
            break;
    }
    EXPECT_EQ(text, T(fall.rest));
}

INSTANTIATE_TEST_SUITE_P(Pruefungen, EingeklammertFall,
                         ::testing::Values(KlammerFall {"{a;b;c}weiter", {"a", "b", "c"}, "weiter"},
                                           KlammerFall {"(1]x", {"1"}, "x"}, KlammerFall {"[}x", {""}, "x"},
                                           KlammerFall {"{}", {""}, ""},
                                           // a ";" inside a nested group keeps the nested group whole
                                           KlammerFall {"{(a;b);[c;d]}z", {"(a;b)", "[c;d]"}, "z"},
                                           // mixed kinds nest alike
                                           KlammerFall {"([{x}]}y)", {"[{x}]"}, "y)"},
                                           KlammerFall {"{1,?,?,?;2,?,?,?}", {"1,?,?,?", "2,?,?,?"}, ""},
                                           KlammerFall {"{;}", {"", ""}, ""},
                                           // malformed: the walk ends with the text
                                           KlammerFall {"{abc", {"abc"}, ""}, KlammerFall {"{a;(b", {"a", "(b"}, ""},
                                           KlammerFall {"((((", {"((("}, ""}, KlammerFall {"abc", {""}, "bc"},
                                           KlammerFall {")x", {""}, "x"}, KlammerFall {"", {""}, ""}));

TEST_F(PruefungenTest, EinSemikolonLaesstDieOeffnendeKlammerVorDenRestlichenElementen)
{
    QString text = QStringLiteral("[a;b;c]weiter");
    QString element;
    EXPECT_FALSE(Pruefungen::Eingeklammert(text, element));
    EXPECT_EQ(text, QStringLiteral("[b;c]weiter"));
    EXPECT_FALSE(Pruefungen::Eingeklammert(text, element));
    EXPECT_EQ(text, QStringLiteral("[c]weiter"));
}

TEST_F(PruefungenTest, GruppenEndeNenntDieStelleOderMinusEins)
{
    EXPECT_EQ(Pruefungen::GruppenEnde(QStringLiteral("{a}b")), 2);
    EXPECT_EQ(Pruefungen::GruppenEnde(QStringLiteral("{a;b}")), 2);
    EXPECT_EQ(Pruefungen::GruppenEnde(QStringLiteral("{(a;b)}")), 6);
    EXPECT_EQ(Pruefungen::GruppenEnde(QStringLiteral("{(a}")), -1);
    EXPECT_EQ(Pruefungen::GruppenEnde(QStringLiteral("a}")), -1);
    EXPECT_EQ(Pruefungen::GruppenEnde(QString()), -1);
}

TEST_F(PruefungenTest, UngeschlosseneGruppenEndenAuchBeiLangenTexten)
{
    // A reader that loops until the group is closed ends after at most one
    // call per character, whatever the text holds.
    for (const QString& muster :
         {QStringLiteral("("), QStringLiteral("{;"), QStringLiteral("x"), QStringLiteral(")"), QStringLiteral("[a;")}) {
        QString text = muster.repeated(20000);
        QString element;
        qint64 aufrufe = 0;
        while (!Pruefungen::Eingeklammert(text, element)) {
            ++aufrufe;
            ASSERT_LE(aufrufe, 40000) << muster.toStdString();
        }
        EXPECT_LE(text.size(), muster.size() * 20000) << muster.toStdString();
    }
}

struct ZahlFall
{
    const char* text;
    qint64 wert;
    const char* rest;
};

void PrintTo(const ZahlFall& f, std::ostream* os)
{
    *os << '"' << f.text << '"';
}

class LiesZahlFall : public ::testing::TestWithParam<ZahlFall>
{ };

TEST_P(LiesZahlFall, SchneidetDieZiffernUndLiefertIhrenWert)
{
    QString text = T(GetParam().text);
    EXPECT_EQ(Pruefungen::LiesZahl(text), GetParam().wert);
    EXPECT_EQ(text, T(GetParam().rest));
}

INSTANTIATE_TEST_SUITE_P(
    Pruefungen, LiesZahlFall,
    ::testing::Values(ZahlFall {"007a", 7, "a"}, ZahlFall {"a12", 0, "a12"}, ZahlFall {"12", 12, ""},
                      ZahlFall {"", 0, ""}, ZahlFall {"-3", 0, "-3"}, ZahlFall {"3.5", 3, ".5"},
                      ZahlFall {"9223372036854775807x", std::numeric_limits<qint64>::max(), "x"},
                      // too long for 64 bits: the run is cut whole, the value saturates
                      ZahlFall {"9223372036854775808", std::numeric_limits<qint64>::max(), ""},
                      ZahlFall {"99999999999999999999999999999999;", std::numeric_limits<qint64>::max(), ";"},
                      ZahlFall {"000000000000000000000000000000042", 42, ""}));

TEST(Pruefungen, RestIstDerTextNachDemErstenKomma)
{
    EXPECT_EQ(Pruefungen::rest(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(Pruefungen::rest(QStringLiteral(",abc")), QStringLiteral("abc"));
    EXPECT_EQ(Pruefungen::rest(QStringLiteral("1,2,3")), QStringLiteral("2,3"));
    EXPECT_EQ(Pruefungen::rest(QStringLiteral("1,")), QString());
    EXPECT_EQ(Pruefungen::rest(QString()), QString());
}

TEST(Pruefungen, InternKennungLiestDieZahlNachDenErstenZweiZeichen)
{
    EXPECT_EQ(Pruefungen::InternKennung(QStringLiteral(">a2")), 2);
    EXPECT_EQ(Pruefungen::InternKennung(QStringLiteral(">x17Text")), 17);
    EXPECT_EQ(Pruefungen::InternKennung(QStringLiteral(">")), 0);
    EXPECT_EQ(Pruefungen::InternKennung(QStringLiteral(">ab")), 0);
    EXPECT_EQ(Pruefungen::InternKennung(QStringLiteral("a>2")), -1);
    EXPECT_EQ(Pruefungen::InternKennung(QString()), -1);
}

TEST(Pruefungen, WarnungBeginntMitW)
{
    EXPECT_TRUE(Pruefungen::IstWarnung(QStringLiteral("W Bitte beachten")));
    EXPECT_TRUE(Pruefungen::IstWarnung(QStringLiteral("W")));
    EXPECT_FALSE(Pruefungen::IstWarnung(QStringLiteral("• Es fehlt ein Kurs")));
    EXPECT_FALSE(Pruefungen::IstWarnung(QStringLiteral(" W")));
    EXPECT_FALSE(Pruefungen::IstWarnung(QString()));
}
