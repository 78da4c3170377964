#pragma once

#include <QString>

// The five operators of the if-then conditions, shared by every kind of
// module: "enthält" and "enthält nicht" search the left text for the right,
// "<", "=" and ">" compare numbers when both sides are numbers, otherwise
// texts in their German order ("=" as equal texts); letter case is ignored
// throughout. The student's value stands on the left.
namespace WennDannVergleich
{
bool Vergleiche(const QString& links, const QString& vergleicher, const QString& rechts);
} // namespace WennDannVergleich
