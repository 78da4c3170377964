#pragma once

#include "core/Datenstrom.h"

#include <memory>
#include <vector>

// Reading and writing the lists of a rule file: an Int16 last index followed
// by the records. Rule files come from outside, so the last index is checked
// against the bytes left before anything is allocated, and reading stops at
// the first damaged record.
namespace APOListen
{
// Reads a list whose records take at least mindestBytes each; lies(strom) reads
// one record, fertig(record) takes a record that was read completely.
template <typename Lies, typename Fertig>
void Lesen(Datenstrom& strom, qint64 mindestBytes, Lies&& lies, Fertig&& fertig)
{
    const qint64 letzter = strom.LeseLetzterIndex(mindestBytes);
    for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
        auto record = lies(strom);
        if (strom.Ok()) {
            fertig(record);
        }
    }
}

// Writes the records of a list of shared records with their own writers.
template <typename T>
bool Schreiben(Datenstrom& strom, const std::vector<std::shared_ptr<T>>& liste)
{
    if (!strom.SchreibeLetzterIndex(qint64(liste.size()))) {
        return false;
    }
    for (const auto& record : liste) {
        if (!record->Speichern(strom)) {
            return false;
        }
    }
    return strom.Ok();
}

// Fewest bytes of the records of the rule file that have no constant of their
// own: every text empty, every list empty. The records that do have one
// (Notensystem, MarkDarstellung, Notenbereich, GeRBereich, Note) are read with
// their MindestBytes.
constexpr qint64 FachBytes = 1 + 1 + 1 + 1;
constexpr qint64 HalbjahrBytes = 2 + 1 + 1 + 2 + 2;
constexpr qint64 FachgruppeBytes = 2 + 1 + 2;
constexpr qint64 MarkierungBytes = 2 + 1 + 3 + 6 * 2;
constexpr qint64 PrueflisteBytes = 2 + 1 + 1 + 2;
constexpr qint64 MarkListeBytes = 2 + 2 + 1 + 2;
constexpr qint64 BerechnungBytes = 2 + 1 + 2;
constexpr qint64 APOGostBytes = 2 + 1 + 9 * 2;
} // namespace APOListen
