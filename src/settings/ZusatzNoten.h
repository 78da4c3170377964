#pragma once

#include "settings/NummerierteSammlung.h"
#include "settings/ZusatzNote.h"

// The document's kinds of additional grades, positions from 0. The courses'
// additional grades follow this order (element i of a course belongs to kind i)
// and carry each kind's identifier.
class ZusatzNoten : public NummerierteSammlung<ZusatzNoten, ZusatzNote>
{
public:
    ZusatzNoten() = default;
    // Reads a signed 16-bit count and that many kinds (no format version);
    // kinds with an empty name are kept.
    explicit ZusatzNoten(Datenstrom& strom);

    // The last position; -1 when there is no kind.
    qint64 MaxZusatzNoten() const { return Letzte(); }
    // The number of kinds.
    qint64 Anzahl() const { return Groesse(); }
    // The kind at that position, or nullptr outside the list.
    ZusatzNotePtr ZeigeZusatzNote(qint64 index) const { return Zeige(index); }
    // The kind at the lowest position with that name (letter case ignored).
    ZusatzNotePtr ZeigeZusatzNote(const QString& name) const { return ZeigeZurBezeichnung(name); }
    using NummerierteSammlung::Bezeichnung;
    // The name of the kind with that identifier (letter case ignored); empty
    // when no kind carries it.
    QString Bezeichnung(const QString& id) const;
    std::shared_ptr<ZusatzNoten> Clone() const { return KopieDerElemente(); }
};

using ZusatzNotenPtr = std::shared_ptr<ZusatzNoten>;
