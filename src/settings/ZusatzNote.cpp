/*
 * Creates, reads, writes and copies a kind of additional grade, made up of an identifier and a
 * name.
 */
#include "settings/ZusatzNote.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"

ZusatzNote::ZusatzNote(const QString& id, const QString& bezeichnung)
    : Bezeichnung(bezeichnung)
    , ID(id)
{
}

ZusatzNote::ZusatzNote(const QString& bezeichnung)
    : Bezeichnung(bezeichnung)
    , ID(Hilfsmittel::NeueID())
{
}

ZusatzNote::ZusatzNote(Datenstrom& strom)
{
    ID = strom.LesePString();
    Bezeichnung = strom.LesePString();
}

bool ZusatzNote::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePStringGekuerzt(ID) && strom.SchreibePStringGekuerzt(Bezeichnung);
}

std::shared_ptr<ZusatzNote> ZusatzNote::Clone() const
{
    // Passes the identifier on; the constructor taking only a name would draw a new one.
    return std::make_shared<ZusatzNote>(ID, Bezeichnung);
}
