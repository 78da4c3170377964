#include "rules/Kandidatenliste.h"

#include <stdexcept>

void Kandidatenliste::Einfuegen(const KandidatPtr& kandidat)
{
    // Insertion sort: move every strictly lower value one place up.
    qsizetype i = zKandidaten.size();
    zKandidaten.append(kandidat);
    while (i > 0 && zKandidaten.at(i - 1)->Wert < kandidat->Wert) {
        zKandidaten[i] = zKandidaten.at(i - 1);
        --i;
    }
    zKandidaten[i] = kandidat;
}

KandidatPtr Kandidatenliste::Zeigen(qint64 i) const
{
    if (i < 0 || i >= zKandidaten.size())
        throw std::out_of_range("Kandidatenliste::Zeigen");
    return zKandidaten.at(i);
}
