#pragma once

class QWidget;

// A window being destroyed loses its focus only in the destructor of its
// widget base, after the members of its own class are gone: the focused
// field's editing-finished signals, and the commit of an open list-cell
// editor, would then reach slots of a destroyed object. Windows with such
// fields call this first in their destructors, so that the focus leaves and
// every open edit is committed while the window is whole.
namespace Fensterabbau
{
void FokusAbgeben(QWidget* fenster);
} // namespace Fensterabbau
