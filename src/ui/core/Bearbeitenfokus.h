#pragma once

class QEvent;
class QWidget;

// The edit menu of a control that serves the edit variants (a list, a table,
// a result text): the variants are shown while the control has the keyboard
// focus. A menu opened over the control (the menu bar's or a context menu)
// only borrows the focus, and its items stay the control's: the focus the
// menu takes does not switch the edit menu back, and the control still counts
// as focused for the enabling.
namespace Bearbeitenfokus
{
// Called from the control's event filter: FocusIn switches the variants on,
// FocusOut off unless a menu takes the focus; other events do nothing.
void Ereignis(const QEvent& ereignis);
// Whether the control has the focus or gets it back when an open menu closes.
bool Hat(const QWidget& steuerelement);
} // namespace Bearbeitenfokus
