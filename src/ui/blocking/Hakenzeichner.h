#pragma once

#include "ui/core/ListenZeichner.h"

#include <functional>

// The hooks of one list box as functions the window sets, so that a page
// with several lists keeps each list's painting and presses apart. A hook
// left empty keeps the list's own handling.
class Hakenzeichner : public ListenZeichner
{
public:
    using Maler = std::function<bool(QPainter&, qint64, qint64, const QRect&, QStyle::State)>;
    Maler Hintergrund;
    Maler Schrift;
    std::function<bool(qint64, qint64, const QPoint&)> Gedrueckt;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override
    {
        return Hintergrund && Hintergrund(g, zeile, spalte, rechteck, zustand);
    }
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override
    {
        return Schrift && Schrift(g, zeile, spalte, rechteck, zustand);
    }
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override
    {
        return Gedrueckt && Gedrueckt(zeile, spalte, punkt);
    }
};
