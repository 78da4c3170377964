#pragma once

// The pictures of the form designer's toolbar, drawn by the program: a sheet
// of paper for the form commands, the object kinds, arrows for browsing and
// a magnifier with the zoom level. Each is registered under its name with the
// program's pictures (Bildressourcen) the first time the toolbar is made.
namespace Werkzeugbilder
{
void Registrieren();
} // namespace Werkzeugbilder
