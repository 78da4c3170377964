#include "settings/Transfertabellen.h"

#include "core/Datenstrom.h"
#include "settings/Anzahllisten.h"

namespace
{
// Name, key-column count, row count and the heading.
constexpr qint64 kMindestBytesTabelle = 1 + 2 + 2 + 1;
} // namespace

Transfertabellen::Transfertabellen(Datenstrom& strom)
{
    Anzahllisten::Lesen(
        strom, kMindestBytesTabelle, [](Datenstrom& s, qint64) { return std::make_shared<Transfertabelle>(s); },
        [this](const TransfertabellePtr& tabelle) { zTabellen.append(tabelle); });
}

bool Transfertabellen::Speichern(Datenstrom& strom) const
{
    return Anzahllisten::Schreiben(strom, zTabellen);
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
