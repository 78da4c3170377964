// Limits on the number of true literals of a list: pairing trees for the
// limits of one, bitonic sorting networks for the others.

#include "blocking/Codierer.h"

namespace
{

// The literals of a list as a first-in first-out queue: combining pairs from
// the front and putting the result at the back builds a balanced tree.
struct Warteschlange
{
    explicit Warteschlange(const std::vector<qint64>& liste)
        : zEintraege(liste)
    {
        zEintraege.reserve(liste.size() * 2);
    }
    size_t Laenge() const { return zEintraege.size() - zKopf; }
    qint64 Nehmen() { return zEintraege[zKopf++]; }
    void Anstellen(qint64 literal) { zEintraege.push_back(literal); }

    std::vector<qint64> zEintraege;
    size_t zKopf = 0;
};

} // namespace

void Codierer::KlauselAtMostOne(const std::vector<qint64>& liste)
{
    Warteschlange schlange(liste);
    while (schlange.Laenge() >= 2) {
        const qint64 c = schlange.Nehmen();
        const qint64 d = schlange.Nehmen();
        KlauselNichtBeideWahr(c, d);
        schlange.Anstellen(NeueVariableOR(c, d));
    }
}

void Codierer::KlauselExactlyOne(const std::vector<qint64>& liste)
{
    if (liste.empty()) {
        Klausel(varFALSE());
        return;
    }
    Warteschlange schlange(liste);
    while (schlange.Laenge() >= 2) {
        const qint64 c = schlange.Nehmen();
        const qint64 d = schlange.Nehmen();
        KlauselNichtBeideWahr(c, d);
        schlange.Anstellen(NeueVariableOR(c, d));
    }
    Klausel(schlange.Nehmen());
}

void Codierer::KlauselAtLeastOne(const std::vector<qint64>& liste)
{
    if (liste.empty()) {
        Klausel(varFALSE());
        return;
    }
    Warteschlange schlange(liste);
    while (schlange.Laenge() >= 2) {
        const qint64 c = schlange.Nehmen();
        const qint64 d = schlange.Nehmen();
        schlange.Anstellen(NeueVariableOR(c, d));
    }
    Klausel(schlange.Nehmen());
}

void Codierer::KlauselAtMostGenerisch(const std::vector<qint64>& liste, qint64 k)
{
    const auto n = static_cast<qint64>(liste.size());
    // A negative limit cannot be met.
    if (k < 0)
        Klausel(varFALSE());
    else if (n <= k)
        return;
    else if (k == 1)
        KlauselAtMostOne(liste);
    else if (k == 0)
        for (const qint64 l : liste)
            Klausel(-l);
    else
        KlauselAtMostNetwork(liste, k);
}

void Codierer::KlauselExactlyGenerisch(const std::vector<qint64>& liste, qint64 k)
{
    if (k < 0)
        Klausel(varFALSE());
    else if (k == 1)
        KlauselExactlyOne(liste);
    else if (k == 0)
        for (const qint64 l : liste)
            Klausel(-l);
    else
        KlauselExactlyNetwork(liste, k);
}

void Codierer::KlauselAtLeastGenerisch(const std::vector<qint64>& liste, qint64 k)
{
    if (k < 1)
        return;
    if (k == 1)
        KlauselAtLeastOne(liste);
    else if (k == static_cast<qint64>(liste.size()))
        for (const qint64 l : liste)
            Klausel(l);
    else
        KlauselAtLeastNetwork(liste, k);
}

void Codierer::KlauselAtMostNetwork(const std::vector<qint64>& liste, qint64 k)
{
    std::vector<qint64> sortiert(liste);
    BitonicSort(sortiert);
    for (auto j = static_cast<size_t>(k); j < sortiert.size(); ++j)
        Klausel(-sortiert[j]);
}

void Codierer::KlauselExactlyNetwork(const std::vector<qint64>& liste, qint64 k)
{
    std::vector<qint64> sortiert(liste);
    BitonicSort(sortiert);
    // More true literals than the filled-up list has places cannot be met.
    if (k > static_cast<qint64>(sortiert.size())) {
        Klausel(varFALSE());
        return;
    }
    const auto grenze = static_cast<size_t>(k);
    for (size_t j = 0; j < grenze; ++j)
        Klausel(sortiert[j]);
    for (size_t j = grenze; j < sortiert.size(); ++j)
        Klausel(-sortiert[j]);
}

void Codierer::KlauselAtLeastNetwork(const std::vector<qint64>& liste, qint64 k)
{
    std::vector<qint64> sortiert(liste);
    BitonicSort(sortiert);
    if (k > static_cast<qint64>(sortiert.size())) {
        Klausel(varFALSE());
        return;
    }
    for (size_t j = 0; j < static_cast<size_t>(k); ++j)
        Klausel(sortiert[j]);
}

void Codierer::BitonicSort(std::vector<qint64>& liste)
{
    FillFalseUntilPowerTwo(liste);
    BitonicSortPowerTwo(liste);
}

void Codierer::FillFalseUntilPowerTwo(std::vector<qint64>& liste)
{
    size_t p = 1;
    while (liste.size() > p)
        p *= 2;
    liste.resize(p, varFALSE());
}

void Codierer::BitonicSortPowerTwo(std::vector<qint64>& liste)
{
    const size_t p = liste.size();
    for (size_t a = 2; a <= p; a *= 2) {
        BitonicSortSpiral(liste, a);
        for (size_t b = a / 2; b >= 2; b /= 2)
            BitonicSortDifference(liste, b);
    }
}

void Codierer::BitonicSortSpiral(std::vector<qint64>& liste, size_t block)
{
    for (size_t anfang = 0; anfang < liste.size(); anfang += block)
        for (size_t i = anfang, j = anfang + block - 1; i < j; ++i, --j)
            BitonicComparator(liste, i, j);
}

void Codierer::BitonicSortDifference(std::vector<qint64>& liste, size_t block)
{
    const size_t halb = block / 2;
    for (size_t anfang = 0; anfang < liste.size(); anfang += block)
        for (size_t i = anfang; i < anfang + halb; ++i)
            BitonicComparator(liste, i, i + halb);
}

void Codierer::BitonicComparator(std::vector<qint64>& liste, size_t i, size_t j)
{
    const qint64 x = liste[i];
    const qint64 y = liste[j];
    liste[i] = NeueVariableOR(x, y);
    liste[j] = NeueVariableAND(x, y);
}
