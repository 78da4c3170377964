#pragma once

// The menu commands of the teachers area, bound once at start-up.
namespace Lehrerbefehle
{
void Binden();

// "Organisation › Lehrer": shows the teachers window, the open one or a new
// one; without an open document there are no teachers.
bool OrgaLehrer();
} // namespace Lehrerbefehle
