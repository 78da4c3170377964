#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// One student of a grade-result file: the internal number, the identifying
// text and the name. The identifier is the student's GUID in files of
// version 11 and the SchILD identifier before; the name is stored scrambled
// from version 3 on (a fixed shift, readable by anyone: no protection).
class NotenSchueler
{
public:
    NotenSchueler() = default;
    // Reads one record in the layout of the file's version; a failed read
    // leaves the stream failed.
    NotenSchueler(Datenstrom& strom, qint64 version);

    // Writes the current layout: 32-bit number, identifier, scrambled name.
    bool Speichern(Datenstrom& strom) const;

    // The fewest bytes of a stored record: number and an empty identifier.
    static constexpr qint64 MindestBytes = 4 + 1;

    qint64 ID = 0;
    QString Name;
    QString Kennung;
};

using NotenSchuelerPtr = std::shared_ptr<NotenSchueler>;
