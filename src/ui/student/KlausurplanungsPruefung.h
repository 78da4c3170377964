#pragma once

class Schueler;

// The exam-plan guard of the student window's course-path and admission
// grids. A marking change of a course decides who sits which exam, so after
// the change the grids ask whether the exam plans that are not yet over
// still fit the working copy; a refused change is undone.
//
// KlausurplanungOK answers false after it has shown its conflict message,
// true when no plan conflicts (also when there is no plan).
// KlausurteilnehmerErneuern brings the future plans' sets of exam takers in
// line with the copy after a course was erased or a change undone.
bool KlausurplanungOK(Schueler& schueler);
void KlausurteilnehmerErneuern(Schueler& schueler);
