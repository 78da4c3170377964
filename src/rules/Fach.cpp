#include "rules/Fach.h"

#include "core/Datenstrom.h"

Fach::Fach(const QString& bezeichnung, const QString& kuerzel, qint64 lk, qint64 gk)
    : Bezeichnung(bezeichnung)
    , Kuerzel(kuerzel)
    , GK(gk)
    , LK(lk)
{
}

Fach::Fach(Datenstrom& strom)
{
    Bezeichnung = strom.LesePString();
    Kuerzel = strom.LesePString();
    // The stored form has the advanced-course hours first.
    LK = strom.LeseInt8();
    GK = strom.LeseInt8();
}

bool Fach::Speichern(Datenstrom& strom) const
{
    strom.SchreibePString(Bezeichnung);
    strom.SchreibePString(Kuerzel);
    strom.SchreibeInt8(LK);
    strom.SchreibeInt8(GK);
    return strom.Ok();
}

std::shared_ptr<Fach> Fach::Clone() const
{
    return std::make_shared<Fach>(*this);
}
