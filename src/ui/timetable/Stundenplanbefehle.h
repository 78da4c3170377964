#pragma once

// The menu commands of the timetable area, bound once at start-up.
namespace Stundenplanbefehle
{
void Binden();

// "Organisation › Stundenplan": shows the timetable window. Without an active
// blocking in the current half-year it asks first whether to open it for
// another half-year; without an open document there is nothing to plan.
bool OrgaStundenplan();
} // namespace Stundenplanbefehle
