#pragma once

#include "blocking/MAPSortierteSchueler.h"

#include <QtGlobal>

#include <vector>

class Codierer;
class MAPSchuelerInKurs;
class Teilblockung;

// The counted seat list of every course of a part-blocking, in global course
// order. Each collects the seats of its group's subject students in
// student-list order, so all courses of a group have lists of one length,
// and counts them up to the course's entry of grenzen (index c - 1; 0 or
// no entry: not counted).
class MAPKursSchueler
{
public:
    MAPKursSchueler(Codierer& codierer, const Teilblockung& teilblockung, const MAPSchuelerInKurs& sitze,
                    qint64 schuelerzahl, const std::vector<qint64>& grenzen);

    const MAPSortierteSchueler& ZeigeSchuelerListe(qint64 c) const { return zKursListe[static_cast<size_t>(c - 1)]; }

private:
    std::vector<MAPSortierteSchueler> zKursListe;
};
