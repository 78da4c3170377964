#pragma once

#include "student/SchuelerTextBaustein.h"

#include <QList>

#include <memory>

class Datenstrom;

// A student's texts for the document's individual text modules
// (the document's Basistexte): block i belongs to module i, carries its
// identifier, and says whether the student's own text replaces the module's.
// The callers keep the blocks in step with the modules; the record has no
// more blocks than the document has modules.
//
// Positions count from 0. ZeigeBaustein gives nullptr outside them; Loeschen
// and Verschieben throw std::out_of_range for a position outside them.
class SchuelerTextdaten
{
public:
    // One clear, empty block per document text module, in module order.
    SchuelerTextdaten();
    // Reads the stored form of the document format version. The k-th stored
    // block belongs to the module with identifier k; a block whose module the
    // document no longer has is read and dropped. A damaged record fails the
    // stream and keeps the blocks read completely.
    SchuelerTextdaten(Datenstrom& strom, qint64 version);
    virtual ~SchuelerTextdaten() = default;
    SchuelerTextdaten(const SchuelerTextdaten&) = delete;
    SchuelerTextdaten& operator=(const SchuelerTextdaten&) = delete;

    // The last position; -1 for an empty record.
    virtual qint64 MaxBausteine() const { return zBausteine.size() - 1; }
    virtual void Anfuegen(const SchuelerTextBausteinPtr& baustein);
    virtual void Loeschen(qint64 i);
    // The block itself, so that changes reach the student.
    virtual SchuelerTextBausteinPtr ZeigeBaustein(qint64 i) const;
    // Writes the block count and the blocks in the current form.
    virtual void Speichern(Datenstrom& strom) const;
    // A copy following the current document text modules: one block per
    // module with the module's identifier, taking flag and text of the block
    // at the same position.
    virtual std::shared_ptr<SchuelerTextdaten> Clone() const;
    // Takes block von out and inserts it at position nach of the list
    // without it.
    virtual void Verschieben(qint64 von, qint64 nach);
    // The first block with that module identifier; nullptr when none.
    virtual SchuelerTextBausteinPtr ZeigeBausteinZurID(qint64 id) const;

private:
    QList<SchuelerTextBausteinPtr> zBausteine;
};

using SchuelerTextdatenPtr = std::shared_ptr<SchuelerTextdaten>;
