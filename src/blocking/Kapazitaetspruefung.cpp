/*
 * Adds up, group by group, how many students the courses can take and compares the sum with the
 * group's students. Kurse and Pruefen walk groups and courses in the same order and skip the same
 * empty positions, so an index into the rows of Kurse fits the maxima and Markiert as well.
 * Neither function changes the part-blocking.
 */
#include "blocking/Kapazitaetspruefung.h"

#include "blocking/Teilblockung.h"

std::vector<Kapazitaetspruefung::Kurszeile> Kapazitaetspruefung::Kurse(const Teilblockung& teilblockung)
{
    std::vector<Kurszeile> zeilen;
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teilblockung.KursgruppeZeigen(g);
        if (!gruppe)
            continue;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            // A course that is missing still gets a row, with -1, because Pruefen counts a row for
            // it too.
            zeilen.push_back(
                {gruppe->Fach + ' ' + gruppe->KursArt + ' ' + QString::number(k), kurs ? kurs->MaxSchueler : -1});
        }
    }
    return zeilen;
}

Kapazitaetspruefung::Befund Kapazitaetspruefung::Pruefen(const Teilblockung& teilblockung, qint64 maxKursteilnehmer,
                                                         const std::vector<qint64>& maxima)
{
    const qint64 grenze = maxKursteilnehmer < 0 ? OhneObergrenze : maxKursteilnehmer;
    Befund befund;
    size_t zeile = 0;
    // Every group is visited, so one check marks all overfull groups at once.
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teilblockung.KursgruppeZeigen(g);
        if (!gruppe)
            continue;
        std::vector<qint64> eigene;
        qint64 kapazitaet = 0;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            // The running row index spans all groups; a list that is too short falls back to the
            // course's stored maximum.
            const qint64 eigenes = zeile < maxima.size() ? maxima[zeile] : (kurs ? kurs->MaxSchueler : -1);
            eigene.push_back(eigenes);
            kapazitaet += eigenes >= 0 ? eigenes : grenze;
            ++zeile;
        }
        // Maxima 20 and -1 with a limit of 25 give 45: with 46 students the first row is marked
        // and the second sets ObergrenzeMarkiert.
        const bool ueberfuellt = kapazitaet < gruppe->SchuelerZahl();
        for (size_t i = 0; i < eigene.size(); ++i) {
            befund.Markiert.push_back(ueberfuellt && eigene[i] >= 0);
            if (ueberfuellt && eigene[i] < 0)
                befund.ObergrenzeMarkiert = true;
        }
        if (ueberfuellt) {
            befund.Bestanden = false;
            if (gruppe->Kurszahl() == 0)
                befund.GruppenOhneKurse << gruppe->Fach + ' ' + gruppe->KursArt;
        }
    }
    return befund;
}
