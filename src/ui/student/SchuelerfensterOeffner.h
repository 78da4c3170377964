#pragma once

#include <QtGlobal>

// How other areas open student windows: each call opens a new window, also
// for a student already shown in another one.
namespace SchuelerfensterOeffner
{
// The student at the position of the student list (from 1); 0 opens a new student.
void Oeffnen(qint64 position);
// The student with the internal number, as the year-group and course lists
// and the check results name it; nothing for a number the list lacks.
void OeffnenNachID(qint64 id);
} // namespace SchuelerfensterOeffner
