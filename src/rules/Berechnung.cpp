#include "rules/Berechnung.h"

#include "core/Datenstrom.h"

Berechnung::Berechnung(qint64 nummer, const QString& name, const QString& formel)
    : ID(nummer)
    , Bezeichnung(name)
    , Formel(formel)
{
}

Berechnung::Berechnung(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    Formel = strom.LeseText16();
}

std::shared_ptr<Berechnung> Berechnung::Clone() const
{
    return std::make_shared<Berechnung>(ID, Bezeichnung, Formel);
}

bool Berechnung::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(ID);
    strom.SchreibePString(Bezeichnung);
    strom.SchreibeText16(Formel);
    return strom.Ok();
}
