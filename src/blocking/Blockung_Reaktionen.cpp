// A blocking passes the changes of the document on to its part-blockings.

#include "blocking/Blockung.h"

#include "core/Menge.h"

void Blockung::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    // The half-year goes along as an argument; the part-blocking gets it from here.
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MSchuelerGeaendert(alt, neu, Halbjahr);
}

void Blockung::MSchuelerLoeschen(const Menge& schueler)
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MSchuelerLoeschen(schueler);
}

void Blockung::MSchuelerAPOGeaendert(const Menge& schueler)
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MSchuelerAPOGeaendert(schueler);
}

void Blockung::MLehrerGeaendert(const QString& alt, const QString& neu)
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MLehrerGeaendert(alt, neu);
}

void Blockung::MErlaubteFaecherGeaendert(const Menge& halbjahre, Klausurplanungen* plaene)
{
    // A blocking whose half-year is not in the set stays untouched.
    if (!halbjahre.Enthalten(Halbjahr))
        return;
    // Only an active blocking hands plaene on. The others still adapt their part-blockings but
    // pass nullptr, so the callee must accept that.
    Klausurplanungen* melden = Aktuell ? plaene : nullptr;
    // Runs by index because each part-blocking is told its own position, from 0, in the blocking.
    for (size_t i = 0; i < zTeilBlockung.size(); ++i)
        zTeilBlockung[i]->MErlaubteFaecherGeaendert(static_cast<qint64>(i), Halbjahr, melden);
}

void Blockung::MAPODateiGeaendert()
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MAPODateiGeaendert();
}

void Blockung::MErlaubteKurseGeloescht(const Menge& faecher)
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MErlaubteKurseGeloescht(faecher);
}

void Blockung::MSchuelerImportiert(const Menge& schueler)
{
    // As with MSchuelerGeaendert, the part-blocking receives the half-year along with the
    // students; the other student messages go without it.
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MSchuelerImportiert(schueler, Halbjahr);
}

void Blockung::KursgruppenAnAPOAnpassen()
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->KursgruppenAnAPOAnpassen();
}

void Blockung::MPlanAnders()
{
    // Carries no details: it reports only that the plan is different.
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->MPlanAnders();
}
