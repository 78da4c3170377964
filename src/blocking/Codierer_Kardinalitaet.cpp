// Limits on the number of true literals of a list: pairing trees for the
// limits of one, counters cut at the limit for the others; the bitonic
// sorting network stays on offer on its own.

#include "blocking/Codierer.h"

#include <algorithm>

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
        KlauselAtMostZaehler(liste, k);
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
        KlauselExactlyZaehler(liste, k);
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
        KlauselAtLeastZaehler(liste, k);
}

void Codierer::KlauselAtMostBedingt(const std::vector<qint64>& liste, qint64 k, qint64 schalter)
{
    if (schalter == 0) {
        KlauselAtMostGenerisch(liste, k);
        return;
    }
    if (k < 0) {
        Klausel(-schalter);
        return;
    }
    if (static_cast<qint64>(liste.size()) <= k)
        return;
    if (k == 0) {
        for (const qint64 l : liste)
            Klausel(-schalter, -l);
        return;
    }
    const std::vector<qint64> zaehler = Zaehler(liste, k + 1);
    Klausel(-schalter, -zaehler[static_cast<size_t>(k)]);
}

// Called with 2 <= k < n.
void Codierer::KlauselAtMostZaehler(const std::vector<qint64>& liste, qint64 k)
{
    const std::vector<qint64> zaehler = Zaehler(liste, k + 1);
    Klausel(-zaehler[static_cast<size_t>(k)]);
}

// Called with k >= 2.
void Codierer::KlauselExactlyZaehler(const std::vector<qint64>& liste, qint64 k)
{
    if (k > static_cast<qint64>(liste.size())) {
        Klausel(varFALSE());
        return;
    }
    const std::vector<qint64> zaehler = Zaehler(liste, k + 1);
    const auto grenze = static_cast<size_t>(k);
    for (size_t j = 0; j < grenze; ++j)
        Klausel(zaehler[j]);
    if (zaehler.size() > grenze)
        Klausel(-zaehler[grenze]);
}

// Called with 2 <= k, k != n.
void Codierer::KlauselAtLeastZaehler(const std::vector<qint64>& liste, qint64 k)
{
    if (k > static_cast<qint64>(liste.size())) {
        Klausel(varFALSE());
        return;
    }
    const std::vector<qint64> zaehler = Zaehler(liste, k);
    Klausel(zaehler[static_cast<size_t>(k - 1)]);
}

std::vector<qint64> Codierer::Zaehler(const std::vector<qint64>& liste, qint64 grenze)
{
    if (grenze <= 0 || liste.empty())
        return {};
    if (liste.size() == 1)
        return liste;
    const auto mitte = static_cast<std::ptrdiff_t>(liste.size() / 2);
    const std::vector<qint64> links = Zaehler(std::vector<qint64>(liste.begin(), liste.begin() + mitte), grenze);
    const std::vector<qint64> rechts = Zaehler(std::vector<qint64>(liste.begin() + mitte, liste.end()), grenze);
    return Zusammenzaehlen(links, rechts, static_cast<size_t>(grenze));
}

std::vector<qint64> Codierer::Summe(const std::vector<std::vector<qint64>>& zaehler, qint64 grenze)
{
    if (grenze <= 0 || zaehler.empty())
        return {};
    // Pairs of neighbours first, so that the tree stays balanced.
    std::vector<std::vector<qint64>> stufe = zaehler;
    while (stufe.size() > 1) {
        std::vector<std::vector<qint64>> naechste;
        for (size_t i = 0; i + 1 < stufe.size(); i += 2)
            naechste.push_back(Zusammenzaehlen(stufe[i], stufe[i + 1], static_cast<size_t>(grenze)));
        if (stufe.size() % 2 == 1)
            naechste.push_back(std::move(stufe.back()));
        stufe = std::move(naechste);
    }
    std::vector<qint64> summe = std::move(stufe.front());
    if (summe.size() > static_cast<size_t>(grenze))
        summe.resize(static_cast<size_t>(grenze));
    return summe;
}

// The counter of two counters: a(i) and b(j) (from 1) are the parts' "more
// than i - 1", r the sum's. Both directions are encoded, a + b >= t gives
// r(t) and r(t) gives a + b >= t, so that each entry is exact up to grenze.
// The parts are exact up to their lengths, which are their input counts or
// grenze, so no clause needs an entry beyond them.
std::vector<qint64> Codierer::Zusammenzaehlen(const std::vector<qint64>& a, const std::vector<qint64>& b, size_t grenze)
{
    const size_t p = a.size();
    const size_t q = b.size();
    const size_t laenge = std::min(p + q, grenze);
    std::vector<qint64> r(laenge);
    for (qint64& literal : r)
        literal = NeueVariable();
    for (size_t i = 0; i <= p; ++i) {
        for (size_t j = 0; j <= q; ++j) {
            // a >= i and b >= j give r >= i + j.
            if (i + j >= 1 && i + j <= laenge) {
                if (i > 0)
                    Anhaengen(-a[i - 1]);
                if (j > 0)
                    Anhaengen(-b[j - 1]);
                Anhaengen(r[i + j - 1]);
                KlauselEnde();
            }
            // r >= i + j + 1 needs a >= i + 1 or b >= j + 1.
            if (i + j + 1 <= laenge) {
                if (i < p)
                    Anhaengen(a[i]);
                if (j < q)
                    Anhaengen(b[j]);
                Anhaengen(-r[i + j]);
                KlauselEnde();
            }
        }
    }
    return r;
}

const Spanne& Codierer::NeueSpanne(const std::vector<std::vector<qint64>>& zaehler)
{
    Spanne spanne;
    spanne.kurse = zaehler;
    size_t laenge = 0;
    for (const auto& kurs : zaehler)
        laenge = std::max(laenge, kurs.size());
    for (size_t t = 0; t < laenge; ++t) {
        spanne.oben.push_back(NeueVariable());
        spanne.unten.push_back(NeueVariable());
    }
    for (const auto& kurs : zaehler) {
        for (size_t t = 0; t < laenge; ++t) {
            if (t < kurs.size()) {
                Klausel(-kurs[t], spanne.oben[t]);
                Klausel(-spanne.unten[t], kurs[t]);
            } else {
                // The course cannot hold that many.
                Klausel(-spanne.unten[t]);
            }
        }
    }
    for (size_t t = 0; t + 1 < laenge; ++t) {
        Klausel(-spanne.oben[t + 1], spanne.oben[t]);
        Klausel(-spanne.unten[t + 1], spanne.unten[t]);
    }
    zSpannen.push_back(std::move(spanne));
    return zSpannen.back();
}

void Codierer::KlauselSpanne(const Spanne& spanne, qint64 d, qint64 schalter)
{
    for (const int literal : spanne.Klauseln(d, schalter)) {
        if (literal == 0)
            KlauselEnde();
        else
            Anhaengen(literal);
    }
}

// oben > t - 1 + d + 1 needs unten > t - 1: an upper bound of t + d or more
// lifts the lower bound to t or more.
std::vector<int> Spanne::Klauseln(qint64 d, qint64 schalter) const
{
    std::vector<int> literale;
    if (d < 0)
        return literale;
    const auto laenge = static_cast<qint64>(oben.size());
    for (qint64 t = d; t < laenge; ++t) {
        if (schalter != 0)
            literale.push_back(static_cast<int>(-schalter));
        literale.push_back(static_cast<int>(-oben[static_cast<size_t>(t)]));
        literale.push_back(static_cast<int>(unten[static_cast<size_t>(t - d)]));
        literale.push_back(0);
    }
    return literale;
}

qint64 Kursdifferenz(const std::vector<Parallelkurse>& gruppen, const std::function<bool(qint64)>& wahr)
{
    qint64 differenz = 0;
    for (const Parallelkurse& gruppe : gruppen) {
        qint64 kleinste = -1;
        qint64 groesste = 0;
        for (const auto& kurs : gruppe.sitze) {
            const auto groesse = static_cast<qint64>(std::count_if(kurs.begin(), kurs.end(), wahr));
            kleinste = kleinste < 0 ? groesse : std::min(kleinste, groesse);
            groesste = std::max(groesste, groesse);
        }
        if (kleinste >= 0)
            differenz = std::max(differenz, groesste - kleinste);
    }
    return differenz;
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
