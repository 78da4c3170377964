/*
 * Checks how a list cell reads and writes a student's record when the cell is addressed by a
 * textual content code such as "Geburtsdatum" or "schriftliche Punkte-A2". Reads compute the text
 * the cell shows. Writes pass typed text through the cell's rule and return a result that keeps
 * apart whether the text was accepted, whether it was stored, what editor and cell show next, and
 * which message follows. Within a test the calls work on one record, so each write starts from
 * what the previous one left, and the order of steps and table rows matters.
 */
#include "placeholders/Platzhalterfixtur.h"

#include "lists/Listenzelle.h"
#include "settings/ZeugnisEinstellungen.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Fehlstunden.h"
#include "student/Zeugnisdaten.h"

using namespace Listenzelle;

namespace
{
class Listenzelle_ : public Platzhalterfixtur
{
protected:
    // The row goes into the document context and is zero-based: row 4 makes "lfd. Nr" show 5.
    // Tests whose codes do not depend on the row leave it at 0.
    Zellwert Wert(const QString& code, qint64 zeile = 0)
    {
        return ZellWert(*s, code, Dokumentkontext(zeile));
    }
    // Sends the text through the same entry point for every kind of cell and hands back the whole
    // result. The record is changed in place, so a second call on the same code meets the first
    // call's value.
    Zellschreibung Schreiben(const QString& code, const QString& text)
    {
        return ZellSchreiben(*s, code, text, Dokumentkontext());
    }
};

TEST_F(Listenzelle_, DatumWirdGeprueftUndNormalisiert)
{
    struct Fall
    {
        const char* eingabe;
        bool angenommen;
        const char* gespeichert;
    };
    for (const char* code : {"Geburtsdatum", "EintrittDatum"}) {
        // A refused date must leave the stored one alone. 1.2.1899 is a real date but still
        // refused, and 1.2.05 is refused rather than completed to a century. 1.2.2005 is accepted
        // and padded to 01.02.2005. An empty text counts as valid and clears the field.
        for (const Fall& f : {Fall {"1.2.1899", false, "29.02.2000"}, Fall {"1.2.05", false, "29.02.2000"},
                              Fall {"abc", false, "29.02.2000"}, Fall {"1.2.2005", true, "01.02.2005"},
                              Fall {"", true, ""}}) {
            // Both fields are reset for each case, because an accepted case overwrites one of
            // them. The old value differs from every input, so a refusal is recognised by
            // 29.02.2000 coming back.
            s->Basis->Geburtstag = s->Basis->SekIIEintritt = QStringLiteral("29.02.2000");
            const auto z = Schreiben(QString::fromUtf8(code), QString::fromUtf8(f.eingabe));
            SCOPED_TRACE(std::string(code) + " " + f.eingabe);
            EXPECT_EQ(z.Angenommen, f.angenommen);
            EXPECT_EQ(z.Geschrieben, f.angenommen);
            EXPECT_EQ(z.Editortext, QString::fromUtf8(f.gespeichert));
            // Both branches are members of the record, so the reference binds to the field itself
            // and not to a copy.
            const QString& feld = QString::fromUtf8(code) == QLatin1String("Geburtsdatum") ? s->Basis->Geburtstag
                                                                                           : s->Basis->SekIIEintritt;
            EXPECT_EQ(feld, QString::fromUtf8(f.gespeichert));
            // A refused text announces nothing; an accepted one, the empty text included, reports
            // that the basic data changed.
            EXPECT_EQ(z.Nachricht, f.angenommen ? Zellnachricht::Basisdaten : Zellnachricht::Keine);
            // The cell text is compared for accepted input alone; after a refusal the editor text
            // is what matters.
            if (f.angenommen) {
                EXPECT_EQ(z.Text, QString::fromUtf8(f.gespeichert));
            }
        }
    }
}

TEST_F(Listenzelle_, PersonendatenSchreiben)
{
    // The blank inside the number is removed before storing, so the record, the editor and the
    // cell agree on 12345.
    auto z = Schreiben(QStringLiteral("Postleitzahl"), QStringLiteral("12 345"));
    EXPECT_EQ(s->Basis->PLZ, QStringLiteral("12345"));
    EXPECT_EQ(z.Editortext, QStringLiteral("12345"));
    EXPECT_EQ(z.Text, QStringLiteral("12345"));
    EXPECT_EQ(z.Feld, QStringLiteral("Postleitzahl"));

    s->Basis->Geschlecht = Geschlechter::divers;
    EXPECT_EQ(Wert(QStringLiteral("Geschlecht")).Text, QStringLiteral("d"));
    // The full word is taken whatever its capitals and stored as the number 1. The cell and the
    // editor then show the short form "w", not the word that was typed.
    z = Schreiben(QStringLiteral("Geschlecht"), QStringLiteral("Weiblich"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(s->Basis->Geschlecht, 1);
    EXPECT_EQ(z.Text, QStringLiteral("w"));
    EXPECT_EQ(z.Editortext, QStringLiteral("w"));
    // An unknown letter is refused, and the editor gets back the short form of the stored value.
    z = Schreiben(QStringLiteral("Geschlecht"), QStringLiteral("x"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("w"));
    EXPECT_EQ(s->Basis->Geschlecht, 1);

    // A lower-case j counts as yes and comes back as a capital J, in the editor and on the next
    // read.
    z = Schreiben(QStringLiteral("ManuellWahl Fehlstd"), QStringLiteral("j"));
    EXPECT_TRUE(s->Basis->Fehlstd->Manuell);
    EXPECT_EQ(z.Editortext, QStringLiteral("J"));
    EXPECT_EQ(Wert(QStringLiteral("ManuellWahl Fehlstd")).Text, QStringLiteral("J"));
    // Just the single letter switches the choice on. "Ja" is accepted but turns it off, so the
    // editor shows N while the result's cell text is still the typed "Ja". Code that needs the
    // stored state has to read the cell again.
    z = Schreiben(QStringLiteral("ManuellWahl Fehlstd"), QStringLiteral("Ja"));
    EXPECT_FALSE(s->Basis->Fehlstd->Manuell);
    EXPECT_EQ(z.Editortext, QStringLiteral("N"));
    EXPECT_EQ(z.Text, QStringLiteral("Ja"));

    // The T: prefix selects a text module. The result carries the bare module name and the new
    // message kind, and Geschrieben stays false although the text was not refused.
    z = Schreiben(QStringLiteral("T:Laufbahnhinweis"), QStringLiteral("Neu"));
    EXPECT_EQ(z.Nachricht, Zellnachricht::SchuelerText);
    EXPECT_EQ(z.Feld, QStringLiteral("Laufbahnhinweis"));
    EXPECT_FALSE(z.Geschrieben); // the text-module message stores and marks
}

TEST_F(Listenzelle_, HandEingetrageneFehlstunden)
{
    Fehlstunden& f = *s->Basis->Fehlstd;
    // Half-year 2 starts with 20 hours, 12 of them unexcused. That makes 12 the lowest total the
    // cell accepts until the unexcused hours are lowered further down.
    f.FehlStundenSpeichern(20, 2);
    f.UFehlstundenSpeichern(12, 2);
    // The last two members are what the editor shows and what the record holds after the attempt.
    // The refused rows come first because the loop runs on one record: they can all expect 20,
    // which the first accepted row replaces with 12.
    struct Fall
    {
        const char* eingabe;
        bool angenommen;
        const char* editor;
        qint64 fehl;
    };
    // A text that is no number of hours the record stores says so, with the
    // bound; a total below the unexcused hours only beeps.
    for (const Fall& fall :
         {Fall {"10", false, "20", 20}, Fall {"", false, "20", 20}, Fall {"-1", false, "20", 20},
          Fall {"zwölf", false, "20", 20}, Fall {"12,5", false, "20", 20}, Fall {"1e300", false, "20", 20},
          Fall {"32768", false, "20", 20}, Fall {"1000000", false, "20", 20}, Fall {"12.7", true, "12", 12},
          Fall {"013", true, "13", 13}, Fall {"32767", true, "32767", 32767}, Fall {"32767.5", true, "32767", 32767}}) {
        SCOPED_TRACE(fall.eingabe);
        // Fractions are cut, not rounded: 12.7 becomes 12, which equals the unexcused hours and so
        // just passes, and 32767.5 becomes 32767, the upper bound. A decimal comma is not read as
        // a number, and 013 loses its leading zero.
        const auto z = Schreiben(QStringLiteral("Manuell Fehlstd-2"), QString::fromUtf8(fall.eingabe));
        EXPECT_EQ(z.Angenommen, fall.angenommen);
        EXPECT_EQ(z.Editortext, QString::fromUtf8(fall.editor));
        EXPECT_EQ(f.FehlStundenLiefern(2), fall.fehl);
        EXPECT_EQ(z.Geschrieben, fall.angenommen);
        // "10" and the empty text, which counts as 0, are valid numbers that fall below the 12
        // unexcused hours. They are refused without a reason text, while the other refused inputs
        // are named in one.
        const bool keineStunden =
            !fall.angenommen && QByteArray(fall.eingabe) != "10" && QByteArray(fall.eingabe) != "";
        EXPECT_EQ(z.Grund,
                  keineStunden ? QStringLiteral("„%1“ ist keine Stundenzahl (0 bis 32767 Stunden).")
                                     .arg(QString::fromUtf8(fall.eingabe))
                               : QString());
    }
    // With no unexcused hours left the lower bound is 0, so the empty text refused in the table
    // above is now accepted and stored as 0.
    f.UFehlstundenSpeichern(0, 2);
    auto z = Schreiben(QStringLiteral("Manuell Fehlstd-2"), QString());
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("0"));
    EXPECT_EQ(f.FehlStundenLiefern(2), 0);

    // Unexcused hours of the current half-year (3) may not exceed its hours (30).
    z = Schreiben(QStringLiteral("Manuell Fehlstd(unent)-0"), QStringLiteral("31"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("3"));
    // The suffix -0 means the current half-year, so the value lands in half-year 3 and can be read
    // back under -3. The code is matched without regard to case, and a value equal to the total of
    // 30 is still allowed.
    z = Schreiben(QStringLiteral("manuell fehlstd(unent)-0"), QStringLiteral("30"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(f.UFehlStundenLiefern(3), 30);
    EXPECT_EQ(Wert(QStringLiteral("Manuell Fehlstd(unent)-3")).Text, QStringLiteral("30"));
}

TEST_F(Listenzelle_, ZeugnisEintraege)
{
    auto z = Schreiben(QStringLiteral("Leistungsbereitschaft-4"), QStringLiteral("gut"));
    EXPECT_EQ(z.Nachricht, Zellnachricht::Zeugnisdaten);
    EXPECT_EQ(s->Zeugnis->LeistungLiefern(4), QStringLiteral("gut"));
    EXPECT_EQ(Wert(QStringLiteral("Leistungsbereitschaft-4")).Text, QStringLiteral("gut"));
    // A word that is no head grade leaves the earlier entry in place.
    z = Schreiben(QStringLiteral("Leistungsbereitschaft-4"), QStringLiteral("prima"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(s->Zeugnis->LeistungLiefern(4), QStringLiteral("gut"));

    // Empty: the default of the settings, in italics; a head grade's default is its word.
    auto w = Wert(QStringLiteral("Bemerkungen-4"));
    EXPECT_EQ(w.Text, QStringLiteral("Keine Bemerkungen."));
    // Comparing with a filled optional also demands that the flag is set; an empty optional would
    // fail here just as the wrong value would.
    EXPECT_EQ(w.Kursiv, std::optional<bool>(true));
    // Suffix -0 resolves to half-year 3, which has an entry of its own. An own entry is shown
    // upright, unlike the default above.
    w = Wert(QStringLiteral("Bemerkungen-0"));
    EXPECT_EQ(w.Text, QStringLiteral("Bemerkung 3"));
    EXPECT_EQ(w.Kursiv, std::optional<bool>(false));
    EXPECT_EQ(Wert(QStringLiteral("Leistungsbereitschaft-5")).Text, QStringLiteral("gut"));
    // An unknown code gives a single blank, not an empty string, so a comparison with an empty
    // text would miss it.
    EXPECT_EQ(Wert(QStringLiteral("Unbekannt-3")).Text, QStringLiteral(" "));
}

// Every code a year-group list writes, each with a valid, an invalid (where
// anything is refused) and an empty text, in this order on one record: the
// cell then shows what its computation from the record shows (ZellWert, as
// the list paints it), and that is the value the case names. A text module
// is left out: its message stores it (the window's tests type it); a head
// grade refused on an empty entry, below.
TEST_F(Listenzelle_, DieZelleZeigtNachDemSchreibenWasDerDatensatzHaelt)
{
    // Needed for the Lernleistung rows below: once it is withdrawn, its grade cell is no longer
    // editable.
    s->Abitur->LernleistungAnmelden(true);
    // The code is a UTF-16 literal and the two texts are UTF-8, which is why the loop converts
    // them with different functions.
    struct Fall
    {
        const char16_t* code;
        const char* eingabe;
        bool angenommen;
        const char* gezeigt;
    };
    // Rows depend on their predecessors. 31.2.2005 is refused and expects 01.02.2005, left by the
    // row before. The code also fixes the form shown: grade 3+ appears as "09" under Punkte, "9"
    // under Punkte(kurz) and "3+" under Note(kurz). An empty text clears a grade through Punkte or
    // Note(kurz), leaving "--" or nothing, but is refused by Punkte(kurz). A new row must fit the
    // value in force at its place.
    const Fall faelle[] = {
        {u"Notizen", "Neu", true, "Neu"},
        {u"Notizen", "", true, ""},
        {u"Ort", "Soest", true, "Soest"},
        {u"Straße", "", true, ""},
        {u"Geburtsort", "Lippstadt", true, "Lippstadt"},
        {u"Konfession", "rk", true, "rk"},
        {u"Postleitzahl", "12 345", true, "12345"},
        {u"Postleitzahl", "", true, ""},
        {u"Geburtsdatum", "1.2.2005", true, "01.02.2005"},
        {u"Geburtsdatum", "31.2.2005", false, "01.02.2005"},
        {u"Geburtsdatum", "", true, ""},
        {u"EintrittDatum", "1.8.2017", true, "01.08.2017"},
        {u"EintrittDatum", "abc", false, "01.08.2017"},
        {u"EintrittDatum", "", true, ""},
        {u"Geschlecht", "Männlich", true, "m"},
        {u"Geschlecht", "x", false, "m"},
        {u"Geschlecht", "", false, "m"},
        {u"ManuellWahl Fehlstd", "j", true, "J"},
        {u"ManuellWahl Fehlstd", "Ja", true, "N"},
        {u"ManuellWahl Fehlstd", "", true, "N"},
        // Half-year 2 holds 20 hours, 2 of them unexcused.
        {u"Manuell Fehlstd-2", "25.9", true, "25"},
        {u"Manuell Fehlstd-2", "x", false, "25"},
        {u"Manuell Fehlstd-2", "", false, "25"},
        {u"Manuell Fehlstd(unent)-2", "04", true, "4"},
        {u"Manuell Fehlstd(unent)-2", "99", false, "4"},
        {u"Manuell Fehlstd(unent)-2", "", true, "0"},
        // An empty entry shows the default of the report-card settings.
        {u"Bemerkungen-3", "Gut.", true, "Gut."},
        {u"Bemerkungen-0", "", true, "Keine Bemerkungen."},
        {u"Unterrichtsveranstaltungen-3", "AG Chor", true, "AG Chor"},
        {u"außerunterrichtliches Engagement-3", "", true, ""},
        {u"Leistungsbereitschaft-3", "1", true, "sehr gut"},
        {u"Leistungsbereitschaft-3", "sehr gut!", false, "sehr gut"},
        {u"Leistungsbereitschaft-3", "ungenügend", false, "sehr gut"},
        {u"Leistungsbereitschaft-3", "BEFRIEDIGEND", true, "befriedigend"},
        {u"Leistungsbereitschaft-3", " 4 ", true, "unbefriedigend"},
        {u"Leistungsbereitschaft-3", "", true, "gut"},
        {u"Zuverlässigkeit/Sorgfalt-0", "Gut", true, "gut"},
        {u"Zuverlässigkeit/Sorgfalt-0", "5", false, "gut"},
        {u"Zuverlässigkeit/Sorgfalt-0", "", true, ""},
        {u"Sozialverhalten-6", "3", true, "befriedigend"},
        {u"Sozialverhalten-6", "0", false, "befriedigend"},
        {u"Sozialverhalten-6", "", true, ""},
        // The exam grades 3+ (09 points, value 9) and 4 (05, 5).
        {u"Lernleistung Punkte", "9", true, "09"},
        {u"Lernleistung Punkte", "7", false, "09"},
        {u"Lernleistung Note(kurz)", "4", true, "4"},
        {u"Lernleistung Note(kurz)", "1+", false, "4"},
        {u"Lernleistung Note(kurz)", "", true, ""},
        {u"schriftliche Punkte-A2", "5", true, "05"},
        {u"schriftliche Punkte-A2", "7", false, "05"},
        {u"schriftliche Punkte-A2", "", true, "--"},
        {u"schriftliche Note(kurz)-A2", "3+", true, "3+"},
        {u"schriftliche Note(kurz)-A2", "1+", false, "3+"},
        {u"schriftliche Note(kurz)-A2", "", true, ""},
        {u"schriftliche Punkte(kurz)-A2", "+9", true, "9"},
        {u"schriftliche Punkte(kurz)-A2", "abc", false, "9"},
        {u"schriftliche Punkte(kurz)-A2", "", false, "9"},
        {u"mündliche Note(kurz)-A2", "4", true, "4"},
        {u"mündliche Note(kurz)-A2", "x", false, "4"},
        {u"mündliche Note(kurz)-A2", "", true, ""},
        {u"mündliche Punkte-A2", "9", true, "09"},
        {u"mündliche Punkte-A2", "10", false, "09"},
        {u"mündliche Punkte-A2", "", true, "--"},
        {u"mündliche Punkte(kurz)-A2", "05", true, "5"},
        {u"mündliche Punkte(kurz)-A2", "x", false, "5"},
        {u"mündliche Punkte(kurz)-A2", "", false, "5"},
        // Codes the catalogue marks editable that no rule of a year-group
        // list writes: the cell keeps showing the record's value.
        {u"Lernleistung Punkte(kurz)", "9", true, " "},
        {u"Hinweis", "Referat", true, " "},
        {u"Note(kurz)-3", "2", true, " "},
        {u"Bemerkungen-9", "Gut.", true, " "},
    };
    for (const Fall& f : faelle) {
        const QString code = QString::fromUtf16(f.code);
        SCOPED_TRACE(code.toStdString() + " '" + f.eingabe + "'");
        const Zellschreibung z = Schreiben(code, QString::fromUtf8(f.eingabe));
        // Accepted means no more than not refused: the last four rows are accepted although their
        // cells go on showing a blank.
        EXPECT_EQ(z.Angenommen, f.angenommen);
        // The value is computed afresh from the record after the write. The editor text, which the
        // write itself returned, is compared with it first, and the table then fixes what both
        // must be. Two paths that agreed on a wrong value would still fail.
        const QString gezeigt = Wert(code).Text;
        EXPECT_EQ(z.Editortext, gezeigt);
        EXPECT_EQ(gezeigt, QString::fromUtf8(f.gezeigt));
    }
}

// A head grade is kept as its number; a refused text keeps the entry and
// says what a head grade is.
TEST_F(Listenzelle_, KopfnotenNehmenWortOderZahl)
{
    // The suffix counts half-years from 1 and the array from 0, so -3 is element 2.
    auto z = Schreiben(QStringLiteral("Leistungsbereitschaft-3"), QStringLiteral("1"));
    EXPECT_EQ(s->Zeugnis->Leistung[2], QStringLiteral("1"));
    EXPECT_EQ(z.Nachricht, Zellnachricht::Zeugnisdaten);
    EXPECT_TRUE(z.Geschrieben);
    // The word is matched without regard to case and stored as the number, here 2. The cell turns
    // it back into "gut" when it is read.
    z = Schreiben(QStringLiteral("Leistungsbereitschaft-3"), QStringLiteral("Gut"));
    EXPECT_EQ(s->Zeugnis->Leistung[2], QStringLiteral("2"));
    // One extra character is enough for a refusal. Nothing is stored or announced, and the reason
    // text quotes the input and lists the four grades with their numbers.
    z = Schreiben(QStringLiteral("Leistungsbereitschaft-3"), QStringLiteral("sehr gut!"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_FALSE(z.Geschrieben);
    EXPECT_EQ(z.Nachricht, Zellnachricht::Keine);
    EXPECT_EQ(s->Zeugnis->Leistung[2], QStringLiteral("2"));
    EXPECT_EQ(z.Grund,
              QStringLiteral("„sehr gut!“ ist keine Kopfnote: möglich sind sehr gut (1), gut (2), "
                             "befriedigend (3) und unbefriedigend (4)."));
    // Clearing is a valid entry. The record then holds an empty text, and the "gut" in the editor
    // comes from the settings, not from the record.
    z = Schreiben(QStringLiteral("Leistungsbereitschaft-3"), QString());
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(s->Zeugnis->Leistung[2], QString());
    EXPECT_TRUE(z.Grund.isEmpty());
    EXPECT_EQ(z.Editortext, QStringLiteral("gut")) << "the default";
    // Refused on an empty entry, the editor is emptied rather than given the
    // default, which Return would store as her own grade.
    z = Schreiben(QStringLiteral("Leistungsbereitschaft-3"), QStringLiteral("6"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QString());
    EXPECT_EQ(s->Zeugnis->Leistung[2], QString());

    // A code no rule writes opens no editor.
    for (const char16_t* code : {u"Lernleistung Punkte(kurz)", u"Hinweis", u"Z:Mitarbeit", u"Note(kurz)-3",
                                 u"Bemerkungen-9", u"Manuell Fehlstd"})
        EXPECT_FALSE(ZelleIstEdierbar(*s, QString::fromUtf16(code))) << QString::fromUtf16(code).toStdString();
    // The suffix for the current half-year opens an editor just like a numbered one.
    EXPECT_TRUE(ZelleIstEdierbar(*s, QStringLiteral("Sozialverhalten-0")));
}

TEST_F(Listenzelle_, WerteNachInhaltscode)
{
    struct Fall
    {
        const char16_t* code;
        const char16_t* text;
    };
    // Two kinds of "nothing" are kept apart. A known value that is absent shows "--", while a code
    // that yields no value, such as an unknown one or one with a malformed subject suffix like
    // "-A" or "X-A9", shows one blank. The first row expects 5 because the loop passes row 4.
    for (const Fall& f : {Fall {u"lfd. Nr", u"5"}, Fall {u"Kennung", u"S-17"}, Fall {u"Vorname", u"Anna Lena"},
                          Fall {u"Name, Vorname", u"Meier, Anna"}, Fall {u"Vorname Name", u"Anna Meier"},
                          Fall {u"Straße", u"Am Markt 12"}, Fall {u"Manuell Fehlstd-4", u"40"},
                          Fall {u"ZwischenPunkte-A2", u"45"}, Fall {u"AbiturPunkte-A2", u"46"},
                          Fall {u"Lernleistung Abiturpunkte", u"--"}, Fall {u"Lernleistung Note", u"--"},
                          Fall {u"PunktSumme", u" "}, Fall {u"Lernleistung Punkte(kurz)", u" "},
                          Fall {u"G:Schulleitung", u"Frau Direktorin"}, Fall {u"Z:Mitarbeit", u" "},
                          Fall {u"Geheim", u" "}, Fall {u"-A", u" "}, Fall {u"X-A9", u" "}}) {
        const QString code = QString::fromUtf16(f.code);
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(Wert(code, 4).Text, QString::fromUtf16(f.text));
        // Letter case of the code does not matter.
        EXPECT_EQ(Wert(code.toLower(), 4).Text, QString::fromUtf16(f.text));
    }
    // Without a call name all first names stand for it.
    s->Basis->Rufname.clear();
    // The table above expects "Anna Meier" for the same code, taken from the call name that has
    // been cleared here.
    EXPECT_EQ(Wert(QStringLiteral("Vorname Name")).Text, QStringLiteral("Anna Lena Meier"));
}

TEST_F(Listenzelle_, StatistikWirdNeuBerechnet)
{
    s->BerechneAbiturStatistik();
    // An impossible sum is planted after the calculation. If the cell merely read the stored
    // statistics it would show -1; any other number proves that the read calculated them again.
    s->AbiturStatistik->LKPunktSumme = -1;
    const auto lk = Wert(QStringLiteral("LKSumme")).Text.toLongLong();
    EXPECT_NE(lk, -1);
    // The simple sum is the integer half of the weighted one, so an odd sum would lose its
    // remainder. The lower-case code checks the matching on this path as well.
    EXPECT_EQ(Wert(QStringLiteral("lksumme(einfach)")).Text.toLongLong(), lk / 2);
}

TEST_F(Listenzelle_, LernleistungWirdZurueckgezogen)
{
    s->Abitur->LernleistungAnmelden(true);
    // The grade is set directly on the record as 3+. The cells derive the rest from it: the word
    // "befriedigend" and the points 09.
    s->Abitur->NoteLernleistung = QStringLiteral("3+");
    EXPECT_TRUE(ZelleIstEdierbar(*s, QStringLiteral("Lernleistung Note(kurz)")));
    EXPECT_EQ(Wert(QStringLiteral("Lernleistung Note")).Text, QStringLiteral("befriedigend"));
    EXPECT_EQ(Wert(QStringLiteral("Lernleistung Punkte")).Text, QStringLiteral("09"));

    auto z = Schreiben(QStringLiteral("Lernleistung Punkte"), QStringLiteral("7"));
    EXPECT_FALSE(z.Angenommen);
    EXPECT_EQ(z.Editortext, QStringLiteral("09"));
    // Points are translated before storing: 5 is kept as grade 4, and the editor reads it back as
    // 05. The 7 tried before was refused and left 09 standing.
    z = Schreiben(QStringLiteral("Lernleistung Punkte"), QStringLiteral("5"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(s->Abitur->NoteLernleistung, QStringLiteral("4"));
    EXPECT_EQ(z.Editortext, QStringLiteral("05"));
    EXPECT_EQ(z.Nachricht, Zellnachricht::Lernleistung);

    // An empty grade does more than clear a field: it withdraws the Lernleistung itself. Its grade
    // cell then opens no editor, and its exam points fall back to "--".
    z = Schreiben(QStringLiteral("Lernleistung Note(kurz)"), QString());
    EXPECT_TRUE(z.Angenommen);
    EXPECT_FALSE(s->Abitur->mitLernleistung);
    EXPECT_EQ(z.Text, QString());
    EXPECT_FALSE(ZelleIstEdierbar(*s, QStringLiteral("Lernleistung Note(kurz)")));
    // Textfeld has to be explicitly false; an optional left empty would not compare equal.
    EXPECT_EQ(Wert(QStringLiteral("Lernleistung Note(kurz)")).Textfeld, std::optional<bool>(false));
    EXPECT_EQ(Wert(QStringLiteral("Lernleistung Abiturpunkte")).Text, QStringLiteral("--"));
}

TEST_F(Listenzelle_, AbiturnotenEdierbarkeit)
{
    auto viertes = s->Abitur->LiefereAbiturfach(4);
    viertes->Kuerzel = QStringLiteral("SW");
    // With both flags cleared, subject 4 has no oral examination. That is the state the cases
    // below depend on.
    viertes->angesetzt = viertes->freiwillig = false;
    // Stops the test if the setup did not take effect, since the table would otherwise check a
    // different situation.
    ASSERT_FALSE(viertes->WirdGeprueft());
    struct Fall
    {
        const char16_t* code;
        bool edierbar;
    };
    // The oral cells of subject 4 open an editor even without a scheduled examination, while its
    // written cells stay closed. Subject 2 opens both kinds, and subject 1 neither.
    for (const Fall& f : {Fall {u"mündliche Note(kurz)-A4", true}, Fall {u"mündliche Punkte-A4", true},
                          Fall {u"mündliche Punkte(kurz)-A4", true}, Fall {u"schriftliche Note(kurz)-A4", false},
                          Fall {u"schriftliche Punkte-A4", false}, Fall {u"schriftliche Punkte(kurz)-A4", false},
                          Fall {u"schriftliche Punkte-A2", true}, Fall {u"mündliche Punkte-A2", true},
                          Fall {u"schriftliche Punkte-A1", false}, Fall {u"mündliche Punkte-A1", false}}) {
        const QString code = QString::fromUtf16(f.code);
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(ZelleIstEdierbar(*s, code), f.edierbar);
        EXPECT_EQ(ZelleIstEdierbar(*s, code.toLower()), f.edierbar);
    }
    // The oral cells of a subject without oral examination show a blank.
    const auto w = Wert(QStringLiteral("mündliche Punkte-A4"));
    EXPECT_EQ(w.Text, QStringLiteral(" "));
    // Being editable and being a text field are separate answers: the table above reports this
    // same cell as editable, yet Textfeld is false.
    EXPECT_EQ(w.Textfeld, std::optional<bool>(false));
    // Written cells of subject 4 are never written.
    const auto z = Schreiben(QStringLiteral("schriftliche Punkte(kurz)-A4"), QStringLiteral("9"));
    // Accepted and written differ here: the text causes no refusal, but nothing reaches the
    // record. A caller that wants to know whether data changed has to look at Geschrieben.
    EXPECT_TRUE(z.Angenommen);
    EXPECT_FALSE(z.Geschrieben);
    EXPECT_TRUE(viertes->NoteSchriftlich.isEmpty());
}

TEST_F(Listenzelle_, AbiturnotenSchreiben)
{
    // The last member is the grade the record must hold afterwards, in its short form, whichever
    // form the code displays.
    struct Fall
    {
        const char16_t* code;
        const char* eingabe;
        bool angenommen;
        const char* editor;
        const char* schriftlich;
    };
    // The subject starts at 3+, so the refused rows come first and expect it unchanged. Then 5
    // points store grade 4, 9 points bring back 3+, and the grade 4 is typed directly. The
    // twenty-digit number is too large for a 64-bit integer and has to be refused, not wrapped
    // into some valid value.
    for (const Fall& f : {Fall {u"schriftliche Punkte(kurz)-A2", "abc", false, "9", "3+"},
                          Fall {u"schriftliche Punkte(kurz)-A2", "", false, "9", "3+"},
                          Fall {u"schriftliche Punkte(kurz)-A2", "7", false, "9", "3+"},
                          Fall {u"schriftliche Punkte(kurz)-A2", "99999999999999999999", false, "9", "3+"},
                          Fall {u"schriftliche Punkte-A2", "7", false, "09", "3+"},
                          Fall {u"schriftliche Note(kurz)-A2", "1+", false, "3+", "3+"},
                          Fall {u"schriftliche Punkte(kurz)-A2", "5", true, "5", "4"},
                          Fall {u"schriftliche Punkte-A2", "9", true, "09", "3+"},
                          Fall {u"schriftliche Note(kurz)-A2", "4", true, "4", "4"}}) {
        SCOPED_TRACE(QString::fromUtf16(f.code).toStdString() + " " + f.eingabe);
        const auto z = Schreiben(QString::fromUtf16(f.code), QString::fromUtf8(f.eingabe));
        EXPECT_EQ(z.Angenommen, f.angenommen);
        EXPECT_EQ(z.Editortext, QString::fromUtf8(f.editor));
        EXPECT_EQ(zweites->NoteSchriftlich, QString::fromUtf8(f.schriftlich));
        if (f.angenommen) {
            EXPECT_EQ(z.Nachricht, Zellnachricht::Abiturdaten);
            // The subject number is taken from the suffix -A2, so the receiver of the message need
            // not take the code apart.
            EXPECT_EQ(z.AbiturFach, 2);
            EXPECT_TRUE(z.Feld.startsWith(QLatin1String("schriftliche")));
        }
    }
    const auto z = Schreiben(QStringLiteral("mündliche Punkte(kurz)-A2"), QStringLiteral("9"));
    EXPECT_TRUE(z.Angenommen);
    EXPECT_EQ(zweites->NoteMuendlich(), QStringLiteral("3+"));
    // The field name comes without "(kurz)" and without the subject suffix, so the short and the
    // long points cell report the same field.
    EXPECT_EQ(z.Feld, QStringLiteral("mündliche Punkte"));
}
} // namespace
