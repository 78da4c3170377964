#pragma once

#include "blocking/MAPSchuelerKurse.h"

#include <QtGlobal>

#include <vector>

class Codierer;
class Teilblockung;

// The seat literals y(s, c) of a part-blocking's SAT model: student s (by
// position in the student list) sits in course c. A student gets one for
// every course of each group whose subject students hold him, and no other.
class MAPSchuelerInKurs
{
public:
    // schuelerIDs: the internal numbers of the student list, in list order.
    MAPSchuelerInKurs(Codierer& codierer, const Teilblockung& teilblockung, const std::vector<qint64>& schuelerIDs);

    // The seat literal of student s for course j of group g; 0 when none.
    qint64 ZeigeVariable(qint64 s, qint64 g, qint64 j) const { return ZeigeSchuelerKurse(s).ZeigeVariable(g, j); }
    const MAPSchuelerKurse& ZeigeSchuelerKurse(qint64 s) const { return zSchuelerListe[static_cast<size_t>(s - 1)]; }
    // True when student s is one of the subject students of group g (also for
    // a group without courses, where he has no seat literal).
    bool IstFachschueler(qint64 s, qint64 g) const
    {
        return zFachschueler[static_cast<size_t>((s - 1) * zGruppenzahl + g)] != 0;
    }

private:
    std::vector<MAPSchuelerKurse> zSchuelerListe;
    // Student after student, one entry per group.
    std::vector<char> zFachschueler;
    qint64 zGruppenzahl = 0;
};
