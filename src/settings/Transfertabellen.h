#pragma once

#include "settings/NummerierteSammlung.h"
#include "settings/Transfertabelle.h"

// An ordered collection of transfer tables, positions from 0: the tables of
// the student import, of the general export and of the SchILD export.
class Transfertabellen : public NummerierteSammlung<Transfertabellen, Transfertabelle>
{
public:
    Transfertabellen() = default;
    // Reads a signed 16-bit count and that many tables (no format version);
    // tables with an empty name are kept.
    explicit Transfertabellen(Datenstrom& strom);

    qint64 MaxTabellen() const { return Letzte(); }
    // nullptr outside 0 to MaxTabellen.
    TransfertabellePtr ZeigeTabelle(qint64 index) const { return Zeige(index); }
    TransfertabellePtr ZeigeTabelleZurBezeichnung(const QString& name) const { return ZeigeZurBezeichnung(name); }
    qint64 ZeigeIndexZurBezeichnung(const QString& name) const { return IndexZurBezeichnung(name); }
    std::shared_ptr<Transfertabellen> Clone() const { return KopieDerElemente(); }

    // Merges the table in: appended under its own name when no table has that
    // name, left out (false) when the table of that name holds the same rows,
    // otherwise appended under its name followed by the smallest free number,
    // the name cut so that both keep within the stored name's bytes.
    // The table itself is appended and may be renamed, so callers pass one
    // that no other collection holds.
    bool Eintragen(const TransfertabellePtr& tabelle);
};

using TransfertabellenPtr = std::shared_ptr<Transfertabellen>;
