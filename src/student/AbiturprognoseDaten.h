#pragma once

#include <memory>

class Schueler;

// A student's Abitur forecast, recomputed on demand, never stored.
//
// Minimal record: the forecast values arrive with the Abitur forecast
// computation; until then the record computes nothing.
class AbiturprognoseDaten
{
public:
    AbiturprognoseDaten() = default;
    virtual ~AbiturprognoseDaten() = default;

    virtual void Berechne(Schueler&) {}
};

using AbiturprognoseDatenPtr = std::shared_ptr<AbiturprognoseDaten>;
