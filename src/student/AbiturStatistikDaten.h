#pragma once

#include <memory>

class APOGost;
class Schueler;

// A student's Abitur totals, built for the student's regulation version and
// recomputed on demand, never stored.
//
// Minimal record: the totals and their formulas arrive with the Abitur result
// computation; until then the record only holds its regulation version and
// computes nothing.
class AbiturStatistikDaten
{
public:
    explicit AbiturStatistikDaten(std::shared_ptr<APOGost> apo) : zAPO(std::move(apo)) {}
    virtual ~AbiturStatistikDaten() = default;

    virtual void Berechne(Schueler&) {}

    std::shared_ptr<APOGost> APO() const { return zAPO; }

private:
    std::shared_ptr<APOGost> zAPO;
};

using AbiturStatistikDatenPtr = std::shared_ptr<AbiturStatistikDaten>;
