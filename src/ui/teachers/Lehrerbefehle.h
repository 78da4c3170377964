#pragma once

// The menu commands of the teachers area, bound once at start-up; binding
// also installs the teacher correction that opening an old document runs.
namespace Lehrerbefehle
{
void Binden();

// "Organisation › Lehrer": shows the teachers window, the open one or a new
// one; without an open document there are no teachers.
bool OrgaLehrer();
} // namespace Lehrerbefehle
