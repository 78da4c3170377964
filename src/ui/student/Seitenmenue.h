#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QMenu;

// How the student window's tabs pop up their pick menus: the chosen entry's
// text, or none when the menu was dismissed. The program pops the menu up at
// the mouse position; tests install their own answer.
namespace Seitenmenue
{
using Auswahl = std::function<std::optional<QString>(QMenu& menue, const QPoint& wo)>;

// Installs the answer of every later pop-up; nullptr restores the real menu.
void Setzen(Auswahl auswahl);
std::optional<QString> Zeigen(QMenu& menue, const QPoint& wo);
} // namespace Seitenmenue
