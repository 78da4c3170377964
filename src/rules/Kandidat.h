#pragma once

#include <QtGlobal>

#include <memory>

// One candidate course of the marking search: the subject's position in the
// student's course path, the half-year and the course's value there.
class Kandidat
{
public:
    Kandidat(qint64 fachNr, qint64 semester, qint64 wert);

    qint64 FachNr = 0;
    qint64 Semester = 0;
    qint64 Wert = 0;
};

using KandidatPtr = std::shared_ptr<Kandidat>;
