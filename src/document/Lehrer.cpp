#include "document/Lehrer.h"

#include "core/Datenstrom.h"

Lehrer::Lehrer(const QString& kurz, const QString& name)
    : Kurz(kurz)
    , Name(name)
{
}

Lehrer::Lehrer(Datenstrom& strom)
{
    Kurz = strom.LesePString();
    Name = strom.LesePString();
}

bool Lehrer::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePStringGekuerzt(Kurz) && strom.SchreibePStringGekuerzt(Name);
}
