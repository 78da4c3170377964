#include "ui/controls/Klickzonen.h"

#include "ui/controls/Wahlzellen.h"

namespace Klickzonen
{
qint64 Zone(qint64 x, qint64 breite, qint64 anzahl, qint64 erste)
{
    // The zones are the selector cells of the other choosers, numbered from
    // erste instead of 0.
    const qint64 zelle = Wahlzellen::ZelleBei(x, breite, anzahl);
    return zelle < 0 ? -1 : erste + zelle;
}
} // namespace Klickzonen
