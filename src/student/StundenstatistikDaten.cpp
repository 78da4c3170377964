#include "student/StundenstatistikDaten.h"

StundenstatistikDaten::StundenstatistikDaten()
{
    for (qint64 h = 1; h <= 6; ++h)
        Stundenzahl[h] = 0;
    StundenEPH = 0;
    StundenQ1 = 0;
    StundenQ2 = 0;
}

void StundenstatistikDaten::Addiere()
{
    // The regulation asks for a mean of 34 weekly hours per school year; the
    // means are kept in double so that 33 and 34 give 33.5.
    StundenEPH = static_cast<double>(Stundenzahl[1] + Stundenzahl[2]) / 2.0;
    StundenQ1 = static_cast<double>(Stundenzahl[3] + Stundenzahl[4]) / 2.0;
    StundenQ2 = static_cast<double>(Stundenzahl[5] + Stundenzahl[6]) / 2.0;
    StundenAlle = (StundenEPH + StundenQ1) + StundenQ2;
}
