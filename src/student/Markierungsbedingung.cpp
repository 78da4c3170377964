#include "student/Markierungsbedingung.h"

#include "core/Menge.h"

#include <QStringList>

namespace Markierungsbedingung
{
bool Erfuellt(const QString& bedingung, const Menge& markierung, bool mitAusschluss)
{
    if (bedingung.isEmpty())
        return true;
    bool ergebnis = false;
    QString rest = bedingung;
    // Every pass removes at least the opening bracket, so the loop ends.
    while (!ergebnis && rest.startsWith(QLatin1Char('['))) {
        const qsizetype zu = rest.indexOf(QLatin1Char(']'));
        // A group without its closing bracket is taken to the end of the text.
        const QString gruppe = zu < 0 ? rest.mid(1) : rest.mid(1, zu - 1);
        rest = zu < 0 ? QString() : rest.mid(zu + 1);
        ergebnis = true;
        for (const QString& feld : gruppe.split(QLatin1Char(','))) {
            if (!ergebnis || feld.isEmpty())
                break;
            if (mitAusschluss && feld.startsWith(QLatin1Char('*')))
                ergebnis = !markierung.Enthalten(feld.mid(1));
            else
                ergebnis = markierung.Enthalten(feld);
        }
    }
    return ergebnis;
}
} // namespace Markierungsbedingung
