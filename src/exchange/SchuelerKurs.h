#pragma once

#include "exchange/KursEintraege.h"

#include <QString>

// What a teacher entered for one student in one course of a grade-result
// file: the subject, the student's internal number and the entries. Records
// of versions 1 to 9, whose values are fixed fields, are turned into entries
// on reading, so that every record has the shape of versions 10 and 11.
class SchuelerKurs
{
public:
    // A record without entries; the caller assigns them.
    SchuelerKurs(const QString& fach, qint64 id);
    // Reads one record in the layout of the file's version. The labels of
    // additional grades of versions 6 to 9 come from the open document's kinds.
    SchuelerKurs(Datenstrom& strom, qint64 version);

    // Writes the current layout: subject, 32-bit number, the entries.
    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<SchuelerKurs> Clone() const;

    // The fewest bytes of a stored record of that version.
    static qint64 MindestBytes(qint64 version);

    QString FachKuerzel;
    qint64 ID = 0;
    KursEintraegePtr Eintraege;
};

using SchuelerKursPtr = std::shared_ptr<SchuelerKurs>;
