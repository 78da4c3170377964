#include "PrueflingFixtur.h"

#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Fachgruppe.h"
#include "rules/Kursraster.h"
#include "rules/Zahlwerte.h"
#include "student/SprachFeststellung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

using namespace PrueflingFixtur;

namespace
{
class PrueflingAusdruck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        Standardschueler(schueler, Version(*APOHalter::APODaten));
    }

    NotenFixtur::GeladeneDatei datei {Regeldatei()};
    Pruefling schueler;
};

struct MengenFall
{
    const char* ausdruck;
    const char* menge; // as stored, ",D,E,"
    const char* rest;  // what the evaluation leaves of the text
};

TEST_F(PrueflingAusdruck, MengenausdrueckeErgebenIhreFaecher)
{
    const MengenFall faelle[] = {
        {"{?,?,?,?}", ",D,E,M,PH,GE,", ""},
        // GE's courses have no grade: their value -100 lies in the default range.
        {"{1-6,?,?,?}", ",D,E,M,GE,", ""},
        {"{7,?,?,?}", ",D,E,M,PH,BI,GE,F,", ""},
        {"{1-4,?,[5],?}", ",D,E,", ""},
        {"{1-4,?,[5][6],?}", ",D,E,", ""},
        {"{1-4,?,[5,*6],?}", ",D,", ""},
        {"{1,?,[6],?}", ",E,", ""},
        {"{3-6,2,?,5:15}", ",", ""},
        {"{4-6,2,?,5:15}", ",M,", ""},
        {"{1-2,?,?,9}", ",PH,", ""},
        {"{?,?,[*8],?}", ",E,PH,GE,", ""},
        {"{?,?,[8,9],?}", ",M,", ""},
        {"{0,?,[6,10],?}", ",E,", ""},
        {"{0,?,?,?}", ",E,F,", ""},
        {"{1-6,({1,?,[5],?}),?,?}", ",D,E,", ""},
        {"{1,?,?,?}+{2,?,?,?}", ",D,E,M,PH,GE,", ""},
        {"({1,?,?,?}+{2,?,?,?})*{3,?,?,?}", ",D,E,M,GE,", ""},
        {"{1,?,?,?}*{2,?,?,?}", ",D,E,M,PH,GE,", ""},
        {"{1-2,?,?,?}", ",D,E,M,PH,GE,", ""},
        // Strictly from left to right: (first - second) + third.
        {"{1-6,?,?,?}-{1-6,2,?,?}+{1-2,2,?,?}", ",D,E,GE,M,PH,", ""},
        {"{1,?,?,?}<{2,?,?,?}", ",D,E,M,PH,GE,", "<{2,?,?,?}"},
        {"{1-4,?,[5],?}z", ",D,E,", "z"},
    };
    for (const MengenFall& f : faelle) {
        QString text = QString::fromUtf8(f.ausdruck);
        const MengePtr menge = schueler.ErmittleMenge(text);
        EXPECT_EQ(menge->Ausgeben().toStdString(), f.menge) << f.ausdruck;
        EXPECT_EQ(text.toStdString(), f.rest) << f.ausdruck;
    }
}

struct ZahlFall
{
    const char* ausdruck;
    double wert;
    const char* rest;
};

// The filters a version keeps decoded follow every change of its subject
// list and of its subject groups; a subject list that the bits cannot stand
// for (an element twice) is read as text.
TEST_F(PrueflingAusdruck, GemerkteFilterFolgenDerVersion)
{
    APOGost& apo = *schueler.zAktuelleAPO;
    const auto menge = [this](const char* ausdruck) {
        QString text = QString::fromUtf8(ausdruck);
        return schueler.ErmittleMenge(text)->Ausgeben().toStdString();
    };
    EXPECT_EQ(menge("{4-6,2,?,5:15}"), ",M,");
    apo.FachgruppeZeigen(2)->Faecher->Setzen(QStringLiteral("D,M,PH"));
    EXPECT_EQ(menge("{4-6,2,?,5:15}"), ",D,M,");
    auto ersatz = std::make_shared<Fachgruppe>(2);
    ersatz->Faecher = std::make_shared<Menge>(QStringLiteral("E"));
    apo.zFachgruppen.front() = ersatz;
    EXPECT_EQ(menge("{4-6,2,?,5:15}"), ",E,");
    EXPECT_EQ(menge("{4-6,?,?,5:15}"), ",D,E,M,");
    apo.APOFaecher->Entnehmen(QStringLiteral("E"));
    EXPECT_EQ(menge("{4-6,2,?,5:15}"), ",");
    EXPECT_EQ(menge("{4-6,?,?,5:15}"), ",D,M,");
    apo.APOFaecher->Setzen(QStringLiteral("D,E,M,PH,BI,GE,F,e"));
    EXPECT_TRUE(Menge(QString::fromStdString(menge("{4-6,2,?,5:15}"))).Enthalten(QStringLiteral("E")));
    EXPECT_EQ(menge("{4-6,?,[5],5:15}"), ",E,");
}

TEST_F(PrueflingAusdruck, ZahlausdrueckeErgebenIhrenWert)
{
    const ZahlFall faelle[] = {
        {"2+3*4", 14, ""},
        {"2*3+4", 10, ""},
        {"7/2", 4, ""},
        {"7\\2", 3.5, ""},
        {"9\\2", 4.5, ""},
        {"0-7/2", -4, ""},
        {"10-2-3", 5, ""},
        {"12/2*3", 18, ""},
        {"(1+2)*(3+4)", 21, ""},
        {"007", 7, ""},
        {"punkte({1-4,?,[5],?})", 79, ""},
        {"punkte({1-4,?,?,?})", 115, ""},
        {"punkte({7,?,?,?})", 0, ""},
        {"punkte({?,?,?,?})", 0, ""},
        {"punkte({3-6,?,?,10:15})", 12 + 12 + 13 + 13, ""},
        {"[{1-4,?,[5],?}]", 2, ""},
        {"[{?,?,?,?}]*2", 10, ""},
        {"abipunkteS1+abipunkteM1", 17, ""},
        {"abipunktes1", 11, ""},
        {"abipunkteL", 0, ""},
        {"(punkte({1-4,?,?,?})+abipunkteL)\\2", 57.5, ""},
        // A letter other than S, M or L reads nothing: the factor keeps the
        // value of the one before it, and the expression ends at the letter.
        {"3*abipunkteX", 9, "X"},
        {"abipunkteX", 0, "X"},
        {"5<3", 5, "<3"},
        {"", 0, ""},
    };
    for (const ZahlFall& f : faelle) {
        QString text = QString::fromUtf8(f.ausdruck);
        const float wert = schueler.ErmittleZahl(text);
        EXPECT_FLOAT_EQ(wert, static_cast<float>(f.wert)) << f.ausdruck;
        EXPECT_EQ(text.toStdString(), f.rest) << f.ausdruck;
    }
}

TEST_F(PrueflingAusdruck, DivisionDurchNullGibtUnendlichOderKeineZahl)
{
    QString a = QStringLiteral("7/0");
    EXPECT_TRUE(std::isinf(schueler.ErmittleZahl(a)));
    QString b = QStringLiteral("0\\0");
    EXPECT_TRUE(std::isnan(schueler.ErmittleZahl(b)));
    QString c = QStringLiteral("0-1\\0");
    const float minus = schueler.ErmittleZahl(c);
    EXPECT_TRUE(std::isinf(minus) && minus < 0);
}

TEST(Zahlwerte, AbschneidenIstFuerJedenWertDefiniert)
{
    constexpr qint64 groesste = std::numeric_limits<qint64>::max();
    constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
    EXPECT_EQ(Zahlwerte::Abgeschnitten(4.9), 4);
    EXPECT_EQ(Zahlwerte::Abgeschnitten(-4.9), -4);
    EXPECT_EQ(Zahlwerte::Abgeschnitten(std::nan("")), 0);
    EXPECT_EQ(Zahlwerte::Abgeschnitten(std::numeric_limits<double>::infinity()), groesste);
    EXPECT_EQ(Zahlwerte::Abgeschnitten(-std::numeric_limits<double>::infinity()), kleinste);
    EXPECT_EQ(Zahlwerte::Abgeschnitten(1e30), groesste);
    EXPECT_EQ(Zahlwerte::Abgeschnitten(-1e30), kleinste);
    EXPECT_TRUE(std::isinf(Zahlwerte::Einfach(1e300)));
    EXPECT_FLOAT_EQ(Zahlwerte::Einfach(2.5), 2.5f);
}

struct BedingungsFall
{
    const char* bedingung;
    bool gilt;
};

TEST_F(PrueflingAusdruck, BedingungenGeltenWieGeschrieben)
{
    // mark0(99) names a marking list the version does not have: evaluating it
    // would throw, so every case that holds with it proves it was not reached.
    const BedingungsFall faelle[] = {
        {"", true},
        {"und()", true},
        {"oder()", true},
        {"(9\\2)=4", true},
        {"(9\\2)>4", false},
        {"7/2=4", true},
        {"(7\\2)<4", true},
        {"2*3+4=10", true},
        {"2+3*4=14", true},
        {"punkte({1-4,?,[5],?})=79", true},
        {"abipunkteS1+abipunkteM1>16", true},
        {"wenn({1,?,[5],?}={1,?,?,?})dann(mark0(99))", true},
        {"wenn({1,?,[5],?}={1-4,?,[5],?})dann(1=0)", false},
        {"wenn(1=1)dann(2=2)", true},
        {"und([{1-4,?,[1],?}]>1;mark0(99))", false},
        {"und(1=1;2=2;3=3)", true},
        {"und(1=1;2=3;mark0(99))", false},
        {"oder(abipunkteS1>4;mark0(99))", true},
        {"oder(abipunkteS1>40;abipunkteM1>4)", true},
        {"oder(1=0;2=0)", false},
        {"nicht({1-6,?,?,?}<{1-6,2,?,?};xyz)", true},
        {"nicht(1=1)", false},
        {"{1,?,?,?}<{1,?,?,?}", true},
        {"{1,?,?,?}={1,?,?,?}", true},
        {"{1,?,?,?}>{1,?,?,?}", true},
        {"{1-4,?,[5],?}<{1,?,?,?}", true},
        {"{1-4,?,[5],?}>{1,?,?,?}", false},
        {"{1,?,?,?}>{1-4,?,[5],?}", true},
        {"({1,?,?,?}+{2,?,?,?})<{1-6,?,?,?}", false},
        {"({1-6,?,?,?}+{3,?,?,?})<{1,?,?,?}", true},
        {"([{1,?,?,?}])>0", true},
        {"und({1,?,?,?}={1,?,?,?};{2,?,?,?}={2,?,?,?})z", true},
        {"5!5", false},
        {"{1,?,?,?}!{1,?,?,?}", false},
        {"mark-(7)", false},
        {"(7/0)>1000000", true},
        {"(0\\0)=0", true},
        {"(0-1/0)<0", true},
    };
    for (const BedingungsFall& f : faelle)
        EXPECT_EQ(schueler.Pruefe(QString::fromUtf8(f.bedingung)), f.gilt) << f.bedingung;
}

TEST_F(PrueflingAusdruck, DieBedingungDesAufrufersBleibtUnveraendert)
{
    const QString bedingung = QStringLiteral("und(1=1;2=2)");
    QString kopie = bedingung;
    schueler.Pruefe(kopie);
    EXPECT_EQ(kopie, bedingung);
}

TEST_F(PrueflingAusdruck, FachbeschreibungErsetztDieFaecherDesFilters)
{
    Kursraster raster(schueler.zAktuelleAPO);
    QString text = QStringLiteral("{1-6,({?,?,[8],?}),?,?}");
    raster.Decodiere(text);
    EXPECT_EQ(schueler.FachMenge(raster)->Ausgeben(), QStringLiteral(",D,M,"));
    EXPECT_EQ(raster.Faecher->Ausgeben(), QStringLiteral(",D,M,"));
    EXPECT_EQ(raster.Fachbeschreibung, QStringLiteral("{?,?,[8],?}"));
}

TEST_F(PrueflingAusdruck, BeschaedigteRegeltexteEndenMitFehlerInKurzerZeit)
{
    const char* faelle[] = {
        "und(1=1;2=2",
        "oder(1=0",
        "nicht",
        "nichtig(1=1)",
        "wenn(1=1)dann",
        "wenn(1=1dann(2=2)",
        "(1+2=3",
        "[{1,?,?,?}=1",
        "punkte{1,?,?,?}>1",
        "99999999999999999999=1",
        "9223372036854775808>1",
        "mark0(99999999999999999999)",
        "{1,5,?,?}={1,?,?,?}",
        "{1,?,?,?}=",
        "abipunkteS9>1",
        "abipunkteM0>1",
        "mark0(99)",
    };
    for (const char* f : faelle) {
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_THROW(schueler.Pruefe(QString::fromUtf8(f)), APOFehler) << f;
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2)) << f;
    }
    // The largest 64-bit number is still a number.
    EXPECT_TRUE(schueler.Pruefe(QStringLiteral("9223372036854775807>1")));
}

TEST_F(PrueflingAusdruck, ZuTiefeSchachtelungWirdAbgewiesen)
{
    QString tief;
    for (int i = 0; i < 5000; ++i)
        tief += QStringLiteral("nicht(");
    tief += QStringLiteral("1=1");
    for (int i = 0; i < 5000; ++i)
        tief += QLatin1Char(')');
    EXPECT_THROW(schueler.Pruefe(tief), APOFehler);

    QString flach = QStringLiteral("nicht(nicht(1=1))");
    EXPECT_TRUE(schueler.Pruefe(flach));
    // After a refused text the next evaluation starts at depth 0 again.
    EXPECT_FALSE(schueler.Pruefe(QStringLiteral("nicht(1=1)")));
}

TEST_F(PrueflingAusdruck, OhneAPOVersionKeineAuswertung)
{
    schueler.zAktuelleAPO.reset();
    QString text = QStringLiteral("{1,?,?,?}");
    EXPECT_THROW(schueler.ErmittleMenge(text), APOFehler);
}

// The language assessment exam: as a number whether it was passed at the
// level named (any level for an empty one), as a set its language, found by
// abbreviation or name among the version's subjects; the set on bits and on
// texts alike.
TEST_F(PrueflingAusdruck, SprachfeststellungAlsZahlUndAlsMenge)
{
    struct Fall
    {
        bool abgelegt;
        const char* fach;
        const char* ger;
        const char* ausdruck;
        double zahl;
        const char* menge;
    };
    const Fall faelle[] = {
        {true, "Französisch", "B1", "feststellung(B1)", 1, ",F,"},
        {true, "französisch", "B1+", "feststellung(b1)", 1, ",F,"},
        {true, " F ", "B1", "feststellung(B2)", 0, ","},
        {true, "F", "C2", "feststellung(A1)", 1, ",F,"},
        {true, "Arabisch", "B2", "feststellung(B1)", 1, ","},
        {true, "Französisch", "", "feststellung(A1)", 0, ","},
        {true, "Französisch", "", "feststellung()", 1, ",F,"},
        {false, "Französisch", "C2", "feststellung()", 0, ","},
        {false, "", "", "feststellung(A1)", 0, ","},
    };
    for (const Fall& f : faelle) {
        const std::string wo = std::string(f.fach) + " " + f.ger + " " + f.ausdruck;
        schueler.Basis->Feststellung->IstFestgestellt = f.abgelegt;
        schueler.Basis->Feststellung->Fach = QString::fromUtf8(f.fach);
        schueler.Basis->Feststellung->GeR = QString::fromUtf8(f.ger);
        QString text = QString::fromUtf8(f.ausdruck) + QStringLiteral("+1");
        EXPECT_FLOAT_EQ(schueler.ErmittleZahl(text), static_cast<float>(f.zahl + 1)) << wo;
        EXPECT_EQ(text, QString()) << wo;
        text = QString::fromUtf8(f.ausdruck);
        EXPECT_EQ(schueler.ErmittleMenge(text)->Ausgeben().toStdString(), f.menge) << wo;
        text = QString::fromUtf8(f.ausdruck).mid(12);
        EXPECT_EQ(schueler.FeststellungMenge(text)->Ausgeben().toStdString(), f.menge) << wo;
    }
    // In sets it joins the others like any filter.
    schueler.Basis->Feststellung->IstFestgestellt = true;
    schueler.Basis->Feststellung->Fach = QStringLiteral("Französisch");
    schueler.Basis->Feststellung->GeR = QStringLiteral("B1");
    EXPECT_TRUE(schueler.Pruefe(QStringLiteral("{0,?,[5,10],?}+feststellung(B1)={0,?,?,?}")));
    EXPECT_TRUE(schueler.Pruefe(QStringLiteral("[{0,?,[5,10],?}+feststellung(B1)]=2")));
    EXPECT_TRUE(schueler.Pruefe(QStringLiteral("[{0,?,?,?}*feststellung(B1)]+feststellung(C1)=1")));
    for (const char* beschaedigt : {"feststellung(B3)>0", "feststellung(A1+)>0", "feststellung>0", "feststellung(B1"})
        EXPECT_THROW(schueler.Pruefe(QString::fromUtf8(beschaedigt)), APOFehler) << beschaedigt;
}

// The languages an exam can be chosen in are the version's continued
// languages by name, in the rule file's order, and each of them counts.
TEST_F(PrueflingAusdruck, JedeWaehlbareSpracheDerFeststellungZaehlt)
{
    schueler.zAktuelleAPO->APOFremdsprachenFort->Setzen(QStringLiteral("F,E"));
    const QStringList sprachen = SprachFeststellung::Sprachen(*schueler.zAktuelleAPO);
    EXPECT_EQ(sprachen, QStringList({"Englisch", "Französisch"}));
    schueler.Basis->Feststellung->IstFestgestellt = true;
    schueler.Basis->Feststellung->GeR = QStringLiteral("B1");
    for (const QString& sprache : sprachen) {
        schueler.Basis->Feststellung->Fach = sprache;
        QString text = QStringLiteral("(B1)");
        EXPECT_EQ(schueler.FeststellungMenge(text)->Anzahl(), 1) << sprache.toStdString();
    }
}

TEST_F(PrueflingAusdruck, SprachenNachPosition)
{
    ASSERT_TRUE(schueler.LiefereSprache(2));
    EXPECT_EQ(schueler.LiefereSprache(2)->Fach, QStringLiteral("F"));
    EXPECT_EQ(schueler.LiefereSprache(3), nullptr);
    EXPECT_EQ(schueler.LiefereSprache(0), nullptr);
}
} // namespace
