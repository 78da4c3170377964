#pragma once

#include "exchange/Zellenbuch.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class APODatei;
class APOGost;
class Notensystem;

// How the CSV student import reads a cell that stands for a number, a
// half-year, a class, a date, a grade or a marking. Every such column reads
// its cells here: a reading gives the value the text means, or why it means
// none, and Uebernehmen either takes the value or leaves the stored one as it
// was and names the cell in the run's report, in one sentence form:
// "Fehlstd »abc« (D, Q1.1) ist keine Stundenzahl (0 bis 32767 Stunden) und
// wurde nicht übernommen". So no cell turns into a value it does not say (a
// 0 for "k.A.", 12 for "12,5"), and none is dropped without a word.
//
// An empty cell, or one of blanks only, is no value: Uebernehmen leaves the
// target as it was. A cell that stands for a code or a number is read
// without the blanks around it, as padded exports and hand-edited files
// write them: "D " is German.
namespace Importwerte
{
// A cell read: its text, and the value it gives or the reason why it gives
// none, worded to follow "ist" ("keine Stundenzahl (0 bis 32767 Stunden)").
template <typename T>
struct Lesung
{
    QString Text;
    std::optional<T> Wert;
    QString Grund;
    // The cell says "no value" ("--" for no grade): over a target that holds
    // none it is what the target says already; over a stored value it
    // leaves that value, and the cell is named.
    bool Ohne = false;

    // The reading refused for a reason beyond the text itself (unexcused
    // hours above the course's hours).
    void Verwerfen(const QString& grund)
    {
        Wert.reset();
        Grund = grund;
    }
};

// A whole number from von to bis: decimal digits with an optional sign,
// blanks around them allowed; a fraction ("12,5", "7.9"), a unit or any other
// character (a NUL among them) gives none.
std::optional<qint64> Ganzzahl(const QString& text, qint64 von, qint64 bis);
// A cell that stands for a code (a subject, a course sign, a course label, a
// language, a gender): its text without the blanks around it.
QString Code(const QString& text);
// The subject a cell's code names, its abbreviation as the rule file writes
// it ("d " is "D"); empty for a text that names none.
QString Fachkuerzel(const APODatei& apo, const QString& text);

// Hours of absence that a course stores: 0 to Feldgrenzen::Stunden.
Lesung<qint64> Stunden(const QString& text);
// The half-year of a performance row by its number: 1 to the last
// half-year of the loaded rule file.
Lesung<qint64> Halbjahr(const QString& text);
// The half-year of entry by its abbreviation ("Q1.1", letter case ignored;
// of two alike the later one).
Lesung<qint64> Eintrittshalbjahr(const QString& text);
// A class of the lower secondary stage in which a language began or ended:
// 1 to 10, the classes the languages tab offers.
Lesung<qint64> Klasse(const QString& text);
// The number of a subject marking of the version (an Abitur subject).
Lesung<qint64> Fachmarkierung(const QString& text, const APOGost& version);
// A date as the student stores it ("01.02.2003") from a date written
// day.month.year or year-month-day, the birth date's target reading a
// two-digit year as SchuelerImportZustand::Datumswert does.
Lesung<QString> Datum(qint64 ziel, const QString& text);
// How a grade column of the upper stage writes its grades: as points
// ("07", "11") or as the grade system's abbreviations ("2+", "3"). The
// program writes both, as its settings show grades and as a placeholder
// asks, and a file's column holds one of them; "1" to "6" can be either
// (1 point or very good), so a column is read one way as a whole.
enum class Notenform {
    // The column's cells say neither (only numbers that are both).
    Offen,
    Punkte,
    Zeichen,
    // Cells of both forms: a number that could be either is no grade.
    Beides,
};
// What one cell says of its column: Punkte for a point value of the grade
// system that no abbreviation spells alike ("0", "7" to "15", "05", a
// number written with a leading zero), Zeichen for an abbreviation that is
// no number ("2+", "3-", a letter), Offen for a number that is both ("1"
// to "6") and for a text that is no grade at all.
Notenform Notenhinweis(const QString& text, const Notensystem* system);
// Whether a number means another grade as points than as an abbreviation
// ("1": 1 point, or very good); where the system spells both alike it
// does not.
bool Mehrdeutig(const QString& text, const Notensystem* system);
// The form of a column from what its cells said (Punkte and Zeichen, each
// true when a cell said it): one form where its cells said only that;
// Beides where they said both; punkteEinstellung decides where they said
// neither.
Notenform Spaltenform(bool punkte, bool zeichen, bool punkteEinstellung);
// A grade of the grade system, as the system writes its abbreviation. In
// the half-years of the upper stage (halbjahr 1 on) the column's form
// decides a text of digits: in a column of points it is points ("07" and
// "7" alike are 7 points, "4" is 4 points, never the grade 4), when the
// grade system gives its grades points; in a column of signs it is the
// grade of that abbreviation ("4"); in a column of both, a number that is
// both is none, and any other number is points. Any other text is a
// grade's abbreviation ("2+"). The lower secondary stage (halbjahr 0) has
// grades only. "--", as the lists and exports write a course without a
// grade, says no grade (Ohne).
Lesung<QString> Note(const QString& text, const Notensystem* system, qint64 halbjahr,
                     Notenform form = Notenform::Punkte);

// The report's sentence for a cell not taken, the text quoted by its
// beginning when it is long; the addition (subject and half-year) in
// brackets when there is one. mitsamt names what was left out with the
// cell: "... und wurde mit Fach »D«, Note »6« nicht übernommen".
QString Abgelehnt(const QString& feld, const QString& text, const QString& zusatz, const QString& grund,
                  const QString& mitsamt = QString());
// A text as the report quotes it: a long one by its beginning, so that the
// record's line stays readable.
QString Zitat(const QString& text);

// The report's sentence for a cell read and not taken; a cell that says no
// value over a stored one adds that the stored value stays.
template <typename T>
QString Satz(const Lesung<T>& lesung, const QString& feld, const QString& zusatz)
{
    return Abgelehnt(feld, lesung.Text, zusatz, lesung.Grund) +
        (lesung.Ohne ? QStringLiteral(", der gespeicherte Wert bleibt") : QString());
}

// The one step of every read cell: an empty cell changes nothing; a value
// read goes into ziel; a text without one leaves ziel as it was and adds
// its sentence to abgelehnt; one that says no value changes nothing and is
// named only over a stored value. True when ziel was set.
template <typename T, typename Ziel>
bool Uebernehmen(const Lesung<T>& lesung, Ziel& ziel, QStringList& abgelehnt, const QString& feld,
                 const QString& zusatz = QString())
{
    if (lesung.Text.isEmpty() || (lesung.Ohne && ziel == Ziel {}))
        return false;
    if (lesung.Wert) {
        ziel = *lesung.Wert;
        return true;
    }
    abgelehnt << Satz(lesung, feld, zusatz);
    return false;
}

// The same step for a cell of a record, which the record's cell book then
// counts as taken or as named.
template <typename T, typename Ziel>
bool Uebernehmen(const Lesung<T>& lesung, Ziel& ziel, Zellenbuch& buch, qint64 zelle, const QString& feld,
                 const QString& zusatz = QString())
{
    if (lesung.Text.isEmpty()) {
        buch.Genommen(zelle);
        return false;
    }
    // A cell that says no value ("--" for no grade) is what a target that
    // holds none says already; a stored value stays, and the cell is named
    // so that the file's gap is not taken for an erased value.
    if (lesung.Ohne && ziel == Ziel {}) {
        buch.Genommen(zelle);
        return false;
    }
    if (lesung.Wert) {
        ziel = *lesung.Wert;
        buch.Genommen(zelle);
        return true;
    }
    buch.Abgelehnt(zelle, Satz(lesung, feld, zusatz));
    return false;
}
} // namespace Importwerte
