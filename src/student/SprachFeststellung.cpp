#include "student/SprachFeststellung.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Fach.h"

SprachFeststellung::SprachFeststellung(Datenstrom& strom, qint64 version)
{
    if (version < 29)
        return;
    IstFestgestellt = strom.LeseBool();
    Fach = strom.LesePString();
    GeR = strom.LesePString();
    ErgebnisZeigen = strom.LeseBool();
    // Versions 29 and 30 held the confirmation text as a short text, cut to
    // its 255 bytes; the text the program builds is longer.
    Ergebnis = version >= 31 ? strom.LeseText16() : strom.LesePString();
}

void SprachFeststellung::Speichern(Datenstrom& strom) const
{
    strom.SchreibeBool(IstFestgestellt);
    strom.SchreibePStringGekuerzt(Fach);
    strom.SchreibePStringGekuerzt(GeR);
    strom.SchreibeBool(ErgebnisZeigen);
    // The page takes no more typed text than this holds, and the built text
    // is far shorter: the cut is only the writer's guard. The confirmation
    // names the student: an anonymised copy names him by his sample names,
    // as in the other free texts.
    strom.SchreibeText16Gekuerzt(strom.Freitext(Ergebnis));
}

std::shared_ptr<SprachFeststellung> SprachFeststellung::Clone() const
{
    return std::make_shared<SprachFeststellung>(*this);
}

QStringList SprachFeststellung::Sprachen(const APOGost& version)
{
    QStringList namen;
    const APODatei* datei = APOHalter::APODaten.get();
    const Menge* fort = version.APOFremdsprachenFort.get();
    for (qint64 i = 0; datei && fort && i <= datei->FaecherMax(); ++i) {
        const FachPtr fach = datei->FachZeigen(i);
        if (fach && fort->Enthalten(fach->Kuerzel) && version.APOFaecher->Enthalten(fach->Kuerzel) &&
            !namen.contains(fach->Bezeichnung))
            namen.append(fach->Bezeichnung);
    }
    return namen;
}
