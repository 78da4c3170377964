#include "settings/ZusatzNoten.h"

#include "core/Datenstrom.h"
#include "settings/Anzahllisten.h"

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
    Anzahllisten::Lesen(
        strom, 2, [](Datenstrom& s, qint64) { return std::make_shared<ZusatzNote>(s); },
        [this](const ZusatzNotePtr& art) { zZusatzNoten.append(art); });
}

bool ZusatzNoten::Speichern(Datenstrom& strom) const
{
    return Anzahllisten::Schreiben(strom, zZusatzNoten);
}
