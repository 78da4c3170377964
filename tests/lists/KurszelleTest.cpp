/*
 * Checks how one cell of a course list is computed, written, styled, sorted and opened for
 * editing. The fixture builds one student with a course, and the helpers Wert, Text and Schreiben
 * pass both to ZellWert and ZellSchreiben together with a context of half-year 3 and subject SW.
 * Reads and writes work on the same records, so within a test a step often relies on what the
 * steps before it left behind. Expected results cover the shown text, the deficit flag, the answer
 * given to the editor and the message that reports a change.
 */
#include "placeholders/Platzhalterfixtur.h"

#include "lists/Kurszelle.h"
#include "rules/MarkDarstellung.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/Zeugnisdaten.h"

using namespace Kurszelle;

namespace
{
// The student of the placeholder fixture with a course of SW in the current
// half-year 3, carrying markings 2 and 3: Abitur subject 2.
class Kurszelle_ : public Platzhalterfixtur
{
protected:
    // The base set-up has to come first: the lines after it already use s, which this class does
    // not declare. gtest builds a new fixture object for each test, so changes to kurs do not
    // carry over to the next one.
    void SetUp() override
    {
        Platzhalterfixtur::SetUp();
        // MDL is the one kind of additional grade here. Its grade is the entry at index 0 of
        // ZusatzNoten, the same one that the code "Z:Art MDL" reads and writes.
        Dokumentumgebung::SetzeArten({QStringLiteral("MDL")});
        auto fach = std::make_shared<FachDaten>(QStringLiteral("SW"), std::make_shared<Menge>());
        // Half-years 1 to 6 each get a course object of their own, so a grade set on the course of
        // half-year 3 does not show up in another half-year.
        for (qint64 h = 1; h <= 6; ++h)
            fach->KursEintragen(h, std::make_shared<::Kurs>());
        s->Laufbahn->FachdatenAnfuegen(fach);
        kurs = fach->KursZeigen(3);
        kurs->Markierung->Setzen(QStringLiteral("2,3"));
    }
    // zeile counts from 0. With mitKurs false the cell is computed with a null course, as for a
    // student who does not take it; the student and the context stay the same.
    Listenzelle::Zellwert Wert(const QString& code, qint64 zeile = 0, bool mitKurs = true)
    {
        return ZellWert(*s, mitKurs ? kurs.get() : nullptr, code, Dokumentkontext(3, QStringLiteral("SW"), zeile));
    }
    QString Text(const char* code) { return Wert(QString::fromUtf8(code)).Text; }
    // Writes into the student and course of the fixture, so a later call meets the values an
    // accepted earlier call stored. The result tells whether the text was taken, what the editor
    // should show now and which message to send.
    Kursschreibung Schreiben(const char* code, const QString& text, bool mitKurs = true)
    {
        return ZellSchreiben(*s, mitKurs ? kurs.get() : nullptr, QString::fromUtf8(code), text,
                             Dokumentkontext(3, QStringLiteral("SW")));
    }

    // The course of half-year 3. Tests change it directly, and the helpers hand this same object
    // to the cell functions, so a change shows in the next read.
    KursPtr kurs;
};

TEST_F(Kurszelle_, PersonendatenUndUnbekannteCodes)
{
    // The running number is derived from the row and not stored: row 4 shows 5, row 0 shows 1.
    EXPECT_EQ(Wert(QStringLiteral("lfd. Nr"), 4).Text, QStringLiteral("5"));
    EXPECT_EQ(Wert(QStringLiteral("lfd. Nr"), 0).Text, QStringLiteral("1"));
    EXPECT_EQ(Text("Vorname"), QStringLiteral("Anna Lena"));
    EXPECT_EQ(Text("Vornamen"), QStringLiteral("Anna Lena"));
    EXPECT_EQ(Text("Name, Vorname"), QStringLiteral("Meier, Anna")) << "the call name only";
    EXPECT_EQ(Text("Vorname Name"), QStringLiteral("Anna Lena Meier")) << "all first names";
    EXPECT_EQ(Text("Geschlecht"), QStringLiteral("w"));
    EXPECT_EQ(Text("Kennung"), QStringLiteral("S-17"));
    EXPECT_EQ(Text("G:Schulleitung"), QStringLiteral("Frau Direktorin"));
    // 7 is neither of the two sexes, so the cell is empty. An empty text means a known code
    // without a value, while a single blank, as in the loop below, means that the code has nothing
    // to show here.
    s->Basis->Geschlecht = 7;
    EXPECT_EQ(Text("Geschlecht"), QString());
    // A misspelt code, prefixes that are not served here and the empty code all give one blank and
    // no deficit flag.
    for (const char* code : {"Nmae", "P:Hauptliste", "W:x", "Lernleistung Note", ""}) {
        const auto w = Wert(QString::fromUtf8(code));
        EXPECT_EQ(w.Text, QStringLiteral(" ")) << code;
        EXPECT_FALSE(w.Defizit) << code;
    }
}

TEST_F(Kurszelle_, KurswerteMitDefizit)
{
    struct Fall
    {
        const char* note;
        const char* code;
        const char* text;
        bool defizit;
    };
    // "" is no grade and "x" is a text the grade system does not know. They differ only under
    // Punkte, which shows "--" for the first and nothing for the second; Punkte(kurz) shows 0 for
    // both. For 3+ the long form keeps the leading zero (09) and the short form drops it (9). A
    // missing grade shows 0 points but is no deficit, whereas 5- with 1 point is.
    const Fall faelle[] = {
        {"", "Note", "--", false},          {"", "Note(kurz)", "", false},    {"", "Punkte", "--", false},
        {"", "Punkte(kurz)", "0", false},   {"x", "Note", "--", false},       {"x", "Punkte", "", false},
        {"x", "Punkte(kurz)", "0", false},  {"3+", "Note", "3+", false},      {"3+", "Punkte", "09", false},
        {"3+", "Punkte(kurz)", "9", false}, {"5-", "Note(kurz)", "5-", true}, {"5-", "Punkte", "01", true},
    };
    for (const Fall& f : faelle) {
        kurs->Note = QString::fromUtf8(f.note);
        const auto w = Wert(QString::fromUtf8(f.code));
        EXPECT_EQ(w.Text, QString::fromUtf8(f.text)) << f.note << " " << f.code;
        EXPECT_EQ(w.Defizit, f.defizit) << f.note << " " << f.code;
    }
    // With the deficit display off no flag is set.
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    // The course still holds 5- from the last row of the table and the additional grade gets 5-
    // too, so each of these cells would be flagged if the setting were ignored.
    for (const char* code : {"Note", "Note(kurz)", "Punkte", "Punkte(kurz)", "Z:Art MDL"}) {
        kurs->ZusatzNoten->ZeigeZusatzNote(0)->Note = QStringLiteral("5-");
        EXPECT_FALSE(Wert(QString::fromUtf8(code)).Defizit) << code;
    }
    // The flag has to be on again for the additional grade at the end of this test, which still
    // holds the 5- from the loop.
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = true;

    // Hours that were never entered show as 0 and not as an empty cell.
    EXPECT_EQ(Text("Fehlstd"), QStringLiteral("0"));
    EXPECT_EQ(Text("Fehlstd(unent)"), QStringLiteral("0"));
    kurs->ZusatzInfo = QStringLiteral("Referat");
    EXPECT_EQ(Text("Hinweis"), QStringLiteral("Referat"));

    // Additional grades: a missing kind shows nothing, a deficit is flagged.
    const auto fehlt = Wert(QStringLiteral("Z:Art XY"));
    EXPECT_EQ(fehlt.Text, QString());
    EXPECT_FALSE(fehlt.Defizit);
    const auto z = Wert(QStringLiteral("Z:Art MDL"));
    EXPECT_EQ(z.Text, QStringLiteral("5-"));
    EXPECT_TRUE(z.Defizit);
}

// The steps build on each other: the oral exam goes first, then the written grade, then the
// markings. Moving a block changes what the later ones see.
TEST_F(Kurszelle_, ZeugnisUndAbiturwerte)
{
    // The word is stored as the number "2".
    s->Zeugnis->LeistungSpeichern(QStringLiteral("gut"), 3);
    EXPECT_EQ(Text("Leistungsbereitschaft"), QStringLiteral("gut"));
    EXPECT_EQ(Text("Sozialverhalten"), QString()) << "never entered";
    EXPECT_EQ(Text("Bemerkungen"), QStringLiteral("Bemerkung 3"));

    // Markings 2 and 3: Abitur subject 2, with a volunteered oral exam.
    EXPECT_EQ(kurs->Abiturfach(), 2);
    EXPECT_EQ(Text("schriftliche Note"), QStringLiteral("befriedigend"));
    EXPECT_EQ(Text("schriftliche Punkte"), QStringLiteral("09"));
    // "wird geprüft" follows from either reason for an oral exam. Here only the volunteered one is
    // set, so "angesetzt" stays empty, and clearing freiwillig below empties "wird geprüft" as
    // well.
    EXPECT_EQ(Text("freiwillig"), QStringLiteral("x"));
    EXPECT_EQ(Text("wird geprüft"), QStringLiteral("x"));
    EXPECT_EQ(Text("angesetzt"), QString());
    EXPECT_EQ(Text("AbiturPunkte"), QStringLiteral("46"));
    // Textfeld says whether the cell is drawn as an entry field. It is an optional, so the
    // comparison also demands that a value was set at all.
    EXPECT_EQ(Wert(QStringLiteral("mündliche Note(kurz)")).Textfeld, std::optional<bool>(true));
    EXPECT_EQ(Text("mündliche Note"), QStringLiteral("ausreichend"));

    // Without an oral exam the oral codes show a blank and are plain cells.
    zweites->freiwillig = false;
    EXPECT_EQ(Text("mündliche Punkte"), QStringLiteral(" "));
    EXPECT_EQ(Wert(QStringLiteral("mündliche Punkte")).Textfeld, std::optional<bool>(false));
    EXPECT_EQ(Text("wird geprüft"), QString());
    EXPECT_EQ(Text("schriftliche Note(kurz)"), QStringLiteral("3+"));

    // No written grade.
    zweites->NoteSchriftlich.clear();
    // A missing written grade follows the pattern of a missing course grade: "--" in the long
    // form, nothing in the short one, 0 for the short points.
    EXPECT_EQ(Text("schriftliche Note"), QStringLiteral("--"));
    EXPECT_EQ(Text("schriftliche Note(kurz)"), QString());
    EXPECT_EQ(Text("schriftliche Punkte(kurz)"), QStringLiteral("0"));
    // The cell remains an entry field although it is empty, since a written grade can still be
    // entered for this subject.
    EXPECT_EQ(Wert(QStringLiteral("schriftliche Punkte")).Textfeld, std::optional<bool>(true));

    // A course without the Abitur markings.
    kurs->Markierung->Setzen(QStringLiteral("0"));
    for (const char* code :
         {"schriftliche Note", "schriftliche Punkte", "mündliche Note(kurz)", "freiwillig", "Durchschnitt"}) {
        const auto w = Wert(QString::fromUtf8(code));
        EXPECT_EQ(w.Text, QStringLiteral(" ")) << code;
        EXPECT_FALSE(w.Defizit) << code;
    }
    // Without an Abitur subject there is no record to hold the grade, so the cell is no entry
    // field. Compare the same code above, which was one while the markings were set.
    EXPECT_EQ(Wert(QStringLiteral("schriftliche Punkte")).Textfeld, std::optional<bool>(false));
}

// Without a course, values kept in the course or its exam subject are blank and closed to editing,
// while those kept in the student still work.
TEST_F(Kurszelle_, OhneKursBleibenKursUndAbiturcodesLeer)
{
    for (const char* code :
         {"Note", "Punkte(kurz)", "Fehlstd", "Hinweis", "Kurszeichen", "schriftliche Note", "freiwillig"}) {
        const auto w = Wert(QString::fromUtf8(code), 0, false);
        EXPECT_EQ(w.Text, QStringLiteral(" ")) << code;
        EXPECT_FALSE(ZelleIstEdierbar(*s, nullptr, QString::fromUtf8(code))) << code;
    }
    // An additional grade without a course gives an empty text, not the blank of the codes above.
    EXPECT_EQ(Wert(QStringLiteral("Z:Art MDL"), 0, false).Text, QString());
    EXPECT_EQ(Wert(QStringLiteral("Name"), 0, false).Text, QStringLiteral("Meier"));
    EXPECT_TRUE(ZelleIstEdierbar(*s, nullptr, QStringLiteral("Ort")));
    // There is no course to store the grade in, so no message may go out that announces a change.
    const auto z = Schreiben("Note(kurz)", QStringLiteral("2"), false);
    EXPECT_EQ(z.Nachricht, Kursnachricht::Keine);
}

TEST_F(Kurszelle_, MarkierteSpaltenNehmenDieDarstellungDesKurses)
{
    // The display belongs to marking 2, which the course carries from the set-up. That is how
    // Kursstil finds it.
    auto d = std::make_shared<MarkDarstellung>(2, QStringLiteral("LK"), false);
    d->KurseDarstellen = true;
    d->fett = true;
    d->FarbeAnzeigen = true;
    d->Farbe = QColor(255, 200, 0);
    d->KursZeichenAnzeigen = true;
    d->KursZeichen = QStringLiteral("L");
    apo->MarkDarstellungAnfuegen(d);
    const Markierungsstil stil = Kursstil(kurs.get());
    EXPECT_TRUE(stil.Fett);
    EXPECT_FALSE(stil.Kursiv);
    EXPECT_EQ(stil.Farbe, QColor(255, 200, 0));
    EXPECT_EQ(Text("Kurszeichen"), QStringLiteral("L"));
    // With marking 0 the display no longer applies and the style falls back to plain text on
    // white, the same background a null course gets.
    kurs->Markierung->Setzen(QStringLiteral("0"));
    EXPECT_FALSE(Kursstil(kurs.get()).Fett);
    EXPECT_EQ(Kursstil(kurs.get()).Farbe, QColor(Qt::white));
    EXPECT_EQ(Kursstil(nullptr).Farbe, QColor(Qt::white));
}

TEST_F(Kurszelle_, EdierbarkeitNachAbiturfach)
{
    struct Fall
    {
        const char* markierung;
        bool muendlich;
        bool schriftlichEdierbar;
        bool muendlichEdierbar;
    };
    // For subjects 1 to 3 the written grade can be edited in any case and the oral one only if an
    // exam is set. Subject 4 is the reverse: the oral grade is open even with no exam set, the
    // written one never. Marking 0 opens neither, even with muendlich true.
    const Fall faelle[] = {
        {"1", false, true, false}, {"2", true, true, true},   {"3", false, true, false},
        {"3", true, true, true},   {"4", false, false, true}, {"0", true, false, false},
    };
    for (const Fall& f : faelle) {
        kurs->Markierung->Setzen(QString::fromUtf8(f.markierung));
        const qint64 n = kurs->Abiturfach();
        // Marking 0 yields no subject number, so there is no exam record to prepare.
        if (n > 0) {
            s->Abitur->LiefereAbiturfach(n)->angesetzt = f.muendlich;
            // The fixture volunteers an oral exam for subject 2. Clearing it leaves angesetzt as
            // the one flag that differs between the rows.
            s->Abitur->LiefereAbiturfach(n)->freiwillig = false;
        }
        for (const char* code : {"schriftliche Note(kurz)", "schriftliche Punkte", "schriftliche Punkte(kurz)"})
            EXPECT_EQ(ZelleIstEdierbar(*s, kurs.get(), QString::fromUtf8(code)), f.schriftlichEdierbar)
                << f.markierung << " " << code;
        for (const char* code : {"mündliche Note(kurz)", "mündliche Punkte", "mündliche Punkte(kurz)"})
            EXPECT_EQ(ZelleIstEdierbar(*s, kurs.get(), QString::fromUtf8(code)), f.muendlichEdierbar)
                << f.markierung << " " << code;
        // These codes do not depend on the Abitur subject and stay editable in each row. The group
        // after them stays closed in each row: "Note(kurz)" takes input, while the long form
        // "Note" only displays.
        for (const char* code : {"T:Laufbahnhinweis", "Z:Art MDL", "Note(kurz)", "Fehlstd", "Geburtsdatum"})
            EXPECT_TRUE(ZelleIstEdierbar(*s, kurs.get(), QString::fromUtf8(code))) << code;
        for (const char* code :
             {"Note", "schriftliche Note", "wird geprüft", "G:Schulleitung", "Bemerkungen", "Lernleistung Note(kurz)"})
            EXPECT_FALSE(ZelleIstEdierbar(*s, kurs.get(), QString::fromUtf8(code))) << code;
    }
}

TEST_F(Kurszelle_, VergleichNotenIstEineStrengeOrdnung)
{
    const Notensystem& noten = *apo->NotensystemVonHalbjahr(3);
    struct Fall
    {
        const char* a;
        const char* b;
        int ergebnis;
    };
    // A negative result puts the first grade ahead, and better grades come first: 1+ against 3
    // gives -1. A text that is no grade goes behind any grade. Two such texts are equal in both
    // directions; if x and y each came before the other, sorting with this comparison would be
    // undefined.
    const Fall faelle[] = {
        {"3+", "3+", 0}, {"", "2", 1},  {"2", "", -1}, {"3", "1+", 1},
        {"1+", "3", -1}, {"x", "y", 0}, {"y", "x", 0}, {"", "x", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VergleichNoten(noten, QString::fromUtf8(f.a), QString::fromUtf8(f.b)), f.ergebnis)
            << f.a << " " << f.b;
}

TEST_F(Kurszelle_, FehlstundenSchreiben)
{
    struct Fall
    {
        const char* code;
        const char* eingabe;
        qint64 fehl, unent; // stored before
        bool angenommen;
        const char* editor;
        qint64 gespeichert;
        // A text that is no number of hours the course stores says so;
        // unexcused hours above the total only beep.
        bool grund = false;
    };
    // Input is cut to whole hours, so 2.7 stores 2 and 32767.9 still fits, while 32768 is refused.
    // The unexcused hours may not exceed the total: 3 is refused as total because 4 are unexcused,
    // and 12 unexcused because the total is 10. With a total of 32767, the entry 32768 breaks both
    // rules and the range is the one reported.
    const Fall faelle[] = {
        {"Fehlstd", "", 0, 0, true, "0", 0},
        {"Fehlstd", "2.7", 0, 0, true, "2", 2},
        {"Fehlstd", "3", 10, 4, false, "10", 10},
        {"Fehlstd", "ab", 10, 0, false, "10", 10, true},
        // A comma is no decimal separator here: the text is no number.
        {"Fehlstd", "12,5", 10, 0, false, "10", 10, true},
        {"Fehlstd", "-1", 10, 0, false, "10", 10, true},
        {"Fehlstd", "32767", 10, 4, true, "32767", 32767},
        {"Fehlstd", "32767.9", 10, 4, true, "32767", 32767},
        {"Fehlstd", "32768", 10, 4, false, "10", 10, true},
        {"Fehlstd", "1000000", 10, 4, false, "10", 10, true},
        {"Fehlstd(unent)", "12", 10, 4, false, "4", 4},
        {"Fehlstd(unent)", "", 10, 4, true, "0", 0},
        {"Fehlstd(unent)", "x1", 10, 4, false, "4", 4, true},
        {"Fehlstd(unent)", "6", 10, 4, true, "6", 6},
        {"Fehlstd(unent)", "32767", 32767, 4, true, "32767", 32767},
        {"Fehlstd(unent)", "32768", 32767, 4, false, "4", 4, true},
    };
    for (const Fall& f : faelle) {
        // Both counts are set for each row, because a write to one is checked against the other.
        kurs->Fehl = f.fehl;
        kurs->UnentFehl = f.unent;
        const auto z = Schreiben(f.code, QString::fromUtf8(f.eingabe));
        SCOPED_TRACE(std::string(f.code) + " '" + f.eingabe + "'");
        EXPECT_EQ(z.Angenommen, f.angenommen);
        EXPECT_EQ(z.Editortext, QString::fromUtf8(f.editor));
        const bool fehl = QString::fromUtf8(f.code) == QLatin1String("Fehlstd");
        // gespeichert refers to the field the code names. After a refusal it must still be the old
        // value.
        EXPECT_EQ(fehl ? kurs->Fehl : kurs->UnentFehl, f.gespeichert);
        EXPECT_EQ(z.Nachricht, f.angenommen ? Kursnachricht::KursFehl : Kursnachricht::Keine);
        EXPECT_EQ(z.Grund,
                  f.grund ? QStringLiteral("„%1“ ist keine Stundenzahl (0 bis 32767 Stunden).").arg(f.eingabe)
                          : QString());
    }
}

// Every code a course list writes, each with a valid, an invalid (where
// anything is refused) and an empty text, in this order on one course: the
// cell then shows what its computation from the record shows, and that is
// the value the case names. A text module is left out: its message stores it.
TEST_F(Kurszelle_, DieZelleZeigtNachDemSchreibenWasDerDatensatzHaelt)
{
    struct Fall
    {
        const char* code;
        const char* eingabe;
        bool angenommen;
        const char* gezeigt;
    };
    // State runs through the rows, so a refused row expects the value of the row before it. Points
    // are taken only if a grade has them: 5 becomes grade 4 and shows 05, but 7 belongs to no exam
    // grade. Empty text clears the long points and shows "--", but is refused for the short
    // points, which keep their value. The unexcused hours are emptied before the total, as a total
    // of 0 below 4 unexcused hours would be refused.
    const Fall faelle[] = {
        // Abitur subject 2 with a volunteered oral exam (a changed course
        // grade sets the Abitur subjects anew); the exam grades 3+ (09
        // points, value 9) and 4 (05, 5).
        {"schriftliche Punkte", "5", true, "05"},
        {"schriftliche Punkte", "7", false, "05"},
        {"schriftliche Punkte", "", true, "--"},
        {"schriftliche Note(kurz)", "3+", true, "3+"},
        {"schriftliche Note(kurz)", "1+", false, "3+"},
        {"schriftliche Note(kurz)", "", true, ""},
        {"schriftliche Punkte(kurz)", "+9", true, "9"},
        {"schriftliche Punkte(kurz)", "x", false, "9"},
        {"schriftliche Punkte(kurz)", "", false, "9"},
        {"mündliche Note(kurz)", "4", true, "4"},
        {"mündliche Note(kurz)", "x", false, "4"},
        {"mündliche Note(kurz)", "", true, ""},
        {"mündliche Punkte", "9", true, "09"},
        {"mündliche Punkte", "10", false, "09"},
        {"mündliche Punkte", "", true, "--"},
        {"mündliche Punkte(kurz)", "05", true, "5"},
        {"mündliche Punkte(kurz)", "x", false, "5"},
        {"mündliche Punkte(kurz)", "", false, "5"},
        {"Geschlecht", "Männlich", true, "m"},
        {"Geschlecht", "x", false, "m"},
        {"Geschlecht", "", false, "m"},
        {"Postleitzahl", "12 345", true, "12345"},
        {"Postleitzahl", "", true, ""},
        {"Geburtsdatum", "1.8.2013", true, "01.08.2013"},
        {"Geburtsdatum", "1.8.13", false, "01.08.2013"},
        {"Geburtsdatum", "", true, ""},
        {"Konfession", "ev", true, "ev"},
        {"Notizen", "", true, ""},
        {"Note(kurz)", "2+", true, "2+"},
        {"Note(kurz)", "7+", false, "2+"},
        {"Note(kurz)", "", true, ""},
        {"Punkte", "9", true, "09"},
        {"Punkte", "16", false, "09"},
        {"Punkte", "", true, "--"},
        {"Punkte(kurz)", "+12", true, "12"},
        {"Punkte(kurz)", "zwölf", false, "12"},
        {"Punkte(kurz)", "", false, "12"},
        {"Fehlstd", "10.5", true, "10"},
        {"Fehlstd", "ab", false, "10"},
        {"Fehlstd(unent)", "04", true, "4"},
        {"Fehlstd(unent)", "12", false, "4"},
        {"Fehlstd(unent)", "", true, "0"},
        {"Fehlstd", "", true, "0"},
        {"Hinweis", "Referat", true, "Referat"},
        {"Hinweis", "", true, ""},
        {"Z:Art MDL", "4", true, "4"},
        {"Z:Art MDL", "9", false, "4"},
        {"Z:Art MDL", "", true, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.code) + " '" + f.eingabe + "'");
        const Kursschreibung z = Schreiben(f.code, QString::fromUtf8(f.eingabe));
        EXPECT_EQ(z.Angenommen, f.angenommen);
        // Computes the cell afresh from the record. Comparing it with Editortext as well as with
        // the table catches an editor that shows something other than what was stored.
        const QString gezeigt = Text(f.code);
        EXPECT_EQ(z.Editortext, gezeigt);
        EXPECT_EQ(gezeigt, QString::fromUtf8(f.gezeigt));
    }
}

TEST_F(Kurszelle_, NotenSchreiben)
{
    kurs->Note = QStringLiteral("2");
    // The course stores the grade, not the points: 9 is looked up as 3+, the editor gets the
    // points back as 09, and the message carries the grade.
    auto z = Schreiben("Punkte", QStringLiteral("9"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(kurs->Note, QStringLiteral("3+"));
    EXPECT_EQ(z.Editortext, QStringLiteral("09"));
    EXPECT_EQ(z.Nachricht, Kursnachricht::FachNote);
    EXPECT_EQ(z.Text, QStringLiteral("3+"));
    EXPECT_TRUE(z.ZeileNeu);
    // "--" is what the cell itself shows for no grade, so leaving the editor with that text must
    // count as empty. The grade is reset to 2 in each round to make the clearing visible.
    for (const char* leer : {"", "--"}) {
        kurs->Note = QStringLiteral("2");
        z = Schreiben("Punkte", QString::fromUtf8(leer));
        EXPECT_TRUE(z.Angenommen) << leer;
        EXPECT_EQ(kurs->Note, QString()) << leer;
    }
    kurs->Note = QStringLiteral("2");
    // No grade has 16 points. The editor returns to 11, the points of the grade 2 that is still
    // stored.
    z = Schreiben("Punkte", QStringLiteral("16"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("11"));
    EXPECT_EQ(kurs->Note, QStringLiteral("2"));

    z = Schreiben("Note(kurz)", QStringLiteral("7+"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_TRUE(z.Abgelehnt);
    EXPECT_EQ(z.Editortext, QStringLiteral("2"));
    z = Schreiben("Note(kurz)", QString());
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(kurs->Note, QString());

    // The grade was cleared just before, so 2+ can only come from the 12 points.
    z = Schreiben("Punkte(kurz)", QStringLiteral("12"));
    EXPECT_EQ(kurs->Note, QStringLiteral("2+"));
    EXPECT_EQ(z.Editortext, QStringLiteral("12"));
    z = Schreiben("Punkte(kurz)", QStringLiteral("zwölf"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("12"));

    z = Schreiben("Z:Art MDL", QStringLiteral("4"));
    EXPECT_EQ(kurs->ZusatzNoten->ZeigeZusatzNote(0)->Note, QStringLiteral("4"));
    EXPECT_EQ(z.Nachricht, Kursnachricht::Zusatznote);
    z = Schreiben("Z:Art MDL", QStringLiteral("9"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("4"));
}

TEST_F(Kurszelle_, PersonendatenTexteUndAbiturSchreiben)
{
    auto z = Schreiben("Geburtsdatum", QStringLiteral("1.8.2013"));
    EXPECT_EQ(s->Basis->Geburtstag, QStringLiteral("01.08.2013"));
    EXPECT_EQ(z.Editortext, QStringLiteral("01.08.2013"));
    EXPECT_EQ(z.Nachricht, Kursnachricht::Basisdaten);
    EXPECT_EQ(z.Feld, QStringLiteral("Geburtsdatum"));
    // A year of two digits is refused, and the editor gets back the date stored before, in its
    // padded form.
    z = Schreiben("Geburtsdatum", QStringLiteral("1.8.13"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("01.08.2013"));

    // Starting from male makes the accepted "W" a real change. The letter case of the input does
    // not matter, and the editor shows the lower-case letter.
    s->Basis->Geschlecht = Geschlechter::maennlich;
    z = Schreiben("Geschlecht", QStringLiteral("W"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(s->Basis->Geschlecht, Geschlechter::weiblich);
    EXPECT_EQ(z.Editortext, QStringLiteral("w"));
    z = Schreiben("Geschlecht", QStringLiteral("x"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("w"));

    // The message names the text module without its "T:" prefix and carries the new text. An empty
    // text is a valid value too, not a refusal.
    for (const QString& text : {QStringLiteral("Neuer Text"), QString()}) {
        z = Schreiben("T:Laufbahnhinweis", text);
        EXPECT_TRUE(z.Angenommen);
        EXPECT_EQ(z.Nachricht, Kursnachricht::SchuelerText);
        EXPECT_EQ(z.Feld, QStringLiteral("Laufbahnhinweis"));
        EXPECT_EQ(z.Text, text);
        EXPECT_FALSE(z.ZeileNeu);
    }

    // Abitur subject 2: the written grade goes into the exam subject.
    z = Schreiben("schriftliche Punkte", QStringLiteral("05"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(zweites->NoteSchriftlich, QStringLiteral("4"));
    EXPECT_EQ(z.Nachricht, Kursnachricht::Abiturdaten);
    EXPECT_EQ(z.AbiturFach, 2);
    EXPECT_EQ(z.Feld, QStringLiteral("schriftliche Punkte"));
    // 7 points match no exam grade, so grade 4 stays. The editor shows its points in the short
    // form, 5 and not 05.
    z = Schreiben("schriftliche Punkte(kurz)", QStringLiteral("7"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("5"));
    EXPECT_EQ(zweites->NoteSchriftlich, QStringLiteral("4"));

    // A course without the Abitur markings takes no Abitur value.
    kurs->Markierung->Setzen(QStringLiteral("0"));
    z = Schreiben("schriftliche Note(kurz)", QStringLiteral("3+"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Nachricht, Kursnachricht::Keine);
    // Both exam subjects are checked, so that a refused grade has not ended up in either of them.
    EXPECT_EQ(zweites->NoteSchriftlich, QStringLiteral("4"));
    EXPECT_EQ(erstes->NoteSchriftlich, QString());
}
} // namespace

namespace
{
TEST_F(Kurszelle_, SpaltenSortierenNachIhremCode)
{
    using Listensortierung::Regel;
    struct Fall
    {
        const char* code;
        Regel regel;
    };
    // The rule follows the content of the column: grade names and short grades have separate
    // rules, and points and hours compare as numbers. "mündliche Note" is an exception among the
    // grades and sorts as plain text.
    const Fall faelle[] = {
        {"lfd. Nr", Regel::Keine},
        {"Note", Regel::NotenName},
        {"Note(kurz)", Regel::NotenKuerzel},
        {"mündliche Note(kurz)", Regel::NotenKuerzel},
        {"Fehlstd", Regel::Zahl},
        {"Fehlstd(unent)", Regel::Zahl},
        {"Punkte", Regel::Zahl},
        {"Durchschnitt", Regel::Zahl},
        {"Name", Regel::Listenfolge},
        {"Name, Vorname", Regel::Listenfolge},
        {"Vornamen", Regel::Deutsch},
        {"Geburtsdatum", Regel::Datum},
        {"mündliche Note", Regel::Text},
        {"Hinweis", Regel::Text},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Listensortierung::RegelFuer(Sortierregeln(), QString::fromUtf8(f.code)), f.regel) << f.code;

    // Reihenfolge returns row indices, not texts, so the lambda maps them back through texte. The
    // position is 0 for each row, which is enough as the list order is not tested here.
    const auto folge = [&](Regel regel, std::vector<const char*> texte) {
        std::vector<Listensortierung::Eintrag> zeilen;
        for (const char* t : texte)
            zeilen.push_back({QString::fromUtf8(t), 0});
        QStringList ergebnis;
        for (int i : Listensortierung::Reihenfolge(regel, apo->NotensystemVonHalbjahr(3).get(), zeilen, false))
            ergebnis << QString::fromUtf8(texte[static_cast<size_t>(i)]);
        return ergebnis;
    };
    // Better grades come first. "" and "x" are no grades, count as equal and keep their input
    // order at the end.
    EXPECT_EQ(folge(Regel::NotenKuerzel, {"3", "", "1+", "x", "2-"}), (QStringList {"1+", "2-", "3", "", "x"}));
    // "abc" holds no number and counts as 0, so it precedes 2,5. Compared as texts, 10 would come
    // before 2,5.
    EXPECT_EQ(folge(Regel::Zahl, {"10", "2,5", "abc"}), (QStringList {"abc", "2,5", "10"}));
    // The empty date leads, then the calendar decides: compared as texts, 01.08.2013 would come
    // before 29.02.2000.
    EXPECT_EQ(folge(Regel::Datum, {"01.08.2013", "", "29.02.2000"}), (QStringList {"", "29.02.2000", "01.08.2013"}));
}
} // namespace
