#pragma once

#include <functional>
#include <vector>

class QAbstractItemView;

// Selections over long lists (a year group of thousands of students), kept
// linear in the list's length. Qt merges each selected row into the ranges
// held so far and works out what a clearing selection changes by comparing
// every old range with every new one; row by row, or over a selection in
// thousands of runs, both grow with the square of the list.
namespace Zeilenauswahl
{
// Gives the view a selection model that clears a selection in many runs
// before it selects anew (a click, Shift+click, select all). The observers
// learn the same end state, in two steps.
void Einrichten(QAbstractItemView& ansicht);

// Selects exactly the rows 0 … n-1 of the view's model for which `gewaehlt`
// holds, as one selection of runs, in place of what was selected before.
void Setzen(QAbstractItemView& ansicht, const std::function<bool(int)>& gewaehlt);

// Which rows are selected, read from the selection's ranges in one pass.
std::vector<bool> Lesen(const QAbstractItemView& ansicht);
} // namespace Zeilenauswahl
