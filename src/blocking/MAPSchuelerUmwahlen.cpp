/*
 * Creates one variable per student and can bound how many of them may be true through the
 * Codierer's at-most clauses.
 */
#include "blocking/MAPSchuelerUmwahlen.h"

#include "blocking/Codierer.h"

MAPSchuelerUmwahlen::MAPSchuelerUmwahlen(Codierer& codierer, qint64 schuelerzahl)
    : zCodierer(codierer)
{
    // A negative count cast to size_t would ask for a huge reserve; clamped to 0, it leaves the
    // list empty.
    zUmwahlSchueler.reserve(static_cast<size_t>(std::max<qint64>(schuelerzahl, 0)));
    for (qint64 s = 1; s <= schuelerzahl; ++s)
        zUmwahlSchueler.push_back(zCodierer.NeueVariable());
}

void MAPSchuelerUmwahlen::Codieren(qint64 m, qint64 schalter)
{
    if (m >= 0)
        zCodierer.KlauselAtMostBedingt(zUmwahlSchueler, m, schalter);
}
