#pragma once

#include <QtGlobal>

#include <vector>

class Codierer;

// The seat literals of one course, turned into a counter: after Zaehlen,
// entry l (from 0) is true exactly when at least l + 1 students sit in the
// course, so course sizes become single literals. The counter goes only as
// far as a limit needs (grenze), and a course that no limit needs keeps its
// seat literals uncounted.
class MAPSortierteSchueler
{
public:
    MAPSortierteSchueler() = default;

    void NeuerSchueler(qint64 literal) { zSitze.push_back(literal); }
    void Zaehlen(Codierer& codierer, qint64 grenze);
    // The seat literals as they were collected.
    const std::vector<qint64>& Sitze() const { return zSitze; }
    const std::vector<qint64>& Zaehler() const { return zSchuelerListe; }
    qint64 ZeigeVariable(qint64 l) const { return zSchuelerListe[static_cast<size_t>(l)]; }
    // The highest index of the counter; -1 when it counts nothing.
    qint64 MaxZahl() const { return static_cast<qint64>(zSchuelerListe.size()) - 1; }

private:
    std::vector<qint64> zSitze;
    std::vector<qint64> zSchuelerListe;
};
