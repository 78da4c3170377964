#pragma once

#include "ui/blocking/VorgabenDialog.h"

// "Vorgaben für die automatische Verteilung": the limits of a SAT
// distribution of the students into the present blocks. It asks for no
// limit on course changes: the run may not raise the number of students who
// must change a choice above its present number.
class VerteilungsVorgaben : public VorgabenDialog
{
    Q_OBJECT
public:
    VerteilungsVorgaben(Teilblockung& teilblockung, qint64 maxDifferenz, qint64 maxKursteilnehmer, bool neueVerteilung,
                        QWidget* parent = nullptr);

    // Shows the dialog modally with the remembered values. Confirmed, the
    // values to remember keep the blocks ("vorhandene Blockung beibehalten"
    // for the next blocking) and the limit on course changes to run with is
    // the number of students who now must change a choice.
    static VorgabenErgebnis Abfragen(Teilblockung& teilblockung, const SATVorgaben& vorgaben,
                                     QWidget* parent = nullptr);
    VorgabenErgebnis Ergebnis(const SATVorgaben& vorgaben) const;

protected:
    void Fokusfolge() override;
};
