/*
 * Holds three strings and moves them to and from a stream as short strings, in an order that
 * reading and writing must share.
 */
#include "exchange/KursEintrag.h"

#include "core/Datenstrom.h"

KursEintrag::KursEintrag(const QString& id, const QString& bezeichnung, const QString& wert)
    : datum(wert)
    , ID(id)
    , Bezeichnung(bezeichnung)
{
}

KursEintrag::KursEintrag(Datenstrom& strom)
{
    ID = strom.LesePString();
    Bezeichnung = strom.LesePString();
    datum = strom.LesePString();
}

bool KursEintrag::Speichern(Datenstrom& strom) const
{
    // The first failed write skips the rest.
    return strom.SchreibePString(ID) && strom.SchreibePString(Bezeichnung) && strom.SchreibePString(datum);
}

std::shared_ptr<KursEintrag> KursEintrag::Clone() const
{
    return std::make_shared<KursEintrag>(ID, Bezeichnung, datum);
}
