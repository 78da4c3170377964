#include "rules/Zahlwerte.h"

#include <cmath>
#include <limits>

namespace Zahlwerte
{
qint64 Abgeschnitten(double wert)
{
    if (std::isnan(wert))
        return 0;
    // 2^63 is exactly representable; every double below it truncates into range.
    constexpr double grenze = 9223372036854775808.0;
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(wert));
}

qint64 TextAbgeschnitten(const QString& text)
{
    return Abgeschnitten(text.toDouble());
}

float Einfach(double wert)
{
    constexpr double groesste = std::numeric_limits<float>::max();
    if (std::isfinite(wert) && std::fabs(wert) > groesste)
        return wert > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(wert);
}
} // namespace Zahlwerte
