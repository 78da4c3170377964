#include "settings/ZusatzNoten.h"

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
