#pragma once

#include "ui/lists/KurslistenAuftrag.h"

#include <QRect>
#include <QtGlobal>

// What OK of the course list selection does with its selection: one printed
// list per chosen course, all in one print job with one list per page, or one
// course list window per chosen course, placed side by side.
namespace Kurslistenlauf
{
// Prints or shows, as the selection asks.
void Ausfuehren(const KurslistenAuftrag& auftrag);
// Page setup, then print dialog (nothing more when one is cancelled), then
// every course's list from its rows without building a window, a new page
// between two lists, and the job ended in every case.
void Drucken(const KurslistenAuftrag& auftrag);
// One window per course from the top left of the main screen.
void Zeigen(const KurslistenAuftrag& auftrag);
// The place of the next window after one of that width at oben and links,
// in a screen's available area: beside it while a second of the width still
// fits, else 100 points lower at the left, and back to the top at 50 once
// the bottom is passed.
void BestimmeFensterPosition(qint64& oben, qint64& links, qint64 breite, const QRect& frei);
} // namespace Kurslistenlauf
