#pragma once

#include <QtGlobal>

#include <array>
#include <memory>

// The weekly hours of a student's course path: per half-year of the upper
// stage and as the mean of each of its three school years. Computed from the
// course path whenever it is shown, never stored; a new or copied student
// holds 0 everywhere until its hours are computed.
class StundenstatistikDaten
{
public:
    // Every half-year and every mean 0.
    StundenstatistikDaten();
    virtual ~StundenstatistikDaten() = default;

    // Recomputes the three yearly means and their sum from half-years 1 to 6.
    virtual void Addiere();

    // Element h (1 to 6) holds the weekly hours of half-year h; element 0 is
    // never used. The six half-years are those of the regulation's upper
    // stage, whatever the loaded rule file counts.
    std::array<qint64, 7> Stundenzahl {};
    double StundenEPH = 0;  // introductory phase: half-years 1 and 2
    double StundenQ1 = 0;   // first qualification year: half-years 3 and 4
    double StundenQ2 = 0;   // second qualification year: half-years 5 and 6
    double StundenAlle = 0; // the three means added
};

using StundenstatistikDatenPtr = std::shared_ptr<StundenstatistikDaten>;
