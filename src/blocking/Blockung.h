#pragma once

#include "blocking/Teilblockung.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Menge;

// One course blocking of a half-year: its part-blockings (positions from 0)
// and whether it is the half-year's active blocking.
class Blockung
{
public:
    // A new blocking without part-blockings, inactive.
    explicit Blockung(const QString& bezeichnung = QString(), qint64 halbjahr = 0);

    void TeilBlockungAnfuegen(const TeilblockungPtr& teilblockung);
    qint64 TeilBlockungMax() const { return static_cast<qint64>(zTeilBlockung.size()) - 1; }
    // The part-blocking at the position; nullptr outside 0 to TeilBlockungMax.
    TeilblockungPtr TeilBlockungZeigen(qint64 position) const;

    // The student's course in the subject: the first course, through the
    // part-blockings and their groups of the subject in order, that holds the
    // student. Its number within its group as text, or the empty text.
    QString LiefereKursnummer(qint64 schueler, const QString& fach) const;
    // The names of that course's blocks joined by ",", or the empty text.
    QString LiefereBlockBezeichnung(qint64 schueler, const QString& fach) const;
    // Over the students of the list rows (row r is position r + 1 of the
    // document's student list), the largest number of course groups that
    // take the student but do not place him: no course holds him, or the
    // first that does lies in another number of blocks than the group asks.
    qint64 LiefereMaxUngeblockteFaecher(const Menge& zeilen) const;

    QString Bezeichnung;
    // The half-year the blocking belongs to.
    qint64 Halbjahr = 0;
    // The blocking is the active one of its half-year.
    bool Aktuell = false;

private:
    std::vector<TeilblockungPtr> zTeilBlockung;
};

using BlockungPtr = std::shared_ptr<Blockung>;
