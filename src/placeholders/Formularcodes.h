#pragma once

#include "core/Menge.h"
#include "placeholders/Inhaltscodes.h"

#include <QString>
#include <QtGlobal>

// The placeholders that a press on a row of the form designer's content tree
// builds, and what the edited object receives of them. Pure functions of the
// row, the selector state and the target.
//
// A placeholder is "<" + prefix + name + suffix + ">": the prefix follows
// from the category alone ("F:" course data, "A:" Abitur subjects, "S:"
// languages, "T:", "G:", "P:", "W:", "O:", "F:W:", "F:Z:"), the suffix from
// the category and the entry number (a half-year, a list of half-years, an
// Abitur subject or the FHR half-year). The categories shared with the
// if-then editor's chooser (text modules, check lists, Abitur and FHR data)
// build their codes there.
namespace Formularcodes
{
// The choices of the four selector rows: one half-year, the Abitur subject
// and the FHR pair (as in the if-then editor), and several half-years, the
// decimal texts "0" (current) to "6".
struct Wahl
{
    Inhaltscodes::Wahl Einzeln;
    Menge Semestermenge = Menge(QStringLiteral("0"));
};

// Where the placeholder goes: into the text of a text object, or into the
// current column of a table, which keeps it without its kind letter.
enum class Ziel { Text, Spalte };

// The half-year list of a placeholder over several half-years: "-" and the
// chosen half-years in ascending order, 0 first, joined by ","; the empty
// text for an empty choice.
QString Halbjahrliste(const Menge& semester);

// The placeholder of the row showing name, with entry number nummer (0 for
// the rows of modules and additional grades), in category rubrik; for the
// text-module categories 6 and 7 name is the module's name, for the check
// lists of category 8 the list's whole name, folder included.
QString Code(qint64 rubrik, qint64 nummer, const QString& name, const Wahl& wahl);

// What the target receives of a code: a text takes it unchanged, a column
// "<" and the code without its first three characters, so "<F:Punkte-3>"
// becomes "<Punkte-3>" and "<F:W:Neu>" "<W:Neu>".
QString Eintrag(const QString& code, Ziel ziel);
} // namespace Formularcodes
