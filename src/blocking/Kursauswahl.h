#pragma once

#include <QtGlobal>

#include <vector>

class Blockung;

// A course of a blocking named by its place: the part-blocking (from 0), the
// course group in that part-blocking's group list (from 0) and the course
// number in the group (from 1).
struct Kursadresse
{
    qint64 Teil = 0;
    qint64 Gruppe = 0;
    qint64 Kurs = 0;

    friend bool operator==(const Kursadresse&, const Kursadresse&) = default;
};

// One chosen row of a course tree: its level (0 a part-blocking, 1 a course
// group, 2 a course) and its place; a part-blocking row uses only Teil, a
// group row Teil and Gruppe.
struct Kursbaumzeile
{
    qint64 Ebene = 0;
    Kursadresse Adresse;
};

namespace Kursauswahl
{
// The courses that chosen tree rows stand for, each once: every course of a
// chosen part-blocking, every course of a chosen group whose part-blocking is
// not chosen, every chosen course whose part-blocking and group are not
// chosen. The courses come in the order of the rows (a part-blocking's or a
// group's courses in group and course order, at the place of its row). A row
// whose place does not resolve in the blocking is passed over.
std::vector<Kursadresse> GewaehlteKurse(const Blockung& blockung, const std::vector<Kursbaumzeile>& zeilen);
} // namespace Kursauswahl
