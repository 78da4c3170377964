#include "settings/ZeugnisEinstellungen.h"

#include "core/Datenstrom.h"

ZeugnisEinstellungen::ZeugnisEinstellungen(Datenstrom& strom)
{
    DefaultUnterricht = strom.LesePString();
    DefaultBemerkungen = strom.LesePString();
    DefaultEngagement = strom.LesePString();
    DefaultLeistung = strom.LesePString();
    DefaultSorgfalt = strom.LesePString();
    DefaultSozialverhalten = strom.LesePString();
}

bool ZeugnisEinstellungen::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePStringGekuerzt(DefaultUnterricht) && strom.SchreibePStringGekuerzt(DefaultBemerkungen) &&
        strom.SchreibePStringGekuerzt(DefaultEngagement) && strom.SchreibePStringGekuerzt(DefaultLeistung) &&
        strom.SchreibePStringGekuerzt(DefaultSorgfalt) && strom.SchreibePStringGekuerzt(DefaultSozialverhalten);
}
