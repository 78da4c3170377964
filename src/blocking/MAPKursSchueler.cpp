/*
 * Walks the groups and their courses in order, gathers each course's seat literals from the
 * student table, and lets the Codierer count a list before it is stored.
 */
#include "blocking/MAPKursSchueler.h"

#include "blocking/Codierer.h"
#include "blocking/MAPSchuelerInKurs.h"
#include "blocking/Teilblockung.h"

MAPKursSchueler::MAPKursSchueler(Codierer& codierer, const Teilblockung& teilblockung, const MAPSchuelerInKurs& sitze,
                                 qint64 schuelerzahl, const std::vector<qint64>& grenzen)
{
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const qint64 kurse = teilblockung.KursgruppeZeigen(g)->Kurszahl();
        for (qint64 j = 1; j <= kurse; ++j) {
            MAPSortierteSchueler liste;
            // A student has a seat literal here exactly when he is one of the
            // group's subject students.
            for (qint64 s = 1; s <= schuelerzahl; ++s)
                if (const qint64 sitz = sitze.ZeigeVariable(s, g, j); sitz != 0)
                    liste.NeuerSchueler(sitz);
            // The size before the push is the global course number minus 1: the third course finds
            // two lists and takes grenzen[2]. Storing the list earlier would shift every limit by
            // one course.
            const size_t c = zKursListe.size();
            liste.Zaehlen(codierer, c < grenzen.size() ? grenzen[c] : 0);
            zKursListe.push_back(std::move(liste));
        }
    }
}
