#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class Menge;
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

// The order of the sets a check run rewrites: the stored results and the
// markings of every subject and course. A run takes a list's results and
// markings out and enters them again at the end; where it finds the same
// elements, the set gets back the order it had, so that the document saves
// as it was read.
class Reihenfolge
{
public:
    explicit Reihenfolge(const Schueler& schueler);
    void Wiederherstellen() const;

private:
    std::vector<std::pair<std::shared_ptr<Menge>, QString>> zMengen;
};
} // namespace Pruefstand
