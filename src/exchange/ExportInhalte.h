#pragma once

#include "core/Menge.h"
#include "placeholders/Inhaltscodes.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class APOGost;

// The content tree of the general export: which rubrics of the placeholder
// catalogue each grid page lists, the rows of a rubric, and the placeholder
// text a press on a row drags into a grid. Pure functions of the catalogue,
// the document's text modules and the selector state.
namespace ExportInhalte
{
// The rubrics of the base grid, of a subject and of a language sub-table.
inline const QString Basisrubriken = QStringLiteral("1,13,3,9,15,6,7");
inline const QString Fachrubriken = QStringLiteral("4,20,21");
inline const QString Sprachrubriken = QStringLiteral("22");

// One row: the name shown and the catalogue number (997 to 999 for a
// selector row, 0 for a text module).
struct Zeile
{
    QString Name;
    qint64 Nummer = 0;
};
// The rows of a rubric in display order: the catalogue's, or one per text
// module (6) or global text module (7) of the document.
QList<Zeile> Zeilen(qint64 rubrik);
// How many rows the rubric's section shows at most (10 for the modules).
qint64 SichtbareZeilen(qint64 rubrik, qint64 zeilen);

// What the selector rows have chosen.
struct Wahl
{
    Menge Semester {QStringLiteral(",0,")};
    qint64 EinSemester = 0;
    qint64 Abifach = 1;
};

// The placeholder a press on the row drags: "<", the rubric's prefix ("T:",
// "G:", "F:", "O:", "S:"), the name, the suffix of the choice ("-0,3",
// "-A3", "-2") and ">"; empty for a selector row.
QString Code(qint64 rubrik, const Zeile& zeile, const Wahl& wahl);
} // namespace ExportInhalte
