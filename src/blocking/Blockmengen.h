#pragma once

#include "core/Menge.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// Reading the number sets of the blocking records: block sets of courses,
// student sets, fields of timetable entries.
namespace Blockmengen
{
// The elements of a set in their order.
QStringList Elemente(const Menge& menge);
// The leading decimal number of a text (after blanks, with an optional sign),
// any fraction cut off; 0 for a text that does not begin with a number.
qint64 Zahl(QStringView text);
// The block numbers of a block set that lie in 1 to blockzahl, in set order.
std::vector<qint64> Blocknummern(const Menge& bloecke, qint64 blockzahl);
// Drops from a block set every element that is no block number in 1 to
// blockzahl; true when something was dropped.
bool AufBloeckeBegrenzen(Menge& bloecke, qint64 blockzahl);
} // namespace Blockmengen
