#pragma once

#include <QtGlobal>

#include <vector>

// The block estimates of one heuristic run: per block the number of students
// the courses placed so far bring into it, and the block order, ascending by
// estimate, in which the trial windows of the courses look for blocks. Made
// anew for every run and never stored.
//
// Blocks count from 1; index 0 of both arrays stays 0 and is never read. A
// block number outside 1 to the block count is passed over.
class Blockdaten
{
public:
    // Every estimate 0, the order 1, 2, ..., blockzahl.
    explicit Blockdaten(qint64 blockzahl = 0);

    // Raises the block's estimate and moves it later past every following
    // block with a strictly smaller estimate, so a raised block stays in
    // front of its equals.
    void SchaetzzahlErhoehen(qint64 block, qint64 anzahl);
    // Lowers the block's estimate and moves it earlier past every preceding
    // block with a strictly larger estimate, so a lowered block stays behind
    // its equals.
    void SchaetzZahlSenken(qint64 block, qint64 anzahl);
    // Builds the whole order anew: ascending by estimate, equal estimates in
    // ascending block number.
    void BlockfolgeBestimmen();

    qint64 Blockzahl() const { return zBlockzahl; }
    // The block at a position of the order (from 1); 0 outside it.
    qint64 BlockAnPosition(qint64 position) const;
    qint64 Schaetzzahl(qint64 block) const;

    std::vector<qint64> Blockfolge;
    std::vector<qint64> SchaetzZahlen;

private:
    bool Gueltig(qint64 block) const { return block >= 1 && block <= zBlockzahl; }

    qint64 zBlockzahl = 0;
};
