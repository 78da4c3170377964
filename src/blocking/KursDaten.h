#pragma once

#include "core/Menge.h"

#include <memory>

// One course of a course group: the timetable blocks it lies in and the
// students who sit in it.
//
// Minimal record: the course's further data arrive with the course groups of
// the blockings.
class KursDaten
{
public:
    KursDaten();

    // The numbers of the blocks the course lies in.
    MengePtr Bloecke;
    // The internal numbers of the course's students.
    MengePtr Schueler;
};

using KursDatenPtr = std::shared_ptr<KursDaten>;
