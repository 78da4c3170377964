#pragma once

#include <QString>

// The extensions of file-dialog name filters ("iCalendar (*.ics)").
namespace Dateifilter
{
// The extension of a name filter's first entry ("iCalendar (*.ics)" gives
// "ics"); empty where it names none ("Alle Dateien (*)").
QString Endung(const QString& filter);
// The path with that extension appended when its file name has none; a
// name chosen in a save dialog ("Klausurtermine") thus names the type's file.
QString MitEndung(const QString& pfad, const QString& filter);
} // namespace Dateifilter
