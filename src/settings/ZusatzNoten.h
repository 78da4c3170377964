#pragma once

#include "settings/ZusatzNote.h"

#include <QList>

// The document's kinds of additional grades, positions from 0. The courses'
// additional grades follow this order (element i of a course belongs to kind i).
class ZusatzNoten
{
public:
    ZusatzNoten() = default;
    // Reads a signed 16-bit count and that many kinds (no format version);
    // kinds with an empty name are kept.
    explicit ZusatzNoten(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;

    // The last position; -1 when there is no kind.
    qint64 MaxZusatzNoten() const { return zZusatzNoten.size() - 1; }
    qint64 Anzahl() const { return zZusatzNoten.size(); }
    // The kind at that position, or nullptr outside the list.
    ZusatzNotePtr ZeigeZusatzNote(qint64 index) const;
    void Anfuegen(const ZusatzNotePtr& art);

private:
    QList<ZusatzNotePtr> zZusatzNoten;
};

using ZusatzNotenPtr = std::shared_ptr<ZusatzNoten>;
