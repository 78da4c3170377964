#pragma once

#include "student/AbiturFach.h"

#include <QString>

#include <array>
#include <memory>

// A student's Abitur record: the four examination subjects.
class Abiturdaten
{
public:
    Abiturdaten();

    // Subject k (1 to 4) itself; nullptr outside.
    AbiturFachPtr LiefereAbiturfach(qint64 k) const;
    // The first of subjects 1 to 4 examining that subject; nullptr when none.
    AbiturFachPtr FindeAbiturfach(const QString& kuerzel) const;

    bool mitLernleistung = false;
    QString NoteLernleistung;
    QString Status;

private:
    std::array<AbiturFachPtr, 4> zAbiturFaecher;
};

using AbiturdatenPtr = std::shared_ptr<Abiturdaten>;
