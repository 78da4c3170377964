#pragma once

#include <QtGlobal>

// How other areas open forecast windows: each call opens a further window
// on a copy of its own, also for a student already shown in another one.
namespace PrognosefensterOeffner
{
// The student at the position of the student list (from 1); nothing for a
// position outside the list.
void Oeffnen(qint64 position);
} // namespace PrognosefensterOeffner
