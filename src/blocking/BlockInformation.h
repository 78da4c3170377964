#pragma once

#include "core/Menge.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// The students tied to each block (numbered from 1) on the path to one node
// of the best-first search: a student placed in a course is tied to every
// block of the course and can attend no other course in it.
class BlockInformation
{
public:
    // n empty sets, for the blocks 1 to n; none for n <= 0.
    explicit BlockInformation(qint64 n);

    // A deep copy: changing a set of the copy leaves this one unchanged.
    std::shared_ptr<BlockInformation> Clone() const;
    qint64 Blockzahl() const { return qint64(zSchueler.size()); }
    // The set of block b itself (1 to Blockzahl), not a copy.
    MengePtr ZeigeSchueler(qint64 block) const { return zSchueler[size_t(block - 1)]; }
    // Adds the students of the set to block b, those already there once.
    void SchuelerEintragen(qint64 block, const Menge& schueler);

private:
    std::vector<MengePtr> zSchueler;
};

using BlockInformationPtr = std::shared_ptr<BlockInformation>;
