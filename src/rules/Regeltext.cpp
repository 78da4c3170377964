#include "rules/Regeltext.h"

#include "rules/APOFehler.h"

#include <cmath>
#include <limits>

namespace Regeltext
{
qint64 Zahlwert(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const qsizetype anfang = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype ziffern = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        ++i;
        ++ziffern;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            ++i;
            ++ziffern;
        }
    }
    if (ziffern == 0)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        const qsizetype exponentAnfang = j;
        while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9'))
            ++j;
        if (j > exponentAnfang)
            i = j;
    }
    bool ok = false;
    const double wert = text.mid(anfang, i - anfang).toDouble(&ok);
    if (!ok || std::isnan(wert))
        return 0;
    const double gekuerzt = std::trunc(wert);
    if (gekuerzt >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (gekuerzt <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(gekuerzt);
}

QString Beschaedigt(const QString& grund)
{
    return QStringLiteral("Die Regeldaten sind beschädigt. ") + grund;
}
} // namespace Regeltext
