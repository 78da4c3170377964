// The marking displays of a rule file: the list kept in ascending order of
// ID and the combination of a marking set's displays for one cell.

#include "rules/APODatei.h"
#include "rules/MarkDarstellung.h"

#include <algorithm>

namespace
{
// The identifier an element of a marking set stands for: only plain decimal
// texts without sign, blanks or leading zeros are identifiers, because a set
// is searched for the decimal text of a number. -1 for any other element.
qint64 Kennung(const QString& element)
{
    if (element.isEmpty() || element.size() > 18)
        return -1;
    for (const QChar c : element)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    if (element.size() > 1 && element.front() == QLatin1Char('0'))
        return -1;
    return element.toLongLong();
}

enum class Art { Kurs, Fach };

Darstellung Kombiniere(const APODatei& datei, const Menge& markierungen, Art art)
{
    Darstellung ergebnis;
    const MengePtr rest = markierungen.Clone();
    // Ascending by identifier, whatever the order in the set: colour and symbol
    // of a higher marking overwrite those of a lower one, styles only add up.
    for (qint64 k = markierungen.Anzahl(); k > 0; --k) {
        const qint64 n = datei.ErsteMarkNummer(*rest);
        if (n < 0)
            break;
        rest->Entnehmen(n);
        const MarkDarstellungPtr d = datei.MarkDarstellungSuchen(n);
        if (!d || !(art == Art::Kurs ? d->KurseDarstellen : d->FachDarstellen))
            continue;
        if (d->FarbeAnzeigen)
            ergebnis.Farbe = d->Farbe;
        if (art == Art::Kurs ? d->KursZeichenAnzeigen : d->FachZeichenAnzeigen)
            ergebnis.Zeichen = art == Art::Kurs ? d->KursZeichen : d->FachZeichen;
        ergebnis.fett = ergebnis.fett || d->fett;
        ergebnis.kursiv = ergebnis.kursiv || d->kursiv;
        ergebnis.unterstrichen = ergebnis.unterstrichen || d->unterstrichen;
        ergebnis.geklammert = ergebnis.geklammert || d->geklammert;
    }
    return ergebnis;
}
} // namespace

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
    // The smallest n from 0 upward whose decimal text the set holds is the
    // smallest element that is such a text.
    qint64 kleinste = -1;
    for (qint64 i = 1; i <= markierungen.Anzahl(); ++i) {
        const qint64 n = Kennung(markierungen.Element(i));
        if (n >= 0 && (kleinste < 0 || n < kleinste))
            kleinste = n;
    }
    return kleinste;
}

Darstellung APODatei::KursDarstellung(const Menge& markierungen) const
{
    return Kombiniere(*this, markierungen, Art::Kurs);
}

Darstellung APODatei::FachDarstellung(const Menge& markierungen) const
{
    return Kombiniere(*this, markierungen, Art::Fach);
}
