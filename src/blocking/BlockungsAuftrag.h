#pragma once

#include "blocking/Blockung.h"
#include "blocking/Teilblockung.h"
#include "core/Auftrag.h"

#include <QString>
#include <QtGlobal>

// The heuristic blocking of one part-blocking as a cooperative job: one block
// trial (one course-change check over all students) per slice, so the window
// stays responsive and can cancel. The job works on a copy of the
// part-blocking and puts the copy in the original's place in its blocking
// only when the run ends; a cancelled or failed run drops the copy and leaves
// the original as it was. The result is that of the synchronous run.
class BlockungsAuftrag : public Auftrag
{
    Q_OBJECT

public:
    // The whole blocking (every group not yet completely placed) or one step
    // (the first such group in rating order, the course changes determined
    // anew afterwards).
    enum class Art { GanzeBlockung, EinSchritt };

    BlockungsAuftrag(const BlockungPtr& blockung, qint64 position, Art art, QObject* eltern = nullptr);

    // The working copy: after a finished run the part-blocking now in place.
    TeilblockungPtr Arbeitskopie() const { return zKopie; }
    qint64 Versuche() const { return Stand(); }
    qint64 GeblockteGruppen() const { return zGeblockt; }
    // The groups still to place when the run began.
    qint64 OffeneGruppen() const { return zOffen; }
    // An upper bound of the trials of the group being searched (0 between groups).
    qint64 VersucheDerGruppeHoechstens() const { return zGrenze; }
    // The subject that had no first trial; empty when every group could be blocked.
    QString FehlendesFach() const { return zFehlfach; }

protected:
    bool Schritt() override;
    void Abschliessen(Ende ende) override;

private:
    // The copy's work list in the order of the original's.
    void WorklisteUebernehmen();

    BlockungPtr zBlockung;
    qint64 zPosition = 0;
    Art zArt;
    TeilblockungPtr zOriginal;
    TeilblockungPtr zKopie;
    Teilblockung::Fachsuche zSuche;
    bool zVorbereitet = false;
    qint64 zGeblockt = 0;
    qint64 zOffen = 0;
    qint64 zGrenze = 0;
    QString zFehlfach;
};
