#pragma once

#include <QtGlobal>

// Where a forecast window's student stands in the student list after
// another student was stored: alt is that student's position before (0 for
// a new one), neu its position in the list sorted again.
namespace Prognoseposition
{
inline qint64 NachAenderung(qint64 index, qint64 alt, qint64 neu)
{
    if (alt != 0 && alt < index)
        --index;
    if (index >= neu)
        ++index;
    return index;
}
} // namespace Prognoseposition
