#pragma once

#include "blocking/SchuelerTeilBlockung.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class Blockung;

// One student's view of a blocking for the blocking window's students page:
// per part-blocking, in the blocking's order, the course groups that take
// him. Never stored or copied; it refers to the blocking's own groups, so it
// shows their courses as they are until the page builds a new view.
class OrganisationsDaten
{
public:
    explicit OrganisationsDaten(qint64 schuelerID)
        : SchuelerID(schuelerID)
    {
    }
    // The view of the student over every part-blocking of the blocking; a
    // part-blocking without his groups has an entry all the same.
    OrganisationsDaten(qint64 schuelerID, const Blockung& blockung);

    void TeilBlockungAnfuegen(const SchuelerTeilBlockungPtr& teil) { zTeilBlockung.push_back(teil); }
    // The entry at the position (from 0); nullptr outside the list.
    SchuelerTeilBlockungPtr TeilBlockungZeigen(qint64 position) const;
    // The last position, -1 when empty.
    qint64 TeilBlockungMax() const { return static_cast<qint64>(zTeilBlockung.size()) - 1; }

    qint64 SchuelerID = 0;

private:
    std::vector<SchuelerTeilBlockungPtr> zTeilBlockung;
};

using OrganisationsDatenPtr = std::shared_ptr<OrganisationsDaten>;
