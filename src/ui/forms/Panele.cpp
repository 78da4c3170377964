#include "ui/forms/Panele.h"

#include "core/Hilfsmittel.h"

#include <cmath>

namespace Panele
{
std::optional<qint64> Zahl(const QString& text, qint64 grenze)
{
    // Hilfsmittel::Zahleingabe reads the number; only a value beyond the
    // bound, which it would count as 0, is told apart here.
    const double wert = std::trunc(Hilfsmittel::Zahlwert(text));
    if (!std::isfinite(wert) || std::abs(wert) > static_cast<double>(grenze))
        return std::nullopt;
    return Hilfsmittel::Zahleingabe(text, grenze);
}

qint64 Teil(qint64 x, qint64 breite, qint64 teile)
{
    if (teile <= 0)
        return -1;
    const qint64 d = breite / teile;
    if (d <= 0)
        return -1;
    for (qint64 k = 1; k <= teile; ++k)
        if (breite - k * d < x && x <= breite - (k - 1) * d)
            return teile - k;
    return -1;
}
} // namespace Panele
