#pragma once

#include <QtGlobal>

#include <vector>

class Codierer;

// The course-pair literals p(i, j) of a part-blocking's SAT model: courses i
// and j share a block. All N² are allocated row after row, the diagonal too,
// so that the numbering of the later variables does not depend on which
// pairs are used.
class MAPKursMitKurs
{
public:
    MAPKursMitKurs(Codierer& codierer, qint64 globaleKurszahl);

    qint64 ZeigeVariable(qint64 i, qint64 j) const
    {
        return zKursMitKurs[static_cast<size_t>(i * (zGlobaleKurszahl + 1) + j)];
    }

private:
    std::vector<qint64> zKursMitKurs;
    qint64 zGlobaleKurszahl = 0;
    Codierer& zCodierer;
};
