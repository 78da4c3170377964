#include "core/Zufall.h"

#include <algorithm>

qint64 Zufall::InRange(qint64 von, qint64 bis)
{
    if (bis < von)
        std::swap(von, bis);
    return std::uniform_int_distribution<qint64>(von, bis)(zGenerator);
}

void Zufall::Seed(quint64 saat)
{
    zGenerator.seed(saat);
}

Zufall& MyRandom()
{
    static Zufall generator;
    return generator;
}
