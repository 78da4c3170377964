#pragma once

#include "core/Menge.h"

#include <QtGlobal>

#include <vector>

class Codierer;
class Teilblockung;

// The course-block literals x(c, k) of a part-blocking's SAT model: course c
// (1 to N, group after group) lies in block k (1 to B). Row c also keeps the
// course's group index.
class MAPKursInBlock
{
public:
    MAPKursInBlock(Codierer& codierer, const Teilblockung& teilblockung, qint64 globaleKurszahl);

    // After a run: the blocks of course c in the model, ascending.
    MengePtr ZeigeBloecke(qint64 c) const;
    // Every course lies in exactly its group's number of blocks.
    void Codieren();
    qint64 ZeigeVariable(qint64 c, qint64 k) const { return zKursInBlock[Stelle(c, k)]; }

private:
    size_t Stelle(qint64 c, qint64 k) const { return static_cast<size_t>(c * (zBlockzahl + 1) + k); }

    // Rows 0 to N, columns 0 to B; column 0 holds the group index.
    std::vector<qint64> zKursInBlock;
    Codierer& zCodierer;
    const Teilblockung& zTeilblockung;
    qint64 zGlobaleKurszahl = 0;
    qint64 zBlockzahl = 0;
};
