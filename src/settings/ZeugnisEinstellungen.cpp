/*
 * Reads and writes the six default texts for report cards. The version decides only how the first
 * three are read, while Speichern always writes those as long texts.
 */
#include "settings/ZeugnisEinstellungen.h"

#include "core/Datenstrom.h"

namespace
{
// The first version that holds the free texts as long texts.
constexpr qint64 kLangeFreitexte = 31;
} // namespace

ZeugnisEinstellungen::ZeugnisEinstellungen(Datenstrom& strom, qint64 version)
{
    const auto freitext = [&strom, lang = version >= kLangeFreitexte] {
        return lang ? strom.LeseText16() : strom.LesePString();
    };
    // The stored order differs from the order in which the header declares the fields; Speichern
    // repeats it and must stay in step.
    DefaultUnterricht = freitext();
    DefaultBemerkungen = freitext();
    DefaultEngagement = freitext();
    DefaultLeistung = strom.LesePString();
    DefaultSorgfalt = strom.LesePString();
    DefaultSozialverhalten = strom.LesePString();
}

bool ZeugnisEinstellungen::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeText16Gekuerzt(DefaultUnterricht) && strom.SchreibeText16Gekuerzt(DefaultBemerkungen) &&
        strom.SchreibeText16Gekuerzt(DefaultEngagement) && strom.SchreibePStringGekuerzt(DefaultLeistung) &&
        strom.SchreibePStringGekuerzt(DefaultSorgfalt) && strom.SchreibePStringGekuerzt(DefaultSozialverhalten);
}
