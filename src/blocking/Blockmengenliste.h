#pragma once

#include "core/Menge.h"

#include <QtGlobal>

#include <vector>

// The candidate block sets of one course in the best-first search, with a
// cursor and a carry flag, so that the lists of all courses of a group step
// like the digits of an odometer: the first course's list advances on every
// step, each further list when the one before it wrapped round.
class Blockmengenliste
{
public:
    // Appends the set itself: no copy, no test for duplicates.
    void Eintragen(const MengePtr& bloecke);
    // With advance the cursor moves on one set, wrapping from the last to
    // the first and then reporting a carry; without, it stays and the carry
    // flag is cleared. Returns the set under the cursor (the stored set
    // itself).
    MengePtr NaechsteBlockMenge(bool weiter);
    qint64 Anzahl() const { return qint64(zBlockmengen.size()); }
    bool Wechsel() const { return zWechsel; }
    // A uniformly random order, drawn from the program's shared generator.
    void Shuffle();
    // The cursor back to the first set; the carry flag stays.
    void Reset() { zAktPos = 0; }

    qint64 AktPos() const { return zAktPos; }
    const MengePtr& Zeige(qint64 i) const { return zBlockmengen[size_t(i)]; }

private:
    std::vector<MengePtr> zBlockmengen;
    qint64 zAktPos = 0;
    bool zWechsel = false;
};
