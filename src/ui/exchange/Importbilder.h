#pragma once

#include <QColor>
#include <QPixmap>

#include <functional>

class QPainter;

// The toolbar pictures of the import windows (open a file, import, filter,
// save the filter, arrows back and on), drawn by the program.
namespace Importbilder
{
// Registers their painters once; later calls do nothing.
void Registrieren();
// A 32-point sheet with four lines, its left edge at blatt, and an arrow
// pointing right whose tail starts at pfeil: into the sheet (import) or out
// of it (export).
QPixmap BlattMitPfeil(qreal blatt, qreal pfeil, const QColor& rand, const QColor& fuellung);
// The 32-point sheet with its folded corner (dark edge, white face) that the
// file pictures of the exchange windows start from, with what darauf draws
// over it.
QPixmap Dateiblatt(const std::function<void(QPainter&)>& darauf);
} // namespace Importbilder
