/*
 * Tests Kursraster, a filter read from a bracketed term with four fields: half-years, subjects,
 * marking groups and grades. Decodiere fills the object and cuts the group it read from the front
 * of the caller's text, so calls can follow one another; a refused term leaves the text as it was.
 * Accepted and refused terms run as two value-parameterised suites, while other tests take methods
 * such as MarkierungOK by themselves. The last test covers the cache that an APOGost keeps for
 * decoded filters.
 */
#include "NotenBytes.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Fachgruppe.h"
#include "rules/Halbjahr.h"
#include "rules/Kursraster.h"
#include "rules/Notensystem.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
// A regulation version with six subjects and the subject group 12 of the
// natural sciences (one of its subjects, CH, is not a subject of the version).
std::shared_ptr<APOGost> Version()
{
    auto apo = std::make_shared<APOGost>();
    apo->APOFaecher = std::make_shared<Menge>(QStringLiteral("D,E,M,PH,BI,GE"));
    auto gruppe = std::make_shared<Fachgruppe>(12);
    gruppe->Faecher = std::make_shared<Menge>(QStringLiteral("M,PH,BI,CH"));
    apo->FachgruppeAnfuegen(gruppe);
    return apo;
}

QString Text(const Menge& m)
{
    return m.Ausgeben();
}

// The marking groups as text: "{1}{2}" for Mark = ({1}, {2}).
QString Gruppen(const std::vector<MengePtr>& gruppen)
{
    QString text;
    for (const auto& g : gruppen) {
        // The set's text without its enclosing commas ("," for the empty set).
        QString innen = g->Ausgeben().mid(1);
        // The set ",1,2," has lost its leading comma above and loses its last one here, which
        // leaves "1,2". For the empty set "," nothing is left by now, and chop on an empty text
        // changes nothing.
        innen.chop(1);
        text += QLatin1Char('{') + innen + QLatin1Char('}');
    }
    return text;
}

// One term with the content expected in each field after decoding. mark and nichtMark have the
// form that Gruppen returns, one brace pair per marking group, so both show the same number of
// groups.
struct DecodierFall
{
    const char* term;
    const char* halbjahre;
    const char* faecher;
    const char* mark;
    const char* nichtMark;
    qint64 minNote;
    qint64 maxNote;
    const char* fachbeschreibung;
    const char* rest; // s after the call
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodierFall; without it a failing case would be shown as raw bytes.
void PrintTo(const DecodierFall& f, std::ostream* os)
{
    *os << '"' << f.term << '"';
}

class KursrasterDecodiere : public ::testing::TestWithParam<DecodierFall>
{ };

TEST_P(KursrasterDecodiere, FuelltDieFelderUndLaesstDenTextDahinter)
{
    const DecodierFall& fall = GetParam();
    Kursraster raster(Version());
    QString s = QString::fromUtf8(fall.term);
    raster.Decodiere(s);
    EXPECT_EQ(Text(*raster.Halbjahre), QString::fromUtf8(fall.halbjahre));
    EXPECT_EQ(Text(*raster.Faecher), QString::fromUtf8(fall.faecher));
    EXPECT_EQ(Gruppen(raster.Mark), QString::fromUtf8(fall.mark));
    EXPECT_EQ(Gruppen(raster.NichtMark), QString::fromUtf8(fall.nichtMark));
    EXPECT_EQ(raster.MinNote, fall.minNote);
    EXPECT_EQ(raster.MaxNote, fall.maxNote);
    EXPECT_EQ(raster.Fachbeschreibung, QString::fromUtf8(fall.fachbeschreibung));
    EXPECT_EQ(s, QString::fromUtf8(fall.rest));
}

// Case two traced: group 12 has M, PH, BI and CH, of which the version lacks CH; [1][2,*4] makes
// two groups, the starred 4 going to the second group's NichtMark; 5:15 sets both grade bounds. A
// ? leaves the half-years empty but subjects and grades at their defaults. A single grade such as
// 10 sets both bounds, and -2.9:7.5 is cut toward zero to -2 and 7. Text in round brackets may
// contain commas and goes to Fachbeschreibung without narrowing the subjects.
INSTANTIATE_TEST_SUITE_P(
    Kursraster, KursrasterDecodiere,
    ::testing::Values(DecodierFall {"{3-5,?,?,?}>2", ",3,4,5,", ",D,E,M,PH,BI,GE,", "", "", -100, 100, "", ">2"},
                      DecodierFall {"{?,12,[1][2,*4],5:15}", ",", ",M,PH,BI,", "{1}{2}", "{}{4}", 5, 15, "", ""},
                      DecodierFall {"{2,(Text mit, Komma),?,10}x", ",2,", ",D,E,M,PH,BI,GE,", "", "", 10, 10,
                                    "Text mit, Komma", "x"},
                      DecodierFall {"{1,?,?,?;2,?,?,?}", ",1,", ",D,E,M,PH,BI,GE,", "", "", -100, 100, "", "{2,?,?,?}"},
                      // each end of a range is one digit: "1-10" reads "1" and "1"
                      DecodierFall {"{1-10,?,?,?}", ",1,", ",D,E,M,PH,BI,GE,", "", "", -100, 100, "", ""},
                      // a range ending before its start names no half-year
                      DecodierFall {"{5-3,?,?,?}", ",", ",D,E,M,PH,BI,GE,", "", "", -100, 100, "", ""},
                      DecodierFall {"{4?,?,?,?}", ",", ",D,E,M,PH,BI,GE,", "", "", -100, 100, "", ""},
                      DecodierFall {"{3.7,?,?,-2.9:7.5}", ",3,", ",D,E,M,PH,BI,GE,", "", "", -2, 7, "", ""},
                      DecodierFall {"{1,?,[0],?}", ",1,", ",D,E,M,PH,BI,GE,", "{0}", "{}", -100, 100, "", ""},
                      DecodierFall {"{1,?,[],?}", ",1,", ",D,E,M,PH,BI,GE,", "{}", "{}", -100, 100, "", ""},
                      DecodierFall {"{1,?,[*3,*5,1],?}", ",1,", ",D,E,M,PH,BI,GE,", "{1}", "{3,5}", -100, 100, "", ""},
                      // text before a group's "[" is skipped
                      DecodierFall {"{1,?,[1]x[2],?}", ",1,", ",D,E,M,PH,BI,GE,", "{1}{2}", "{}{}", -100, 100, "", ""},
                      // the bracket kinds are not matched: "(" may close with "]"
                      DecodierFall {"(6,?,?,?]weiter", ",6,", ",D,E,M,PH,BI,GE,", "", "", -100, 100, "", "weiter"},
                      // an empty grade field reads as the number 0
                      DecodierFall {"{1,?,?,}", ",1,", ",D,E,M,PH,BI,GE,", "", "", 0, 0, "", ""}));

TEST(Kursraster, EineGruppeMitAlternativenWirdAlternativeFuerAlternativeDecodiert)
{
    // The first call stops at the semicolon and puts an opening bracket before what is left, so
    // that the next call finds a complete group. A new Kursraster takes each alternative, and the
    // text after the closing bracket is left for the caller.
    QString s = QStringLiteral("{1,?,?,?;2,?,?,?}rest");
    Kursraster erstes(Version());
    erstes.Decodiere(s);
    EXPECT_EQ(Text(*erstes.Halbjahre), QStringLiteral(",1,"));
    EXPECT_EQ(s, QStringLiteral("{2,?,?,?}rest"));
    Kursraster zweites(Version());
    zweites.Decodiere(s);
    EXPECT_EQ(Text(*zweites.Halbjahre), QStringLiteral(",2,"));
    EXPECT_EQ(s, QStringLiteral("rest"));
}

TEST(Kursraster, NeuerFilterHatAlleFaecherKeineGruppenUndAlleNoten)
{
    const auto apo = Version();
    Kursraster raster(apo);
    EXPECT_TRUE(raster.Halbjahre->Leer());
    EXPECT_EQ(Text(*raster.Faecher), QStringLiteral(",D,E,M,PH,BI,GE,"));
    EXPECT_TRUE(raster.Mark.empty());
    EXPECT_TRUE(raster.NichtMark.empty());
    EXPECT_EQ(raster.MinNote, -100);
    EXPECT_EQ(raster.MaxNote, 100);
    EXPECT_TRUE(raster.Fachbeschreibung.isEmpty());
    raster.Faecher->Entnehmen(QStringLiteral("D"));
    EXPECT_TRUE(apo->APOFaecher->Enthalten(QStringLiteral("D"))) << "the filter holds a copy";
}

TEST(Kursraster, SetzeHalbjahreFuelltDenBereich)
{
    Kursraster raster(Version());
    raster.SetzeHalbjahre(2, 4);
    EXPECT_EQ(Text(*raster.Halbjahre), QStringLiteral(",2,3,4,"));
    // Each call replaces the old range and does not add to it: 3 alone is left of 2, 3, 4. A start
    // after the end clears the set.
    raster.SetzeHalbjahre(3, 3);
    EXPECT_EQ(Text(*raster.Halbjahre), QStringLiteral(",3,"));
    raster.SetzeHalbjahre(4, 3);
    EXPECT_EQ(Text(*raster.Halbjahre), QStringLiteral(","));
}

TEST(Kursraster, UnbekannteFachgruppeWirdGemeldetUndLaesstAllesUnveraendert)
{
    Kursraster raster(Version());
    // The half-year 1 stands before the unknown group 13, and yet Halbjahre must still be empty
    // afterwards: nothing read before the fault may show in the object.
    QString s = QStringLiteral("{1,13,[1],?}weiter");
    try {
        raster.Decodiere(s);
        // FAIL returns from the test, so the checks after the catch run only when the exception
        // came.
        FAIL() << "no failure for subject group 13";
    } catch (const APOFehler& f) {
        EXPECT_TRUE(f.Meldung().contains(QStringLiteral("Fachgruppe 13"))) << f.what();
    }
    EXPECT_EQ(s, QStringLiteral("{1,13,[1],?}weiter"));
    EXPECT_TRUE(raster.Halbjahre->Leer());
    EXPECT_EQ(Text(*raster.Faecher), QStringLiteral(",D,E,M,PH,BI,GE,"));
    EXPECT_TRUE(raster.Mark.empty());
}

// A class of its own, because a fixture has one parameter type and these cases need the term
// alone.
class KursrasterFehlerhaft : public ::testing::TestWithParam<const char*>
{ };

// Malformed terms are refused with the rule-data fault, the caller's text
// unchanged; the decoding ends on every one of them.
TEST_P(KursrasterFehlerhaft, WirdAbgelehnt)
{
    Kursraster raster(Version());
    const QString vorher = QString::fromUtf8(GetParam());
    QString s = vorher;
    EXPECT_THROW(raster.Decodiere(s), APOFehler);
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(raster.Mark.empty());
}

INSTANTIATE_TEST_SUITE_P(Kursraster, KursrasterFehlerhaft,
                         ::testing::Values("",             // no group
                                           "3,?,?,?",      // no bracket
                                           "{1,?,?,?",     // group never closes
                                           "{1,(M,?,?}",   // subject description never closes
                                           "{1}",          // fields missing
                                           "{1,?}",        //
                                           "{1,?,?}",      // no grade field
                                           "{1,?,[1]}",    // no grade field after the groups
                                           "{1,?,[1,2,?}", // marking group never closes
                                           "{1,?,1,?}",    // marking field without "["
                                           "{1,?,[1]x,?}", // no "," and no further "["
                                           "{1,?,[1][2,?}"));

TEST(Kursraster, LangeFehlerhafteTermeEndenRasch)
{
    // Texts of many thousand characters, each malformed in a way that would
    // keep a searching reader going; they are refused after one walk.
    const QString viele = QStringLiteral("[1,").repeated(50000);
    const QStringList terme {QStringLiteral("{1,?,") + viele + QStringLiteral("?}"),
                             QStringLiteral("{1,?,") + QStringLiteral("[1]x").repeated(50000) + QStringLiteral("}"),
                             QStringLiteral("{").repeated(100000) + QStringLiteral("1,?,?,?"),
                             QStringLiteral("{1,(") + QStringLiteral("(").repeated(100000)};
    const auto anfang = std::chrono::steady_clock::now();
    for (const QString& term : terme) {
        Kursraster raster(Version());
        QString s = term;
        EXPECT_THROW(raster.Decodiere(s), APOFehler) << term.left(20).toStdString();
    }
    // A generous bound that only an endless or quadratic walk exceeds.
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(20));
}

TEST(Kursraster, MarkierungsgruppenSindAlternativen)
{
    Kursraster raster(Version());
    // Gives Mark = {1,2}, {} and NichtMark = {}, {3}. One matching group is enough: the set 1,2,3
    // passes through the first although the second forbids 3.
    QString s = QStringLiteral("{?,?,[1,2][*3],?}");
    raster.Decodiere(s);
    EXPECT_TRUE(raster.MarkierungOK(Menge(QStringLiteral("1,2,3")))) << "meets the first group";
    EXPECT_TRUE(raster.MarkierungOK(Menge(QStringLiteral("1")))) << "fails the first, meets the second";
    EXPECT_FALSE(raster.MarkierungOK(Menge(QStringLiteral("3")))) << "meets neither";
    EXPECT_TRUE(raster.MarkierungOK(Menge())) << "the empty set meets the second";
}

TEST(Kursraster, OhneMarkierungsgruppeIstJedeMarkierungRecht)
{
    Kursraster raster(Version());
    EXPECT_TRUE(raster.MarkierungOK(Menge(QStringLiteral("7"))));
    EXPECT_TRUE(raster.MarkierungOK(Menge()));
}

TEST(Kursraster, LeereGruppeVerlangtDieLeereMarkierung)
{
    Kursraster raster(Version());
    QString s = QStringLiteral("{?,?,[],?}");
    raster.Decodiere(s);
    EXPECT_FALSE(raster.MarkierungOK(Menge(QStringLiteral("0"))));
    // The empty group asks for an entry that is the empty text. The entry 0 is not that; inserting
    // a null QString supplies it.
    Menge mitLeerem;
    mitLeerem.Einfuegen(QString());
    EXPECT_TRUE(raster.MarkierungOK(mitLeerem));
}

TEST(Kursraster, ImBereichSchliesstDieGrenzenEin)
{
    Kursraster raster(Version());
    EXPECT_TRUE(raster.ImBereich(5, 5, 15));
    EXPECT_TRUE(raster.ImBereich(15, 5, 15));
    EXPECT_FALSE(raster.ImBereich(4, 5, 15));
    EXPECT_FALSE(raster.ImBereich(16, 5, 15));
    // With the bounds 1 and 0 the range is empty; they are not swapped, so even a bound itself is
    // outside.
    EXPECT_FALSE(raster.ImBereich(0, 1, 0));
}

TEST(Kursraster, TextZuZahlLiestDieFuehrendeZahlUndSchneidetAb)
{
    // The longest leading number counts and the rest is dropped: 1e2 gives 100, but 1e has no
    // digits after the e and gives 1. The fraction is cut toward zero, -7.9 to -7. A text without
    // a number gives 0, and values beyond the range of qint64 stop at its limits.
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("12")), 12);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("12abc")), 12);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("-7.9")), -7);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("+.5")), 0);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("1e2")), 100);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("1e")), 1);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("abc")), 0);
    EXPECT_EQ(Kursraster::TextZuZahl(QString()), 0);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("-")), 0);
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("1e400")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(Kursraster::TextZuZahl(QStringLiteral("-99999999999999999999999")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(Kursraster::TextZuGanzzahl(QStringLiteral("12,")), 12);
    EXPECT_EQ(Kursraster::TextZuGanzzahl(QStringLiteral("-3")), -3);
    EXPECT_EQ(Kursraster::TextZuGanzzahl(QStringLiteral("x")), 0);
}
} // namespace

// Every distinct filter text is cached, so texts that never repeat (a long
// run, a fuzz run) must not grow the cache without end.
TEST(Kursraster, FiltercacheBleibtBeschraenkt)
{
    const auto apo = Version();
    Kursrastercache& cache = apo->Filtercache();
    ASSERT_TRUE(cache.Bereit(*apo));
    // n goes into the grade field, so no two texts are alike, and 100 more of them are decoded
    // than the cache may hold.
    for (qint64 n = 0; n < Kursrastercache::kHoechstFilter + 100; ++n) {
        QString s = QStringLiteral("{1,?,?,%1}rest").arg(n);
        cache.Decodiere(*apo, s);
        // The remaining text has to be right for the filters decoded past the bound too.
        ASSERT_EQ(s, QStringLiteral("rest"));
    }
    // Rules out that the bound is kept by storing nothing.
    EXPECT_GT(cache.AnzahlFilter(), 0);
    EXPECT_LE(cache.AnzahlFilter(), Kursrastercache::kHoechstFilter);
}
