#include "blocking/Blockung.h"

Blockung::Blockung(const QString& bezeichnung, qint64 halbjahr)
    : Bezeichnung(bezeichnung)
    , Halbjahr(halbjahr)
{
}

void Blockung::TeilBlockungAnfuegen(const TeilblockungPtr& teilblockung)
{
    if (teilblockung)
        zTeilBlockung.push_back(teilblockung);
}

TeilblockungPtr Blockung::TeilBlockungZeigen(qint64 position) const
{
    if (position < 0 || position > TeilBlockungMax())
        return nullptr;
    return zTeilBlockung[static_cast<size_t>(position)];
}
