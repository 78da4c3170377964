// The marking displays of a rule file: the list kept in ascending order of
// ID and the combination of a marking set's displays for one cell.

#include "rules/APODatei.h"
#include "rules/DarstellungKombinieren.h"
#include "rules/MarkDarstellung.h"

#include <algorithm>

void APODatei::MarkDarstellungAnfuegen(const std::shared_ptr<MarkDarstellung>& d)
{
    if (!d)
        return;
    // Before the first display with a greater ID: equal IDs keep the order in
    // which they were added.
    const auto stelle = std::find_if(zDarstellung.begin(), zDarstellung.end(),
                                     [&](const MarkDarstellungPtr& x) { return x->ID > d->ID; });
    zDarstellung.insert(stelle, d);
}

void APODatei::SetzeMarkDarstellung(const std::shared_ptr<MarkDarstellung>& d)
{
    if (!d)
        return;
    for (MarkDarstellungPtr& x : zDarstellung) {
        if (x->ID == d->ID) {
            x = d;
            return;
        }
    }
}

qint64 APODatei::MarkDarstellungMax() const
{
    return static_cast<qint64>(zDarstellung.size()) - 1;
}

std::shared_ptr<MarkDarstellung> APODatei::MarkDarstellungZeigen(qint64 i) const
{
    if (i < 0 || i > MarkDarstellungMax())
        return nullptr;
    return zDarstellung[static_cast<size_t>(i)];
}

std::shared_ptr<MarkDarstellung> APODatei::MarkDarstellungSuchen(qint64 id) const
{
    for (const MarkDarstellungPtr& x : zDarstellung)
        if (x->ID == id)
            return x;
    return nullptr;
}

std::shared_ptr<MarkDarstellung> APODatei::LiefereMarkDarstellung(qint64 id) const
{
    const MarkDarstellungPtr d = MarkDarstellungSuchen(id);
    return d ? d->Clone() : nullptr;
}

bool APODatei::MarkDarstellungDoppelt(qint64 id) const
{
    return MarkDarstellungSuchen(id) != nullptr;
}

void APODatei::MarkDarstellungLoeschen(qint64 i)
{
    if (i < 0 || i > MarkDarstellungMax())
        return;
    zDarstellung.erase(zDarstellung.begin() + static_cast<std::ptrdiff_t>(i));
}

qint64 APODatei::ErsteMarkNummer(const Menge& markierungen) const
{
    return DarstellungKombinieren::ErsteMarkNummer(markierungen);
}

Darstellung APODatei::KursDarstellung(const Menge& markierungen) const
{
    return DarstellungKombinieren::Kurs(markierungen, [this](qint64 id) { return MarkDarstellungSuchen(id); });
}

Darstellung APODatei::FachDarstellung(const Menge& markierungen) const
{
    return DarstellungKombinieren::Fach(markierungen, [this](qint64 id) { return MarkDarstellungSuchen(id); });
}
