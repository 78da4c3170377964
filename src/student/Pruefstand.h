#pragma once

#include <QString>

class Pruefliste;
class Schueler;

// A student's stored check results, as a whole. A check run keeps them in
// the student's personal data; the student counts as changed by a run only
// where they differ from before.
namespace Pruefstand
{
// The stored results as one text: the failed checks and the lists checked,
// each in sorted order; equal texts mean equal results.
QString Von(const Schueler& schueler);
// Checks a copy being edited: the results are no edit of the user's, so an
// unchanged copy stays unchanged whatever they are.
void PruefenOhneAenderungsvermerk(Schueler& schueler, const Pruefliste& liste, bool neu);
} // namespace Pruefstand
