#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QtGlobal>

class QKeyEvent;
class QLineEdit;
class QPainter;

// The window's hooks into one of its list boxes (Listenfeld): the painting of
// each cell and the events whose answer decides whether the list does its own
// handling. Rows and columns are counted from 0, columns in the window's own
// numbering with the hidden columns included (see ListenModell).
//
// Every hook has a default that leaves the list's own handling in place, so a
// window overrides only the hooks its list uses.
class ListenZeichner
{
public:
    virtual ~ListenZeichner() = default;

    // Paints the background of a cell into its rectangle; true when the hook
    // has drawn it, so the list draws no background (and no selection
    // highlight) of its own.
    virtual bool PaintCellBackground(QPainter& /*g*/, qint64 /*zeile*/, qint64 /*spalte*/, const QRect& /*rechteck*/,
                                     QStyle::State /*zustand*/)
    {
        return false;
    }

    // Paints the text of a cell; true when the hook has drawn it. A hook that
    // only chooses the colour sets the painter's pen and answers false: the
    // list then draws the cell's text itself in that colour.
    virtual bool PaintCellText(QPainter& /*g*/, qint64 /*zeile*/, qint64 /*spalte*/, const QRect& /*rechteck*/,
                               QStyle::State /*zustand*/)
    {
        return false;
    }

    // A mouse press in a cell, punkt relative to the cell's top-left corner;
    // true consumes it, so the list neither selects nor toggles the row.
    virtual bool CellPressed(qint64 /*zeile*/, qint64 /*spalte*/, const QPoint& /*punkt*/) { return false; }

    // A key typed into the editor of a cell; true consumes it, so the editor
    // never sees it.
    virtual bool CellKeyDown(qint64 /*zeile*/, qint64 /*spalte*/, const QKeyEvent& /*taste*/) { return false; }

    // The editor of a cell has just been made: the hook may give it an entry
    // mask or a selection.
    virtual void CellEditorOpened(qint64 /*zeile*/, qint64 /*spalte*/, QLineEdit& /*editor*/) { }
};
