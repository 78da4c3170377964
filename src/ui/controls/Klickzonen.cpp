#include "ui/controls/Klickzonen.h"

namespace Klickzonen
{
qint64 Zone(qint64 x, qint64 breite, qint64 anzahl, qint64 erste)
{
    if (anzahl <= 0 || breite <= 0)
        return -1;
    const qint64 w = breite / anzahl;
    for (qint64 n = erste + anzahl - 1; n >= erste; --n)
        if (x > breite - (erste + anzahl - n) * w)
            return n;
    return -1;
}
} // namespace Klickzonen
