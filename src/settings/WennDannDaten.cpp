#include "settings/WennDannDaten.h"

#include "core/Datenstrom.h"

WennDannDaten::WennDannDaten(Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // Name, the condition's texts or index, the flag and two texts.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 6))
        return;
    for (qint64 k = 0; k < anzahl && strom.Ok(); ++k) {
        auto baustein = std::make_shared<WennDannBaustein>(strom, version);
        if (strom.Ok() && !baustein->Bezeichnung.isEmpty())
            zWDBausteine.append(baustein);
    }
}

bool WennDannDaten::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(zWDBausteine.size());
    for (qsizetype i = 0; ok && i < zWDBausteine.size(); ++i)
        ok = zWDBausteine.at(i)->Speichern(strom);
    return ok;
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
