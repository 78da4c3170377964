/*
 * Checks how a language course gets its GeR level from the ranges of an APOGost. GeRSuchen goes
 * through the ranges in order and returns the level text and half-years of the first one that fits
 * the course and whose point threshold is reached. GeREintragen writes such a result into the
 * course and settles what happens to a level chosen by hand. Summing points needs a loaded rule
 * file, which the tests provide through NotenFixtur::GeladeneDatei.
 */
#include "rules/NotenFixtur.h"

#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/GeRBereich.h"
#include "student/Regelanwendung.h"
#include "student/SprachKurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Plain data for one range, so that the tables below can list ranges briefly. Version turns each
// into a GeRBereich.
struct Bereich
{
    QString faecher;
    // Latest allowed start: with 7, a course starting in 7 fits and one starting in 8 does not. A
    // start of 0 means not set and fits as well.
    qint64 vonMin;
    // The end must match exactly; with 16, both 15 and 17 fail.
    qint64 bis;
    // Codes whose grades are added up; "," is the empty set and needs no grades.
    QString halbjahre;
    // Least sum of points that suffices, so a sum equal to it passes. It may be negative, because
    // an empty grade counts -100.
    qint64 grenze;
    QString ger;
};

// A version whose range at position 0 only serves the search without a course.
APOGost Version(const std::vector<Bereich>& bereiche)
{
    // Appending keeps the order of the list, which matters because an earlier range wins over a
    // later one. The first entry of the list lands at position 1.
    APOGost apo;
    apo.GeRBereichAnfuegen(std::make_shared<GeRBereich>(Menge(), 0, 0, Menge(), 0, QStringLiteral("ohne Kurs")));
    for (const Bereich& b : bereiche)
        apo.GeRBereichAnfuegen(
            std::make_shared<GeRBereich>(Menge(b.faecher), b.vonMin, b.bis, Menge(b.halbjahre), b.grenze, b.ger));
    return apo;
}

// The defaults describe a course that fits the usual range of "E" from 7 to 16, so a table row
// changes just the value it is about.
struct Kursdaten
{
    QString fach = QStringLiteral("E");
    qint64 von = 5;
    qint64 bis = 16;
    qint64 siBis = 10;
    // Grade abbreviations at positions 0 (lower secondary) to 6.
    QStringList noten = {QStringLiteral("2"),  QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"),
                         QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")};
};

SprachKurs SprachKursAus(const Kursdaten& d)
{
    // Six half-years plus the lower-secondary grade at position 0 match the seven grades assigned
    // below.
    SprachKurs k(6);
    k.Fach = d.fach;
    k.Von = d.von;
    k.Bis = d.bis;
    k.SIBis = d.siBis;
    k.Noten = d.noten;
    return k;
}

// Takes the defaults, applies one change and returns the result, so a row shows only its
// difference.
Kursdaten Mit(std::function<void(Kursdaten&)> aendern)
{
    Kursdaten d;
    aendern(d);
    return d;
}
} // namespace

TEST(GeRSuche, FindetDenErstenPassendenBereichDerSeineGrenzeErreicht)
{
    NotenFixtur::GeladeneDatei geladen(NotenFixtur::Standard());
    struct Fall
    {
        const char* was;
        std::vector<Bereich> bereiche;
        Kursdaten kurs;
        QString ger;
        QString halbjahre;
    };
    // No half-years and a threshold of 0, so subject, start and end alone decide. This makes it a
    // fallback behind a range that misses its threshold.
    const Bereich ohneNoten {QStringLiteral("E,F"), 7, 16, QStringLiteral(","), 0, QStringLiteral("B1")};
    // Half-years 15 and 16 carry 10 points each: 20.
    const Bereich zwanzig {QStringLiteral("E"), 7, 16, QStringLiteral("15,16"), 20, QStringLiteral("B2")};
    // A range that fits but misses its threshold does not end the search; the next one is tried.
    // With SIBis at 10, code 10 adds the 5 points of grade "2" to the 10 of half-year 16, so 15
    // passes and 16 fails. Code 9 adds nothing: had it counted the same grade, the sum would be 15
    // and pass the threshold of 11. Emptying position 5 turns the 20 points of 15 and 16 into -90,
    // which passes -90 and fails -89.
    const Fall faelle[] = {
        {"nur der Bereich ohne Kurs", {}, Kursdaten {}, QStringLiteral("--"), QStringLiteral(",")},
        {"ohne Halbjahre", {ohneNoten}, Kursdaten {}, QStringLiteral("B1"), QStringLiteral(",")},
        {"Summe gleich Grenze", {zwanzig}, Kursdaten {}, QStringLiteral("B2"), QStringLiteral(",15,16,")},
        {"Summe unter Grenze",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("15,16"), 21, QStringLiteral("C1")}},
         Kursdaten {},
         QStringLiteral("--"),
         QStringLiteral(",")},
        {"verfehlte Grenze, dann Bereich ohne Halbjahre",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("15,16"), 21, QStringLiteral("C1")}, ohneNoten},
         Kursdaten {},
         QStringLiteral("B1"),
         QStringLiteral(",")},
        {"zwei erreichen ihre Grenze: der fruehere",
         {zwanzig, ohneNoten},
         Kursdaten {},
         QStringLiteral("B2"),
         QStringLiteral(",15,16,")},
        {"Fach nicht im Bereich",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.fach = QStringLiteral("L"); }),
         QStringLiteral("--"),
         QStringLiteral(",")},
        {"Fach ohne Gross/Klein",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.fach = QStringLiteral("f"); }),
         QStringLiteral("B1"),
         QStringLiteral(",")},
        {"Beginn nach VonMin",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.von = 8; }),
         QStringLiteral("--"),
         QStringLiteral(",")},
        {"Beginn in VonMin",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.von = 7; }),
         QStringLiteral("B1"),
         QStringLiteral(",")},
        {"Beginn nicht gesetzt",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.von = 0; }),
         QStringLiteral("B1"),
         QStringLiteral(",")},
        {"Ende eins frueher",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.bis = 15; }),
         QStringLiteral("--"),
         QStringLiteral(",")},
        {"Ende eins spaeter",
         {ohneNoten},
         Mit([](Kursdaten& k) { k.bis = 17; }),
         QStringLiteral("--"),
         QStringLiteral(",")},
        // Lower-secondary grade "2" is worth 5; the code 10 equals SIBis.
        {"Code gleich SIBis zaehlt die Note der Sekundarstufe I",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("10,16"), 15, QStringLiteral("A2")}},
         Kursdaten {},
         QStringLiteral("A2"),
         QStringLiteral(",10,16,")},
        {"Code gleich SIBis knapp verfehlt",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("10,16"), 16, QStringLiteral("A2")}},
         Kursdaten {},
         QStringLiteral("--"),
         QStringLiteral(",")},
        {"Code bis 10 ungleich SIBis zaehlt nichts",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("9,16"), 10, QStringLiteral("A2")}},
         Mit([](Kursdaten& k) { k.noten[0] = QStringLiteral("1"); }),
         QStringLiteral("A2"),
         QStringLiteral(",9,16,")},
        {"Code bis 10 ungleich SIBis, Grenze darueber",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("9,16"), 11, QStringLiteral("A2")}},
         Kursdaten {},
         QStringLiteral("--"),
         QStringLiteral(",")},
        // An empty grade counts -100: 10 - 100.
        {"leere Note zaehlt -100",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("15,16"), -90, QStringLiteral("A1")}},
         Mit([](Kursdaten& k) { k.noten[5] = QString(); }),
         QStringLiteral("A1"),
         QStringLiteral(",15,16,")},
        {"leere Note verfehlt die Grenze",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("15,16"), -89, QStringLiteral("A1")}},
         Mit([](Kursdaten& k) { k.noten[5] = QString(); }),
         QStringLiteral("--"),
         QStringLiteral(",")},
        // Rule data beyond its limits: a half-year past the list, and a code
        // that is no number, value nothing usable but end the search cleanly.
        {"Halbjahr jenseits der Liste",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("25"), -100, QStringLiteral("X")}},
         Kursdaten {},
         QStringLiteral("X"),
         QStringLiteral(",25,")},
        {"Code ohne Zahl",
         {{QStringLiteral("E"), 7, 16, QStringLiteral("abc,16"), 10, QStringLiteral("Y")}},
         Kursdaten {},
         QStringLiteral("Y"),
         QStringLiteral(",abc,16,")},
    };
    for (const Fall& f : faelle) {
        const APOGost apo = Version(f.bereiche);
        const SprachKurs kurs = SprachKursAus(f.kurs);
        const QMap<QString, QString> ergebnis = Regelanwendung::GeRSuchen(apo, &kurs);
        // Both keys are present even when no range decides; the level is then "--" and the
        // half-years are the empty set.
        EXPECT_EQ(ergebnis.size(), 2) << f.was;
        EXPECT_EQ(ergebnis.value(QStringLiteral("GER")), f.ger)
            << f.was << ": " << ergebnis.value(QStringLiteral("GER")).toStdString();
        EXPECT_EQ(ergebnis.value(QStringLiteral("Halbjahre")), f.halbjahre)
            << f.was << ": " << ergebnis.value(QStringLiteral("Halbjahre")).toStdString();
    }
}

// A null course selects the range at position 0 without comparing anything. If the version has no
// ranges at all, the result is the same "--" as for a course that fits none.
TEST(GeRSuche, OhneKursGiltDerBereichAnPositionNull)
{
    const APOGost apo = Version({{QStringLiteral("E"), 7, 16, QStringLiteral(","), 0, QStringLiteral("B1")}});
    const auto ergebnis = Regelanwendung::GeRSuchen(apo, nullptr);
    EXPECT_EQ(ergebnis.value(QStringLiteral("GER")), QStringLiteral("ohne Kurs"));
    EXPECT_EQ(ergebnis.value(QStringLiteral("Halbjahre")), QStringLiteral(","));
    const auto leer = Regelanwendung::GeRSuchen(APOGost(), nullptr);
    EXPECT_EQ(leer.value(QStringLiteral("GER")), QStringLiteral("--"));
    EXPECT_EQ(leer.value(QStringLiteral("Halbjahre")), QStringLiteral(","));
}

TEST(GeRSuche, NotenBrauchenEineGeladeneAPODatei)
{
    // The rule data is shared by all tests, so it is cleared here instead of relying on what ran
    // before.
    APOHalter::APODaten.reset();
    const SprachKurs kurs = SprachKursAus(Kursdaten {});
    // A range without half-years needs no grades.
    EXPECT_EQ(Regelanwendung::GeRSuchen(
                  Version({{QStringLiteral("E"), 7, 16, QStringLiteral(","), 0, QStringLiteral("B1")}}), &kurs)
                  .value(QStringLiteral("GER")),
              QStringLiteral("B1"));
    // The threshold of 0 does not spare the lookup: as soon as a half-year is named, its grade
    // must be valued, and that throws without rule data.
    const APOGost mitNoten = Version({{QStringLiteral("E"), 7, 16, QStringLiteral("15"), 0, QStringLiteral("B2")}});
    EXPECT_THROW(Regelanwendung::GeRSuchen(mitNoten, &kurs), APOFehler);
}

// A "*" in the level text separates alternatives, each written as a label, a colon and a level. A
// text without it is a single level, which replaces whatever stood there and clears the manual
// flag. With alternatives, a level survives only if it was chosen by hand and equals one of
// theirs, ignoring case; otherwise the course gets "manuell" and the flag is set. B1 without the
// flag is therefore replaced, although B1 is among the alternatives.
TEST(GeRSuche, EintragenSchreibtStufeHandwahlUndHalbjahre)
{
    NotenFixtur::GeladeneDatei geladen(NotenFixtur::Standard());
    const QString mitLabels = QStringLiteral("Basis : B1*Erweitert : B2");
    struct Fall
    {
        const char* was;
        QString ger;       // the deciding range's level text
        QString halbjahre; // its stages
        QString vorherGeR;
        bool vorherManuell;
        QString nachherGeR;
        bool nachherManuell;
        QString nachherHalbjahre;
    };
    const Fall faelle[] = {
        {"eine Stufe", QStringLiteral("B1"), QStringLiteral(","), QString(), false, QStringLiteral("B1"), false,
         QStringLiteral(",")},
        {"eine Stufe ersetzt eine Handwahl", QStringLiteral("B1"), QStringLiteral(","), QStringLiteral("B2"), true,
         QStringLiteral("B1"), false, QStringLiteral(",")},
        {"Alternativen ohne Handwahl", mitLabels, QStringLiteral(","), QStringLiteral("B1"), false,
         QStringLiteral("manuell"), true, QStringLiteral(",")},
        {"Handwahl unter den Alternativen bleibt", mitLabels, QStringLiteral(","), QStringLiteral("B2"), true,
         QStringLiteral("B2"), true, QStringLiteral(",")},
        {"Handwahl ohne Gross/Klein", mitLabels, QStringLiteral(","), QStringLiteral("b2"), true, QStringLiteral("b2"),
         true, QStringLiteral(",")},
        {"Handwahl nicht unter den Alternativen", mitLabels, QStringLiteral(","), QStringLiteral("C1"), true,
         QStringLiteral("manuell"), true, QStringLiteral(",")},
        {"noch zu waehlen bleibt zu waehlen", mitLabels, QStringLiteral(","), QStringLiteral("manuell"), true,
         QStringLiteral("manuell"), true, QStringLiteral(",")},
        // Only alternatives with exactly one colon carry a level to compare.
        {"Alternativen ohne Doppelpunkt", QStringLiteral("B1*B2"), QStringLiteral(","), QStringLiteral("B2"), true,
         QStringLiteral("manuell"), true, QStringLiteral(",")},
        {"Alternative mit zwei Doppelpunkten", QStringLiteral("a : b : B2*B1"), QStringLiteral(","),
         QStringLiteral("B2"), true, QStringLiteral("manuell"), true, QStringLiteral(",")},
        {"Halbjahre des entscheidenden Bereichs", QStringLiteral("B2"), QStringLiteral("15,16"), QString(), false,
         QStringLiteral("B2"), false, QStringLiteral(",15,16,")},
    };
    for (const Fall& f : faelle) {
        const APOGost apo = Version({{QStringLiteral("E"), 7, 16, f.halbjahre, 0, f.ger}});
        SprachKurs kurs = SprachKursAus(Kursdaten {});
        kurs.GeR = f.vorherGeR;
        kurs.manuell = f.vorherManuell;
        // Differs from every expected result, so a set left untouched would fail the check,
        // including in rows that expect the empty set.
        kurs.GERHalbjahre->Setzen(QStringLiteral("11,12"));
        Regelanwendung::GeREintragen(apo, kurs);
        EXPECT_EQ(kurs.GeR, f.nachherGeR) << f.was << ": " << kurs.GeR.toStdString();
        EXPECT_EQ(kurs.manuell, f.nachherManuell) << f.was;
        EXPECT_EQ(kurs.GERHalbjahre->Ausgeben(), f.nachherHalbjahre) << f.was;
    }
}

// The range covers F and the course is E. The earlier choice by hand, its flag and the old
// half-years must all go, so nothing from a former evaluation remains beside "--".
TEST(GeRSuche, EinKursOhnePassendenBereichBekommtStrichStrich)
{
    NotenFixtur::GeladeneDatei geladen(NotenFixtur::Standard());
    const APOGost apo = Version({{QStringLiteral("F"), 7, 16, QStringLiteral(","), 0, QStringLiteral("B1")}});
    SprachKurs kurs = SprachKursAus(Kursdaten {});
    kurs.GeR = QStringLiteral("B2");
    kurs.manuell = true;
    kurs.GERHalbjahre->Setzen(QStringLiteral("15"));
    Regelanwendung::GeREintragen(apo, kurs);
    EXPECT_EQ(kurs.GeR, QStringLiteral("--"));
    EXPECT_FALSE(kurs.manuell);
    EXPECT_EQ(kurs.GERHalbjahre->Ausgeben(), QStringLiteral(","));
}

// GeRBereichMax is the highest position, not the count: two ranges give 1, and an empty version
// gives -1. Positions outside yield null, so a loop over the ranges that need a course runs from 1
// up to and including the maximum.
TEST(GeRSuche, PositionenDerBereiche)
{
    const APOGost apo = Version({{QStringLiteral("F"), 7, 16, QStringLiteral(","), 0, QStringLiteral("B1")}});
    EXPECT_EQ(apo.GeRBereichMax(), 1);
    EXPECT_EQ(apo.GeRBereichZeigen(1)->GeR, QStringLiteral("B1"));
    EXPECT_EQ(apo.GeRBereichZeigen(2), nullptr);
    EXPECT_EQ(apo.GeRBereichZeigen(-1), nullptr);
    EXPECT_EQ(APOGost().GeRBereichMax(), -1);
}
