#pragma once

// The menu commands of the exam-planning area, bound once at start-up.
namespace Klausurbefehle
{
void Binden();

// "Organisation › Klausurplanung": shows the exam-planning window, the open
// one or a new one; without an open document there are no exam plans.
bool OrgaKlausurplanung();
} // namespace Klausurbefehle
