/*
 * Checks how SprachKurs reads records of old and current format versions, writes them back, and
 * derives its range and grades from courses and Abitur results. The fixture installs a rule file
 * with six half-years and fixed sets of new and continued languages, on which the expected ranges
 * depend. Tests of old versions build bytes with AlteFormen::Schreibe and mostly read them through
 * Lies; tests of course data build subjects with Fach. Ranges are compared as one text from
 * Bereich, where 10 is still a school class and 11 to 16 are the half-years H1 to H6.
 */
#include "student/SprachKurs.h"

#include "student/Abiturdaten.h"
#include "student/FachDaten.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
class SprachKursTest : public ::testing::Test
{
protected:
    // The member umgebung is built before this body runs, so its default rule file is already
    // installed and is replaced here by one that knows S0 and L0 as new languages and E, F and L6
    // as continued ones.
    SprachKursTest() { Dokumentumgebung::SetzeRegeldatei(6, {}, QStringLiteral("S0,L0"), QStringLiteral("E,F,L6")); }

    // Reads one record of the version and proves that the reader stopped at
    // the record's end.
    SprachKursPtr Lies(qint64 version, const AlteFormen::Sprache& alt, qint64 apoVersion = 1)
    {
        // The marker follows the record directly. A reader that takes one byte too few or too many
        // gets a different number from LeseInt32, even if all fields look right.
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            AlteFormen::Schreibe(s, version, alt);
            s.SchreibeInt32(Waechter);
        });
        Datenstrom s(daten);
        auto kurs = std::make_shared<SprachKurs>(s, version, apoVersion);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        EXPECT_TRUE(s.Ok()) << "version " << version << ": " << s.Fehlermeldung().toStdString();
        EXPECT_TRUE(s.AmEnde());
        return kurs;
    }

    // Builds a subject with one course per half-year from a list of grades. A "-" or a missing
    // entry means the course was not taken, while "" means it was taken but has no grade yet, a
    // difference the range tests depend on.
    static FachDatenPtr Fach(const QString& kuerzel, const QStringList& noten)
    {
        auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
        for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h) {
            auto kurs = std::make_shared<Kurs>();
            // Lists may be shorter than the number of half-years: with {"2", "3"} the half-years 3
            // to 6 get "-" and so count as not taken.
            const QString note = noten.value(h - 1, QStringLiteral("-"));
            if (note == QLatin1String("-"))
                kurs->vorhanden = false;
            else
                kurs->Note = note;
            fach->KursEintragen(h, kurs);
        }
        return fach;
    }

    // Puts the four bounds into one text in the order SIVon, SIBis, Von, Bis, so that a failed
    // comparison shows the whole range at once.
    static QString Bereich(const SprachKurs& k)
    {
        return QStringLiteral("%1 %2 %3 %4").arg(k.SIVon).arg(k.SIBis).arg(k.Von).arg(k.Bis);
    }

    // Holds the static document state for the length of a test; its destructor resets KUVRADaten,
    // so the rule file of one test does not reach the next.
    Dokumentumgebung umgebung;
};
} // namespace

TEST_F(SprachKursTest, Version30RundwegMitSiebenNotentexten)
{
    SprachKurs k(QStringLiteral("S0"));
    // Index 0 is the grade of the lower stage and indexes 1 to 6 are the half-years, hence seven
    // entries for six half-years.
    ASSERT_EQ(k.Noten.size(), 7);
    k.IstNeueSprache = true;
    k.Von = 11;
    k.Bis = 16;
    for (qint64 h = 0; h <= 6; ++h)
        k.Noten[h] = QStringLiteral("N%1").arg(h);
    k.manuell = true;
    k.GeR = QStringLiteral("B1");
    k.GERHalbjahre->Setzen(QStringLiteral("5,6"));
    k.Sonstiges = QStringLiteral("Austausch");
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { k.Speichern(s); });
    Datenstrom s(daten);
    SprachKurs gelesen(s, 30, 1);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_TRUE(gelesen.IstNeueSprache);
    EXPECT_EQ(gelesen.Noten, k.Noten);
    EXPECT_EQ(Bereich(gelesen), Bereich(k));
    EXPECT_TRUE(gelesen.manuell);
    EXPECT_EQ(gelesen.GeR, QStringLiteral("B1"));
    EXPECT_EQ(gelesen.GERHalbjahre->Ausgeben(), QStringLiteral(",5,6,"));
    EXPECT_EQ(gelesen.Sonstiges, QStringLiteral("Austausch"));
    // Writing the record that was read must give the same bytes again, which also covers fields
    // that the checks above might miss.
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { gelesen.Speichern(w); }), daten);
}

TEST_F(SprachKursTest, Version30AlsFesteBytes)
{
    // With a single half-year the record carries two grade texts. Their number is not stored in
    // the record, so the reader has to take it from the rule file.
    Dokumentumgebung::SetzeRegeldatei(1, {}, {}, QStringLiteral("E"));
    // "E", SIVon 5, SIBis 9, Von 5, Bis 11, grades "2" and "", manual, "A2",
    // half-years ",1,", remark "".
    const QByteArray daten =
        Bytes({1, 'E', 0, 5, 0, 9, 0, 5, 0, 11, 1, '2', 0, 1, 2, 'A', '2', 0, 3, ',', '1', ',', 0});
    Datenstrom s(daten);
    SprachKurs k(s, 30, 1);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    // The bytes hold no flag for a new language; E counts as continued because the rule file lists
    // it there.
    EXPECT_FALSE(k.IstNeueSprache);
    EXPECT_EQ(Bereich(k), QStringLiteral("5 9 5 11"));
    EXPECT_EQ(k.Noten, QStringList({QStringLiteral("2"), QString()}));
    EXPECT_TRUE(k.manuell);
    EXPECT_EQ(k.GeR, QStringLiteral("A2"));
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { k.Speichern(w); }), daten);
}

TEST_F(SprachKursTest, AbweichendeHalbjahreszahlDesDokumentsSchlaegtMitMeldungFehl)
{
    // The grades carry no count of their own, so a document made for 8 half-years cannot be split
    // into fields by a rule file with 6. The reader must refuse it and name both numbers instead
    // of shifting every later field.
    KUVRADaten::DokumentHalbjahrMax = 8;
    SprachKurs k(QStringLiteral("E"));
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { k.Speichern(s); });
    Datenstrom s(daten);
    SprachKurs gelesen(s, 30, 1);
    ASSERT_TRUE(s.Fehler());
    EXPECT_TRUE(s.Fehlermeldung().contains(QStringLiteral("8 Halbjahren"))) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(s.Fehlermeldung().contains(QStringLiteral("6 Halbjahre"))) << s.Fehlermeldung().toStdString();

    // Versions before 20 keep no grade per half-year and read as always.
    AlteFormen::Sprache alt;
    alt.fach = QStringLiteral("E");
    alt.von = 5;
    alt.bis = 9;
    EXPECT_EQ(Bereich(*Lies(19, alt)), QStringLiteral("5 9 5 9"));
    // With matching numbers the very same bytes are read without an error, so the failure above
    // came from the half-year count alone.
    KUVRADaten::DokumentHalbjahrMax = 6;
    Datenstrom gleich(daten);
    SprachKurs passend(gleich, 30, 1);
    EXPECT_TRUE(gleich.Ok());
}

// Checks how the text of a number set becomes four bounds. The first number gives the start and
// the last the end; an empty set gives zeros.
TEST_F(SprachKursTest, Versionen1Und2LesenDieBereichsmenge)
{
    struct Fall
    {
        qint64 version;
        const char* fach;
        const char* bereich;
        // Some numbers translate differently by regulation version: 18 becomes class 7 under
        // version 1 but 6 under version 2, and 19 becomes 8 under version 2 but 9 under version 3.
        qint64 apoVersion;
        const char* erwartet; // SIVon SIBis Von Bis
    };
    // An end below the start is raised to it, so ",9,5," gives 9 to 9. An end in the upper stage
    // leaves the lower stage at its start, so ",5,12," gives 5 5 5 12. The new language S0 has no
    // lower stage and begins at 11 at the earliest, so ",5,9," gives 0 0 11 11.
    const Fall faelle[] = {
        {2, "E", ",5,9,", 1, "5 9 5 9"},   {2, "E", ",5,", 1, "5 5 5 5"},      {2, "E", ",", 1, "0 0 0 0"},
        {2, "E", ",5,12,", 1, "5 5 5 12"}, {1, "E", ",18,", 2, "6 6 6 6"},     {1, "E", ",18,", 1, "7 7 7 7"},
        {2, "E", ",17,9,", 1, "5 9 5 9"},  {2, "E", ",19,", 2, "8 8 8 8"},     {2, "E", ",19,", 3, "9 9 9 9"},
        {2, "E", ",9,5,", 1, "9 9 9 9"},   {2, "S0", ",5,9,", 1, "0 0 11 11"}, {1, "S0", ",11,14,", 1, "0 0 11 14"},
    };
    for (const Fall& f : faelle) {
        AlteFormen::Sprache alt;
        alt.fach = QString::fromUtf8(f.fach);
        alt.bereich = QString::fromUtf8(f.bereich);
        const SprachKursPtr k = Lies(f.version, alt, f.apoVersion);
        EXPECT_EQ(Bereich(*k), QString::fromUtf8(f.erwartet)) << f.version << " " << f.bereich;
        // These records hold no grades, yet the list must have its full seven entries so that it
        // can be indexed by half-year.
        EXPECT_EQ(k->Noten, QStringList(7, QString()));
        EXPECT_TRUE(k->GeR.isEmpty());
        EXPECT_FALSE(k->manuell);
    }
}

// The range of versions 1 and 2 is text: a number beyond the 16-bit fields
// the record is saved in fails the reading with a message, rather than
// opening a document that can never be saved again.
TEST_F(SprachKursTest, Versionen1Und2MitZuGrosserStufeSchlagenFehl)
{
    for (const char* bereich : {",77777,", ",5,77777,", ",1000009,"}) {
        AlteFormen::Sprache alt;
        alt.fach = QStringLiteral("E");
        alt.bereich = QString::fromUtf8(bereich);
        // Lies is not used here, because it expects a clean read up to the marker, and a failed
        // read gives no such end.
        const QByteArray daten = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, 2, alt); });
        Datenstrom s(daten);
        SprachKurs kurs(s, 2, 1);
        EXPECT_TRUE(s.Fehler()) << bereich;
        EXPECT_TRUE(s.Fehlermeldung().contains(QStringLiteral("Sprachenfolge im Fach „E“"))) << s.Fehlermeldung().toStdString();
    }
    AlteFormen::Sprache alt;
    alt.fach = QStringLiteral("E");
    // 32767 is the largest signed 16-bit number and must still be accepted. As it lies beyond the
    // lower stage, SIBis stays at the start, 5.
    alt.bereich = QStringLiteral(",5,32767,");
    EXPECT_EQ(Bereich(*Lies(2, alt)), QStringLiteral("5 5 5 32767"));
}

// Checks the single old grade of these versions, which can only become the grade of the lower
// stage.
TEST_F(SprachKursTest, Versionen3Bis13MitAlterNote)
{
    struct Fall
    {
        qint64 version;
        const char* fach;
        qint64 von;
        qint64 bis;
        const char* note;
        const char* erwartet;
        const char* siNote;
    };
    // The grade loses its tendency, so "2-" becomes "2", and text that does not begin with a
    // grade, such as "x2", becomes empty. It is also dropped when the language runs on into the
    // upper stage, as with 5 to 14, and for the new language S0.
    const Fall faelle[] = {
        {8, "E", 5, 9, "2-", "5 9 5 9", "2"},   {8, "E", 5, 9, "x2", "5 9 5 9", ""},
        {8, "E", 5, 14, "2-", "5 5 5 14", ""},  {3, "E", 6, 4, "3", "6 6 6 6", "3"},
        {13, "S0", 5, 9, "2", "0 0 11 11", ""}, {4, "S0", 11, 16, "2", "0 0 11 16", ""},
    };
    for (const Fall& f : faelle) {
        AlteFormen::Sprache alt;
        alt.fach = QString::fromUtf8(f.fach);
        alt.von = f.von;
        alt.bis = f.bis;
        alt.alteNote = QString::fromUtf8(f.note);
        alt.manuell = true;
        alt.geR = QStringLiteral("A2");
        alt.sonstiges = QStringLiteral("S");
        const SprachKursPtr k = Lies(f.version, alt);
        EXPECT_EQ(Bereich(*k), QString::fromUtf8(f.erwartet)) << f.version << " " << f.note;
        EXPECT_EQ(k->SINote(), QString::fromUtf8(f.siNote)) << f.version << " " << f.note;
        EXPECT_EQ(k->GeR, QStringLiteral("A2"));
        // The manual flag and the remark are read from version 4 on. Version 3 must leave them at
        // their defaults although the test data sets both.
        EXPECT_EQ(k->manuell, f.version >= 4) << f.version;
        EXPECT_EQ(k->Sonstiges, f.version >= 4 ? QStringLiteral("S") : QString()) << f.version;
        EXPECT_EQ(k->GERHalbjahre->Ausgeben(), QStringLiteral(","));
    }
}

// Checks the versions that store the end of the lower stage as a number of its own, which may
// contradict the range beside it.
TEST_F(SprachKursTest, Versionen14Bis19MitGespeichertemSIBis)
{
    struct Fall
    {
        qint64 version;
        const char* fach;
        qint64 von;
        qint64 bis;
        qint64 siBis;
        const char* erwartet;
    };
    // The reader reconciles the bounds: a stored 10 lifts the end from 9 to 10, a stored 7 is
    // lifted to the end 9, and a stored 3 below the start 7 is lifted to 7. With an end of 14 the
    // stored 9 is kept, and the new language L0 ignores it.
    const Fall faelle[] = {
        {16, "E", 5, 9, 10, "5 10 5 10"}, {14, "E", 5, 9, 7, "5 9 5 9"},    {19, "E", 5, 14, 9, "5 9 5 14"},
        {19, "E", 7, 14, 3, "7 7 7 14"},  {14, "L0", 5, 9, 9, "0 0 11 11"},
    };
    for (const Fall& f : faelle) {
        AlteFormen::Sprache alt;
        alt.fach = QString::fromUtf8(f.fach);
        alt.von = f.von;
        alt.bis = f.bis;
        alt.siBis = f.siBis;
        // Both old grades are filled so that either one turning up in Noten would be noticed.
        alt.alteNote = QStringLiteral("2");
        alt.zweiteNote = QStringLiteral("3");
        alt.geR = QStringLiteral("B2");
        const SprachKursPtr k = Lies(f.version, alt);
        EXPECT_EQ(Bereich(*k), QString::fromUtf8(f.erwartet)) << f.version << " " << f.fach;
        EXPECT_EQ(k->Noten, QStringList(7, QString())) << "no old grade is taken over";
        EXPECT_EQ(k->GeR, QStringLiteral("B2"));
    }
}

TEST_F(SprachKursTest, Version20IstDieAktuelleForm)
{
    AlteFormen::Sprache alt;
    alt.fach = QStringLiteral("F");
    alt.siVon = 6;
    alt.siBis = 10;
    alt.von = 6;
    alt.bis = 14;
    // Seven texts, one for the lower stage and six for the half-years, so "09" at index 4 belongs
    // to the fourth half-year.
    alt.noten = {"3", "", "", "", "09", "", ""};
    alt.gerHalbjahre = QStringLiteral(",3,4,");
    const SprachKursPtr k = Lies(20, alt);
    EXPECT_EQ(Bereich(*k), QStringLiteral("6 10 6 14"));
    EXPECT_EQ(k->Noten.at(4), QStringLiteral("09"));
    EXPECT_EQ(k->GERHalbjahre->Ausgeben(), QStringLiteral(",3,4,"));
}

TEST_F(SprachKursTest, TexteBisVersion4OhneKodierung)
{
    AlteFormen::Sprache alt;
    alt.fach = QStringLiteral("E");
    alt.von = 5;
    alt.bis = 9;
    // The record is written field by field to place a raw byte in the remark: length 2, then E4
    // and "t". E4 is "ä" in Latin-1, whereas E4 followed by "t" is not valid UTF-8, so a reader
    // using UTF-8 could not return "ät".
    QByteArray daten = Geschrieben([&](Datenstrom& s) {
        s.SchreibePString(QStringLiteral("E"));
        s.SchreibeInt16(5);
        s.SchreibeInt16(9);
        s.SchreibePString(QString());
        s.SchreibeBool(false);
        s.SchreibePString(QString());
        s.SchreibeUInt8(2);
        s.SchreibeBytes(QByteArray("\xE4t", 2));
    });
    Datenstrom s(daten);
    SprachKurs k(s, 4, 1);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(k.Sonstiges, QStringLiteral("ät"));
}

// Checks the display texts of the bounds. Above 10 the half-year is the value minus 10, so 11
// shows H1 and 17 shows the entry after the sixth half-year, Abi; 0 and 18 have no text.
TEST_F(SprachKursTest, Bereichstexte)
{
    SprachKurs k(QStringLiteral("E"));
    struct Fall
    {
        qint64 wert;
        const char* lang;
        const char* kurz;
    };
    const Fall faelle[] = {{0, "", ""},      {10, "Klasse 10", "10"}, {11, "H1", "H1"},
                           {16, "H6", "H6"}, {17, "Abi", "Abi"},      {18, "", ""}};
    for (const Fall& f : faelle) {
        k.Von = f.wert;
        k.Bis = f.wert;
        EXPECT_EQ(k.VonKlasse(), QString::fromUtf8(f.lang)) << f.wert;
        EXPECT_EQ(k.BisKlasse(), QString::fromUtf8(f.lang)) << f.wert;
        EXPECT_EQ(k.VonKlasseKurz(), QString::fromUtf8(f.kurz)) << f.wert;
        EXPECT_EQ(k.BisKlasseKurz(), QString::fromUtf8(f.kurz)) << f.wert;
    }
    k.SIVon = 0;
    // The bounds of the lower stage are shown as classes even above 10, so 12 gives "Klasse 12"
    // here and not a half-year.
    k.SIBis = 12;
    EXPECT_EQ(k.VonSIKlasse(), QString());
    EXPECT_EQ(k.BisSIKlasse(), QStringLiteral("Klasse 12"));
    EXPECT_EQ(k.BisSIKlasseKurz(), QStringLiteral("12"));
}

// Checks that the setters keep start and end in order by moving the other bounds along.
TEST_F(SprachKursTest, UntereStufeSetzen)
{
    SprachKurs k(QStringLiteral("E"));
    k.SIBis = 6;
    k.Bis = 6;
    // Raising the start to 7 pulls along the ends that would lie below it, both 6 here, and Von
    // follows as well.
    k.SetzeSIVon(7);
    EXPECT_EQ(Bereich(k), QStringLiteral("7 7 7 7"));
    SprachKurs oben(QStringLiteral("E"));
    oben.SIBis = 6;
    oben.Bis = 14;
    // The end 14 is already above the new start and must stay, so only the lower stage moves.
    oben.SetzeSIVon(7);
    EXPECT_EQ(Bereich(oben), QStringLiteral("7 7 7 14"));
    SprachKurs bis(QStringLiteral("E"));
    bis.SIVon = 5;
    // An end below the start is lifted to the start, so 4 becomes 5, and Bis follows.
    bis.SetzeSIBis(4);
    EXPECT_EQ(bis.SIBis, 5);
    EXPECT_EQ(bis.Bis, 5);
    bis.SetzeSINote(QStringLiteral("2"));
    EXPECT_EQ(bis.SINote(), QStringLiteral("2"));
}

TEST_F(SprachKursTest, NurUntereStufe)
{
    SprachKurs k(QStringLiteral("E"));
    k.SIBis = 9;
    k.Bis = 15;
    for (qint64 h = 0; h <= 6; ++h)
        k.Noten[h] = QString::number(h);
    // Ends the language with the lower stage: Bis falls from 15 to SIBis, and the half-year grades
    // 1 to 6 are cleared while the lower-stage grade at index 0 stays.
    k.SetzeSISprache();
    EXPECT_EQ(k.Bis, 9);
    EXPECT_EQ(k.Noten, QStringList({"0", "", "", "", "", "", ""}));
}

// Checks the range taken from courses. Only a graded course extends it: a new language without
// grades stays at 11, and a continued one without grades gets no range.
TEST_F(SprachKursTest, AusDerLaufbahn)
{
    const Abiturdaten abitur;
    const SprachKurs neu(QStringLiteral("S0"), true, *Fach(QStringLiteral("S0"), {"", "", "-"}), abitur);
    EXPECT_EQ(Bereich(neu), QStringLiteral("0 0 11 11"));
    EXPECT_TRUE(neu.IstNeueSprache);
    const SprachKurs fort(QStringLiteral("E"), false, *Fach(QStringLiteral("E"), {"", ""}), abitur);
    EXPECT_EQ(Bereich(fort), QStringLiteral("0 0 0 0"));
    const SprachKurs teil(QStringLiteral("E"), false, *Fach(QStringLiteral("E"), {"2", "3", "", ""}), abitur);
    // The last graded half-year is 2, so the end is 10 + 2 = 12; the ungraded courses in 3 and 4
    // do not count.
    EXPECT_EQ(teil.Bis, 12);
    EXPECT_EQ(teil.Noten, QStringList({"", "2", "3", "", "", "", ""}));
}

TEST_F(SprachKursTest, AnpassenOhneNoteFaelltZurueck)
{
    const Abiturdaten abitur;
    SprachKurs fort(QStringLiteral("E"));
    fort.SIBis = 9;
    fort.Von = 5;
    fort.Bis = 14;
    fort.Noten[0] = QStringLiteral("2");
    // Without any graded course the end falls back to the end of the lower stage, 9, and the
    // lower-stage grade is left alone.
    fort.Anpassen(*Fach(QStringLiteral("E"), {"", ""}), abitur);
    EXPECT_EQ(fort.Bis, 9);
    EXPECT_EQ(fort.Noten.at(0), QStringLiteral("2"));
    SprachKurs neu(QStringLiteral("S0"));
    neu.IstNeueSprache = true;
    neu.Von = 11;
    neu.Bis = 13;
    // A new language has no lower stage to fall back to, so its end returns to its start, 11.
    neu.Anpassen(*Fach(QStringLiteral("S0"), {""}), abitur);
    EXPECT_EQ(neu.Bis, 11);
    // A gap does not end the language: the grade in half-year 3 gives 13 although half-year 2 has
    // none.
    neu.Anpassen(*Fach(QStringLiteral("S0"), {"1", "", "2"}), abitur);
    EXPECT_EQ(neu.Bis, 13);
}

TEST_F(SprachKursTest, AbiturergebnisErsetztDieLetzteHalbjahresnote)
{
    Abiturdaten abitur;
    // The subject is shared with abitur, so each change made through pruefung below is seen by the
    // next SprachKurs built from abitur.
    const AbiturFachPtr pruefung = abitur.LiefereAbiturfach(3);
    pruefung->Kuerzel = QStringLiteral("E");
    const FachDatenPtr fach = Fach(QStringLiteral("E"), {"3", "3", "3", "3", "3", "4"});

    pruefung->NoteSchriftlich = QStringLiteral("2");
    SprachKurs nurSchriftlich(QStringLiteral("E"), false, *fach, abitur);
    EXPECT_EQ(nurSchriftlich.Noten.at(6), QStringLiteral("2"));

    // With angesetzt set, the oral grade enters the result, which moves from 2 to 1.
    pruefung->angesetzt = true;
    pruefung->SetzeMuendlicheNote(QStringLiteral("1"));
    SprachKurs beide(QStringLiteral("E"), false, *fach, abitur);
    EXPECT_EQ(beide.Noten.at(6), QStringLiteral("1"));

    pruefung->NoteSchriftlich = QStringLiteral("4");
    // Without angesetzt the oral 1 set above must not count; the written 4 alone is the result.
    pruefung->angesetzt = false;
    SprachKurs gleich(QStringLiteral("E"), false, *fach, abitur);
    EXPECT_EQ(gleich.Noten.at(6), QStringLiteral("4")) << "equal values keep the half-year grade";

    pruefung->NoteSchriftlich = QStringLiteral("1");
    SprachKurs vorzeitig(QStringLiteral("E"), false, *Fach(QStringLiteral("E"), {"3", "3", "3", "3", "3"}), abitur);
    EXPECT_TRUE(vorzeitig.Noten.at(6).isEmpty()) << "the language does not reach the last half-year";
    SprachKurs andere(QStringLiteral("F"), false, *Fach(QStringLiteral("F"), {"3", "3", "3", "3", "3", "4"}), abitur);
    EXPECT_EQ(andere.Noten.at(6), QStringLiteral("4")) << "no Abitur subject";
}

TEST_F(SprachKursTest, KopieIstUnabhaengig)
{
    SprachKurs k(QStringLiteral("E"));
    k.Von = 5;
    k.Noten[3] = QStringLiteral("2");
    k.GERHalbjahre->Setzen(QStringLiteral("3"));
    k.IstNeueSprache = true;
    // GERHalbjahre is held by pointer, so a plain member copy would share the set. The changes to
    // the copy below would then show up in the original.
    const SprachKursPtr kopie = k.Clone();
    EXPECT_EQ(kopie->Von, 5);
    EXPECT_EQ(kopie->Noten, k.Noten);
    EXPECT_TRUE(kopie->IstNeueSprache);
    kopie->GERHalbjahre->Einfuegen(QStringLiteral("4"));
    kopie->Noten[3] = QStringLiteral("5");
    EXPECT_EQ(k.GERHalbjahre->Ausgeben(), QStringLiteral(",3,"));
    EXPECT_EQ(k.Noten.at(3), QStringLiteral("2"));
}
