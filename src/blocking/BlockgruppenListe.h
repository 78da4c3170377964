#pragma once

#include "blocking/Kursgruppenliste.h"

#include <QtGlobal>

#include <memory>

// The heuristic's work list: the part-blocking's own course groups (shared,
// not copied) in descending order of their rating, with a cursor that hands
// out the next group not yet completely placed. Never stored; a read or
// copied part-blocking starts with an empty list.
class BlockgruppenListe : public Kursgruppenliste
{
public:
    BlockgruppenListe() = default;

    void Leeren() override;
    // Rates the group and inserts it in front of the first group whose rating
    // is equal or smaller: among equal ratings the later inserted stands first.
    void EinfuegenNachBewertung(const KursgruppePtr& gruppe);
    // Takes the group at position von out and inserts it at position nach of
    // the shortened list (both from 0); the user's order of the work list.
    // A position outside the list changes nothing, a target beyond the end
    // means the end.
    void Verschieben(qint64 von, qint64 nach);
    // The position of the next group that is not completely placed, -1 when
    // none is left. The cursor only moves forward until Reset or Leeren.
    qint64 LiefereNaechsteKursgruppe();
    void Reset() { zAktPos = -1; }
    qint64 AktuellePosition() const { return zAktPos; }

private:
    qint64 zAktPos = -1;
};

using BlockgruppenListePtr = std::shared_ptr<BlockgruppenListe>;
