#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class Notensystem;

// Sorting the rows of a list window by one column. The content code of the
// column picks the comparison: grades by their value in a grade system,
// numbers numerically, surnames by the order of the student list, first names
// by German collation, dates chronologically, and everything else by the
// plain text of the cells. The comparisons answer negative (first before
// second in ascending order), 0 (equal) or positive, and are a strict weak
// order, so that a sort never depends on which two rows it compares first.
namespace Listensortierung
{
enum class Regel {
    Keine,        // the column does not sort (the running number)
    Text,         // plain text order of the cell texts: "10" before "9"
    NotenName,    // grade names: highest value first, no grade last
    NotenKuerzel, // grade abbreviations: highest value first, no grade last
    Zahl,         // decimal numbers, "," or "." as decimal sign, no number = 0
    Listenfolge,  // the students' positions in the student list
    Deutsch,      // German collation, letter case ignored
    Datum,        // day.month.year; no valid date before every date
};

// Which content codes sort how. Codes with "-" (half-year and Abitur-subject
// suffixes) are looked up by the part before their first "-" in the *Basis
// lists; a code in none of the lists sorts as plain text. All lookups ignore
// letter case.
struct Regeltafel
{
    QStringList Keine;
    QStringList NotenName;
    QStringList NotenKuerzel;
    QStringList Zahl;
    QStringList Listenfolge;
    QStringList Deutsch;
    QStringList Datum;
    QStringList NotenNameBasis;
    QStringList NotenKuerzelBasis;
    QStringList ZahlBasis;
};

// The table of the year-group lists.
const Regeltafel& Jahrgangsregeln();
Regel RegelFuer(const Regeltafel& tafel, const QString& code);

// Grades by name or by abbreviation in the grade system (none: no text is a
// grade). Equal texts and grades of equal value give 0; otherwise the grade
// of the higher value sorts first, a text that is no grade after every grade.
qint64 VergleichNoten(const Notensystem* noten, const QString& text1, const QString& text2);
qint64 VergleichNotenKurz(const Notensystem* noten, const QString& text1, const QString& text2);
// The leading decimal numbers of the texts; "," counts as ".".
qint64 VergleichZahlen(const QString& text1, const QString& text2);
// German collation, letter case ignored.
qint64 VergleichDeutsch(const QString& text1, const QString& text2);
// Chronologically; a text that is no valid date counts as 1 January 1970.
qint64 VergleichDaten(const QString& text1, const QString& text2);
// Code-unit order of the texts.
qint64 VergleichText(const QString& text1, const QString& text2);

// The leading decimal number of a text ("," as "." too); 0 without one.
double FuehrendeZahl(const QString& text);

// One row as the sort sees it: the cell text of the sort column and the
// row's student's position in the student list (0: no student).
struct Eintrag
{
    QString Text;
    qint64 Position = 0;
};

// The comparison of two rows under a rule.
qint64 Vergleich(Regel regel, const Notensystem* noten, const Eintrag& a, const Eintrag& b);

// The new order of the rows: element i is the index of the row that comes
// to place i. Rows that compare equal keep their order; descending order is
// the reverse comparison, so equal rows keep their order there too. Regel
// Keine leaves the order as it is.
std::vector<int> Reihenfolge(Regel regel, const Notensystem* noten, const std::vector<Eintrag>& zeilen,
                             bool absteigend);
} // namespace Listensortierung
