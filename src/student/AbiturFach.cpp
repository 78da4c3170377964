#include "student/AbiturFach.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"

namespace
{
// The grade system of the Abitur: the one after the last half-year.
qint64 WertImAbitur(const QString& note)
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    if (!apo)
        return 0;
    const NotensystemPtr system = apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1);
    return system ? system->KuerzelToWertUeberNull(note) : 0;
}
} // namespace

AbiturFach::AbiturFach(qint64 nummer)
    : angesetzt(nummer == 4)
    , Nummer(nummer)
{
}

QString AbiturFach::NoteMuendlich() const
{
    return WirdGeprueft() ? zNoteMuendlich : QString();
}

qint64 AbiturFach::WertSchriftlich() const
{
    return WertImAbitur(NoteSchriftlich);
}

qint64 AbiturFach::WertMuendlich() const
{
    return WirdGeprueft() ? WertImAbitur(zNoteMuendlich) : 0;
}
