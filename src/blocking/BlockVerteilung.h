#pragma once

#include "blocking/BlockInfo.h"
#include "blocking/KursDaten.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Datenstrom;

// A part-blocking's bookkeeping per block (numbered from 1): the students
// placed in it, its course count, name and identifier, and the largest course
// count of any block. Only names and identifiers are stored; students and
// counts are rebuilt by entering the courses.
//
// Block numbers outside 1 to the number of blocks are ignored by the
// operations that take a course's block set; SchuelerImBlock and
// BlockInformation answer nullptr for them.
class BlockVerteilung
{
public:
    // n blocks named "1" to n, each with a new identifier.
    explicit BlockVerteilung(qint64 anzahl = 0);
    BlockVerteilung(Datenstrom& strom, qint64 version);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<BlockVerteilung> Clone() const;
    // Like Clone, but every block gets a new identifier.
    std::shared_ptr<BlockVerteilung> Vorlage() const;

    // Enters the course into every block of its block set; students already
    // in such a block leave the course first.
    void KursEintragen(KursDaten& kurs);
    // The same for the blocks of the set only (the blocks a course has just
    // been given, when it stands in the others already).
    void KursInBloeckeEintragen(KursDaten& kurs, const Menge& bloecke);
    void KursEntnehmen(const KursDaten& kurs);
    void KursInBlockEintragen(const KursDaten& kurs, qint64 block);
    void KursAusBlockEntnehmen(const KursDaten& kurs, qint64 block);
    void SchuelerAusBlockEntnehmen(const Menge& schueler, qint64 block);
    void MSchuelerLoeschen(const Menge& schueler);
    // The block's own student set, not a copy.
    MengePtr SchuelerImBlock(qint64 block) const;
    BlockInfoPtr BlockInformation(qint64 block) const;
    // Appends the block object as the next block; the largest count stays.
    void BlockInfoEinfuegen(const BlockInfoPtr& info);
    // Adds numbered blocks or drops the last ones.
    void SetzeBlockZahl(qint64 anzahl);
    // Empties every block's students and counts; names and identifiers stay.
    void Zuruecksetzen();

    qint64 BlockZahl() const { return static_cast<qint64>(zBlockInfo.size()); }
    qint64 MaximaleKurszahl = 0;

private:
    bool Gueltig(qint64 block) const { return block >= 1 && block <= BlockZahl(); }
    BlockInfo& Block(qint64 block) const { return *zBlockInfo[static_cast<size_t>(block - 1)]; }
    void MaximumNeu();

    std::vector<BlockInfoPtr> zBlockInfo;
};

using BlockVerteilungPtr = std::shared_ptr<BlockVerteilung>;
