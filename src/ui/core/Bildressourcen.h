#pragma once

#include <QPixmap>
#include <QString>
#include <QtGlobal>

#include <functional>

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
} // namespace Bildressourcen
