#pragma once

#include "core/Menge.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class APOGost;

// The codes that the content choosers of the if-then editor, the form
// designer, the list template generator and the general export build from a
// catalogue entry picked in a category, and the rows of the check-list
// category. Pure functions of the row and of the selector state.
namespace Inhaltscodes
{
// The selector rows of a category: their code sits in the row's number
// column and the catalogue holds no entry under it.
constexpr qint64 FHRWahl = 996;
constexpr qint64 AbiFachWahl = 997;
constexpr qint64 Semesterwahl = 998;
constexpr qint64 Semestermenge = 999;

// What the selector rows have chosen: the half-year (0 = current, 1 to 6),
// the Abitur subject (1 to 4) and the FHR pair (0 to 2: half-years 4+5,
// 5+6, 6+7 as suffix 4, 5, 6).
struct Wahl
{
    qint64 Semester = 0;
    qint64 Abifach = 1;
    qint64 FHRSemester = 0;
};

// The number of cells of a selector row (3, 4, 7; 0 for any other code).
qint64 Zellenzahl(qint64 code);
// The suffix a catalogue entry of a category takes.
enum class Zusatz { Keiner, Halbjahr, Abifach, FHR };
Zusatz ZusatzVon(qint64 rubrik, qint64 nummer);

// The code of a row: the catalogue entry nummer named name in the category
// rubrik; in the text-module categories 6 and 7 name is the module's name,
// in the check-list category 8 the check list's whole name.
QString Code(qint64 rubrik, qint64 nummer, const QString& name, const Wahl& wahl);

// A row of the check-list category: a plain check list (Id > 0), or a group
// row (Id 0) of the check lists named "group/member", holding the members'
// identifiers and member names in their order.
struct Pruefzeile
{
    QString Text;
    qint64 Id = 0;
    QList<qint64> Ids;
    QStringList Namen;
};
struct Prueflistenangabe
{
    QString Bezeichnung;
    qint64 Id = 0;
};
// Check lists of one group, consecutive or not, join the group row that
// stands where the first of them stood (group names compared ignoring
// letter case, against the group row added last).
QList<Pruefzeile> Prueflistenzeilen(const QList<Prueflistenangabe>& listen);
// The same rows for the check lists a rule version shows (none without one).
QList<Pruefzeile> Prueflistenzeilen(const APOGost* version);

// A press on cell n of a half-year set selector: n leaves or joins the set;
// the set is never empty, the current half-year 0 coming back.
Menge SemesterUmschalten(const Menge& semester, qint64 n);
} // namespace Inhaltscodes
