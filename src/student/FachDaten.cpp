#include "student/FachDaten.h"

FachDaten::FachDaten(qint64 halbjahrMax)
    : Fachmarkierung(std::make_shared<Menge>())
{
    for (qint64 h = 0; h <= std::max<qint64>(0, halbjahrMax); ++h)
        zKurse.append(std::make_shared<Kurs>());
}

KursPtr FachDaten::KursZeigen(qint64 h) const
{
    if (h < 0 || h >= zKurse.size())
        return nullptr;
    return zKurse.at(h);
}
