/*
 * Reads, searches and writes the counted list of course records, dropping the whole list when one
 * record fails to read.
 */
#include "exchange/SchuelerKursliste.h"

#include "core/Datenstrom.h"
#include "core/MengeText.h"

SchuelerKursliste::SchuelerKursliste(Datenstrom& strom, qint64 version)
{
    zAnzahlKurse = strom.LeseInt16();
    if (zAnzahlKurse <= 0)
        return;
    // Checked before the loop, so that a damaged count creates no records: 100 records of version
    // 9 need at least 1300 bytes left.
    if (!strom.PruefeAnzahl(zAnzahlKurse, SchuelerKurs::MindestBytes(version))) {
        zAnzahlKurse = 0;
        return;
    }
    for (qint64 k = 1; k <= zAnzahlKurse && strom.Ok(); ++k)
        zSchuelerKurse.append(std::make_shared<SchuelerKurs>(strom, version));
    if (strom.Fehler()) {
        zSchuelerKurse.clear();
        zAnzahlKurse = 0;
    }
}

SchuelerKursPtr SchuelerKursliste::Zeigen(const QString& fach, qint64 id) const
{
    for (const SchuelerKursPtr& k : zSchuelerKurse)
        if (k->ID == id && MengeText::Gleich(k->FachKuerzel, fach))
            return k;
    return nullptr;
}

void SchuelerKursliste::Anfuegen(const SchuelerKursPtr& kurs)
{
    // The list is searched and saved without null checks, so kurs must point to a record.
    zSchuelerKurse.append(kurs);
    zAnzahlKurse = zSchuelerKurse.size();
}

bool SchuelerKursliste::Speichern(Datenstrom& strom) const
{
    if (!strom.SchreibeInt16(zSchuelerKurse.size()))
        return false;
    for (const SchuelerKursPtr& k : zSchuelerKurse)
        if (!k->Speichern(strom))
            return false;
    return true;
}
