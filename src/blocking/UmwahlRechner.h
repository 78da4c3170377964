#pragma once

#include "blocking/SchuelerUmwahlDaten.h"
#include "core/Menge.h"

#include <memory>
#include <vector>

class Teilblockung;

// The course-change check of a part-blocking: for every student of the
// document, in list order, whether he must change a course choice under the
// part-blocking's present blocks. Decided once, in the constructor.
class UmwahlRechner
{
public:
    explicit UmwahlRechner(const Teilblockung& teilblockung);

    // A new set of the internal numbers of the students who must change, in
    // student-list order.
    MengePtr ZeigeUmwahlen() const;

private:
    std::vector<SchuelerUmwahlDaten> zSchuelerListe;
};

using UmwahlRechnerPtr = std::shared_ptr<UmwahlRechner>;
