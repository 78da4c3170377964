#pragma once

#include <QtGlobal>

#include <array>
#include <memory>

class Schueler;

// The course counts and point sums that the regulation's admission rules for
// the Abitur need. None of the rules is built in: every value is the result of
// one numbered formula of the student's regulation version, and the record
// holds the number of that formula beside the value. Computed, never stored;
// a new or copied student holds 0 in every value until it is computed.
class KursStatistikDaten
{
public:
    // FormelInit.
    KursStatistikDaten();
    virtual ~KursStatistikDaten() = default;

    // Evaluates every formula on the student under the student's current
    // regulation version and stores each result truncated towards zero. A
    // student without regulation version, or a formula number the version
    // does not hold, leaves that value as it was.
    virtual void Berechne(Schueler& schueler);
    // Every value 0, every formula number that of the regulation's formula list.
    virtual void FormelInit();

    // Values and formula numbers, in declaration order. Kurse and KurseFormel
    // use the elements 1 to 4; element 0 is never written or read.
    qint64 LKAnzahl = 0;
    qint64 LKWertung = 0;
    qint64 LKDefizite = 0;
    qint64 GKDefizite = 0;
    qint64 GKWertung = 0;
    qint64 GKAnzahl = 0;
    std::array<qint64, 5> Kurse {};
    std::array<qint64, 5> KurseFormel {};
    qint64 LKAnzahlFormel = 0;
    qint64 LKWertungFormel = 0;
    qint64 LKDefiziteFormel = 0;
    qint64 GKAnzahlFormel = 0;
    qint64 GKDefiziteFormel = 0;
    qint64 GKWertungFormel = 0;
    qint64 LKPunktSumme = 0;
    qint64 LKPunktSummeFormel = 0;
    qint64 GKPunktSumme = 0;
    qint64 GKPunktSummeFormel = 0;
    qint64 Block1Summe = 0;
    qint64 Block1SummeFormel = 0;
    qint64 Ausgleich = 0;
    qint64 AusgleichFormel = 0;
};

using KursStatistikDatenPtr = std::shared_ptr<KursStatistikDaten>;
