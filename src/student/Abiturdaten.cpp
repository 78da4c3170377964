#include "student/Abiturdaten.h"

Abiturdaten::Abiturdaten()
{
    for (qint64 k = 1; k <= 4; ++k)
        zAbiturFaecher[k - 1] = std::make_shared<AbiturFach>(k);
}

AbiturFachPtr Abiturdaten::LiefereAbiturfach(qint64 k) const
{
    return k >= 1 && k <= 4 ? zAbiturFaecher[k - 1] : nullptr;
}

AbiturFachPtr Abiturdaten::FindeAbiturfach(const QString& kuerzel) const
{
    for (const AbiturFachPtr& fach : zAbiturFaecher) {
        if (fach->Kuerzel.compare(kuerzel, Qt::CaseInsensitive) == 0)
            return fach;
    }
    return nullptr;
}
