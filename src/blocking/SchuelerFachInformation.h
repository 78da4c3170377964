#pragma once

#include "blocking/Umwahlgrundlage.h"

#include <QtGlobal>

#include <vector>

// One open subject of a student in the course-change check: which of the
// group's courses are still candidates. Courses closed for redistribution
// never are.
class SchuelerFachInformation
{
public:
    explicit SchuelerFachInformation(const Umwahlgrundlage::Gruppe& gruppe);

    // Strikes every candidate lying in the block (nothing once forced).
    void StreicheBlock(qint64 block);
    // Forces the one remaining candidate.
    void SetzeEinzelKurs();
    // True when course k (from 1) lies in the block.
    bool KursInBlock(qint64 k, qint64 block) const;

    qint64 RestKurszahl = 0;
    qint64 KursZahl = 0;
    bool Gesetzt = false;
    qint64 KursNr = 0;
    // Per course number (index 0 unused).
    std::vector<bool> KursMoeglich;
    std::vector<const std::vector<qint64>*> Bloecke;
};
