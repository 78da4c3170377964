#pragma once

#include <QtGlobal>

// The sizes of the timetable window that follow from the timetable settings,
// in points, apart from the widgets that carry them.
namespace Stundenplanmasse
{
constexpr int RasterLinks = 20;
constexpr int RasterOben = 40;
constexpr int StundenSpalte = 30;
constexpr int TagSpalte = 113;
constexpr int ListenBreite = 161;
constexpr int VersionBreite = 133;
// The height of the window's content below its toolbar in the block view.
constexpr int Fensterhoehe = 450;

// Lesson column, the visible day columns and room for the scroll bar.
constexpr int Rasterbreite(int letzterTag)
{
    return StundenSpalte + TagSpalte * letzterTag + 18;
}
constexpr int ListenLinks(int letzterTag)
{
    return Rasterbreite(letzterTag) + 40;
}
constexpr int VersionLinks(int letzterTag)
{
    return Rasterbreite(letzterTag) + 20 - VersionBreite;
}
constexpr int Fensterbreite(int letzterTag)
{
    return ListenLinks(letzterTag) + ListenBreite + 20;
}
// Every lesson row when the window is high enough, else the grid ends 20
// above the window's bottom edge; no rows when the last lesson lies before
// the first.
constexpr qint64 Rasterhoehe(qint64 kopf, qint64 ersteStunde, qint64 letzteStunde, qint64 zeilenhoehe,
                             qint64 fensterhoehe)
{
    const qint64 zeilen = letzteStunde >= ersteStunde ? letzteStunde - ersteStunde + 1 : 0;
    const qint64 voll = kopf + zeilen * zeilenhoehe + 1;
    const qint64 platz = fensterhoehe - RasterOben - 20;
    return voll < platz ? voll : platz;
}
} // namespace Stundenplanmasse
