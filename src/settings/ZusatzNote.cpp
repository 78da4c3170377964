#include "settings/ZusatzNote.h"

ZusatzNote::ZusatzNote(const QString& id, const QString& bezeichnung)
    : Bezeichnung(bezeichnung)
    , ID(id)
{
}
