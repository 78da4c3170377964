#pragma once

#include <QTextEdit>
#include <QtGlobal>

class Listenfeld;

// A text area that a window lays over a cell of one of its list boxes to edit
// the cell's longer text in place; it carries the cell and the window's panel
// in which the list lies, which the window reads back when the edit ends.
// One-line cells are edited by the list box's own editor (editable columns
// of Listenfeld, ending in ZelleBearbeitet).
class ListenTextfeld : public QTextEdit
{
    Q_OBJECT

public:
    explicit ListenTextfeld(QWidget* parent = nullptr);

    // Lies over the cell (over the list's viewport), takes the cell's text,
    // remembers the cell and takes the focus. A hidden or unknown cell
    // changes nothing; the answer tells whether the area lies over it.
    bool Ueberlegen(Listenfeld& liste, qint64 zeile, qint64 spalte, const QString& text);

    qint64 aktRow = -1;
    qint64 aktColumn = -1;
    qint64 aktpanel = 0;
};
