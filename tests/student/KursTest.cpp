/*
 * Exercises a single course record: its defaults, its markings, its binary form in current and
 * older versions, copying, and the display of its grade. Each test first sets up a
 * Dokumentumgebung, because a new course takes its list of additional grades from the kinds of the
 * current document. The storage tests write a course or hand-made bytes, read them back through
 * the Kurs constructor and then look at the state of the stream, since a read error is reported
 * there. The grade tests turn the same grade text into a value, points or a display text,
 * depending on the half-year and the program settings.
 */
#include "student/Kurs.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
using AlterKurs = AlteFormen::Kurs;

void SchreibeAlt(Datenstrom& s, qint64 version, const AlterKurs& k)
{
    AlteFormen::Schreibe(s, version, k);
}

// Reads one course and checks that exactly its bytes were used. The caller must have written
// Waechter straight after the record: a reader that takes one byte too many or too few gets a
// different number here, and AmEnde confirms that nothing is left over.
KursPtr LiesMitWaechter(const QByteArray& daten, qint64 version)
{
    Datenstrom s(daten);
    auto kurs = std::make_shared<Kurs>(s, version);
    EXPECT_EQ(s.LeseInt32(), Waechter) << "Version " << version << ": reader did not stop at the record's end";
    EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(s.AmEnde());
    return kurs;
}
} // namespace

TEST(Kurs, NeuerKursWirdBelegtTraegtMarkierungNullUndKeineAbiturmarkierung)
{
    Dokumentumgebung umgebung({QStringLiteral("A"), QStringLiteral("B")});
    Kurs k;
    EXPECT_TRUE(k.vorhanden);
    EXPECT_TRUE(k.IstMarkiert(0));
    EXPECT_FALSE(k.IstLK());
    EXPECT_EQ(k.Abiturfach(), 0);
    EXPECT_EQ(k.Fehl, 0);
    EXPECT_TRUE(k.ZusatzInfo.isEmpty());
    // MaxZusatzNoten is the highest valid index, not a count: two kinds give 1, and an empty list
    // gives -1.
    ASSERT_EQ(k.ZusatzNoten->MaxZusatzNoten(), 1);
    EXPECT_EQ(k.ZusatzNoten->ZeigeZusatzNote(0)->ID, QStringLiteral("A"));
    EXPECT_EQ(k.ZusatzNoten->ZeigeZusatzNote(1)->ID, QStringLiteral("B"));
    EXPECT_TRUE(k.ZusatzNoten->ZeigeZusatzNote(1)->Note.isEmpty());
}

TEST(Kurs, AbiturfachIstDieErsteAbiturmarkierung)
{
    Dokumentumgebung umgebung;
    Kurs k;
    // The lowest exam marking wins, not the first one in the text: with 3 written before 2 the
    // result is still 2. Exam subject 2 also makes the course an advanced one, exam subject 4 does
    // not.
    k.Markierung->Setzen(QStringLiteral("0,3,2"));
    EXPECT_EQ(k.Abiturfach(), 2);
    EXPECT_TRUE(k.IstLK());
    k.Markierung->Setzen(QStringLiteral("0,4"));
    EXPECT_EQ(k.Abiturfach(), 4);
    EXPECT_FALSE(k.IstLK());
}

TEST(Kurs, MarkierungsbedingungNachGruppen)
{
    Dokumentumgebung umgebung;
    Kurs k;
    k.Markierung->Setzen(QStringLiteral("0,1"));
    struct Fall
    {
        const char* bedingung;
        bool erfuellt;
    };
    // Groups are alternatives, and the markings inside a group must all be present: with 0 and 1
    // set, "[1,2]" fails but "[1][2]" passes. An empty element ends its group, so "[1,,2]" only
    // asks for 1 and "[2,,1]" only for 2. The condition must begin with a bracket unless it is
    // empty, while a missing closing bracket is accepted. A star does not negate here: 2 is not
    // set, and "[*2]" still fails.
    const Fall faelle[] = {
        {"", true},      {"[]", true},     {"[1,2]", false},  {"[1][2]", true}, {"[2][1]", true},
        {"1", false},    {"[1,,2]", true}, {"[2,,1]", false}, {" [1]", false},  {"[1]x[2]", true},
        {"[*2]", false}, {"[0,1]", true},  {"[1", true},      {"[2", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(k.ErfuelltMarkierung(QString::fromUtf8(f.bedingung)), f.erfuellt) << "condition " << f.bedingung;
}

TEST(Kurs, Version30RundwegGibtJedesByteWieder)
{
    Dokumentumgebung umgebung({QStringLiteral("X"), QStringLiteral("Y")});
    Kurs k;
    // The values differ from those of a new course, so a field lost on the way would show. -1 and
    // 32767 test the sign and the upper limit of the 16-bit counters, and the info text contains a
    // non-ASCII character.
    k.vorhanden = false;
    k.Note = QStringLiteral("12");
    k.Markierung->Setzen(QStringLiteral("0,2,5"));
    k.Fehl = -1;
    k.UnentFehl = 32767;
    k.ZusatzInfo = QStringLiteral("Projektkurs ä");
    k.ZusatzNoten->ZeigeZusatzNote(1)->Note = QStringLiteral("sg");

    const QByteArray daten = Geschrieben([&](Datenstrom& s) {
        k.Speichern(s);
        s.SchreibeInt32(Waechter);
    });
    const KursPtr gelesen = LiesMitWaechter(daten, 30);
    EXPECT_FALSE(gelesen->vorhanden);
    EXPECT_EQ(gelesen->Note, QStringLiteral("12"));
    // Ausgeben puts a comma at both ends, even though Setzen was given the list without them.
    EXPECT_EQ(gelesen->Markierung->Ausgeben(), QStringLiteral(",0,2,5,"));
    EXPECT_EQ(gelesen->Fehl, -1);
    EXPECT_EQ(gelesen->UnentFehl, 32767);
    EXPECT_EQ(gelesen->ZusatzInfo, k.ZusatzInfo);
    EXPECT_EQ(gelesen->ZusatzNoten->ZeigeZusatzNote(1)->Note, QStringLiteral("sg"));
    // Writing the course that was read and comparing all bytes also catches differences that the
    // single checks above do not look at.
    EXPECT_EQ(Geschrieben([&](Datenstrom& s) {
                  gelesen->Speichern(s);
                  s.SchreibeInt32(Waechter);
              }),
              daten);
}

TEST(Kurs, Version30AlsFesteBytes)
{
    Dokumentumgebung umgebung;
    // vorhanden, grade "9", markings ",0,", Fehl 3, UnentFehl -2, info "i",
    // additional grades: count 1, ID "K", grade "+".
    const QByteArray daten = Bytes({1, 1, '9', 0, 3, ',', '0', ',', 0, 3, 0xFF, 0xFE, 1, 'i', 0, 1, 1, 'K', 1, '+'});
    // Numbers are stored with the high byte first: 0, 3 is 3, and 0xFF, 0xFE is -2. The grade, the
    // info text and the additional grade's ID and value have a one-byte length in front, the
    // markings a two-byte one.
    Datenstrom s(daten);
    Kurs k(s, 30);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_TRUE(k.vorhanden);
    EXPECT_EQ(k.Note, QStringLiteral("9"));
    EXPECT_EQ(k.Fehl, 3);
    EXPECT_EQ(k.UnentFehl, -2);
    EXPECT_EQ(k.ZusatzInfo, QStringLiteral("i"));
    // The environment has no kinds at all, yet "K" is there: reading keeps the stored list and
    // does not align it with the document.
    ASSERT_EQ(k.ZusatzNoten->MaxZusatzNoten(), 0);
    EXPECT_EQ(k.ZusatzNoten->ZeigeZusatzNote(0)->ID, QStringLiteral("K"));
    EXPECT_EQ(k.ZusatzNoten->ZeigeZusatzNote(0)->Note, QStringLiteral("+"));
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { k.Speichern(w); }), daten);
}

TEST(Kurs, AlteVersionenLesenBisZumEndeIhresSatzes)
{
    // Documents older than version 26 get the single kind "Note" from the reader.
    Dokumentumgebung umgebung({QStringLiteral("NoteID")});
    AlterKurs alt;
    alt.note = QStringLiteral("2-");
    alt.markierung = QStringLiteral(",0,1,");
    alt.fehl = 7;
    alt.unentFehl = 2;
    alt.zusatzInfo = QStringLiteral("Info");
    alt.zusatzNote = QStringLiteral("gut");
    // Versions 20 and 21 stand on either side of the step from which the info text and the
    // additional grade are expected, and 25 and 26 on either side of the change to a list of
    // kinds.
    for (qint64 version : {1, 2, 20, 21, 25, 26}) {
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            AlterKurs k = alt;
            // The list and the single grade both hold "gut", so the expectation is the same
            // whichever form a version stores.
            k.zusatzNoten = {{QStringLiteral("NoteID"), QStringLiteral("gut")}};
            SchreibeAlt(s, version, k);
            s.SchreibeInt32(Waechter);
        });
        const KursPtr k = LiesMitWaechter(daten, version);
        EXPECT_EQ(k->Note, QStringLiteral("2-")) << version;
        EXPECT_TRUE(k->IstLK()) << version;
        EXPECT_EQ(k->Fehl, 7) << version;
        EXPECT_EQ(k->UnentFehl, 2) << version;
        EXPECT_EQ(k->ZusatzInfo, version >= 21 ? QStringLiteral("Info") : QString()) << version;
        // The one kind exists in every version tried; before 21 only its grade stays empty.
        ASSERT_EQ(k->ZusatzNoten->MaxZusatzNoten(), 0) << version;
        EXPECT_EQ(k->ZusatzNoten->ZeigeZusatzNote(0)->ID, QStringLiteral("NoteID")) << version;
        EXPECT_EQ(k->ZusatzNoten->ZeigeZusatzNote(0)->Note, version >= 21 ? QStringLiteral("gut") : QString())
            << version;
    }
}

TEST(Kurs, Version1HatEinByteLangeMarkierungsmenge)
{
    Dokumentumgebung umgebung;
    // In order: not taken, an empty grade, markings of length 3 with that length in a single byte,
    // and two 16-bit counters of zero. The record ends there, without info text or additional
    // grades.
    const QByteArray daten = Bytes({0, 0, 3, ',', '3', ',', 0, 0, 0, 0});
    Datenstrom s(daten);
    Kurs k(s, 1);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_FALSE(k.vorhanden);
    EXPECT_TRUE(k.IstMarkiert(3));
    EXPECT_FALSE(k.IstMarkiert(0));
}

TEST(Kurs, AbgeschnittenerSatzLaesstDenStromFehlschlagen)
{
    Dokumentumgebung umgebung;
    // The bytes stop after the first half of the 16-bit Fehl. The constructor still returns a
    // course, so a caller has to ask the stream whether it is usable.
    const QByteArray daten = Bytes({1, 1, '9', 0, 3, ',', '0', ',', 0});
    Datenstrom s(daten);
    Kurs k(s, 30);
    EXPECT_TRUE(s.Fehler());
}

TEST(Kurs, FehlstundenAusserhalbVonInt16WerdenNichtVerfaelscht)
{
    Dokumentumgebung umgebung;
    Kurs k;
    // 40000 is above the 16-bit maximum of 32767 and would turn into -25536 if it were cut to
    // size, so saving has to fail with a message instead.
    k.Fehl = 40000;
    QByteArray daten;
    Datenstrom s(&daten);
    k.Speichern(s);
    EXPECT_TRUE(s.Fehler());
    EXPECT_FALSE(s.Fehlermeldung().isEmpty());
}

TEST(Kurs, KopieIstUnabhaengigUndFolgtDenAktuellenArten)
{
    Dokumentumgebung umgebung({QStringLiteral("A"), QStringLiteral("B")});
    Kurs k;
    k.Note = QStringLiteral("10");
    k.ZusatzInfo = QStringLiteral("x");
    k.Fehl = 4;
    k.UnentFehl = 1;
    k.vorhanden = false;
    k.ZusatzNoten->ZeigeZusatzNote(0)->Note = QStringLiteral("a");
    k.ZusatzNoten->ZeigeZusatzNote(1)->Note = QStringLiteral("b");
    // The kinds change after the grades were entered, and Clone aligns the copy with the new ones
    // by ID: "B" keeps its grade, "C" starts empty, and the grade of "A" is dropped.
    Dokumentumgebung::SetzeArten({QStringLiteral("C"), QStringLiteral("B")});

    const KursPtr kopie = k.Clone();
    EXPECT_EQ(kopie->Note, QStringLiteral("10"));
    EXPECT_EQ(kopie->ZusatzInfo, QStringLiteral("x"));
    EXPECT_EQ(kopie->Fehl, 4);
    EXPECT_EQ(kopie->UnentFehl, 1);
    EXPECT_FALSE(kopie->vorhanden);
    ASSERT_EQ(kopie->ZusatzNoten->MaxZusatzNoten(), 1);
    EXPECT_EQ(kopie->ZusatzNoten->ZeigeZusatzNote(0)->ID, QStringLiteral("C"));
    EXPECT_TRUE(kopie->ZusatzNoten->ZeigeZusatzNote(0)->Note.isEmpty());
    EXPECT_EQ(kopie->ZusatzNoten->ZeigeZusatzNote(1)->Note, QStringLiteral("b"));

    // Changing the copy must not reach the original, which proves that markings and additional
    // grades are not shared.
    kopie->Markierung->Einfuegen(QStringLiteral("1"));
    kopie->ZusatzNoten->ZeigeZusatzNote(1)->Note = QStringLiteral("neu");
    EXPECT_FALSE(k.IstMarkiert(1));
    EXPECT_EQ(k.ZusatzNoten->ZeigeZusatzNote(1)->Note, QStringLiteral("b"));
}

TEST(Kurs, NotenwerteImNotensystemDesHalbjahrs)
{
    Dokumentumgebung umgebung;
    Kurs k;
    EXPECT_EQ(k.Notenwert(3), -100);
    EXPECT_EQ(k.Wert(3), 0);
    // Punkte separates two cases that both have the value -100: a missing grade shows "--", a
    // grade unknown to the system shows nothing. Wert turns -100 into 0 for both.
    EXPECT_EQ(k.Punkte(3), QStringLiteral("--"));
    k.Note = QStringLiteral("2-");
    EXPECT_EQ(k.Notenwert(3), 10);
    EXPECT_EQ(k.Wert(3), 10);
    EXPECT_EQ(k.Punkte(3), QStringLiteral("10"));
    k.Note = QStringLiteral("sehr gut");
    EXPECT_EQ(k.Notenwert(3), -100);
    EXPECT_EQ(k.Wert(3), 0);
    EXPECT_EQ(k.Punkte(3), QString());
}

TEST(Kurs, LeistungFolgtDenPunkteEinstellungen)
{
    Dokumentumgebung umgebung;
    Kurs k;
    k.Note = QStringLiteral("1-");
    ProgrammEinstellungen& e = *KUVRADaten::EinstellungProgramm;
    struct Fall
    {
        bool punkteE;
        bool punkteQ;
        qint64 halbjahr;
        const char* erwartet;
    };
    // PunkteEZeigen governs half-year 2 and PunkteQZeigen half-year 3. Each row turns on just one
    // switch, so consulting the wrong one would swap "13" and "1-".
    const Fall faelle[] = {
        {true, false, 2, "13"},
        {false, true, 2, "1-"},
        {false, true, 3, "13"},
        {true, false, 3, "1-"},
    };
    for (const Fall& f : faelle) {
        e.PunkteEZeigen = f.punkteE;
        e.PunkteQZeigen = f.punkteQ;
        EXPECT_EQ(k.Leistung(f.halbjahr), QString::fromUtf8(f.erwartet)) << f.halbjahr << f.punkteE << f.punkteQ;
    }
    e.PunkteEZeigen = false;
    // A course without a grade shows nothing in grade display, but "--" in points display.
    Kurs leer;
    EXPECT_EQ(leer.Leistung(1), QString());
    e.PunkteEZeigen = true;
    EXPECT_EQ(leer.Leistung(1), QStringLiteral("--"));
}
