#pragma once

#include "ui/core/ListenZeichner.h"

#include <functional>

// The hooks of one list box as functions that the window sets: a window with
// several lists keeps each list's handlers apart. A hook left empty keeps the
// list's own handling.
class Rueckrufzeichner : public ListenZeichner
{
public:
    std::function<bool(QPainter&, qint64, qint64, const QRect&, QStyle::State)> Hintergrund;
    std::function<bool(QPainter&, qint64, qint64, const QRect&, QStyle::State)> Schrift;
    std::function<bool(qint64, qint64, const QPoint&)> Gedrueckt;
    std::function<bool(qint64, qint64, const QKeyEvent&)> Taste;
    std::function<void(qint64, qint64, QLineEdit&)> EditorGeoeffnet;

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
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override
    {
        return Taste && Taste(zeile, spalte, taste);
    }
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override
    {
        if (EditorGeoeffnet)
            EditorGeoeffnet(zeile, spalte, editor);
    }
};
