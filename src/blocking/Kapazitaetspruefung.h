#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class Teilblockung;

// The capacity check of the limits of an automatic blocking or distribution,
// before the solver is asked: every course group must be able to take all
// its subject students, each course up to its own maximum or, without one,
// up to the upper limit per course.
//
// The courses are walked in the fixed order of the SAT route (groups from
// position 0, within a group courses 1 to Kurszahl); row r is the r-th course.
namespace Kapazitaetspruefung
{
// The upper limit the check counts for a course without an own maximum when
// no upper limit is given.
constexpr qint64 OhneObergrenze = 1000;

// One row per course: "Fach KursArt k" and its own maximum (-1 for none).
struct Kurszeile
{
    QString Name;
    qint64 Maximum = -1;
};
std::vector<Kurszeile> Kurse(const Teilblockung& teilblockung);

struct Befund
{
    bool Bestanden = true;
    // Per row: the course's own maximum leaves its group overfull.
    std::vector<bool> Markiert;
    // A course without own maximum lies in an overfull group: the upper
    // limit is too low.
    bool ObergrenzeMarkiert = false;
    // "Fach KursArt" of every group with students and no course; no row
    // can show them.
    QStringList GruppenOhneKurse;
};

// Checks the entered maxima (per row, -1 for none; a row beyond the list
// counts with the course's present maximum) against the subject students,
// with the upper limit per course (-1: none). Changes nothing.
Befund Pruefen(const Teilblockung& teilblockung, qint64 maxKursteilnehmer, const std::vector<qint64>& maxima);
} // namespace Kapazitaetspruefung
