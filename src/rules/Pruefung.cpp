#include "rules/Pruefung.h"

#include "core/Datenstrom.h"

Pruefung::Pruefung(qint64 fehlernummer)
    : ID(fehlernummer)
{
}

Pruefung::Pruefung(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Pruefbedingung = strom.LeseText16();
    Fehlermeldung = strom.LeseText16();
}

std::shared_ptr<Pruefung> Pruefung::Clone() const
{
    auto kopie = std::make_shared<Pruefung>(ID);
    kopie->Pruefbedingung = Pruefbedingung;
    kopie->Fehlermeldung = Fehlermeldung;
    return kopie;
}

bool Pruefung::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(ID);
    strom.SchreibeText16(Pruefbedingung);
    strom.SchreibeText16(Fehlermeldung);
    return strom.Ok();
}
