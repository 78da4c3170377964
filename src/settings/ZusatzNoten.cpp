#include "settings/ZusatzNoten.h"

#include "core/Datenstrom.h"

ZusatzNotePtr ZusatzNoten::ZeigeZusatzNote(qint64 index) const
{
    if (index < 0 || index >= zZusatzNoten.size())
        return nullptr;
    return zZusatzNoten.at(index);
}

void ZusatzNoten::Anfuegen(const ZusatzNotePtr& art)
{
    if (art)
        zZusatzNoten.append(art);
}

ZusatzNoten::ZusatzNoten(Datenstrom& strom)
{
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 2))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto art = std::make_shared<ZusatzNote>(strom);
        if (strom.Ok())
            zZusatzNoten.append(art);
    }
}

bool ZusatzNoten::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(zZusatzNoten.size());
    for (qsizetype i = 0; ok && i < zZusatzNoten.size(); ++i)
        ok = zZusatzNoten.at(i)->Speichern(strom);
    return ok;
}
