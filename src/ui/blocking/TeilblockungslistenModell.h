#pragma once

#include "ui/core/ZiehbaresListenModell.h"

class BlockSteuerung;

// The part-blockings of the selected blocking on the overview page: the
// position (a hidden column), the name and the number of blocks, centred.
// Rows are reordered by dragging.
class TeilblockungslistenModell : public ZiehbaresListenModell
{
    Q_OBJECT
public:
    enum Spalte { Position = 0, Name = 1, Bloecke = 2 };

    explicit TeilblockungslistenModell(const BlockSteuerung& steuerung, QObject* parent = nullptr);

    qint64 Zeilenzahl() const override;
    QString Text(qint64 zeile, qint64 spalte) const override;

private:
    const BlockSteuerung& zSteuerung;
};
