#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QAction;
class QMenuBar;
class QWidget;

// Menu commands reach their code through the item's name. The application
// binds its handlers once at start-up: each area of the user interface
// (src/ui/<area>) binds the commands it serves in one Binden() of its own,
// which the application calls once, after binding its own commands. A
// window binds its own handlers for the few items whose command depends on
// the window in front ("Drucken ...", the window-handled edit variants) when
// it is built, and they end with it.
// Choosing an item runs the frontmost window's handler for that name if the
// window binds it, else the application's. Names are compared without regard
// to letter case.
//
// This platform has no global menu bar: the application shell owns one set of
// menu items, and every window's menu bar shows it (MenueleisteAusstatten).
namespace Menuebefehle
{
// A handler gets the index of the chosen window-list entry (0 for every other
// item) and tells whether the command is handled.
using Handler = std::function<bool(qint64 index)>;

void BindenAnwendung(const QString& name, std::function<bool()> handler);
void BindenAnwendungMitIndex(const QString& name, Handler handler);
// A window's binding (given the window or any of its widgets); it lasts as
// long as the window.
void Binden(QWidget* fenster, const QString& name, std::function<bool()> handler);
// Removes every application binding (tests; a new application object).
void AnwendungsbindungenLoeschen();

// The window in front: the active top-level window, nullptr when none.
QWidget* VorderstesFenster();
// True when the window in front or the application binds the name.
bool Gebunden(const QString& name, QWidget* vorne);
bool Gebunden(const QString& name);
// Runs the handler of the name: the window's first, then the application's.
// No value when nothing is bound to the name.
std::optional<bool> Ausfuehren(const QString& name, QWidget* vorne, qint64 index = 0);
std::optional<bool> Ausfuehren(const QString& name, qint64 index = 0);

// A window's own enabling step, run after the application's each time the
// menu bar is brought up to date while the window is in front.
void BindeMenueEreignis(QWidget* fenster, std::function<void()> ereignis);
void FensterMenueEreignis(QWidget* vorne);

// The application's menu items, found by name at any depth (nullptr when
// there is none). The application shell installs the lookup.
QAction* Eintrag(const QString& name);
// Enables or disables the item of that name; nothing when there is none.
void Freigeben(const QString& name, bool an);
void SetzeEintragssuche(std::function<QAction*(const QString&)> suche);

// The switching of the edit menu between its plain items and the variants
// that the window in front handles; windows call it when their list, table or
// canvas gains (true) or loses (false) the keyboard focus.
void EditUmschalten(bool spezial);
void SetzeEditUmschalter(std::function<void(bool)> umschalter);

// Puts the application's menus into a window's menu bar, ahead of the action
// vor (the window's "Fenster" menu). Without an application shell it does
// nothing.
void MenueleisteAusstatten(QMenuBar* leiste, QAction* vor);
void SetzeMenueleistenAusstattung(std::function<void(QMenuBar*, QAction*)> ausstattung);
} // namespace Menuebefehle
