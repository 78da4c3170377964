#include "student/SprachKurs.h"

SprachKurs::SprachKurs(qint64 halbjahrMax)
    : GERHalbjahre(std::make_shared<Menge>())
{
    for (qint64 h = 0; h <= std::max<qint64>(0, halbjahrMax); ++h)
        Noten.append(QString());
}
