#pragma once

#include "blocking/Kursgruppe.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// The course groups of a part-blocking, positions from 0.
class Kursgruppenliste
{
public:
    Kursgruppenliste() = default;
    virtual ~Kursgruppenliste() = default;

    // The group at the position; nullptr outside 0 to MaxKursgruppe.
    KursgruppePtr LiefereKursgruppe(qint64 position) const;
    qint64 MaxKursgruppe() const { return static_cast<qint64>(zKursgruppenListe.size()) - 1; }
    void Anfuegen(const KursgruppePtr& gruppe);

protected:
    std::vector<KursgruppePtr> zKursgruppenListe;
};

using KursgruppenlistePtr = std::shared_ptr<Kursgruppenliste>;
