#include "rules/Fachgruppe.h"

#include "core/Datenstrom.h"

Fachgruppe::Fachgruppe(qint64 id)
    : Faecher(std::make_shared<Menge>())
    , ID(id)
{
}

Fachgruppe::Fachgruppe(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    Faecher = std::make_shared<Menge>(strom, 2);
}

std::shared_ptr<Fachgruppe> Fachgruppe::Clone() const
{
    auto kopie = std::make_shared<Fachgruppe>(ID);
    kopie->Faecher = Faecher->Clone();
    kopie->Bezeichnung = Bezeichnung;
    return kopie;
}

bool Fachgruppe::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(ID);
    strom.SchreibePString(Bezeichnung);
    Faecher->Speichern(strom);
    return strom.Ok();
}
