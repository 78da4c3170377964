#include "blocking/Kursgruppe.h"

Kursgruppe::Kursgruppe()
    : APOMenge(std::make_shared<Menge>())
    , FachSchueler(std::make_shared<Menge>())
{
}

Kursgruppe::Kursgruppe(const QString& fach, const QString& markAuswahl)
    : Fach(fach)
    , MarkAuswahl(markAuswahl)
    , APOMenge(std::make_shared<Menge>())
    , FachSchueler(std::make_shared<Menge>())
{
}

qint64 Kursgruppe::Kurszahl() const
{
    return static_cast<qint64>(zKurse.size());
}

KursDatenPtr Kursgruppe::ZeigeKurs(qint64 i) const
{
    if (i < 1 || i > Kurszahl())
        return nullptr;
    return zKurse[static_cast<size_t>(i - 1)];
}

void Kursgruppe::KursAnfuegen(const KursDatenPtr& kurs)
{
    if (kurs)
        zKurse.push_back(kurs);
}

bool Kursgruppe::SchuelerInBlock(qint64 schueler, qint64 block) const
{
    for (const KursDatenPtr& kurs : zKurse) {
        if (kurs->Bloecke->Enthalten(block) && kurs->Schueler->Enthalten(schueler))
            return true;
    }
    return false;
}
