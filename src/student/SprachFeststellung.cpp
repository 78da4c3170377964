#include "student/SprachFeststellung.h"

#include "core/Datenstrom.h"

SprachFeststellung::SprachFeststellung(Datenstrom& strom, qint64 version)
{
    if (version < 29)
        return;
    IstFestgestellt = strom.LeseBool();
    Fach = strom.LesePString();
    GeR = strom.LesePString();
    ErgebnisZeigen = strom.LeseBool();
    Ergebnis = strom.LesePString();
}

void SprachFeststellung::Speichern(Datenstrom& strom) const
{
    strom.SchreibeBool(IstFestgestellt);
    strom.SchreibePStringGekuerzt(Fach);
    strom.SchreibePStringGekuerzt(GeR);
    strom.SchreibeBool(ErgebnisZeigen);
    // The confirmation text is longer than a short text holds; it is cut at
    // a character boundary.
    strom.SchreibePStringGekuerzt(Ergebnis);
}

std::shared_ptr<SprachFeststellung> SprachFeststellung::Clone() const
{
    return std::make_shared<SprachFeststellung>(*this);
}
