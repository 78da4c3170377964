#include "settings/Transfertabellen.h"

#include "core/Hilfsmittel.h"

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
        // The number takes its place inside the stored name, so that the
        // numbered name stays unique once it is saved and read again.
        const QString name = tabelle->Bezeichnung;
        QString nummeriert;
        for (qint64 nummer = 1;; ++nummer) {
            nummeriert = Hilfsmittel::MitZusatz(name, QString::number(nummer), Transfertabelle::MaxBytesBezeichnung());
            if (IndexZurBezeichnung(nummeriert) < 0)
                break;
        }
        tabelle->Bezeichnung = nummeriert;
    }
    Anfuegen(tabelle);
    return true;
}
