#pragma once

#include "exchange/NotenSchueler.h"

#include <QList>

// The students of a grade-result file, in file order. A list exists only as
// read from a file; its students' identifiers may be set by the matching.
class NotenSchuelerliste
{
public:
    NotenSchuelerliste() = default;
    // Reads a signed 16-bit count and that many records of the file's
    // version. A count of 0 or below reads none; a count the remaining bytes
    // cannot hold fails the stream.
    NotenSchuelerliste(Datenstrom& strom, qint64 version);

    qint64 AnzahlSchueler() const { return zAnzahlSchueler; }
    // The student at the position, counted from 1; nullptr outside.
    NotenSchuelerPtr Zeigen(qint64 position) const;
    // The first student with that internal number; nullptr when none.
    NotenSchuelerPtr ZeigenbyID(qint64 id) const;

    bool Speichern(Datenstrom& strom) const;

private:
    qint64 zAnzahlSchueler = 0;
    QList<NotenSchuelerPtr> zSchueler;
};

using NotenSchuelerlistePtr = std::shared_ptr<NotenSchuelerliste>;
