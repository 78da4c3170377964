#include "blocking/BlockInformation.h"

BlockInformation::BlockInformation(qint64 n)
{
    for (qint64 b = 0; b < n; ++b)
        zSchueler.push_back(std::make_shared<Menge>());
}

std::shared_ptr<BlockInformation> BlockInformation::Clone() const
{
    auto kopie = std::make_shared<BlockInformation>(0);
    for (const MengePtr& m : zSchueler)
        kopie->zSchueler.push_back(m->Clone());
    return kopie;
}

void BlockInformation::SchuelerEintragen(qint64 block, const Menge& schueler)
{
    zSchueler[size_t(block - 1)]->MengeEinfuegen(schueler);
}
