#include "blocking/BlockInfo.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/Hilfsmittel.h"

BlockInfo::BlockInfo()
    : Schueler(std::make_shared<Menge>())
    , ID(Hilfsmittel::NeueID())
{
}

BlockInfo::BlockInfo(Datenstrom& strom, qint64 version)
    : Schueler(std::make_shared<Menge>())
{
    ID = version >= 24 && version <= Dokumentformat::Neueste ? strom.LesePString() : Hilfsmittel::NeueID();
    Bezeichnung = strom.LesePString();
}

BlockInfo::BlockInfo(const QString& id, const QString& bezeichnung, const MengePtr& schueler, qint64 kurszahl)
    : Schueler(schueler ? schueler : std::make_shared<Menge>())
    , Bezeichnung(bezeichnung)
    , Kurszahl(kurszahl)
    , ID(id)
{
}

std::shared_ptr<BlockInfo> BlockInfo::Clone() const
{
    return std::make_shared<BlockInfo>(ID, Bezeichnung, Schueler->Clone(), Kurszahl);
}
