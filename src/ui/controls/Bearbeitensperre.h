#pragma once

class QWidget;

// Controls whose cells offer no copy, cut, paste, delete or select-all (the
// selection grid, the marking list) keep those items of the "Bearbeiten"
// menu disabled while they have the focus.
namespace Bearbeitensperre
{
// Disables the items EditCut, EditCopy, EditPaste, EditClear and
// EditSelectAll of the application's menu; without a menu nothing happens.
void Sperren();
// From now on, each time the "Bearbeiten" menu is brought up to date while
// the control has the focus, its items are disabled after the usual enabling.
void Einrichten(QWidget* steuerelement);
} // namespace Bearbeitensperre
