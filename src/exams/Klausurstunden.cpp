#include "exams/Klausurstunden.h"

#include "exams/Klausurtermin.h"

namespace Klausurstunden
{
QString Angabe(const Klausurtermin& termin)
{
    if (termin.ErsteStunde == termin.LetzteStunde)
        return QString::number(termin.LetzteStunde) + QStringLiteral(". Stunde ");
    return QString::number(termin.ErsteStunde) + QStringLiteral(".\u2013") + QString::number(termin.LetzteStunde) +
        QStringLiteral(". Stunde ");
}
} // namespace Klausurstunden
