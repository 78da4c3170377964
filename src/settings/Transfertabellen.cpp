#include "settings/Transfertabellen.h"

namespace
{
// Name, key-column count, row count and the heading.
constexpr qint64 kMindestBytesTabelle = 1 + 2 + 2 + 1;
} // namespace

Transfertabellen::Transfertabellen(Datenstrom& strom)
{
    Lesen(
        strom, kMindestBytesTabelle, [](Datenstrom& s, qint64) { return std::make_shared<Transfertabelle>(s); }, false);
}

bool Transfertabellen::Eintragen(const TransfertabellePtr& tabelle)
{
    if (!tabelle)
        return false;
    const TransfertabellePtr vorhanden = ZeigeTabelleZurBezeichnung(tabelle->Bezeichnung);
    if (vorhanden) {
        if (vorhanden->GleicherInhalt(*tabelle))
            return false;
        // Only the table of exactly this name is compared: a table that an
        // earlier merge numbered is not recognised again.
        const QString name = tabelle->Bezeichnung;
        qint64 nummer = 1;
        while (IndexZurBezeichnung(name + QString::number(nummer)) >= 0)
            ++nummer;
        tabelle->Bezeichnung = name + QString::number(nummer);
    }
    Anfuegen(tabelle);
    return true;
}
