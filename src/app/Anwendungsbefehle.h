#pragma once

#include <QtGlobal>

// The menu commands that the application shell serves itself: the document
// file ("Neu", "Öffnen", "Sichern", "Sichern unter ..."), quitting, help, the
// about box and the window list; and, for each command whose area has no
// window yet, a placeholder that says so.
//
// Binding per area: every area of the user interface (src/ui/<area>) binds
// the commands it serves in one Binden() of its own, and the application
// calls each of them once at start-up (KUVRA::ApplicationAddMenuHandlers),
// this one first. An area that takes over a command removes it from the
// placeholders here, binds it in its Binden() and points the command's
// KUVRA::_X_Action forwarder at its handler.
namespace Anwendungsbefehle
{
void Binden();

bool AblageNeu();
bool AblageOeffnen();
bool AblageSichern();
bool AblageSichernUnter();
// Not handled: the quitting itself follows.
bool AblageBeenden();
bool FensterItem(qint64 index);
bool KUVRAMenu();
bool HilfeItem();

// The timetable print dialog: without a current blocking there is nothing to
// print, and the user is told so; the dialog itself is still to come.
bool DruckenStundenplan();
} // namespace Anwendungsbefehle
