#pragma once

#include <QLocale>
#include <QString>

// Numbers written after a pattern of the kind "##.0" or "#,##0.00": "0" is a
// digit that is always written, "#" one that is written only when the value
// has it, "." stands for the locale's decimal separator and "," for its group
// separator (grouping by threes). The value is rounded to the pattern's
// decimal places; a negative value gets a leading minus. So "##.0" writes
// 23.333 as "23.3" and 0.5 as ".5": no digit before the separator that the
// value does not have.
namespace Zahlformat
{
QString Formatieren(double wert, const QString& muster, const QLocale& gebiet = QLocale());
} // namespace Zahlformat
