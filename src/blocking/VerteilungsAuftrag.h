#pragma once

#include "blocking/Blockung.h"
#include "blocking/Teilblockung.h"
#include "core/Auftrag.h"

#include <QtGlobal>

// The distribution of students of one part-blocking as a cooperative job:
// the occupancy and single-course groups in the first slice, then one student
// per slice, first every student's preparation, then every student's search.
// It works on a copy that takes the original's place in its blocking only
// when the run ends; a cancelled run drops it. The result is that of the
// synchronous run, including the message naming the students whose search
// ran out of steps.
class VerteilungsAuftrag : public Auftrag
{
    Q_OBJECT

public:
    VerteilungsAuftrag(const BlockungPtr& blockung, qint64 position, QObject* eltern = nullptr);

    TeilblockungPtr Arbeitskopie() const { return zKopie; }
    // The slices of the whole run: one, then two per student.
    qint64 Gesamt() const { return zGesamt; }

protected:
    bool Schritt() override;
    void Abschliessen(Ende ende) override;

private:
    BlockungPtr zBlockung;
    qint64 zPosition = 0;
    TeilblockungPtr zOriginal;
    TeilblockungPtr zKopie;
    qint64 zSchueler = 0;
    qint64 zGesamt = 0;
};
