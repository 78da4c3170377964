#pragma once

#include <QtGlobal>

// One block of one course that a student could take in the distribution of
// students: the group (from 0), the course (from 1), the block (0 for a
// block the course has not been given yet, which clashes with nothing) and
// the group's students per course at the time the record was made.
struct SchuelerKursInfo
{
    SchuelerKursInfo(qint64 fachNr, qint64 kursNr, qint64 blockNr, qint64 richtwert)
        : FachNr(fachNr)
        , KursNr(kursNr)
        , BlockNr(blockNr)
        , Richtwert(richtwert)
    {
    }

    qint64 FachNr = 0;
    qint64 KursNr = 0;
    qint64 BlockNr = 0;
    qint64 Richtwert = 0;
    // The course cannot take the student.
    bool Gestrichen = false;
    // The student is placed (during the search: tentatively) in the course.
    bool Gesetzt = false;
    // The search has tried the course for the current subject (first record
    // of a course only).
    bool Geprueft = false;
};
