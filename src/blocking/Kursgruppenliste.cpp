#include "blocking/Kursgruppenliste.h"

KursgruppePtr Kursgruppenliste::LiefereKursgruppe(qint64 position) const
{
    if (position < 0 || position > MaxKursgruppe())
        return nullptr;
    return zKursgruppenListe[static_cast<size_t>(position)];
}

void Kursgruppenliste::Anfuegen(const KursgruppePtr& gruppe)
{
    if (gruppe)
        zKursgruppenListe.push_back(gruppe);
}
