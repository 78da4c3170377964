/*
 * Looks up and changes courses through shared pointers, so emptying a timetable or replacing an
 * abbreviation acts on the course itself, not on a copy.
 */
#include "blocking/KursDatenliste.h"

#include "blocking/BlockungsUmgebung.h"

void KursDatenliste::Anfuegen(const KursDatenPtr& kurs)
{
    // Null pointers are dropped here because the loops below dereference every entry unchecked.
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

void KursDatenliste::KuerzelPruefen()
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    for (const KursDatenPtr& kurs : zKursDatenListe) {
        const QString kuerzel = kurs->LiefereLehrerKuerzel();
        // Courses without a teacher are passed over, so that no empty abbreviation reaches the
        // matching, which can add a teacher.
        if (!kuerzel.isEmpty())
            kurs->SetzeLehrerKuerzel(umgebung.LehrerKuerzelAbgleichen(kuerzel));
    }
}
