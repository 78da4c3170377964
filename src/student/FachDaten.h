#pragma once

#include "core/Menge.h"
#include "student/Kurs.h"

#include <QList>
#include <QString>

// One subject of a student's course path: one course per half-year.
class FachDaten
{
public:
    // halbjahrMax: the last half-year position of the loaded rule file; the
    // subject holds courses for the positions 0 to halbjahrMax.
    explicit FachDaten(qint64 halbjahrMax = 6);

    // The course of half-year h itself (so changes reach the student), or
    // nullptr outside the half-years the subject holds.
    KursPtr KursZeigen(qint64 h) const;
    qint64 HalbjahrMax() const { return zKurse.size() - 1; }

    QString Fachkuerzel;
    MengePtr Fachmarkierung;

private:
    QList<KursPtr> zKurse;
};

using FachDatenPtr = std::shared_ptr<FachDaten>;
