#pragma once

#include <QString>
#include <QtGlobal>

class Drucker;
class Klausurblock;
class Klausurplanungen;
class TextMitStil;

// The exams of one student in the exam plans not yet over, as the exam tab
// shows them and the print prints them: per plan its heading, then for every
// exam course the student writes the block's date line and the course. Plans,
// blocks and courses keep the order of their lists.
namespace Klausurliste
{
// "Block 1 am Montag, 11.03.2030 3.- 4. Stunde " for a dated block (the
// lesson alone when the exam has one), "Block 1 (noch ohne Termin)" else.
QString Datumszeile(const Klausurblock& block);

// The styled text of the tab: bold headings in Arial 14 and one run per exam.
TextMitStil Text(const Klausurplanungen& plaene, qint64 schueler);

// The list as flowing text, starting on the printer's current page with the
// title "Klausuren von " and the name; long lists run on over further pages.
void Drucken(Drucker& drucker, const Klausurplanungen& plaene, qint64 schueler, const QString& name);
} // namespace Klausurliste
