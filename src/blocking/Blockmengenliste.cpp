/*
 * Steps a cursor through a course's candidate block sets and reports each wrap as a carry.
 */
#include "blocking/Blockmengenliste.h"

#include "core/Zufall.h"

#include <utility>

void Blockmengenliste::Eintragen(const MengePtr& bloecke)
{
    zBlockmengen.push_back(bloecke);
}

MengePtr Blockmengenliste::NaechsteBlockMenge(bool weiter)
{
    if (weiter) {
        ++zAktPos;
        // With three sets, advancing from position 2 wraps to 0 and carries; an empty list carries
        // on each advance and yields nullptr.
        zWechsel = zAktPos > Anzahl() - 1;
        if (zWechsel)
            zAktPos = 0;
    } else {
        zWechsel = false;
    }
    return zBlockmengen.empty() ? nullptr : zBlockmengen[size_t(zAktPos)];
}

void Blockmengenliste::Shuffle()
{
    for (qint64 i = Anzahl() - 1; i > 0; --i)
        std::swap(zBlockmengen[size_t(i)], zBlockmengen[size_t(MyRandom().InRange(0, i))]);
}
