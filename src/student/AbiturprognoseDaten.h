#pragma once

#include <QtGlobal>

#include <array>
#include <memory>

class Schueler;

// A student's Abitur forecast while the examinations are still running: per
// examination subject the highest result still reachable, for subjects 1 to
// 3 the oral points needed to reach the deficit limit and the result that
// would then stand, and the highest total of the examination block still
// reachable. Where a subject's oral grade is entered the actual result
// formulas apply. Computed from the numbered formulas of the student's
// regulation version, held by the student record, never stored.
//
// The arrays are indexed 1 to 4 (or 1 to 3); index 0 is never used.
class AbiturprognoseDaten
{
public:
    AbiturprognoseDaten();
    explicit AbiturprognoseDaten(Schueler& schueler);
    virtual ~AbiturprognoseDaten() = default;

    // Recomputes every value from the student. Without a regulation version it
    // throws APOFehler before anything changes; a missing formula throws
    // std::out_of_range at that step, the values of earlier steps kept.
    virtual void Berechne(Schueler& schueler);

    // Fields, in declared order.
    std::array<qint64, 5> AbipruefungMaximal {};
    std::array<qint64, 5> AbipruefungMaximalFormel {};
    std::array<qint64, 4> AbipruefungOptimal {};
    std::array<qint64, 4> PunkteOptimalFormel {};
    std::array<qint64, 5> AbiPruefungMaximalLLFormel {};
    std::array<qint64, 5> AbiPruefungFormel {};
    std::array<qint64, 5> AbiPruefungLLFormel {};
    std::array<qint64, 4> PunkteOptimal {};
    std::array<qint64, 4> PunkteOptimalLLFormel {};
    std::array<qint64, 4> AbiPruefungOptimalFormel {};
    std::array<qint64, 4> AbiPruefungOptimalLLFormel {};
    qint64 AbiMaximal = 0;
    qint64 AbiLLFormel = 0;

private:
    void FormelInit();
};

using AbiturprognoseDatenPtr = std::shared_ptr<AbiturprognoseDaten>;
