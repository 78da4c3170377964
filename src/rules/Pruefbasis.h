#pragma once

#include "core/Menge.h"
#include "student/Fremdsprachen.h"

#include <memory>

// The part of a student's base data that the check language reads and
// writes: the foreign languages of the lower secondary stage and the stored
// results of the check runs. Its fields carry the names of the base data
// record, so that the record itself can take its place.
class Pruefbasis
{
public:
    Pruefbasis()
        : Sprachen(std::make_shared<Fremdsprachen>())
        , Fehlermenge(std::make_shared<Menge>())
        , GeprueftMenge(std::make_shared<Menge>())
    {
    }

    FremdsprachenPtr Sprachen;
    // The recorded codes of failed checks, in recording order: list id x 100
    // + the entry's position; list id x 100 opens the results of a list.
    MengePtr Fehlermenge;
    // The ids of the check lists run.
    MengePtr GeprueftMenge;
};

using PruefbasisPtr = std::shared_ptr<Pruefbasis>;
