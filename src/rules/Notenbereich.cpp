/*
 * Reads, writes and copies one grade range; reader and writer must keep the same field order, and
 * writing stops at the first field whose write reports failure.
 */
#include "rules/Notenbereich.h"

#include "core/Datenstrom.h"

Notenbereich::Notenbereich(Datenstrom& strom)
{
    Note = strom.LesePString();
    UntereGrenze = strom.LeseInt16();
    ObereGrenze = strom.LeseInt16();
}

Notenbereich::Notenbereich(const QString& note, qint64 untereGrenze, qint64 obereGrenze)
    : Note(note)
    , UntereGrenze(untereGrenze)
    , ObereGrenze(obereGrenze)
{
}

bool Notenbereich::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePString(Note) && strom.SchreibeInt16(UntereGrenze) && strom.SchreibeInt16(ObereGrenze);
}

std::shared_ptr<Notenbereich> Notenbereich::Clone() const
{
    return std::make_shared<Notenbereich>(Note, UntereGrenze, ObereGrenze);
}
