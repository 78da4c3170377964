#include "student/KursZusatzNote.h"

#include "core/Datenstrom.h"

KursZusatzNote::KursZusatzNote(const QString& id, const QString& note)
    : Note(note)
    , ID(id)
{
}

KursZusatzNote::KursZusatzNote(Datenstrom& strom)
{
    ID = strom.LesePString();
    Note = strom.LesePString();
}

void KursZusatzNote::Speichern(Datenstrom& strom) const
{
    strom.SchreibePStringGekuerzt(ID);
    strom.SchreibePStringGekuerzt(Note);
}
