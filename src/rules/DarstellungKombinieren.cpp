#include "rules/DarstellungKombinieren.h"

#include "core/Menge.h"
#include "rules/MarkDarstellung.h"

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

Darstellung Kombiniere(const Menge& markierungen, const DarstellungKombinieren::Suche& suche, Art art)
{
    Darstellung ergebnis;
    const MengePtr rest = markierungen.Clone();
    // Ascending by identifier, whatever the order in the set.
    for (qint64 k = markierungen.Anzahl(); k > 0; --k) {
        const qint64 n = DarstellungKombinieren::ErsteMarkNummer(*rest);
        if (n < 0)
            break;
        rest->Entnehmen(n);
        const MarkDarstellungPtr d = suche(n);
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

qint64 DarstellungKombinieren::ErsteMarkNummer(const Menge& markierungen)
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

Darstellung DarstellungKombinieren::Kurs(const Menge& markierungen, const Suche& suche)
{
    return Kombiniere(markierungen, suche, Art::Kurs);
}

Darstellung DarstellungKombinieren::Fach(const Menge& markierungen, const Suche& suche)
{
    return Kombiniere(markierungen, suche, Art::Fach);
}
