#pragma once

#include <QRect>
#include <QtGlobal>

class GesamtlisteInhalt;
class QPainter;

// The cells of the overall list, painted from the row data and the settings
// (the list holds no cell texts). Coordinates are the cell's own: the painter
// is moved to the cell's top left corner and clipped to it.
namespace GesamtlisteZeichnen
{
// A selected row: the name cell green, every other cell framed green with a
// bar at its left edge; nothing for a row that is not selected.
void Hintergrund(QPainter& g, const QRect& zelle, qint64 spalte, bool ausgewaehlt);
// The text of a cell in the view the settings choose. A row without data
// (stale after a deletion) stays blank.
void Zelle(QPainter& g, const QRect& zelle, const GesamtlisteInhalt& inhalt, qint64 zeile, qint64 spalte);
} // namespace GesamtlisteZeichnen
