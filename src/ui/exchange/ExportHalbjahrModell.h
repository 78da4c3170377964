#pragma once

#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

class Menge;

// The half-year grid of the selection pane: two rows of check boxes and
// half-year abbreviations, the odd half-years above, the even ones below,
// and "akt" (the current half-year, element "0") at the end of the top row.
// The boxes show and change the half-years of the subject sub-table they
// are given.
class ExportHalbjahrModell : public ListenModell, public ListenZeichner
{
    Q_OBJECT

public:
    explicit ExportHalbjahrModell(QObject* parent = nullptr);

    // The set the boxes show and change; nullptr shows nothing ticked.
    void SetzeHalbjahre(Menge* halbjahre);
    // The half-year of a check-box cell: 0 for "akt", -1 for no box.
    qint64 Halbjahr(qint64 zeile, qint64 spalte) const;

    qint64 Zeilenzahl() const override { return 2; }
    QString Text(qint64 zeile, qint64 spalte) const override;
    bool Angekreuzt(qint64 zeile, qint64 spalte) const override;
    bool AnkreuzenSetzen(qint64 zeile, qint64 spalte, bool angekreuzt) override;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

private:
    qint64 HalbjahrMax() const;
    Menge* zHalbjahre = nullptr;
};
