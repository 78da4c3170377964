#pragma once

#include "blocking/DJKBlockKurs.h"
#include "blocking/Kursgruppe.h"
#include "core/Menge.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// The best-first search's view of one course group: one search course per
// parallel course, each allowed between the group's average - 2 and + 2
// students. The subject students are the course group's own set, shared and
// never changed.
class DJKBlockGruppe
{
public:
    // blockzahl: the number of blocks of the part-blocking.
    DJKBlockGruppe(const KursgruppePtr& gruppe, qint64 blockzahl);

    // Built afresh from the course group: the courses' present blocks and
    // students, the full subject students; nothing of this group's search
    // state reaches the copy.
    std::shared_ptr<DJKBlockGruppe> Clone() const;
    qint64 Kurszahl() const { return qint64(zBlockKurse.size()); }
    // Search course i (1 to Kurszahl) itself.
    const DJKBlockKursPtr& ZeigeBlockKurs(qint64 i) const { return zBlockKurse[size_t(i - 1)]; }

    MengePtr FachSchueler;
    // Blocks per course.
    qint64 BlockZahl = 1;
    std::vector<DJKBlockKursPtr> zBlockKurse;
    // Blocks are numbered 1 to MaxBlockZahl.
    qint64 MaxBlockZahl = 0;
    KursgruppePtr zKursGruppe;
};

using DJKBlockGruppePtr = std::shared_ptr<DJKBlockGruppe>;
