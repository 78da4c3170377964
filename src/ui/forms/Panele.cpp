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
} // namespace Panele
