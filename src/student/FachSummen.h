#pragma once

#include <QtGlobal>

#include <memory>

class APOGost;
class FachDaten;

// The advanced-course and basic-course point sums of one subject of a
// course path, from formulas 32 and 33 of a regulation version evaluated
// over that subject's courses alone. Owned by whoever shows or prints them.
class FachSummen
{
public:
    FachSummen() = default;
    virtual ~FachSummen() = default;

    // LK first, then GK; a missing formula throws std::out_of_range.
    virtual void Berechne(const std::shared_ptr<APOGost>& apo, const FachDaten& fach);

    qint64 LK = 0;
    qint64 GK = 0;
    qint64 LKFormel = 32;
    qint64 GKFormel = 33;
};

using FachSummenPtr = std::shared_ptr<FachSummen>;
