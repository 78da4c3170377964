#pragma once

#include "blocking/Blockmengenliste.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// The candidate lists of all courses of one level of the best-first search,
// course i (from 1) at position i - 1.
class AlleBlockmengenListen
{
public:
    void Anfuegen(const std::shared_ptr<Blockmengenliste>& liste);
    // The list of course i, counted from 1.
    Blockmengenliste& Zeige(qint64 i) const { return *zAlleBlockmengen[size_t(i - 1)]; }
    qint64 Anzahl() const { return qint64(zAlleBlockmengen.size()); }
    // The product of the lists' sizes: 1 without lists, 0 with an empty one.
    // A product beyond the 64-bit range is held at its largest value.
    qint64 AnzahlKombinationen() const;

private:
    std::vector<std::shared_ptr<Blockmengenliste>> zAlleBlockmengen;
};
