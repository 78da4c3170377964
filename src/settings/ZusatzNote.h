#pragma once

#include "core/Feldgrenzen.h"

#include <QString>

#include <memory>

class Datenstrom;

// One kind of additional grade of the document. Every course carries one
// additional grade per kind and refers to the kind by its identifier, which
// never changes; the name is only shown.
class ZusatzNote
{
public:
    ZusatzNote(const QString& id, const QString& bezeichnung);
    // A new kind with a fresh random identifier of 17 letters and digits.
    explicit ZusatzNote(const QString& bezeichnung);
    // Reads the identifier, then the name.
    explicit ZusatzNote(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<ZusatzNote> Clone() const;

    // The byte limit of the stored name (UTF-8).
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }

    QString Bezeichnung;
    QString ID;
};

using ZusatzNotePtr = std::shared_ptr<ZusatzNote>;
