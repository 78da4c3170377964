#pragma once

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
    // A new kind with a fresh random identifier.
    explicit ZusatzNote(const QString& bezeichnung);
    // Reads the identifier, then the name.
    explicit ZusatzNote(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;

    QString Bezeichnung;
    QString ID;
};

using ZusatzNotePtr = std::shared_ptr<ZusatzNote>;
