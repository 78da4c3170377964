#include "blocking/AlleBlockmengenListen.h"

#include <limits>

void AlleBlockmengenListen::Anfuegen(const std::shared_ptr<Blockmengenliste>& liste)
{
    zAlleBlockmengen.push_back(liste);
}

qint64 AlleBlockmengenListen::AnzahlKombinationen() const
{
    qint64 produkt = 1;
    bool uebergelaufen = false;
    for (const auto& liste : zAlleBlockmengen) {
        const qint64 n = liste->Anzahl();
        if (n == 0)
            return 0;
        qint64 neu = 0;
        if (__builtin_mul_overflow(produkt, n, &neu))
            uebergelaufen = true;
        else
            produkt = neu;
    }
    return uebergelaufen ? std::numeric_limits<qint64>::max() : produkt;
}
