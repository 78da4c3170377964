#pragma once

// The pictures of the shared controls, drawn by our own painters and reached
// through the picture resources by their file names: the accordion's heading
// bar "LEISTE1.JPG" and its open and closed marks "LEISTEAUF.JPG" and
// "LEISTEZU.JPG", and the five tool pictures of the drawn button
// ("ToolPlusklein.png", "ToolLoeschen.png", "ToolVorigeWoche.png",
// "ToolHeute.png", "ToolNaechsteWoche.png").
namespace Steuerbilder
{
// Registers the painters; calling it again changes nothing.
void Registrieren();
} // namespace Steuerbilder
