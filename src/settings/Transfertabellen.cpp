#include "settings/Transfertabellen.h"

#include "core/Datenstrom.h"

namespace
{
// Name, key-column count, row count and the heading.
constexpr qint64 kMindestBytesTabelle = 1 + 2 + 2 + 1;
} // namespace

Transfertabellen::Transfertabellen(Datenstrom& strom)
{
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, kMindestBytesTabelle))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto tabelle = std::make_shared<Transfertabelle>(strom);
        if (strom.Ok())
            zTabellen.append(tabelle);
    }
}

bool Transfertabellen::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(zTabellen.size());
    for (qsizetype i = 0; ok && i < zTabellen.size(); ++i)
        ok = zTabellen.at(i)->Speichern(strom);
    return ok;
}

void Transfertabellen::Anfuegen(const TransfertabellePtr& tabelle)
{
    if (tabelle)
        zTabellen.append(tabelle);
}

TransfertabellePtr Transfertabellen::ZeigeTabelle(qint64 index) const
{
    if (index < 0 || index >= zTabellen.size())
        return nullptr;
    return zTabellen.at(index);
}

QString Transfertabellen::Bezeichnung(qint64 index) const
{
    const TransfertabellePtr tabelle = ZeigeTabelle(index);
    return tabelle ? tabelle->Bezeichnung : QString();
}
