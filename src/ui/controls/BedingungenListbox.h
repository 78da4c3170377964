#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <QColor>

class Listeninhalt;

// The condition list of the student selection: its window fills the rows
// ("und" or "oder" in column 1, the condition in column 2, the block number
// and the condition's number within the block in the hidden columns 3 and 4)
// and sets which conditions are picked; the list paints the picked condition,
// its block or all of them green, the others yellow, and the "oder" rows
// white.
class BedingungenListbox : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    enum Spalte { Leer, Verknuepfung, Bedingung, Block, Nummer };

    explicit BedingungenListbox(QWidget* parent = nullptr);

    Listeninhalt* Inhalt() const { return zInhalt; }

    // The background of a cell, from the picked scope and the row's texts.
    QColor Hintergrund(qint64 zeile, qint64 spalte) const;

    qint64 aktBedingung = 0;
    qint64 aktBedingungsBlock = 0;
    qint64 aktZeile = -1;
    bool nurBlock = false;
    bool alle = false;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

    Listeninhalt* zInhalt;
};
