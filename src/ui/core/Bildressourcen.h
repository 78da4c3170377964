#pragma once

#include <QPixmap>
#include <QString>
#include <QtGlobal>

#include <functional>

class QPainter;

// The program's pictures (toolbar icons, the splash artwork, list and button
// pictures), reached by file name. Each is read the first time it is needed
// and kept for the rest of the run. The artwork is our own: pictures are drawn
// by the painter registered under their name, or read from the application's
// resources (":/<name>").
namespace Bildressourcen
{
// The picture of that name; a null picture when there is none.
QPixmap Bild(const QString& name);
// Registers the painter of a picture; a picture already read stays as it is.
void Registrieren(const QString& name, std::function<QPixmap()> zeichner);
// How often the picture has been read (drawn or loaded) in this run.
qint64 Ladevorgaenge(const QString& name);

using Zeichnung = std::function<void(QPainter&)>;
// A square transparent picture of that many pixels, drawn with antialiasing
// on a grid of 32 points by `zeichnung`.
QPixmap Zeichnen(int groesse, const Zeichnung& zeichnung);
// Registers a toolbar picture of 32 pixels drawn by `zeichnung`.
void RegistrierenGezeichnet(const QString& name, Zeichnung zeichnung);
// The eraser of the grid tools on the 32-point grid, for the student,
// forecast and timetable windows alike.
void Radiergummi(QPainter& p);
} // namespace Bildressourcen
