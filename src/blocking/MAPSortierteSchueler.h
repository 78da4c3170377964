#pragma once

#include <QtGlobal>

#include <vector>

class Codierer;

// The seat literals of one course, sorted by the bitonic network: after
// Sortiere, entry l (from 0) is true exactly when at least l + 1 students
// sit in the course, so course sizes become single literals.
class MAPSortierteSchueler
{
public:
    MAPSortierteSchueler() = default;

    void NeuerSchueler(qint64 literal) { zSchuelerListe.push_back(literal); }
    void Sortiere(Codierer& codierer);
    qint64 ZeigeVariable(qint64 l) const { return zSchuelerListe[static_cast<size_t>(l)]; }
    // The highest index of the list.
    qint64 MaxZahl() const { return static_cast<qint64>(zSchuelerListe.size()) - 1; }

private:
    std::vector<qint64> zSchuelerListe;
};
