#pragma once

#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// The row filter of a form table: which subjects become rows, which
// half-years' courses they show ("0" the half-year current when the rows are
// collected), which course markings a course must carry (groups such as
// "[3,5][7]": every marking of one group) and which grades it may have (a
// course without a grade always passes).
class Tabellenraster
{
public:
    // The filter of a new table: the current half-year as a fixed number,
    // every subject and every grade of the last half-year's grade system of
    // the loaded rule file (none without one) and no marking condition.
    Tabellenraster();
    // Reads a filter record of that form version; a damaged record fails the
    // stream.
    Tabellenraster(qint64 version, Datenstrom& strom);

    // An independent copy.
    std::unique_ptr<Tabellenraster> Clone() const;
    // A marking text beyond 255 bytes is refused (the stream fails).
    bool Speichern(Datenstrom& strom) const;

    // Every grade abbreviation of the grade system of the loaded rule file's
    // last half-year.
    static MengePtr AlleNoten();

    MengePtr Faecher = std::make_shared<Menge>();
    MengePtr Halbjahre = std::make_shared<Menge>();
    QString MarkString;
    MengePtr Noten = std::make_shared<Menge>();
};
