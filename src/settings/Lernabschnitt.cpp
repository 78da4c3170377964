#include "settings/Lernabschnitt.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"

Lernabschnitt::Lernabschnitt(Datenstrom& strom, qint64 version)
{
    if (version == 25) {
        Schuljahr = strom.LeseInt16();
        Bezeichnung = strom.LesePString();
    } else if (version == 26) {
        Schuljahr = strom.LeseInt16();
        Bezeichnung = strom.LesePString();
        Klasse = strom.LesePString();
        Stufe = strom.LesePString();
    } else if (version == 27) {
        Schuljahr = strom.LeseInt16();
        ID = strom.LesePString();
        Bezeichnung = strom.LesePString();
        Klasse = strom.LesePString();
        Stufe = strom.LesePString();
    } else if (version >= 28 && version <= Dokumentformat::Neueste) {
        Schuljahr = strom.LeseInt16();
        ID = strom.LesePString();
        Bezeichnung = strom.LesePString();
        Klasse = strom.LesePString();
        Stufe = strom.LesePString();
        Halbjahr = strom.LeseInt16();
        gueltigAb = strom.LesePString();
        gueltigBis = strom.LesePString();
    }
}

bool Lernabschnitt::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeInt16(Schuljahr) && strom.SchreibePStringGekuerzt(ID) &&
        strom.SchreibePStringGekuerzt(Bezeichnung) && strom.SchreibePStringGekuerzt(Klasse) &&
        strom.SchreibePStringGekuerzt(Stufe) && strom.SchreibeInt16(Halbjahr) &&
        strom.SchreibePStringGekuerzt(gueltigAb) && strom.SchreibePStringGekuerzt(gueltigBis);
}
