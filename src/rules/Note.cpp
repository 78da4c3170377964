#include "rules/Note.h"

#include "core/Datenstrom.h"

Note::Note(Datenstrom& strom)
{
    // The points text stands before the value in the rule file, although the
    // value is declared first.
    Kuerzel = strom.LesePString();
    Bezeichnung = strom.LesePString();
    Punkte = strom.LesePString();
    AlsWert = strom.LeseInt16();
}

bool Note::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePString(Kuerzel) && strom.SchreibePString(Bezeichnung) && strom.SchreibePString(Punkte) &&
        strom.SchreibeInt16(AlsWert);
}
