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
} // namespace Splashbild
