// The collection passes the changes of the document on to every blocking, of
// every half-year, active or not; the removal of students from one course
// it handles itself.

#include "blocking/Blockungen.h"

#include "blocking/Blockmengen.h"
#include "core/Menge.h"

void Blockungen::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    // Each blocking adds its own half-year before it passes the change to its part-blockings, so
    // none is chosen here.
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MSchuelerGeaendert(alt, neu);
}

void Blockungen::MSchuelerLoeschen(const Menge& schueler)
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MSchuelerLoeschen(schueler);
}

void Blockungen::MSchuelerAPOGeaendert(const Menge& schueler)
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MSchuelerAPOGeaendert(schueler);
}

void Blockungen::MLehrerGeaendert(const QString& alt, const QString& neu)
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MLehrerGeaendert(alt, neu);
}

void Blockungen::MErlaubteFaecherGeaendert(const Menge& halbjahre, const std::shared_ptr<Klausurplanungen>& plaene)
{
    // Lends the bare pointer for the duration of the call; ownership stays with the caller's
    // shared pointer, and an empty one arrives as nullptr. Each blocking itself checks whether its
    // half-year is in the set.
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MErlaubteFaecherGeaendert(halbjahre, plaene.get());
}

void Blockungen::MAPODateiGeaendert()
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MAPODateiGeaendert();
}

void Blockungen::MErlaubteKurseGeloescht(const Menge& faecher)
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MErlaubteKurseGeloescht(faecher);
}

void Blockungen::MPlanAnders()
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MPlanAnders();
}

void Blockungen::MSchuelerImportiert(const Menge& schueler)
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->MSchuelerImportiert(schueler);
}

void Blockungen::KursgruppenAnAPOAnpassen()
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->KursgruppenAnAPOAnpassen();
}

void Blockungen::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs)
{
    const BlockungPtr blockung = Aktuell();
    // Every step passes on nullptr if the one before found nothing, so the single test of k covers
    // a missing blocking, part-blocking, group and course.
    const TeilblockungPtr teil = blockung ? blockung->TeilBlockungZeigen(teilblockung) : nullptr;
    const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(kursgruppe) : nullptr;
    const KursDatenPtr k = gruppe ? gruppe->ZeigeKurs(kurs) : nullptr;
    if (!k)
        return;
    // Taken out of the course's own set first; the blocks keep their students separately and
    // follow below.
    k->Schueler->MengeEntnehmen(schueler);
    // A course may lie in several blocks. With blocks 2 and 5 the part-blocking is called twice,
    // once for each number; skipping this would leave the students entered in those blocks. teil
    // is set here, since k was reached through it.
    for (const QString& e : Blockmengen::Elemente(*k->Bloecke))
        teil->SchuelerMengeAusBlockEntnehmen(schueler, Blockmengen::Zahl(e));
}
