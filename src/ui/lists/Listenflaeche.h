#pragma once

#include "ui/lists/Zelleneingabe.h"

class DruckListe;
class QLineEdit;
class QMainWindow;

// The face the course and year-group list windows share: the heading field
// above the printable table of students, in the window's centre.
struct Listenflaeche
{
    QLineEdit* Ueberschrift = nullptr;
    DruckListe* Tabelle = nullptr;

    // Builds heading field (Arial 12, the given height) and table (rows
    // chosen whole, several at once, no row headings, fixed column widths,
    // no horizontal scroll bar until BreiteEinpassen) and makes them the
    // window's centre.
    static Listenflaeche Bauen(QMainWindow& fenster, int ueberschriftHoehe);

    // The cell entry's binding of a list window: which cells may be edited,
    // how a cell is written back, and the window's flag of typed, unsaved
    // text, set by typing and cleared by Escape.
    static Zelleneingabe::Fenster Anbindung(std::function<bool(int, int)> edierbar,
                                            std::function<bool(int, int, QString&)> speichern, bool& geaendert);

    // Fixes the window's width to the table's visible columns (column 0 is
    // hidden) with room for the vertical scroll bar; only the height follows
    // the user. A table wider than the screen's free space caps the width
    // there instead and scrolls across; the user may then change the width
    // up to that of the columns. Returns the width.
    int BreiteEinpassen(QMainWindow& fenster) const;

    // Fits the window's height to the heading, the column headings and whole
    // rows: never higher than all rows, never past the bottom of the free
    // screen space (frame included), a part row cut off.
    void HoeheEinpassen(QMainWindow& fenster, int ueberschriftHoehe) const;
};
