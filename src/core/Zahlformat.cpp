#include "core/Zahlformat.h"

#include <cmath>

namespace Zahlformat
{
QString Formatieren(double wert, const QString& muster, const QLocale& gebiet)
{
    const qsizetype punkt = muster.indexOf(QLatin1Char('.'));
    const QString vorne = punkt < 0 ? muster : muster.left(punkt);
    const QString hinten = punkt < 0 ? QString() : muster.mid(punkt + 1);
    qsizetype pflichtVorne = 0;
    for (const QChar c : vorne)
        pflichtVorne += c == QLatin1Char('0') ? 1 : 0;
    qsizetype stellen = 0;
    qsizetype pflichtHinten = 0;
    for (qsizetype i = 0; i < hinten.size(); ++i) {
        if (hinten.at(i) == QLatin1Char('0') || hinten.at(i) == QLatin1Char('#'))
            ++stellen;
        if (hinten.at(i) == QLatin1Char('0'))
            pflichtHinten = stellen;
    }
    const bool gruppieren = vorne.contains(QLatin1Char(','));
    if (!std::isfinite(wert))
        return QString();

    // The rounded value as plain digits, so the separators are ours to set.
    QString ziffern = QString::number(std::fabs(wert), 'f', int(stellen));
    QString ganz = ziffern;
    QString bruch;
    const qsizetype p = ziffern.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        ganz = ziffern.left(p);
        bruch = ziffern.mid(p + 1);
    }
    while (bruch.size() > pflichtHinten && bruch.endsWith(QLatin1Char('0')))
        bruch.chop(1);
    // Leading zeros of the integer part only as far as the pattern asks.
    while (ganz.startsWith(QLatin1Char('0')) && ganz.size() > pflichtVorne)
        ganz.remove(0, 1);
    while (ganz.size() < pflichtVorne)
        ganz.prepend(QLatin1Char('0'));
    if (gruppieren) {
        const QString trenner = gebiet.groupSeparator();
        for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
            ganz.insert(i, trenner);
    }
    QString text = ganz;
    if (!bruch.isEmpty() || pflichtHinten > 0)
        text += gebiet.decimalPoint() + bruch;
    // A value that rounds to zero is written without its sign.
    bool alleNull = true;
    for (const QChar c : ganz + bruch)
        alleNull = alleNull && !(c.isDigit() && c != QLatin1Char('0'));
    if (wert < 0 && !alleNull)
        text.prepend(QLatin1Char('-'));
    return text;
}
} // namespace Zahlformat
