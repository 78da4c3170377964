#include "rules/Halbjahr.h"

#include "core/Datenstrom.h"

Halbjahr::Halbjahr()
    : erlaubteFaecher(std::make_shared<Menge>())
{
}

Halbjahr::Halbjahr(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    Kuerzel = strom.LesePString();
    erlaubteFaecher = std::make_shared<Menge>(strom, 2);
    NotensystemID = strom.LeseInt16();
}

bool Halbjahr::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(ID);
    strom.SchreibePString(Bezeichnung);
    strom.SchreibePString(Kuerzel);
    erlaubteFaecher->Speichern(strom);
    strom.SchreibeInt16(NotensystemID);
    return strom.Ok();
}
