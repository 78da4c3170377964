#pragma once

#include "blocking/DJKBlockGruppe.h"

#include <QtGlobal>

#include <vector>

// The search groups of the best-first search, ascending by number of
// courses; a group's position (from 0) is its search level. Among groups with
// the same number of courses the one inserted later comes first.
class DJKBlockgruppenListe
{
public:
    void EinfuegenNachKursZahl(const DJKBlockGruppePtr& gruppe);
    const DJKBlockGruppePtr& LiefereBlockgruppe(qint64 i) const { return zBlockgruppenliste[size_t(i)]; }
    // The last level; -1 when empty.
    qint64 MaxGruppenNr() const { return qint64(zBlockgruppenliste.size()) - 1; }

private:
    std::vector<DJKBlockGruppePtr> zBlockgruppenliste;
};
