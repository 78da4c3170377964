/*
 * Checks the sorting of list columns in two stages: RegelFuer picks a rule from the column's code,
 * and Reihenfolge returns the row indices in the order of that rule. The helper Sortiert runs both
 * stages and turns the indices back into texts, so the tables can state plain lists. The grade
 * comparisons need a grade system, which Noten builds in memory. The last test calls the
 * comparison functions directly for ties and unusable input.
 */
#include "core/Datenstrom.h"
#include "lists/Listensortierung.h"
#include "rules/Notensystem.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <tuple>

using namespace Listensortierung;

namespace
{
// Grades 1 (value 15) to 3- (value 7), names alongside.
std::shared_ptr<Notensystem> Noten()
{
    // The grade system is written in its stream format and read back by its constructor, so the
    // fields must be written in exactly the order it reads them. For each grade that is short
    // form, name, points, value.
    QByteArray daten;
    {
        // The block ends the life of the writing stream before a second one reads the same bytes.
        Datenstrom strom(&daten);
        strom.SchreibeInt16(3);
        strom.SchreibePString(QStringLiteral("Abitur"));
        strom.SchreibeInt16(3);
        for (const auto& [kuerzel, name, punkte, wert] :
             {std::tuple {"1", "sehr gut", "15", 15}, std::tuple {"2", "gut", "11", 11},
              std::tuple {"2-", "gut minus", "10", 10}, std::tuple {"3-", "befriedigend minus", "07", 7}}) {
            strom.SchreibePString(QString::fromUtf8(kuerzel));
            strom.SchreibePString(QString::fromUtf8(name));
            strom.SchreibePString(QString::fromUtf8(punkte));
            strom.SchreibeInt16(wert);
        }
    }
    Datenstrom lesen(daten);
    return std::make_shared<Notensystem>(lesen);
}

// The texts in the order of a sort by the code.
QStringList Sortiert(const QString& code, const QStringList& texte, bool absteigend = false,
                     const std::vector<qint64>& positionen = {})
{
    // Built on the first call and shared by the later ones, which only read it.
    static const auto noten = Noten();
    std::vector<Eintrag> zeilen;
    // Without positions each row gets 0. If positions are given, there must be one for each text,
    // as the index is not checked.
    for (qsizetype i = 0; i < texte.size(); ++i)
        zeilen.push_back({texte[i], positionen.empty() ? 0 : positionen[static_cast<size_t>(i)]});
    QStringList ergebnis;
    for (int i : Reihenfolge(RegelFuer(Jahrgangsregeln(), code), noten.get(), zeilen, absteigend))
        ergebnis.append(texte[i]);
    return ergebnis;
}

TEST(Listensortierung, RegelJeInhalt)
{
    // Letter case in the code does not matter, and a suffix such as -A2 can change the outcome:
    // "mündliche Note(kurz)-A4" sorts as a grade, "mündliche Note-A2" as text. A code without a
    // rule of its own, the empty one included, falls back to text. "Name, Vorname" follows the
    // list order, but "Name, Rufname" does not.
    const struct
    {
        const char* code;
        Regel regel;
    } faelle[] = {
        {"lfd. Nr", Regel::Keine},
        {"LFD. NR", Regel::Keine},
        {"Note", Regel::NotenName},
        {"Lernleistung Note(kurz)", Regel::NotenKuerzel},
        {"GesamtSumme", Regel::Zahl},
        {"gesamtsumme", Regel::Zahl},
        {"Name", Regel::Listenfolge},
        {"Name, Vorname", Regel::Listenfolge},
        {"Name, Rufname", Regel::Text},
        {"Rufname", Regel::Deutsch},
        {"Rufname Name", Regel::Text},
        {"Geburtsdatum", Regel::Datum},
        {"schriftliche Note-A2", Regel::NotenName},
        {"schriftliche Note(kurz)-A1", Regel::NotenKuerzel},
        {"mündliche Note(kurz)-A4", Regel::NotenKuerzel},
        {"mündliche Note-A2", Regel::Text},
        {"mündliche Punkte-A3", Regel::Zahl},
        {"Durchschnitt-3", Regel::Zahl},
        {"Summe Fehlstd-3", Regel::Text},
        {"Bemerkungen-0", Regel::Text},
        {"T:Beurteilung", Regel::Text},
        {"", Regel::Text},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RegelFuer(Jahrgangsregeln(), QString::fromUtf8(f.code)), f.regel) << f.code;
}

TEST(Listensortierung, AufsteigendJeSpalte)
{
    // Rows that compare as equal stay in input order, which is why " " stands before "--" among
    // the sums: both count as 0. The two columns with the same three grade names show the effect
    // of the rule: by grade "sehr gut" leads, by text it comes last.
    const struct
    {
        const char* code;
        QStringList texte;
        QStringList erwartet;
    } faelle[] = {
        // The highest grade first, cells without a grade last.
        {"Lernleistung Note(kurz)", {" ", "3-", "1", "2-", "2"}, {"1", "2", "2-", "3-", " "}},
        {"Note", {"gut", " ", "sehr gut", "befriedigend minus"}, {"sehr gut", "gut", "befriedigend minus", " "}},
        {"schriftliche Note-A2", {"gut minus", "sehr gut", "gut"}, {"sehr gut", "gut", "gut minus"}},
        {"mündliche Note-A2", {"gut minus", "sehr gut", "gut"}, {"gut", "gut minus", "sehr gut"}},
        // Numbers with either decimal sign; a blank is 0.
        {"GesamtSumme", {"12,5", "9", " ", "12", "--", "-3"}, {"-3", " ", "--", "9", "12", "12,5"}},
        {"Durchschnitt-A1", {"2.5", "10", "2,25"}, {"2,25", "2.5", "10"}},
        // Plain text: 10 before 9.
        {"Summe Fehlstd-3", {"9", "10", " "}, {" ", "10", "9"}},
        // A blank date first, then in calendar order.
        {"Geburtsdatum", {"01.02.2006", "31.01.2006", " ", "1.2.2005"}, {" ", "1.2.2005", "31.01.2006", "01.02.2006"}},
        // German collation without letter case; equal names keep their order.
        {"Rufname", {"ömer", "Zoe", "anna", "Otto", "Anna", "Ömer"}, {"anna", "Anna", "ömer", "Ömer", "Otto", "Zoe"}},
        // The running number does not sort.
        {"lfd. Nr", {"3", "1", "2"}, {"3", "1", "2"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Sortiert(QString::fromUtf8(f.code), f.texte), f.erwartet) << f.code;
}

TEST(Listensortierung, NamenNachListenfolgeUndUmgekehrt)
{
    // Texts in list order would be Abel (1), berg (2), Claus (3): the text
    // does not count, the position does.
    const QStringList texte {"Claus", "Abel", "berg"};
    // Runs parallel to texte: Claus has position 3, Abel 1, berg 2.
    const std::vector<qint64> positionen {3, 1, 2};
    EXPECT_EQ(Sortiert(QStringLiteral("Name"), texte, false, positionen), (QStringList {"Abel", "berg", "Claus"}));
    EXPECT_EQ(Sortiert(QStringLiteral("Name"), texte, true, positionen), (QStringList {"Claus", "berg", "Abel"}));
    // Descending is the reverse; equal grades keep their order both ways.
    EXPECT_EQ(Sortiert(QStringLiteral("Note(kurz)"), {"2", "1", "x", "y"}, true), (QStringList {"x", "y", "2", "1"}));
}

TEST(Listensortierung, VergleicheSindStrengeOrdnung)
{
    const auto noten = Noten();
    EXPECT_EQ(VergleichNotenKurz(noten.get(), QStringLiteral("1"), QStringLiteral("1")), 0);
    EXPECT_EQ(VergleichNotenKurz(noten.get(), QStringLiteral("x"), QStringLiteral("y")), 0) << "both no grade";
    // Negative means that the first text goes ahead. A cell without a grade goes behind any grade,
    // so the reversed arguments in the next check give a positive result.
    EXPECT_LT(VergleichNotenKurz(noten.get(), QStringLiteral("1"), QStringLiteral(" ")), 0);
    EXPECT_GT(VergleichNoten(noten.get(), QStringLiteral(" "), QStringLiteral("gut")), 0);
    // Without a grade system nothing can be ranked, so even 1 and 2 are equal and the rows would
    // keep their order.
    EXPECT_EQ(VergleichNotenKurz(nullptr, QStringLiteral("1"), QStringLiteral("2")), 0) << "no grade system";
    EXPECT_EQ(VergleichZahlen(QStringLiteral("12,50"), QStringLiteral("12.5")), 0);
    // February has no 31st day, so the text counts as no date and equals a blank cell.
    EXPECT_EQ(VergleichDaten(QStringLiteral("31.02.2006"), QStringLiteral(" ")), 0) << "no calendar date";
    // Reads the number at the start of the text, skips a leading blank and stops at the first
    // character that does not belong to it. A lone sign gives 0.
    EXPECT_EQ(FuehrendeZahl(QStringLiteral(" 7 Std.")), 7);
    EXPECT_EQ(FuehrendeZahl(QStringLiteral(",5")), 0.5);
    EXPECT_EQ(FuehrendeZahl(QStringLiteral("-")), 0);
    // An exponent is not read: the number ends before the "e", which gives 1 and no overflow.
    EXPECT_EQ(FuehrendeZahl(QStringLiteral("1e400")), 1);
}
} // namespace
