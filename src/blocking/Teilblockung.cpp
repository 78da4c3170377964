#include "blocking/Teilblockung.h"

Teilblockung::Teilblockung(const QString& bezeichnung, qint64 halbjahr, qint64 blockzahl)
    : Blockzahl(blockzahl)
    , Bezeichnung(bezeichnung)
    , Halbjahr(halbjahr)
    , Kursgruppenliste(std::make_shared<::Kursgruppenliste>())
{
    for (qint64 b = 1; b <= blockzahl; ++b)
        zBlockNamen.append(QString::number(b));
}

QString Teilblockung::BlockBezeichnung(qint64 block) const
{
    if (block < 1 || block > zBlockNamen.size())
        return QString();
    return zBlockNamen.at(block - 1);
}

void Teilblockung::BlockBezeichnungSetzen(qint64 block, const QString& bezeichnung)
{
    if (block >= 1 && block <= zBlockNamen.size())
        zBlockNamen[block - 1] = bezeichnung;
}
