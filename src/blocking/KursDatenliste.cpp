#include "blocking/KursDatenliste.h"

void KursDatenliste::Anfuegen(const KursDatenPtr& kurs)
{
    if (kurs)
        zKursDatenListe.push_back(kurs);
}

KursDatenPtr KursDatenliste::LiefereKursDatenByID(const QString& id) const
{
    for (const KursDatenPtr& kurs : zKursDatenListe) {
        if (kurs->ID.compare(id, Qt::CaseInsensitive) == 0)
            return kurs;
    }
    return nullptr;
}

KursDatenPtr KursDatenliste::LiefereKursDatenzurBezeichnung(const QString& bezeichnung) const
{
    for (const KursDatenPtr& kurs : zKursDatenListe) {
        if (kurs->Bezeichnung.compare(bezeichnung, Qt::CaseInsensitive) == 0)
            return kurs;
    }
    return nullptr;
}

void KursDatenliste::LoeschePlandaten()
{
    for (const KursDatenPtr& kurs : zKursDatenListe)
        kurs->Plan->Leeren();
}
