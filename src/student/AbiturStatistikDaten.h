#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class APOGost;
class Schueler;

// A student's Abitur totals: the result of each examination subject, the
// totals of the examination block and the course block, the overall total
// with its final grade and point range, and three limits of the regulation
// version (deviation threshold, deficit limit of one subject, minimum of the
// examination block) that the analysis and the oral-examination choice
// compare against. Every number comes from a numbered calculation formula of
// the student's regulation version; the record only fixes which formula
// yields which value. Held by the student record, recomputed on demand and
// never stored.
//
// The arrays per examination subject are indexed 1 to 4 (1 to 3 for the
// formulas of a further oral examination); index 0 is never used.
class AbiturStatistikDaten
{
public:
    // Initial values and, from the version, the limits of formulas 61, 62
    // and 64; without a version the default limits 20, 25 and 100. A version
    // that lacks one of those formulas keeps that limit's default, so that
    // building a student never fails on its rule data; Berechne then reports
    // the missing formula.
    explicit AbiturStatistikDaten(std::shared_ptr<APOGost> apo);
    // Computes the totals of the student at once.
    explicit AbiturStatistikDaten(Schueler& schueler);
    virtual ~AbiturStatistikDaten() = default;

    // Recomputes every value from the student. Without a regulation version it
    // throws APOFehler before anything changes; a missing formula throws
    // std::out_of_range at that step, the values of earlier steps kept.
    virtual void Berechne(Schueler& schueler);

    // The regulation version the record was built for.
    std::shared_ptr<APOGost> APO() const { return zAPO; }

    // Fields, in declared order.
    std::array<qint64, 5> AbiZwischen {};
    std::array<qint64, 5> AbiZwischenFormel {};
    std::array<qint64, 5> AbiZwischenLLFormel {};
    std::array<qint64, 5> AbiGesamt {};
    std::array<qint64, 4> AbiPruefungFormel {};
    std::array<qint64, 4> AbiPruefungLLFormel {};
    qint64 AbiLL = 0;
    qint64 AbiLLFormel = 0;
    qint64 AbiZwischenSumme = 0;
    qint64 Block2Summe = 0;
    qint64 LKPunktSummeFormel = 0;
    qint64 GKPunktSummeFormel = 0;
    qint64 LKPunktSumme = 0;
    qint64 GKPunktSumme = 0;
    qint64 Block1SummeFormel = 0;
    qint64 Block1Summe = 0;
    qint64 EndSumme = 0;
    QString EndNote;
    QString Notenbereich;
    qint64 AbweichungFormel = 0;
    qint64 Abweichung = 0;
    qint64 Defizitgrenze = 0;
    qint64 DefizitgrenzeFormel = 0;
    qint64 DefizitgrenzeLLFormel = 0;
    qint64 Minimum = 0;
    qint64 MinimumFormel = 0;

    static constexpr qint64 StandardAbweichung = 20;
    static constexpr qint64 StandardDefizitgrenze = 25;
    static constexpr qint64 StandardMinimum = 100;

private:
    void FormelInit();

    std::shared_ptr<APOGost> zAPO;
};

using AbiturStatistikDatenPtr = std::shared_ptr<AbiturStatistikDaten>;
