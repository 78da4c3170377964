#pragma once

#include "blocking/KursDaten.h"
#include "core/Menge.h"

#include <QtGlobal>

#include <memory>

// The best-first search's view of one course: the blocks chosen for it, the
// students who can still attend it and those placed in it, and the limits of
// its size during the search. Transient; the course data take over the block
// and student sets only when a found blocking is written.
class DJKBlockKurs
{
public:
    // Copies of the course's present blocks and students and of the group's
    // subject students; the limits are set by the group.
    DJKBlockKurs(const KursDatenPtr& kurs, const Menge& fachSchueler);

    MengePtr Kannschueler;
    MengePtr KursBloecke;
    qint64 Maximum = 0;
    MengePtr KursSchueler;
    qint64 Minimum = 0;
    KursDatenPtr zKursdaten;
};

using DJKBlockKursPtr = std::shared_ptr<DJKBlockKurs>;
