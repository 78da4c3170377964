#pragma once

// The menu commands of the settings area, bound once at start-up.
namespace Vorgabenbefehle
{
void Binden();
} // namespace Vorgabenbefehle
