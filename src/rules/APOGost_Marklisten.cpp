// The marking lists of a regulation version.

#include "rules/APOGost.h"

#include "rules/MarkListe.h"

#include <stdexcept>

// --- Marking lists ---

void APOGost::MarkListeEintragen(const std::shared_ptr<MarkListe>& l)
{
    zMarkliste.push_back(l);
}

qint64 APOGost::MarkListenMax() const
{
    return static_cast<qint64>(zMarkliste.size()) - 1;
}

std::shared_ptr<MarkListe> APOGost::MarklisteZeigen(qint64 i) const
{
    if (i < 0 || static_cast<size_t>(i) >= zMarkliste.size())
        throw std::out_of_range("APOGost: Position außerhalb der Markierungslisten");
    return zMarkliste.at(static_cast<size_t>(i));
}

void APOGost::MarklisteLoeschen(qint64 i)
{
    MarklisteZeigen(i);
    zMarkliste.erase(zMarkliste.begin() + i);
}

std::shared_ptr<MarkListe> APOGost::MarkListeZeigenByID(qint64 nummer) const
{
    for (const auto& liste : zMarkliste) {
        if (liste->ID == nummer) {
            // A new search starts from goals not yet done.
            for (qint64 i = 0; i <= liste->MarkElementMax(); ++i)
                liste->MarkElementZeigen(i)->Zuruecksetzen();
            return liste;
        }
    }
    return nullptr;
}
