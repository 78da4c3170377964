#pragma once

#include <QPixmap>
#include <QRect>
#include <Qt>

class QLabel;
class QWidget;

// The artwork behind the splash screen and the about box, the picture
// "KUVRASplashScreen.jpg": 400 × 316, a coloured band with the program's name
// and a course-grid motif above, a light field below for the labels.
namespace Splashbild
{
inline constexpr int Breite = 400;
inline constexpr int Hoehe = 316;

QPixmap Zeichnen();

// A label on the artwork: transparent, black "Arial" text of the given size.
QLabel* Beschriftung(QWidget* eltern, const QRect& lage, int punkte, Qt::Alignment ausrichtung);

// The right edge of the text on the light field (that of the version line).
inline constexpr int Textrand = 385;

// Shows the school name: on its one line at lage when it fits there; a
// longer name takes two lines from lage's left up to Textrand; what two
// lines cannot hold ends in "…", with the whole name as the tooltip.
void Schulname(QLabel* label, const QRect& lage, const QString& name);
} // namespace Splashbild
