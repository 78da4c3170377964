#pragma once

#include "blocking/Kursgruppe.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// A student's part of one part-blocking: its block count and the
// part-blocking's own course groups (not copies) that take the student, in
// their list order. The list only grows.
class SchuelerTeilBlockung
{
public:
    explicit SchuelerTeilBlockung(qint64 blockzahl)
        : Blockzahl(blockzahl)
    {
    }

    void KursgruppeAnfuegen(const KursgruppePtr& gruppe) { zKursgruppenListe.push_back(gruppe); }
    // The last position, -1 when empty.
    qint64 KursgruppeMax() const { return static_cast<qint64>(zKursgruppenListe.size()) - 1; }
    // The group at the position (from 0); nullptr outside the list.
    KursgruppePtr KursgruppeZeigen(qint64 position) const;
    // The largest number of parallel courses among the groups, 0 without any.
    qint64 MaxKursAnzahl() const;

    qint64 Blockzahl = 0;

private:
    std::vector<KursgruppePtr> zKursgruppenListe;
};

using SchuelerTeilBlockungPtr = std::shared_ptr<SchuelerTeilBlockung>;
