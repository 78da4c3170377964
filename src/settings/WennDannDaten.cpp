#include "settings/WennDannDaten.h"

#include "core/Datenstrom.h"
#include "settings/Anzahllisten.h"

WennDannDaten::WennDannDaten(Datenstrom& strom, qint64 version)
{
    // A module takes at least its name, the condition's texts or index, the
    // flag and two texts; modules without a name are dropped.
    Anzahllisten::Lesen(
        strom, 6, [version](Datenstrom& s, qint64) { return std::make_shared<WennDannBaustein>(s, version); },
        [this](const WennDannBausteinPtr& baustein) {
            if (!baustein->Bezeichnung.isEmpty())
                zWDBausteine.append(baustein);
        });
}

bool WennDannDaten::Speichern(Datenstrom& strom) const
{
    return Anzahllisten::Schreiben(strom, zWDBausteine);
}

void WennDannDaten::Anfuegen(const WennDannBausteinPtr& baustein)
{
    if (baustein)
        zWDBausteine.append(baustein);
}

WennDannBausteinPtr WennDannDaten::ZeigeBaustein(qint64 index) const
{
    if (index < 0 || index >= zWDBausteine.size())
        return nullptr;
    return zWDBausteine.at(index);
}

QString WennDannDaten::Bezeichnung(qint64 index) const
{
    const WennDannBausteinPtr baustein = ZeigeBaustein(index);
    return baustein ? baustein->Bezeichnung : QString();
}
