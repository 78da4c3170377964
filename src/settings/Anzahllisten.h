#pragma once

#include "core/Datenstrom.h"

#include <QList>

#include <memory>

// Reading and writing the lists of the settings records: a signed 16-bit
// count followed by the records. The count is checked against the bytes left
// before anything is read, and reading stops at the first damaged record.
namespace Anzahllisten
{
// Reads the stored number of records, each taking at least mindestBytes;
// lies(strom, nummer) reads the record at position nummer (counted from 1),
// fertig(record) takes a record that was read completely.
template <typename Lies, typename Fertig>
void Lesen(Datenstrom& strom, qint64 mindestBytes, Lies&& lies, Fertig&& fertig)
{
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, mindestBytes))
        return;
    for (qint64 nummer = 1; nummer <= anzahl && strom.Ok(); ++nummer) {
        auto record = lies(strom, nummer);
        if (strom.Ok())
            fertig(record);
    }
}

// Writes the count and the records with their own writers, up to the first
// that fails.
template <typename T>
bool Schreiben(Datenstrom& strom, const QList<std::shared_ptr<T>>& liste)
{
    bool ok = strom.SchreibeInt16(liste.size());
    for (qsizetype i = 0; ok && i < liste.size(); ++i)
        ok = liste.at(i)->Speichern(strom);
    return ok;
}
} // namespace Anzahllisten
