#include "rules/GeRBereich.h"

#include "core/Datenstrom.h"

namespace
{
// Sets of the rule file always carry a 16-bit length.
constexpr qint64 MengenVersion = 2;
} // namespace

GeRBereich::GeRBereich(Datenstrom& strom)
{
    Faecher = std::make_shared<Menge>(strom, MengenVersion);
    VonMin = strom.LeseInt16();
    Bis = strom.LeseInt16();
    Halbjahre = std::make_shared<Menge>(strom, MengenVersion);
    Grenze = strom.LeseInt16();
    GeR = strom.LeseText16();
}

GeRBereich::GeRBereich(const Menge& faecher, qint64 vonMin, qint64 bis, const Menge& halbjahre, qint64 grenze,
                       const QString& ger)
    : Faecher(faecher.Clone())
    , Bis(bis)
    , VonMin(vonMin)
    , GeR(ger)
    , Halbjahre(halbjahre.Clone())
    , Grenze(grenze)
{
}

bool GeRBereich::Speichern(Datenstrom& strom) const
{
    return Faecher->Speichern(strom) && strom.SchreibeInt16(VonMin) && strom.SchreibeInt16(Bis) &&
        Halbjahre->Speichern(strom) && strom.SchreibeInt16(Grenze) && strom.SchreibeText16(GeR);
}

std::shared_ptr<GeRBereich> GeRBereich::Clone() const
{
    return std::make_shared<GeRBereich>(*Faecher, VonMin, Bis, *Halbjahre, Grenze, GeR);
}
