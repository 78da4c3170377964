#pragma once

#include "rules/Kandidat.h"

#include <QList>

// The candidates of one marking search, always ordered by value from the
// highest to the lowest; among equal values the one inserted first stays in
// front, so the search tries courses in a stable order.
class Kandidatenliste
{
public:
    Kandidatenliste() = default;

    // Last position (-1 when empty).
    qint64 Max() const { return zKandidaten.size() - 1; }
    void Einfuegen(const KandidatPtr& kandidat);
    // The candidate at position i; a position outside the list is the
    // caller's fault and throws std::out_of_range.
    KandidatPtr Zeigen(qint64 i) const;

private:
    QList<KandidatPtr> zKandidaten;
};
