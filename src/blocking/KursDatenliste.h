#pragma once

#include "blocking/KursDaten.h"

#include <QString>

#include <memory>
#include <vector>

// The courses of one blocking as its last collection gathered them:
// references in the order of part-blockings, groups and courses.
class KursDatenliste
{
public:
    void Anfuegen(const KursDatenPtr& kurs);
    // The first course whose identifier equals the text, letter case ignored.
    KursDatenPtr LiefereKursDatenByID(const QString& id) const;
    // The first course whose designation equals the text, letter case ignored.
    KursDatenPtr LiefereKursDatenzurBezeichnung(const QString& bezeichnung) const;
    // Every course with a teacher abbreviation takes it as the teacher list
    // holds it; an abbreviation no teacher has adds a teacher.
    void KuerzelPruefen();
    // Empties the timetable of every course.
    void LoeschePlandaten();

    qint64 Anzahl() const { return static_cast<qint64>(zKursDatenListe.size()); }
    // The course at the position (from 1).
    KursDatenPtr Zeigen(qint64 i) const { return zKursDatenListe.at(static_cast<size_t>(i - 1)); }

private:
    std::vector<KursDatenPtr> zKursDatenListe;
};

using KursDatenlistePtr = std::shared_ptr<KursDatenliste>;
