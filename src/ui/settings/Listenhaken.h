#pragma once

#include "ui/core/ListenZeichner.h"

#include <functional>

// The hooks of one list of the settings window as functions that its pane
// sets; a hook left empty keeps the list's own handling.
class Listenhaken : public ListenZeichner
{
public:
    std::function<bool(qint64, qint64)> Gedrueckt;
    std::function<bool(qint64, qint64, const QKeyEvent&)> Taste;
    std::function<void(qint64, qint64, QLineEdit&)> Geoeffnet;

    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint&) override
    {
        return Gedrueckt && Gedrueckt(zeile, spalte);
    }
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override
    {
        return Taste && Taste(zeile, spalte, taste);
    }
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override
    {
        if (Geoeffnet)
            Geoeffnet(zeile, spalte, editor);
    }
};
