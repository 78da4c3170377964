#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class Schueler;

// The points of the vocational entitlement (FHR) of one student in three
// variants 1 to 3 (the form placeholders address variant k as half-year
// k + 3): the advanced-course points, the basic-course points, the total in
// which the advanced-course points count twice, and the grade of that total.
// Which courses a variant counts is decided by formulas 55 to 60 of the
// student's regulation version. Built afresh for each use, never stored.
//
// The arrays are indexed 1 to 3; index 0 is never used.
class FHRStatistik
{
public:
    FHRStatistik();
    // Computes the points of the student at once.
    explicit FHRStatistik(Schueler& schueler);
    virtual ~FHRStatistik() = default;

    // Variants 1, 2, 3, each the basic-course formula before the
    // advanced-course one. Without a regulation version it throws APOFehler;
    // a missing formula throws std::out_of_range at that step.
    virtual void Berechne(Schueler& schueler);

    // Fields, in declared order.
    std::array<qint64, 4> FHRLKPunkte {};
    std::array<qint64, 4> EndSumme {};
    std::array<QString, 4> EndNote;
    std::array<qint64, 4> FHRGKPunkte {};
    std::array<qint64, 4> FHRGKFormel {};
    std::array<qint64, 4> FHRLKFormel {};

private:
    void FormelInit();
};
