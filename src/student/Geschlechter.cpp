/*
 * Translates between the enum values, their display texts, stored letters and digit codes. The
 * letter is cut from the display text, so the four texts must keep different first letters that
 * AusText recognises.
 */
#include "student/Geschlechter.h"

namespace Geschlechter
{
QString ToString(qint64 wert)
{
    switch (wert) {
    case maennlich: return QStringLiteral("männlich");
    case weiblich: return QStringLiteral("weiblich");
    case divers: return QStringLiteral("divers");
    case ohneAngabe: return QStringLiteral("ohne Angabe");
    default: return {};
    }
}

qint64 ToZiffer(qint64 wert)
{
    // The codes follow the enum order: 0 becomes 3 and 3 becomes 6.
    return wert >= maennlich && wert <= ohneAngabe ? wert + 3 : 0;
}

qint64 Anzahl()
{
    return 4;
}

QString Variante(qint64 n)
{
    // Variants count from 1 and enum values from 0, so variant 1 is "männlich".
    return n >= 1 && n <= Anzahl() ? ToString(n - 1) : QString();
}

QString Buchstabe(qint64 wert)
{
    return ToString(wert).left(1);
}

bool AusText(const QString& text, qint64& wert)
{
    // The first character may only be accessed in a text that has one.
    if (text.isEmpty())
        return false;
    switch (text.at(0).toLower().unicode()) {
    case 'm': wert = maennlich; return true;
    case 'w': wert = weiblich; return true;
    case 'd': wert = divers; return true;
    case 'o': wert = ohneAngabe; return true;
    default: return false;
    }
}
} // namespace Geschlechter
