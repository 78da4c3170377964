#pragma once

#include "blocking/BlockInformation.h"
#include "blocking/DJKBlockGruppe.h"
#include "core/Menge.h"

#include <QtGlobal>

#include <memory>

// A node of the best-first blocking search: a partial blocking in which the
// course groups of the levels 0 to GruppenNr have their blocks. The node
// holds its own copy of its level's search group, with the chosen block set
// in every course, and refers to its predecessor for the earlier levels.
// Its cost is the number of students who must change a course choice.
class DJKBlockKnoten
{
public:
    // Without a predecessor the node starts with no course changes and empty
    // blocks; with one, from copies of the predecessor's.
    DJKBlockKnoten(qint64 gruppenNr, const DJKBlockGruppePtr& gruppe,
                   const std::shared_ptr<DJKBlockKnoten>& vorgaenger);

    // Whether the node's choices can work with at most bound students who
    // must change. On the way it removes from every course the students tied
    // to one of its blocks, counts the subject students left without a
    // course, places the students who have only one possible course and ties
    // them to that course's blocks. A false answer may leave the node changed
    // in part; the search drops it then.
    bool Moeglich(qint64 bound);

    // The node's memory, estimated from its sets: it owns its course changes,
    // its block sets and its copy of the search group.
    qint64 Speicherbedarf() const;
    // Books the node's memory on the account until the node is destroyed:
    // the search bounds what its live nodes hold together.
    void Anrechnen(const std::shared_ptr<qint64>& konto);
    ~DJKBlockKnoten();
    DJKBlockKnoten(const DJKBlockKnoten&) = delete;
    DJKBlockKnoten& operator=(const DJKBlockKnoten&) = delete;

    std::shared_ptr<DJKBlockKnoten> VonBlockKnoten;
    MengePtr Umwahlen;
    qint64 UmwahlZahl = 0;
    BlockInformationPtr AktuelleBloecke;
    DJKBlockGruppePtr zBlockGruppe;
    qint64 GruppenNr = 0;

private:
    std::shared_ptr<qint64> zKonto;
    qint64 zGebucht = 0;
};

using DJKBlockKnotenPtr = std::shared_ptr<DJKBlockKnoten>;
