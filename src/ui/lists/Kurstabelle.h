#pragma once

#include "blocking/Kursauswahl.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class DruckListe;
class EinfacheTabelle;
class KursDaten;
class Kursgruppe;

// The rows of a course list in a printable list: the course list window and
// the printed lists of the course list selection fill their table the same
// way. Column 0 holds each row's internal student number (as text and under
// IdRolle) and is hidden; list column k shows template column k - 1.
namespace Kurstabelle
{
// The same role as the year-group lists' key column.
constexpr int IdRolle = Qt::UserRole + 7;

// What one list shows: the course's place in the current blocking of the
// half-year, its subject and the students it lists.
struct Kursliste
{
    Kursadresse Adresse;
    qint64 Semester = 1;
    QString Fach;
    MengePtr Schueler = std::make_shared<Menge>();
};

// The course group and the course at the address in the current blocking of
// the half-year; nullptr when one of them is gone.
std::shared_ptr<Kursgruppe> Gruppe(qint64 semester, const Kursadresse& adresse);
std::shared_ptr<KursDaten> Kurs(qint64 semester, const Kursadresse& adresse);

// The list of the course in the current blocking of the current half-year:
// a copy of the course's students, narrowed to those whose course of the
// subject meets the marking filter when it is not empty.
Kursliste Liste(const Kursadresse& adresse, const QString& markString);
// The course's students afresh (a copy), with or without the filter.
MengePtr Kursschueler(const Kursliste& liste, const QString& markString);

// "M GK 2", then " (3,7)" for the course's blocks and " - " and the
// teacher's name when the teacher list knows the course's teacher.
QString Titel(const Kursliste& liste);

// Sets the list up from the template: columns, widths, font, row height,
// lines, headings (" " for an empty one). Leaves it empty.
void Einrichten(DruckListe& tabelle, const EinfacheTabelle& vorlage);
// One row per listed student, in the order of the document's student list.
void Fuellen(DruckListe& tabelle, const EinfacheTabelle& vorlage, const Kursliste& liste);
// Computes every cell of the row from its student and the student's course
// of the subject in the current half-year: text, deficit flag, style,
// marking colour, alignment and whether it may be edited.
void ZeileEintragen(DruckListe& tabelle, const EinfacheTabelle& vorlage, const Kursliste& liste, int zeile);
// The internal number of the row's student; -1 outside the table.
qint64 SchuelerID(const DruckListe& tabelle, int zeile);
// The row of the student; -1 when none shows the student.
int ZeileVon(const DruckListe& tabelle, qint64 id);
// The content code of list column k (without "<" and ">"); empty for none.
QString Code(const EinfacheTabelle& vorlage, int spalte);
} // namespace Kurstabelle
