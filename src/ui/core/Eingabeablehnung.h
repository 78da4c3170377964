#pragma once

#include <QString>

class QPoint;
class QWidget;

// How a field says that it refused what was typed: the beep alone does not
// say why, so the field keeps the reason as its tooltip and shows it at once
// below itself; a marked field also takes a reddish background until the
// entry is taken.
namespace Eingabeablehnung
{
// Shows the reason below the field (as soon as the focus has settled) and
// keeps it as its tooltip; an empty reason clears the tooltip.
void Zeigen(QWidget& feld, const QString& grund);
// The reason of a field that is gone by the time it shows (the field of a
// box that closed), at a screen point over the widget that stays; that
// widget keeps no tooltip. Shown once the keys and buttons under way are
// up: a tip hides at their release.
void ZeigenAn(QWidget& ueber, const QPoint& wo, const QString& grund);
// The same as Zeigen, and the field is marked until Aufheben.
void ZeigenUndMarkieren(QWidget& feld, const QString& grund);
// The field is no longer marked and has no reason as its tooltip.
void Aufheben(QWidget& feld);
// Whether the field is marked as refused.
bool Markiert(const QWidget& feld);
} // namespace Eingabeablehnung
