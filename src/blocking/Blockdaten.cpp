#include "blocking/Blockdaten.h"

#include "blocking/SichereZahl.h"

#include <algorithm>
#include <utility>

Blockdaten::Blockdaten(qint64 blockzahl)
    : zBlockzahl(std::max<qint64>(blockzahl, 0))
{
    Blockfolge.assign(static_cast<size_t>(zBlockzahl + 1), 0);
    SchaetzZahlen.assign(static_cast<size_t>(zBlockzahl + 1), 0);
    for (qint64 i = 1; i <= zBlockzahl; ++i)
        Blockfolge[static_cast<size_t>(i)] = i;
}

qint64 Blockdaten::BlockAnPosition(qint64 position) const
{
    return position >= 1 && position <= zBlockzahl ? Blockfolge[static_cast<size_t>(position)] : 0;
}

qint64 Blockdaten::Schaetzzahl(qint64 block) const
{
    return Gueltig(block) ? SchaetzZahlen[static_cast<size_t>(block)] : 0;
}

void Blockdaten::SchaetzzahlErhoehen(qint64 block, qint64 anzahl)
{
    if (!Gueltig(block))
        return;
    qint64& schaetzung = SchaetzZahlen[static_cast<size_t>(block)];
    schaetzung = SichereZahl::Summe(schaetzung, anzahl);
    // One pass from the front: once the block is met it travels with the
    // pass, so it moves as far as the order requires.
    for (qint64 p = 1; p < zBlockzahl; ++p) {
        const auto hier = static_cast<size_t>(p);
        if (Blockfolge[hier] == block && SchaetzZahlen[static_cast<size_t>(Blockfolge[hier + 1])] < schaetzung)
            std::swap(Blockfolge[hier], Blockfolge[hier + 1]);
    }
}

void Blockdaten::SchaetzZahlSenken(qint64 block, qint64 anzahl)
{
    if (!Gueltig(block))
        return;
    qint64& schaetzung = SchaetzZahlen[static_cast<size_t>(block)];
    schaetzung = SichereZahl::Differenz(schaetzung, anzahl);
    for (qint64 p = zBlockzahl; p >= 2; --p) {
        const auto hier = static_cast<size_t>(p);
        if (Blockfolge[hier] == block && schaetzung < SchaetzZahlen[static_cast<size_t>(Blockfolge[hier - 1])])
            std::swap(Blockfolge[hier], Blockfolge[hier - 1]);
    }
}

void Blockdaten::BlockfolgeBestimmen()
{
    // Filled from the back with the largest estimate not yet placed; scanning
    // the blocks downwards keeps the higher number of two equals behind.
    // Negative estimates, which lowering below 0 can leave, take part like
    // all others (the scan starts below every estimate, not at -1).
    std::vector<bool> gesetzt(static_cast<size_t>(zBlockzahl + 1), false);
    for (qint64 p = zBlockzahl; p >= 1; --p) {
        qint64 kandidat = 0;
        for (qint64 k = zBlockzahl; k >= 1; --k) {
            const auto i = static_cast<size_t>(k);
            if (gesetzt[i])
                continue;
            if (kandidat == 0 || SchaetzZahlen[i] > SchaetzZahlen[static_cast<size_t>(kandidat)])
                kandidat = k;
        }
        gesetzt[static_cast<size_t>(kandidat)] = true;
        Blockfolge[static_cast<size_t>(p)] = kandidat;
    }
}
