/*
 * Checks how the columns of an import file are mapped to the fields of a student, using a
 * SchuelerImportZustand without any window. A case opens a small file in memory, drops payloads
 * such as "<2>" on targets and then reads back the column in zZuordnung, the text shown and the
 * colour. What counts as a half-year, subject or regulation comes from the global KUVRADaten,
 * which the fixture fills before each test and resets afterwards. Beeps, questions and messages
 * end up in the dialog recorder, where a test queues its answers before the call that asks. The
 * later tests cover the language rows and the text modules, whose drops follow rules of their own.
 */
#include "document/KUVRADaten.h"
#include "exchange/ImportDatei.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/NotenFixtur.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

namespace
{
// The colours tell the state of a target: yellow is mapped, white is unmapped, and red is unmapped
// while the chosen key needs the field. Grey is the unmapped state of the photo target.
const QColor kWeiss(255, 255, 255), kGelb(255, 255, 0), kRot(255, 0, 0), kGrau(239, 239, 239);
using Z = SchuelerImportZustand;

// A rule file whose lower secondary stage offers E, Fn, F, L and SW-Z, with
// the half-years EF.1 to Q2.2 and the grades 1 to 6 in the stage; the
// version continues E, F and L.
std::shared_ptr<APODatei> Regeldatei()
{
    auto datei = NotenFixtur::Standard();
    const QStringList kuerzel {"D", "E", "F", "Fn", "L", "SW-Z"};
    const QStringList namen {"Deutsch", "Englisch", "Französisch", "Französisch neu", "Latein", "Sozialwissenschaften"};
    for (qsizetype i = 0; i < kuerzel.size(); ++i)
        datei->FachAnfuegen(std::make_shared<Fach>(namen.at(i), kuerzel.at(i), 5, 3));
    // Index 0 is the lower secondary stage and has no half-year code. The loop below uses value(),
    // which yields an empty string past the end of the list, so a longer zHalbjahre would not read
    // out of bounds.
    const QStringList halbjahre {"", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    for (size_t h = 0; h < datei->zHalbjahre.size(); ++h) {
        datei->zHalbjahre[h]->Kuerzel = halbjahre.value(qsizetype(h));
        // Fn and SW-Z are offered in entry 0 alone. The language check depends on this, since it
        // expects both codes to be accepted without a question.
        datei->zHalbjahre[h]->erlaubteFaecher = std::make_shared<Menge>(h == 0 ? "E,Fn,F,L,SW-Z" : "D,E,F,L");
    }
    for (const char* name : {"APO 2027", "APO alt"}) {
        auto apo = std::make_shared<APOGost>();
        apo->APOName = QLatin1String(name);
        // Read before the push_back below, so the list is still empty for "APO 2027", which gets
        // 27, while "APO alt" gets 20. The two versions must differ for the selection test to see
        // a change.
        apo->APOVersion = datei->APO.empty() ? 27 : 20;
        apo->APOFaecher = std::make_shared<Menge>(kuerzel.join(QLatin1Char(',')));
        apo->APOFremdsprachenFort = std::make_shared<Menge>(QStringLiteral("E,F,L"));
        datei->APO.push_back(apo);
    }
    return datei;
}

class ImportzieleTest : public ::testing::Test
{
protected:
    // The rule file is assigned last, so that nothing done by the reset or by Init can replace it.
    // A state must be created after this point because it reads the rules from the global data.
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::APODaten = Regeldatei();
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // A state with a file opened on its second line.
    static Z Geoeffnet(const QByteArray& inhalt)
    {
        Z z;
        z.DateiUebernehmen(ImportDatei(inhalt));
        // Moves forward from the heading to the first data line, so that a drop reads "Meier" and
        // not "k0". The displays are refreshed as a separate step after moving.
        z.Schritt(true, false);
        z.AnzeigenAktualisieren();
        return z;
    }

    // Belongs to the fixture object, which GoogleTest creates anew for each test. Within one test
    // the beep counter keeps adding up, so the cases set it to 0 themselves.
    DialogRecorderGuard rec;
};
} // namespace

// The payload carries a zero-based column between "<" and ">", and -1 in zZuordnung means
// unmapped. Column 0 is therefore a valid mapping and must not be mistaken for none.
TEST_F(ImportzieleTest, TheDropProtocolOfTheTextTargets)
{
    Z z = Geoeffnet("k0;k1;k2;k3;k4\nMeier;Anna;Weg 1;48149;Münster");
    z.Ablegen(Z::kZielName, QStringLiteral("<0>"));
    EXPECT_EQ(z.zZuordnung[Z::kZielName], 0);
    EXPECT_EQ(z.ZielText(Z::kZielName), QStringLiteral("Meier")) << "the value, not the heading";
    EXPECT_EQ(z.ZielFarbe(Z::kZielName), kGelb);

    // A second drop on the same target replaces the first: column 2 is taken, then column 4, and
    // the last one counts.
    z.Ablegen(Z::kZielOrt, QStringLiteral("<2>"));
    z.Ablegen(Z::kZielOrt, QStringLiteral("<4>"));
    EXPECT_EQ(z.zZuordnung[Z::kZielOrt], 4);
    EXPECT_EQ(z.ZielText(Z::kZielOrt), QStringLiteral("Münster"));
    // A pair of brackets without a number counts as column 0, hence "Meier" in the street.
    z.Ablegen(Z::kZielStrasse, QStringLiteral("<>"));
    EXPECT_EQ(z.zZuordnung[Z::kZielStrasse], 0);
    EXPECT_EQ(z.ZielText(Z::kZielStrasse), QStringLiteral("Meier"));

    // A payload naming no row of the data box changes nothing.
    for (const char* nutzlast : {"<9>", "<5>", "<-1>"}) {
        // With five columns the valid rows are 0 to 4, so "<5>" is the first one past the end.
        // "<-1>" equals the value for unmapped and must still not act as a removal.
        z.Ablegen(Z::kZielOrt, QLatin1String(nutzlast));
        EXPECT_EQ(z.zZuordnung[Z::kZielOrt], 4) << nutzlast;
        EXPECT_EQ(z.ZielText(Z::kZielOrt), QStringLiteral("Münster")) << nutzlast;
    }
    // A payload without "<" removes the mapping; the text stays.
    z.zUpdate = true;
    // While zUpdate is set the removal is ignored and column 4 stays. The same payload takes
    // effect once the flag is cleared.
    z.Ablegen(Z::kZielOrt, QStringLiteral("4"));
    EXPECT_EQ(z.zZuordnung[Z::kZielOrt], 4) << "not while the preview writes";
    z.zUpdate = false;
    z.Ablegen(Z::kZielOrt, QStringLiteral("4"));
    EXPECT_EQ(z.zZuordnung[Z::kZielOrt], -1);
    EXPECT_EQ(z.ZielFarbe(Z::kZielOrt), kWeiss);
    EXPECT_EQ(z.ZielText(Z::kZielOrt), QStringLiteral("Münster"));

    z.Ablegen(Z::kZielFoto, QStringLiteral("<3>"));
    EXPECT_EQ(z.zZuordnung[Z::kZielFoto], 3);
    EXPECT_EQ(z.ZielFarbe(Z::kZielFoto), kGelb);
    // Any text without "<" removes the mapping, here a word instead of a number. The photo target
    // then turns grey, where the town above turned white.
    z.Ablegen(Z::kZielFoto, QStringLiteral("kein"));
    EXPECT_EQ(z.zZuordnung[Z::kZielFoto], -1);
    EXPECT_EQ(z.ZielFarbe(Z::kZielFoto), kGrau);
}

// Typing into a mapped field drops the mapping and clears the text first, so that the typed
// character starts an empty field. Backspace counts as typing too. "<" and ">" are swallowed and
// tab is passed on, and all three leave the mapping alone.
TEST_F(ImportzieleTest, KeysRemoveAMappingBeforeTheyAreTyped)
{
    const struct
    {
        qint64 ziel;
        qint64 schluessel;
        QString taste;
        // The expected result of Taste: true means the key is used up and must not reach the
        // field, false lets the field handle it.
        bool geschluckt;
        qint64 zuordnung;
        QString text;
        // The name turns red under SchluesselKomplett but white under SchluesselKennung, because
        // only the first of these keys needs it. The call name stays white even under
        // SchluesselKomplett.
        QColor farbe;
    } faelle[] = {
        {Z::kZielStrasse, Z::SchluesselKomplett, "x", false, -1, "", kWeiss},
        {Z::kZielName, Z::SchluesselKomplett, "x", false, -1, "", kRot},
        {Z::kZielName, Z::SchluesselKennung, "x", false, -1, "", kWeiss},
        {Z::kZielRufname, Z::SchluesselKomplett, "\b", false, -1, "", kWeiss},
        {Z::kZielStrasse, Z::SchluesselKomplett, "<", true, 1, "Anna", kGelb},
        {Z::kZielName, Z::SchluesselKomplett, ">", true, 1, "Anna", kGelb},
        {Z::kZielName, Z::SchluesselKomplett, "\t", false, 1, "Anna", kGelb},
    };
    for (const auto& f : faelle) {
        // Each case gets a state of its own, so a mapping removed by one key cannot affect the
        // next case.
        Z z = Geoeffnet("k0;k1\nMeier;Anna");
        z.zSchluesselwahl = f.schluessel;
        z.Ablegen(f.ziel, QStringLiteral("<1>"));
        const std::string fall = std::to_string(f.ziel) + " " + f.taste.toStdString();
        EXPECT_EQ(z.Taste(f.ziel, f.taste), f.geschluckt) << fall;
        EXPECT_EQ(z.zZuordnung[f.ziel], f.zuordnung) << fall;
        EXPECT_EQ(z.ZielText(f.ziel), f.text) << fall;
        EXPECT_EQ(z.ZielFarbe(f.ziel), f.farbe) << fall;
    }
    // An unmapped target only takes the key.
    Z z = Geoeffnet("k0;k1\nMeier;Anna");
    // The typed character is not appended here: Taste leaves "Köln" as it is and returns false,
    // and inserting the character is left to the field.
    z.TextSetzen(Z::kZielOrt, QStringLiteral("Köln"));
    EXPECT_FALSE(z.Taste(Z::kZielOrt, QStringLiteral("x")));
    EXPECT_EQ(z.ZielText(Z::kZielOrt), QStringLiteral("Köln"));
    EXPECT_EQ(z.ZielFarbe(Z::kZielOrt), kWeiss);
}

// TesteDatum returns the date as dd.MM.yyyy, or an empty text if it refuses the input. It reads
// day.month.year and year-month-day, with or without leading zeros and with blanks around them,
// but wants four digits for the year. The day must exist, so 31.2.2005 fails, and 31.12.1899 is
// refused although it is a real day.
TEST_F(ImportzieleTest, TheDateTest)
{
    const struct
    {
        QString text;
        QString datum;
        // A refused text beeps once. An empty field is no error and stays silent, although its
        // result is empty as well.
        int signaltoene;
    } faelle[] = {
        {"1.2.2003", "01.02.2003", 0},
        {"31.12.1899", "", 1},
        {"1.2.03", "", 1},
        {"abc", "", 1},
        {"3.4.2005abc", "", 1},
        {"3.4.2005.7", "", 1},
        {"", "", 0},
        {"31.2.2005", "", 1},
        {" 2005-04-03 ", "03.04.2005", 0},
        {"2005-4-3", "03.04.2005", 0},
        {"2005-02-30", "", 1},
        {"05-04-03", "", 1},
        {"3.4.2005 12:00", "", 1},
    };
    for (const auto& f : faelle) {
        rec->Signaltoene = 0;
        EXPECT_EQ(Z::TesteDatum(f.text), f.datum) << f.text.toStdString();
        EXPECT_EQ(rec->Signaltoene, f.signaltoene) << f.text.toStdString();
    }
    // The birth date's target takes the two-digit year too.
    rec->Signaltoene = 0;
    EXPECT_EQ(Z::TesteDatum(QStringLiteral("1.2.03"), Z::kZielGeburtsdatum), QStringLiteral("01.02.2003"));
    EXPECT_EQ(rec->Signaltoene, 0);
}

// A two-digit year of a birth date is read in the century that makes the
// person younger than 100 years on the day; the entry date takes none.
TEST_F(ImportzieleTest, ABirthDateWithATwoDigitYearIsTheDateItMeans)
{
    // The day is passed in, so the expected centuries do not depend on the clock. On 1 March 2026
    // "1.3.26" is a birth on that very day and stays 2026, while "2.3.26" would lie in the future
    // and becomes 1926, one day short of 100 years.
    const QDate heute(2026, 3, 1);
    const struct
    {
        const char* text;
        // An empty text means refused. "29.2.01" has no valid reading, since neither 2001 nor 1901
        // is a leap year, whereas "29.2.00" finds its day in 2000. Years of one or three digits
        // are not completed.
        const char* datum;
    } faelle[] = {
        {"1.2.26", "01.02.2026"},
        {"1.3.26", "01.03.2026"},
        {"2.3.26", "02.03.1926"},
        {"31.12.99", "31.12.1999"},
        {"29.2.00", "29.02.2000"},
        {"29.2.01", ""},
        {"1.2.9", ""},
        {"1.2.009", ""},
        {"1.2.0x", ""},
        {"1.2.2026", "01.02.2026"},
        {"", ""},
        // A date column that carries a time: midnight is the date alone,
        // any other time is no date.
        {"01.02.2008 00:00", "01.02.2008"},
        {"2008-02-01T00:00:00", "01.02.2008"},
        {"2008-02-01 00:00:00.000", "01.02.2008"},
        {"1.2.08 0:00", "01.02.2008"},
        {"01.02.2008 08:00", ""},
        {"2008-02-01T00:00:01", ""},
        {"2008-02-01T00:00:00Z", ""},
        {"01.02.2008 00:00 Uhr", ""},
        {"00:00", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Z::Datumswert(Z::kZielGeburtsdatum, QString::fromUtf8(f.text), heute), QString::fromUtf8(f.datum))
            << f.text;
    }
    // The same two-digit text is refused for the entry date, so the target passed to Datumswert
    // decides whether a century is added.
    EXPECT_EQ(Z::Datumswert(Z::kZielEintrittDatum, QStringLiteral("1.2.26"), heute), QString());
    EXPECT_EQ(Z::Datumswert(Z::kZielEintrittDatum, QStringLiteral("1.8.2025"), heute), QStringLiteral("01.08.2025"));
}

// A date column is taken only when its current value is a date; the
// birth date's refusal is red while the key needs it.
TEST_F(ImportzieleTest, DatesHalfYearsAndGenderOnTheirDrop)
{
    // Each column stands for one outcome: 0 is a good date, 1 a date that is too early, 2 is
    // empty, 3 is a half-year in lower case and 4 is a gender letter.
    Z z = Geoeffnet("k0;k1;k2;k3;k4\n1.2.2003;31.12.1899;;ef.1;M");
    z.Ablegen(Z::kZielGeburtsdatum, QStringLiteral("<0>"));
    EXPECT_EQ(z.ZielText(Z::kZielGeburtsdatum), QStringLiteral("01.02.2003"));
    EXPECT_EQ(z.zZuordnung[Z::kZielGeburtsdatum], 0);
    EXPECT_EQ(z.ZielFarbe(Z::kZielGeburtsdatum), kGelb);

    rec->Signaltoene = 0;
    // The target is already mapped to column 0. A refused drop does not fall back to that mapping
    // but removes it and clears the text, so no old date is left beside a rejected column.
    z.Ablegen(Z::kZielGeburtsdatum, QStringLiteral("<1>"));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(z.ZielText(Z::kZielGeburtsdatum), QString());
    EXPECT_EQ(z.zZuordnung[Z::kZielGeburtsdatum], -1);
    EXPECT_EQ(z.ZielFarbe(Z::kZielGeburtsdatum), kRot);
    // Under SchluesselName the birth date is not part of the key, so the same refusal leaves the
    // field white. The drop is repeated so that the colour is worked out with the new choice.
    z.zSchluesselwahl = Z::SchluesselName;
    z.Ablegen(Z::kZielGeburtsdatum, QStringLiteral("<1>"));
    EXPECT_EQ(z.ZielFarbe(Z::kZielGeburtsdatum), kWeiss);

    rec->Signaltoene = 0;
    z.Ablegen(Z::kZielEintrittDatum, QStringLiteral("<2>"));
    EXPECT_EQ(rec->Signaltoene, 0) << "an empty value refuses without a beep";
    EXPECT_EQ(z.zZuordnung[Z::kZielEintrittDatum], -1);
    EXPECT_EQ(z.ZielFarbe(Z::kZielEintrittDatum), kWeiss);

    // The half-year as the file writes it; one that is none, silently refused.
    z.Ablegen(Z::kZielEintrittHalbjahr, QStringLiteral("<3>"));
    // "ef.1" matches the rule file's EF.1 regardless of case, and the spelling of the file is
    // kept. A half-year is not rewritten the way a date is.
    EXPECT_EQ(z.ZielText(Z::kZielEintrittHalbjahr), QStringLiteral("ef.1"));
    EXPECT_EQ(z.zZuordnung[Z::kZielEintrittHalbjahr], 3);
    z.Ablegen(Z::kZielEintrittHalbjahr, QStringLiteral("<4>"));
    EXPECT_EQ(z.ZielText(Z::kZielEintrittHalbjahr), QString());
    EXPECT_EQ(z.zZuordnung[Z::kZielEintrittHalbjahr], -1);
    EXPECT_EQ(z.ZielFarbe(Z::kZielEintrittHalbjahr), kWeiss);
    EXPECT_EQ(rec->Signaltoene, 0);

    // Leaving a field tests what it holds; the mapping of a date stays.
    z.Ablegen(Z::kZielGeburtsdatum, QStringLiteral("<0>"));
    // Setting the text directly runs no test; that happens in FokusVerloren. Unlike a refused
    // drop, leaving the field clears the bad text but keeps column 0, so the next line of the file
    // can fill it again.
    z.TextSetzen(Z::kZielGeburtsdatum, QStringLiteral("kein Datum"));
    z.FokusVerloren(Z::kZielGeburtsdatum);
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(z.ZielText(Z::kZielGeburtsdatum), QString());
    EXPECT_EQ(z.zZuordnung[Z::kZielGeburtsdatum], 0);
    z.TextSetzen(Z::kZielEintrittDatum, QStringLiteral("1.2.2003"));
    z.FokusVerloren(Z::kZielEintrittDatum);
    EXPECT_EQ(z.ZielText(Z::kZielEintrittDatum), QStringLiteral("01.02.2003"));
    EXPECT_EQ(z.zZuordnung[Z::kZielEintrittDatum], -1);
    z.TextSetzen(Z::kZielEintrittHalbjahr, QStringLiteral("Q1.1"));
    z.FokusVerloren(Z::kZielEintrittHalbjahr);
    EXPECT_EQ(z.ZielText(Z::kZielEintrittHalbjahr), QStringLiteral("Q1.1"));
    // Q1.1 is in the rule file and is kept. Q3 is not and is cleared, again without touching a
    // mapping.
    z.TextSetzen(Z::kZielEintrittHalbjahr, QStringLiteral("Q3"));
    z.FokusVerloren(Z::kZielEintrittHalbjahr);
    EXPECT_EQ(z.ZielText(Z::kZielEintrittHalbjahr), QString());

    // The gender by its letter; another value keeps the caption.
    EXPECT_EQ(z.ZielText(Z::kZielGeschlecht), QStringLiteral("ohne Angabe")) << "unmapped: none given";
    z.Ablegen(Z::kZielGeschlecht, QStringLiteral("<4>"));
    EXPECT_EQ(z.ZielText(Z::kZielGeschlecht), QStringLiteral("männlich"));
    EXPECT_TRUE(z.GeschlechtMarke());
    // "1.2.2003" names no gender, yet the column is accepted and the caption remains from the
    // previous drop. The gender target differs here from the dates, which give up the mapping on a
    // bad value. It also ignores a payload without "<", which would unmap a text target.
    z.Ablegen(Z::kZielGeschlecht, QStringLiteral("<0>"));
    EXPECT_EQ(z.ZielText(Z::kZielGeschlecht), QStringLiteral("männlich"));
    EXPECT_EQ(z.zZuordnung[Z::kZielGeschlecht], 0);
    z.Ablegen(Z::kZielGeschlecht, QStringLiteral("ohne Marke"));
    EXPECT_EQ(z.zZuordnung[Z::kZielGeschlecht], 0) << "only another column replaces it";
}

// A gender is its letter or its name, whole or cut short; a word that only
// begins with its letter names none.
TEST(Importgeschlecht, ALetterOrTheNameNamesAGender)
{
    using Z = SchuelerImportZustand;
    // Case, surrounding blanks and a closing full stop do not matter, and "ae" stands for "ä".
    // What remains must be a beginning of the name: "Männl." is one, "Mädchen" and "male" are not,
    // and "weiblichx" is longer than the name. A lone "." leaves nothing, and an empty text must
    // not pass as the beginning of every name.
    const std::pair<const char*, const char*> faelle[] = {
        {"m", "männlich"},
        {" W ", "weiblich"},
        {"männlich", "männlich"},
        {"Männl.", "männlich"},
        {"maennlich", "männlich"},
        {"Weiblich", "weiblich"},
        {"weibl.", "weiblich"},
        {"d", "divers"},
        {"Divers", "divers"},
        {"o", "ohne Angabe"},
        {"ohne Angabe", "ohne Angabe"},
        {"Mädchen", ""},
        {"Junge", ""},
        {"male", ""},
        {"weiblichx", ""},
        {"f", ""},
        {".", ""},
        {"", ""},
    };
    for (const auto& [text, geschlecht] : faelle)
        EXPECT_EQ(Z::GeschlechtVon(QString::fromUtf8(text)), QString::fromUtf8(geschlecht)) << text;
}

// Stepping through the file rewrites the mapped targets from the current line. It skips the tests
// a drop makes, so a preview shows the raw value and does not unmap a column because one line has
// a bad value.
TEST_F(ImportzieleTest, ThePreviewWritesMappedTargetsUntested)
{
    Z z = Geoeffnet("k0;k1;k2\nx;1.2.2003;Divers\ny;;F\nz;;männlich");
    z.Ablegen(Z::kZielGeburtsdatum, QStringLiteral("<1>"));
    z.Ablegen(Z::kZielGeschlecht, QStringLiteral("<2>"));
    z.TextSetzen(Z::kZielStrasse, QStringLiteral("Weg 1"));
    EXPECT_EQ(z.ZielText(Z::kZielGeschlecht), QStringLiteral("divers"));
    // "F" names no gender: none is given.
    const QStringList geschlechter {"ohne Angabe", "männlich"};
    // The steps lead to line y and then to line z. On y the "F" resets the gender to "ohne
    // Angabe", while a drop of an unknown value would have kept the caption; otherwise y would
    // show the "divers" of line x.
    for (qsizetype i = 0; i < geschlechter.size(); ++i) {
        ASSERT_TRUE(z.Schritt(true, false));
        z.AnzeigenAktualisieren();
        EXPECT_EQ(z.ZielText(Z::kZielGeschlecht), geschlechter[i]);
        EXPECT_EQ(z.ZielText(Z::kZielGeburtsdatum), QString());
        EXPECT_EQ(z.ZielText(Z::kZielStrasse), QStringLiteral("Weg 1")) << "unmapped texts stay";
    }
    // Two steps back lead from z to x. The birth date now reads "1.2.2003" as in the file, where
    // the drop had written "01.02.2003".
    z.Schritt(false, false);
    z.Schritt(false, false);
    z.AnzeigenAktualisieren();
    EXPECT_EQ(z.ZielText(Z::kZielGeburtsdatum), QStringLiteral("1.2.2003")) << "no date test";

    // Another file resets the displays; the call name and the mappings stay.
    z.TextSetzen(Z::kZielRufname, QStringLiteral("Ann"));
    // Resetting clears what is shown but not zZuordnung, so the same columns apply to the next
    // file. The colour follows the mapping and not the text, which is why an empty birth date is
    // yellow.
    z.AnzeigenZuruecksetzen();
    EXPECT_EQ(z.ZielText(Z::kZielGeburtsdatum), QString());
    EXPECT_EQ(z.ZielFarbe(Z::kZielGeburtsdatum), kGelb) << "a mapped key field is yellow again";
    EXPECT_EQ(z.ZielText(Z::kZielRufname), QStringLiteral("Ann"));
    EXPECT_EQ(z.ZielText(Z::kZielGeschlecht), QStringLiteral("ohne Angabe"));
    EXPECT_EQ(z.zZuordnung[Z::kZielGeschlecht], 2);
}

TEST_F(ImportzieleTest, TheRegulationVersionForNewStudents)
{
    Z z;
    EXPECT_EQ(Z::APONamen(), (QStringList {"APO 2027", "APO alt"}));
    EXPECT_EQ(z.zAktuelleAPOVersion, 27);
    // The argument is the row in the list of APONamen, not the version: row 1 is "APO alt" with
    // version 20. A row past the end leaves the choice as it was.
    z.APOWaehlen(1);
    EXPECT_EQ(z.zAktuelleAPOVersion, 20);
    z.APOWaehlen(5);
    EXPECT_EQ(z.zAktuelleAPOVersion, 20) << "no such row";
    // The subjects come from APOFremdsprachenFort, which both regulations fill with E, F and L. D,
    // Fn and SW-Z are known to the rule file but do not appear.
    EXPECT_EQ(z.FachMenue(), (QStringList {"E - Englisch", "F - Französisch", "L - Latein"}));
    EXPECT_EQ(Z::KlassenMenue().size(), 10);
    EXPECT_EQ(Z::KlassenMenue().last(), QStringLiteral("Klasse 10"));
}

TEST_F(ImportzieleTest, TheLanguageCheckAsksOncePerCode)
{
    Z z;
    const struct
    {
        QString code;
        QString ergebnis;
    } ohneFrage[] = {{"F1", "Fn"}, {"f1", "Fn"}, {"s3", "SW-Z"}, {"E", "E"}, {"", ""}, {" ", " "}};
    // Codes with a digit are translated first, F1 to Fn and s3 to SW-Z, and then looked up in the
    // lower secondary stage. All of these are found there; an empty or blank code is returned
    // unchanged without a message.
    for (const auto& f : ohneFrage)
        EXPECT_EQ(z.FremdsprachenTest(f.code), f.ergebnis) << f.code.toStdString();
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Without "Fn" the first letter is offered, and the answer remembered.
    KUVRADaten::APODaten->zHalbjahre[0]->erlaubteFaecher = std::make_shared<Menge>(QStringLiteral("E,F,L"));
    // The answer must be queued before the call, since the recorder replies in place of a user.
    // Standard accepts the suggested subject.
    rec->Antworten.push_back(DialogKnopf::Standard);
    EXPECT_EQ(z.FremdsprachenTest(QStringLiteral("F1")), QStringLiteral("F"));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Falsches Fach"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Der Bezeichner Fn ist in KUVRA nicht bekannt. Soll statt "
                                                         "dessen das Kürzel F für Französisch verwendet werden?"));
    // The answer is stored under the translated code. F1 was asked about as Fn, so Fn itself now
    // yields F without a second question.
    EXPECT_EQ(z.FremdsprachenTest(QStringLiteral("Fn")), QStringLiteral("F"));
    EXPECT_EQ(rec->Anfragen.size(), 1);

    // A refusal is remembered like a consent: "Lx" gives an empty code twice but asks once, which
    // brings the total to two questions.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    EXPECT_EQ(z.FremdsprachenTest(QStringLiteral("Lx")), QString());
    EXPECT_EQ(z.FremdsprachenTest(QStringLiteral("Lx")), QString());
    EXPECT_EQ(rec->Anfragen.size(), 2);

    // Neither XY nor its first letter is a known subject, so there is nothing to offer. A message
    // takes the place of the question, and it too appears once for two calls.
    EXPECT_EQ(z.FremdsprachenTest(QStringLiteral("XY")), QString());
    EXPECT_EQ(z.FremdsprachenTest(QStringLiteral("XY")), QString());
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Der Bezeichner XY ist in KUVRA nicht bekannt. Er kann nicht verwendet werden.")});
}

// Subject, from and to of a language row lie side by side in zZuordnung: row 2 uses 17, 18 and 19,
// and row 3 starts at 20. An unfilled cell shows its caption, such as "von" or "Note".
TEST_F(ImportzieleTest, TheLanguageRows)
{
    Z z = Geoeffnet("k0;k1;k2;k3;k4;k5\nE;5;10;2;x;");
    z.SpracheAblegen(Z::SatzVon, 2, QStringLiteral("<1>"));
    EXPECT_EQ(z.zZuordnung[18], 1);
    EXPECT_EQ(z.Sprachtext(Z::SatzVon, 2), QStringLiteral("Klasse 5"));
    EXPECT_TRUE(z.Sprachmarke(Z::SatzVon, 2));
    // An empty value is still mapped and marked, but the cell keeps its caption. Text and mapping
    // have to be checked separately here.
    z.SpracheAblegen(Z::SatzBis, 2, QStringLiteral("<5>"));
    EXPECT_EQ(z.Sprachtext(Z::SatzBis, 2), QStringLiteral("bis")) << "an empty value";
    EXPECT_TRUE(z.Sprachmarke(Z::SatzBis, 2));
    z.SpracheAblegen(Z::SatzNote, 2, QStringLiteral("<4>"));
    EXPECT_EQ(z.Sprachtext(Z::SatzNote, 2), QStringLiteral("Note")) << "no grade";
    z.SpracheAblegen(Z::SatzNote, 2, QStringLiteral("<3>"));
    EXPECT_EQ(z.Sprachtext(Z::SatzNote, 2), QStringLiteral("2"));

    // A refresh shows nothing of a row whose subject is unmapped.
    z.UpdateFremdsprachen();
    EXPECT_EQ(z.Sprachtext(Z::SatzVon, 2), QStringLiteral("von"));
    z.SpracheAblegen(Z::SatzFach, 2, QStringLiteral("<0>"));
    EXPECT_EQ(z.zZuordnung[17], 0);
    EXPECT_EQ(z.Sprachtext(Z::SatzFach, 2), QStringLiteral("E - Englisch"));
    z.UpdateFremdsprachen();
    EXPECT_EQ(z.Sprachtext(Z::SatzVon, 2), QStringLiteral("Klasse 5"));
    // The refresh puts "Klasse " in front of the raw value, and that value is empty here. The drop
    // of the same column had left the caption "bis".
    EXPECT_EQ(z.Sprachtext(Z::SatzBis, 2), QStringLiteral("Klasse ")) << "the refresh does not test";
    EXPECT_EQ(z.Sprachtext(Z::SatzNote, 2), QStringLiteral("2"));

    // A class chosen keeps the mapping; a subject chosen removes it.
    z.SpracheWaehlen(Z::SatzBis, 2, QStringLiteral("Klasse 7"));
    EXPECT_EQ(z.Sprachtext(Z::SatzBis, 2), QStringLiteral("Klasse 7"));
    EXPECT_EQ(z.zZuordnung[19], 5);
    z.SpracheWaehlen(Z::SatzFach, 3, QStringLiteral("L - Latein"));
    EXPECT_EQ(z.zZuordnung[20], -1);
    // Removing undoes all three parts at once: the column, the mark and the text, which returns to
    // the caption.
    z.SpracheEntfernen(Z::SatzFach, 2);
    EXPECT_EQ(z.zZuordnung[17], -1);
    EXPECT_FALSE(z.Sprachmarke(Z::SatzFach, 2));
    EXPECT_EQ(z.Sprachtext(Z::SatzFach, 2), QStringLiteral("Fach"));
    z.SpracheAblegen(Z::SatzVon, 2, QStringLiteral("<9>"));
    EXPECT_EQ(z.zZuordnung[18], 1) << "a payload naming no row";
}

TEST_F(ImportzieleTest, TextModulesFollowTheDocument)
{
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Bemerkung"), QString()));
    texte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("AG"), QString()));
    // Must be set before the state is made, because the rows of zBausteine are built from it while
    // the file is opened.
    KUVRADaten::Basistexte = texte;
    Z z = Geoeffnet("k0;k1\nSchach;gut");
    ASSERT_EQ(z.zBausteine.size(), 2);
    // One column may serve several modules; both rows now take column 0.
    z.BausteinAblegen(1, QStringLiteral("<0>"));
    z.BausteinAblegen(0, QStringLiteral("<0>"));
    EXPECT_EQ(z.zBausteine[1].Text, QStringLiteral("Schach"));
    // Unlike the text targets, a module is not unmapped by a payload without "<". That takes
    // BausteinEntfernen, which also empties the text.
    z.BausteinAblegen(0, QStringLiteral("ohne"));
    EXPECT_EQ(z.zBausteine[0].Spalte, 0) << "a drop without \"<\" clears nothing";
    z.BausteinEntfernen(0);
    EXPECT_EQ(z.zBausteine[0].Spalte, -1);
    EXPECT_EQ(z.zBausteine[0].Text, QString());

    // Renamed, added and deleted modules.
    auto neu = std::make_shared<Textdaten>();
    // Module 1 is gone, 3 is new and 2 has another name. The rows do not change by themselves when
    // the document is replaced; BausteineAufbauen has to be called. Module 2 keeps its column 0
    // under the new name, so a mapping does not hang on the name.
    neu->Anfuegen(std::make_shared<TextBaustein>(3, QStringLiteral("Neu"), QString()));
    neu->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Arbeitsgemeinschaft"), QString()));
    KUVRADaten::Basistexte = neu;
    z.BausteineAufbauen();
    ASSERT_EQ(z.zBausteine.size(), 2);
    EXPECT_EQ(z.zBausteine[0].Bezeichnung, QStringLiteral("Neu"));
    EXPECT_EQ(z.zBausteine[0].Spalte, -1);
    EXPECT_EQ(z.zBausteine[1].Bezeichnung, QStringLiteral("Arbeitsgemeinschaft"));
    EXPECT_EQ(z.zBausteine[1].Spalte, 0);

    // Both rows are typed over, but UpdateTexte writes the mapped row again from its column. Typed
    // text lasts only where no column is mapped.
    z.BausteinTextSetzen(0, QStringLiteral("getippt"));
    z.BausteinTextSetzen(1, QStringLiteral("getippt"));
    z.UpdateTexte();
    EXPECT_EQ(z.zBausteine[0].Text, QStringLiteral("getippt")) << "an unmapped row keeps its text";
    EXPECT_EQ(z.zBausteine[1].Text, QStringLiteral("Schach"));
}
