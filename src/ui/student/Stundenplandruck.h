#pragma once

#include "ui/student/SchuelerStundenplanraster.h"

#include <QString>
#include <QtGlobal>

class Blockung;
class Drucker;

// The printed weekly timetable of one student on the printer's current page:
// a title line, then per plan version of the blocking one grid of lessons by
// weekdays whose cells hold the three lines of the timetable tab. With two
// versions the second grid stands 40 points below the first, each labelled
// with the calendar weeks it holds in. The page is not ended here.
namespace Stundenplandruck
{
// kopf: the title without the part for two versions ("Stundenplan für
// Albers, Anna -  EF.1"). Without a blocking nothing is drawn.
void Drucken(Drucker& drucker, const Blockung* blockung, qint64 schueler, const QString& kopf,
             const SchuelerStundenplanraster::Bereich& bereich);
// The same with the versions and week rule of one blocking and the entries of
// another (the batch dialog keeps the blocking it was built with, the entries
// are the document's current ones); no blank after a room's bracket.
void Drucken(Drucker& drucker, const Blockung* versionen, const Blockung* eintraege, qint64 schueler,
             const QString& kopf, const SchuelerStundenplanraster::Bereich& bereich, bool leerNachRaum);

// The title: "Stundenplan für ", the name and the long name of the
// document's current half-year. The student window names the student by
// surname and first names, the batch print by surname and call name.
QString Titel(const QString& name);
} // namespace Stundenplandruck
