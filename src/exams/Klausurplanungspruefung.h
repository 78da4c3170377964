#pragma once

#include <QString>

class Klausurplanungen;
class Schueler;

// Whether a change of a student's course path still fits the exam plans that
// are not over yet. The student window keeps its own copies of those plans
// (Klausurplanungen::ZukuenftigePlanungen) and asks after every change of a
// marking of its working copy; the document's plans are never touched.
namespace Klausurplanungspruefung
{
// Recomputes the student's exam writers in the copies (they keep the new
// sets), then tests the plans in order: two exams in one block, two exams on
// one day, more exams in one week than the weekly limit allows. The message
// of the first conflict of the first plan that has one; empty when none has.
QString Konflikt(Klausurplanungen& plaene, const Schueler& schueler);

// The same test; a conflict is shown in a message box and answers false.
bool KlausurplanungOK(Klausurplanungen& plaene, const Schueler& schueler);
} // namespace Klausurplanungspruefung
