#include "blocking/SchuelerTeilBlockung.h"

#include <algorithm>

KursgruppePtr SchuelerTeilBlockung::KursgruppeZeigen(qint64 position) const
{
    if (position < 0 || position > KursgruppeMax())
        return nullptr;
    return zKursgruppenListe[static_cast<size_t>(position)];
}

qint64 SchuelerTeilBlockung::MaxKursAnzahl() const
{
    qint64 maximum = 0;
    for (const KursgruppePtr& gruppe : zKursgruppenListe)
        maximum = std::max(maximum, gruppe->Kurszahl());
    return maximum;
}
