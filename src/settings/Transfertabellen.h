#pragma once

#include "settings/Transfertabelle.h"

#include <QList>

// An ordered collection of transfer tables, positions from 0.
class Transfertabellen
{
public:
    Transfertabellen() = default;
    // Reads a signed 16-bit count and that many tables (no format version).
    explicit Transfertabellen(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;

    qint64 MaxTabellen() const { return zTabellen.size() - 1; }
    void Anfuegen(const TransfertabellePtr& tabelle);
    // nullptr outside 0 to MaxTabellen.
    TransfertabellePtr ZeigeTabelle(qint64 index) const;
    QString Bezeichnung(qint64 index) const;

private:
    QList<TransfertabellePtr> zTabellen;
};

using TransfertabellenPtr = std::shared_ptr<Transfertabellen>;
