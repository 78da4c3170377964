#pragma once

#include "core/Menge.h"

#include <QString>

#include <memory>

// One course of one subject of a student's course path in one half-year.
class Kurs
{
public:
    Kurs();

    bool vorhanden = false;   // the course exists in the course path
    MengePtr Markierung;      // marking identifiers; a new course carries "0"
    QString Note;             // grade abbreviation in the half-year's grade system
};

using KursPtr = std::shared_ptr<Kurs>;
