#pragma once

#include "blocking/SchuelerFachKursVerteilung.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Teilblockung;

// One distribution run of a part-blocking: one record per student of the
// document, in list order. Every student is prepared before any is searched,
// so the course sizes the search compares include the forced places of all;
// the search then goes one student after another, each seeing the sizes the
// earlier ones left. Lives in memory only; the part-blocking owns it.
class SchuelerVerteilung
{
public:
    explicit SchuelerVerteilung(Teilblockung& teilblockung);

    void VerteilungVorbereiten();
    void Verteilen();
    void BlockungVorbereiten() { }

    // The same, one student (position from 1) at a time, for a run in slices.
    qint64 Anzahl() const { return static_cast<qint64>(zSchuelerListe.size()); }
    void SchuelerVorbereiten(qint64 position);
    void SchuelerVerteilen(qint64 position);

    // The students whose search ran out of steps, in list order.
    MengePtr AbgebrocheneSchueler() const;
    // The message naming them; empty when there are none.
    QString AbbruchMeldung() const;

private:
    std::vector<SchuelerFachKursVerteilung> zSchuelerListe;
    Teilblockung& zTeilblockung;
};
