/*
 * Reads and writes one student record as number, identifying text and name in that fixed order;
 * writing knows a single layout, so a name read plain from version 1 or 2 goes out scrambled.
 */
#include "exchange/NotenSchueler.h"

#include "core/Datenstrom.h"
#include "document/Security.h"

NotenSchueler::NotenSchueler(Datenstrom& strom, qint64 version)
{
    ID = strom.LeseInt32();
    Kennung = strom.LesePString();
    if (version == 1 || version == 2)
        Name = strom.LesePString();
    else if (version >= 3 && version <= 11)
        Name = Security::Instanz().DeChiffre(strom.LesePString());
}

bool NotenSchueler::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeInt32(static_cast<qint32>(static_cast<quint32>(ID & 0xFFFFFFFF))) &&
        strom.SchreibePString(Kennung) && strom.SchreibePString(Security::Instanz().Chiffre(Name));
}
