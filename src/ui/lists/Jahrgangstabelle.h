#pragma once

#include <QString>
#include <QtGlobal>

class DruckListe;
class EinfacheTabelle;
class Schueler;

// The rows of a year-group list in a printable list: the shown window and the
// printout without a window fill their table the same way. Column 0 holds
// each row's internal student number (as text and under IdRolle) and is
// hidden; list column k shows template column k - 1.
namespace Jahrgangstabelle
{
constexpr int IdRolle = Qt::UserRole + 7;

// Sets the list up from the template: columns, widths, font, row height,
// lines, headings (" " for an empty one) and alignments. Leaves it empty.
void Einrichten(DruckListe& liste, const EinfacheTabelle& vorlage);
// One row per student of the document, in the order of the student list.
void Fuellen(DruckListe& liste, const EinfacheTabelle& vorlage);
// Computes every cell of the row from the student, styles from the template.
void ZeileEintragen(DruckListe& liste, const EinfacheTabelle& vorlage, int zeile, Schueler& schueler);
// Only the values of the row's cells, its styles and colours kept.
void ZellenDatenEintragen(DruckListe& liste, const EinfacheTabelle& vorlage, int zeile, Schueler& schueler);
// Column 0 of the row: the student's internal number.
void IdEintragen(DruckListe& liste, int zeile, qint64 id);
// The internal number of the row's student; -1 outside the table.
qint64 SchuelerID(const DruckListe& liste, int zeile);
// The content code of list column k (without "<" and ">"); empty for none.
QString Code(const EinfacheTabelle& vorlage, int spalte);
} // namespace Jahrgangstabelle
