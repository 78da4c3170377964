#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class Kurs;

// The absence counts of one half-year as they stood, taken from the student
// list before an absences import clears them, so that a run that fails part
// way can put the half-year back as it was instead of leaving it cleared or
// half booked. It keeps the course records themselves: a course replaced
// meanwhile (a student saved from its window) keeps what it holds now.
class FehlstundenSicherung
{
public:
    qint64 Halbjahr() const { return zHalbjahr; }
    qsizetype Anzahl() const { return static_cast<qsizetype>(zEintraege.size()); }

private:
    friend class Schuelerliste;

    struct Eintrag
    {
        std::shared_ptr<Kurs> kurs;
        qint64 Fehl = 0;
        qint64 UnentFehl = 0;
    };

    qint64 zHalbjahr = 0;
    std::vector<Eintrag> zEintraege;
};
