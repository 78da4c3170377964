#pragma once

#include <functional>

// Moving over the editable cells of a list window's table with Tab and the
// arrow keys. The table's rows count from 0; its columns 1 to LetzteSpalte
// hold the cells (column 0 is the hidden key column and never a target).
// Whether a cell may be edited is asked of the window, so a cell of an
// editable column that is closed for its row's student is skipped.
class Zellnavigation
{
public:
    using Edierbar = std::function<bool(int zeile, int spalte)>;

    Zellnavigation(Edierbar edierbar, int zeilen, int letzteSpalte)
        : zEdierbar(std::move(edierbar))
        , zZeilen(zeilen)
        , zLetzteSpalte(letzteSpalte)
    {
    }

    // The next row below (wrapping from the last row to row 0) whose cell in
    // the column is editable; the starting row when no other row is.
    int NaechsteZeile(int zeile, int spalte) const;
    // The same upward, wrapping from row 0 to the last row.
    int VorigeZeile(int zeile, int spalte) const;
    // Moves the column to the next editable cell to its right. At the last
    // column it wraps to the row's first editable cell (the last column when
    // the row has none) and answers false.
    bool NaechsteSpalte(int zeile, int& spalte) const;
    // The same leftward, wrapping at column 1 to the row's last editable cell
    // (column 1 when the row has none); false after a wrap.
    bool VorigeSpalte(int zeile, int& spalte) const;

    enum class Taste { Andere, Tab, Return, Links, Rechts, Hoch, Runter };
    // The keys of the cell editor by their Qt key code; Backtab is no Tab.
    static Taste TasteVon(int qtTaste);

    // Where the open cell goes once it was stored, for Tab and the arrows:
    // Tab moves right and, past the row's last editable cell, on to the next
    // row in which the row's first editable column is editable; the left and
    // right arrows stay in the row, up and down in the column. False for
    // Return and other keys, which move nothing.
    bool Ziel(Taste taste, int& zeile, int& spalte) const;

private:
    bool Offen(int zeile, int spalte) const { return zEdierbar && zEdierbar(zeile, spalte); }

    Edierbar zEdierbar;
    int zZeilen;
    int zLetzteSpalte;
};
