#pragma once

#include <QString>

// Small readers shared by the decoders of rule texts (check lists, marking
// goals and grids) on top of the check language's lexer.
namespace Regeltext
{
// The number at the front of a text as the program converts texts to numbers:
// leading blanks skipped, an optional sign, digits with an optional decimal
// part and exponent; the value truncated toward zero. Text without a number
// gives 0.
qint64 Zahlwert(const QString& text);

// The fault message for damaged rule data.
QString Beschaedigt(const QString& grund);
} // namespace Regeltext
