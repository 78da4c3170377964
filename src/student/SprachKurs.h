#pragma once

#include "core/Menge.h"

#include <QString>
#include <QStringList>

// One foreign language of a student. Stage codes: 0 not set, 1 to 10 a class
// of the lower secondary stage, 10 + n the upper-stage half-year at position n.
class SprachKurs
{
public:
    // halbjahrMax: grades are kept for the positions 0 to halbjahrMax.
    explicit SprachKurs(qint64 halbjahrMax = 6);

    QString Fach;
    qint64 Von = 0;
    qint64 Bis = 0;
    qint64 SIVon = 0;
    qint64 SIBis = 0;
    QStringList Noten;        // position 0: lower-stage grade, then one per half-year
    QString GeR;              // language level reached; "manuell" while chosen by hand
    bool manuell = false;
    MengePtr GERHalbjahre;    // stage codes whose grades established the level
};

using SprachKursPtr = std::shared_ptr<SprachKurs>;
