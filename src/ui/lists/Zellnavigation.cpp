/*
 * Works out the cell an editor moves to after a key, changing only the row and column passed in.
 * TasteVon translates the Qt key, and Ziel picks the row or column search for it. Each search asks
 * Offen cell by cell and wraps once at the edge.
 */
#include "ui/lists/Zellnavigation.h"

#include <Qt>

int Zellnavigation::NaechsteZeile(int zeile, int spalte) const
{
    if (zZeilen <= 0)
        return zeile;
    int r = zeile;
    // The step limit ends the search even when the starting row lies outside the table. With 3
    // rows, row 2 tries 0, then 1, then returns 2 unasked.
    for (int schritt = 0; schritt < zZeilen; ++schritt) {
        r = r + 1 >= zZeilen ? 0 : r + 1;
        if (r == zeile || Offen(r, spalte))
            return r;
    }
    return zeile;
}

int Zellnavigation::VorigeZeile(int zeile, int spalte) const
{
    if (zZeilen <= 0)
        return zeile;
    int r = zeile;
    for (int schritt = 0; schritt < zZeilen; ++schritt) {
        r = r - 1 < 0 ? zZeilen - 1 : r - 1;
        if (r == zeile || Offen(r, spalte))
            return r;
    }
    return zeile;
}

bool Zellnavigation::NaechsteSpalte(int zeile, int& spalte) const
{
    for (int k = spalte + 1; k <= zLetzteSpalte; ++k) {
        if (Offen(zeile, k)) {
            spalte = k;
            return true;
        }
    }
    // The second pass includes the starting column, so a row's only editable cell yields itself,
    // with false.
    for (int k = 1; k <= zLetzteSpalte; ++k) {
        if (Offen(zeile, k)) {
            spalte = k;
            return false;
        }
    }
    spalte = zLetzteSpalte;
    return false;
}

bool Zellnavigation::VorigeSpalte(int zeile, int& spalte) const
{
    for (int k = spalte - 1; k >= 1; --k) {
        if (Offen(zeile, k)) {
            spalte = k;
            return true;
        }
    }
    for (int k = zLetzteSpalte; k >= 1; --k) {
        if (Offen(zeile, k)) {
            spalte = k;
            return false;
        }
    }
    spalte = 1;
    return false;
}

Zellnavigation::Taste Zellnavigation::TasteVon(int qtTaste)
{
    switch (qtTaste) {
    case Qt::Key_Tab: return Taste::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Taste::Return;
    case Qt::Key_Left: return Taste::Links;
    case Qt::Key_Right: return Taste::Rechts;
    case Qt::Key_Up: return Taste::Hoch;
    case Qt::Key_Down: return Taste::Runter;
    default: return Taste::Andere;
    }
}

bool Zellnavigation::Ziel(Taste taste, int& zeile, int& spalte) const
{
    switch (taste) {
    case Taste::Tab:
        // The column has already wrapped when the row search runs: with columns 2 and 4 editable,
        // Tab from 4 seeks a row whose column 2 is open.
        if (!NaechsteSpalte(zeile, spalte))
            zeile = NaechsteZeile(zeile, spalte);
        return true;
    case Taste::Links: VorigeSpalte(zeile, spalte); return true;
    case Taste::Rechts: NaechsteSpalte(zeile, spalte); return true;
    case Taste::Hoch: zeile = VorigeZeile(zeile, spalte); return true;
    case Taste::Runter: zeile = NaechsteZeile(zeile, spalte); return true;
    case Taste::Return:
    case Taste::Andere: return false;
    }
    return false;
}
